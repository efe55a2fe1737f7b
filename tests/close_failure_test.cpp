// A write error that only close() reports, as on NFS or FUSE: standard
// output is flushed cleanly but fails to close. A seccomp filter stands in
// for such a file system: it makes close(1), and nothing else, fail with
// EIO. (An LD_PRELOAD shim could not: fclose calls the C library's own
// close.) Linux, natively run kinday only.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>

#include "run_kinday.h"
#include "scratch_dir.h"

namespace kinday::testing {
namespace {

// The offset of the low 32 bits of a system call's first argument.
constexpr unsigned FIRST_ARGUMENT_LOW =
    offsetof(seccomp_data, args) +
    (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? 4 : 0);

// Makes close(1) fail with EIO in this process and what it executes.
bool fail_closing_stdout() {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_close, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, FIRST_ARGUMENT_LOW),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, STDOUT_FILENO, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EIO & SECCOMP_RET_DATA)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program{static_cast<unsigned short>(std::size(filter)),
                           filter};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

struct closed_run {
  int status;
  std::string out, err;
};

// Runs kinday 7-26-1995 with standard output on a file that fails to
// close, and standard error on another file, or closed.
closed_run run_failing_close(bool with_stderr) {
  const scratch_dir dir;
  const std::string out = dir.path + "/out";
  const std::string err = dir.path + "/err";
  const int o = create_new_file(out);
  const int e = create_new_file(err);
  if (dir.path.empty() || o < 0 || e < 0) {
    return {-2, "", "no files of its own for the run"};
  }
  const pid_t child = fork();
  if (child == 0) {
    dup2(o, STDOUT_FILENO);
    if (with_stderr) {
      dup2(e, STDERR_FILENO);
    } else {
      close(STDERR_FILENO);
    }
    if (!fail_closing_stdout()) {
      _exit(125);
    }
    execl(KINDAY_EXE, "kinday", "7-26-1995", static_cast<char*>(nullptr));
    _exit(126);
  }
  close(o);
  close(e);
  int raw = 0;
  waitpid(child, &raw, 0);
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_bytes(out),
          read_bytes(err)};
}

TEST(CloseFailure, IsAWriteError) {
#ifdef KINDAY_EMULATOR
  GTEST_SKIP() << "the filter would act on the emulator, not on kinday";
#endif
  const std::string report = run_kinday({"7-26-1995"}).out;
  const closed_run said = run_failing_close(true);
  ASSERT_NE(said.status, -2) << said.err;
  ASSERT_NE(said.status, 125) << "no seccomp filter here";
  EXPECT_EQ(said.status, 1);
  EXPECT_EQ(said.out, report) << "every byte was written before the close";
  EXPECT_EQ(said.err, "kinday: write error: Input/output error\n");

  const closed_run silent = run_failing_close(false);
  EXPECT_EQ(silent.status, 1) << "a closed standard error changes no status";
  EXPECT_EQ(silent.out, report);
  EXPECT_EQ(silent.err, "");
}

}  // namespace
}  // namespace kinday::testing
