// child: runs a part of a test in a child process of its own, for what
// must not touch the test's process: a failing standard output, a
// changed environment, a seccomp filter, an exec (POSIX only).
#pragma once

#include <functional>

#include "run_result.h"

namespace kinday::testing {

// Forks; the child has its standard output and standard error on new
// files of its own (scratch_dir.h), then runs `body`, which may change
// them and must end the child (_exit or exec; if it returns, the child
// exits 127). Returns the child's exit status (-1 when a signal ended
// it, or it could not start, with the reason in `err`) and what it left
// in the two files.
//   run_in_child([] { _exit(std::puts("x") < 0); })  // {0, "x\n", ""}
run_result run_in_child(const std::function<void()>& body);

}  // namespace kinday::testing
