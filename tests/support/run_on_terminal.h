// run_on_terminal: runs the built kinday with standard output on a
// pseudo-terminal, or on a pipe, and collects what it wrote (POSIX only).
#pragma once

#include <string>
#include <vector>

#include "run_kinday.h"

namespace kinday::testing {

enum class output_kind {
  terminal,          // a pseudo-terminal in raw mode: it adds no CR
  hung_up_terminal,  // a pseudo-terminal whose other end is closed
  pipe,              // a pipe
};

// Runs kinday with the arguments, standard output on `kind`, and an
// environment without LANG, LANGUAGE or any LC_ variable, plus the
// NAME=value settings given.
run_result run_kinday_on(output_kind kind, const std::vector<std::string>& args,
                         const std::vector<std::string>& locale_settings);

}  // namespace kinday::testing
