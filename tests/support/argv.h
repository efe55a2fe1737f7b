// argv: the argument vector of a run of the program, as main() gets it.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace kinday::testing {

// Returns {"kinday", args..., nullptr}, pointing into `args`, which must
// outlive it; argc is its size() - 1.
//
//   const std::vector<std::string> args{"7/26/95"};
//   auto argv = program_argv(args);  // argv.size() - 1 == 2
inline std::vector<const char*> program_argv(
    const std::vector<std::string>& args) {
  std::vector<const char*> argv(args.size() + 2, nullptr);
  argv[0] = "kinday";
  std::transform(args.begin(), args.end(), argv.begin() + 1,
                 [](const std::string& a) { return a.c_str(); });
  return argv;
}

}  // namespace kinday::testing
