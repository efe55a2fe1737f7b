// run_kinday: runs the built kinday and collects what it wrote.
#pragma once

#include <string>
#include <vector>

namespace kinday::testing {

struct run_result {
  int status = -1;  // exit status
  std::string out;  // standard output, as bytes
  std::string err;  // standard error, as bytes
};

// Runs kinday with the arguments. `stdout_redirect`, when not empty,
// replaces the capture of standard output with a shell redirection such
// as ">/dev/full" or ">&-"; `out` is then empty.
run_result run_kinday(const std::vector<std::string>& args,
                      const std::string& stdout_redirect = "");

// Returns text with each "\n" turned into the platform's line end.
std::string platform_lines(const std::string& text);

}  // namespace kinday::testing
