/*
 * Runs a callback in a forked child whose output goes to two files in a scratch directory, which
 * the parent reads once the child has ended.
 */
#include "child.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "run_kinday.h"
#include "scratch_dir.h"

namespace kinday::testing {

run_result run_in_child(const std::function<void()>& body) {
  const scratch_dir dir;
  const std::string out = dir.path + "/out";
  const std::string err = dir.path + "/err";
  const int o = dir.path.empty() ? -1 : create_new_file(out);
  const int e = dir.path.empty() ? -1 : create_new_file(err);
  if (o < 0 || e < 0) {
    return {-1, "", "no files of its own for the child"};
  }
  std::fflush(nullptr);  // nothing buffered is written twice
  const pid_t child = fork();
  if (child == 0) {
    // The descriptors are close-on-exec, but the copies dup2 makes are not, so they survive an
    // exec in body.
    dup2(o, STDOUT_FILENO);
    dup2(e, STDERR_FILENO);
    close(o);
    close(e);
    body();
    // _exit runs no destructors, so removing dir is left to the parent.
    _exit(127);
  }
  close(o);
  close(e);
  if (child < 0) {
    return {-1, "", "fork failed"};
  }
  int raw = 0;
  waitpid(child, &raw, 0);
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_bytes(out),
          read_bytes(err)};
}

}  // namespace kinday::testing
