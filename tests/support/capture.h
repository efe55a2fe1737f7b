// capture: what a run of the program's entry point did, inside the test's
// own process: its exit status and what it wrote on standard output and
// standard error, as bytes (GoogleTest captures the two descriptors).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "argv.h"
#include "run_result.h"

namespace kinday::testing {

// Returns what start(argc, argv) did, for the arguments after the program
// name; `start` calls run() or run_at().
//
//   run_captured({"7/25/95"}, [](int argc, const char** argv) {
//     return run(argc, argv, nullptr);
//   });  // {0, "25 julio 1995\n\n...", ""}
template <typename Start>
run_result run_captured(const std::vector<std::string>& args, Start start) {
  std::vector<const char*> argv = program_argv(args);
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  const int status = start(static_cast<int>(argv.size() - 1), argv.data());
  std::string out = ::testing::internal::GetCapturedStdout();
  std::string err = ::testing::internal::GetCapturedStderr();
  return {status, out, err};
}

}  // namespace kinday::testing
