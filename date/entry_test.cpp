/*
 * Runs the whole program through run() with a null date, as main passes when the clock cannot be
 * read, and compares exit status, standard output and standard error. Only an argument that gives
 * a full date can do without the clock.
 */
#include "entry.h"

#include <gtest/gtest.h>

#include <string>

namespace kinday {
namespace {

struct outcome {
  int status;
  std::string out, err;
};

// Runs the program with the clock failed and the given first argument.
outcome run_without_clock(const char* argument) {
  const char* argv[] = {"kinday", argument, nullptr};
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  // The count leaves out a null argument, so argv[argc] is nullptr either way.
  const int status = run(argument != nullptr ? 2 : 1, argv, nullptr);
  std::string out = testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();
  return {status, out, err};
}

TEST(Run, ClockFailureWithoutAFullDateFails) {
  for (const char* argument :
       {static_cast<const char*>(nullptr), "7", "7/26", "", "0/0/0"}) {
    const outcome o = run_without_clock(argument);
    const std::string shown = argument != nullptr ? argument : "(none)";
    EXPECT_EQ(o.status, 1) << shown;
    EXPECT_EQ(o.out, "") << shown;
    EXPECT_EQ(o.err, "kinday: cannot read today's date from the system clock\n")
        << shown;
  }
}

TEST(Run, ClockFailureWithAFullDateReports) {
  const outcome o = run_without_clock("7/25/95");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  // The date line is 13 letters and two line ends follow, which makes 15.
  EXPECT_EQ(o.out.substr(0, 15), "25 julio 1995\n\n");
  EXPECT_NE(o.out.find("Kin : 93 *\n"), std::string::npos);
}

}  // namespace
}  // namespace kinday
