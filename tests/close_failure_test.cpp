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
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>

#include "child.h"
#include "run_kinday.h"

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

// Runs kinday 7-26-1995 with standard output on a file that fails to
// close, and standard error on another file, or closed.
run_result run_failing_close(bool with_stderr) {
  return run_in_child([with_stderr] {
    if (!with_stderr) {
      close(STDERR_FILENO);
    }
    if (!fail_closing_stdout()) {
      _exit(125);
    }
    execl(KINDAY_EXE, "kinday", "7-26-1995", static_cast<char*>(nullptr));
    _exit(126);
  });
}

TEST(CloseFailure, IsAWriteError) {
#ifdef KINDAY_EMULATOR
  GTEST_SKIP() << "the filter would act on the emulator, not on kinday";
#endif
  const std::string report = run_kinday({"7-26-1995"}).out;
  const run_result said = run_failing_close(true);
  ASSERT_NE(said.status, -1) << said.err;
  ASSERT_NE(said.status, 125) << "no seccomp filter here";
  EXPECT_EQ(said.status, 1);
  EXPECT_EQ(said.out, report) << "every byte was written before the close";
  EXPECT_EQ(said.err, "kinday: write error: Input/output error\n");

  const run_result silent = run_failing_close(false);
  EXPECT_EQ(silent.status, 1) << "a closed standard error changes no status";
  EXPECT_EQ(silent.out, report);
  EXPECT_EQ(silent.err, "");
}

}  // namespace
}  // namespace kinday::testing
