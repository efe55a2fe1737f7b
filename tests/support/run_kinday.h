// run_kinday: runs the built kinday and collects what it wrote.
#pragma once

#include <string>
#include <vector>

#include "run_result.h"

namespace kinday::testing {

struct run_options {
  // When not empty, replaces the capture of standard output with a shell
  // redirection such as ">/dev/full" or ">&-"; `out` is then empty.
  std::string stdout_redirect;
  // NAME=value settings added to the environment (POSIX only).
  std::vector<std::string> environment;
  // The directory to run in, when not empty (POSIX only).
  std::string directory;
};

// Runs kinday with the arguments and returns what it did.
run_result run_kinday(const std::vector<std::string>& args,
                      const run_options& options = {});

// Returns text with each "\n" turned into the platform's line end.
std::string platform_lines(const std::string& text);

// Returns the words that run the kinday under test: its path, after the
// emulator's when the build runs its programs under one (qemu-user).
std::vector<std::string> kinday_command();

// Returns a path of the build machine as the tests' platform names it
// (under Wine, /work/x is Z:\work\x).
std::string platform_path(const std::string& path);

// Returns the whole content of a file, as bytes.
std::string read_bytes(const std::string& path);

// Returns the UTF-8 text of a Latin-1 string, as a UTF-8 terminal shows a
// report: utf8_of("Arm\363nico") is "Arm\303\263nico".
std::string utf8_of(const std::string& latin1);

}  // namespace kinday::testing
