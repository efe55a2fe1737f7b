/*
 * Runs the program through run() with no date for today, capturing its status and both output
 * streams, to show that only a full date in the argument can replace the clock.
 */
#include "entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "capture.h"

namespace kinday {
namespace {

using testing::run_result;

// Runs the program with the clock failed and the given first argument.
run_result run_without_clock(const char* argument) {
  // A null argument leaves the list empty, which differs from passing an empty string as the
  // argument.
  std::vector<std::string> args;
  if (argument != nullptr) {
    args.emplace_back(argument);
  }
  return testing::run_captured(args, [](int argc, const char** argv) {
    return run(argc, argv, nullptr);
  });
}

TEST(Run, ClockFailureWithoutAFullDateFails) {
  for (const char* argument :
       {static_cast<const char*>(nullptr), "7", "7/26", "", "0/0/0"}) {
    const run_result o = run_without_clock(argument);
    const std::string shown = argument != nullptr ? argument : "(none)";
    EXPECT_EQ(o.status, 1) << shown;
    // Empty output shows that the failure comes before any of the report is written.
    EXPECT_EQ(o.out, "") << shown;
    EXPECT_EQ(o.err, "kinday: cannot read today's date from the system clock\n")
        << shown;
  }
}

TEST(Run, ClockFailureWithAFullDateReports) {
  const run_result o = run_without_clock("7/25/95");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out.substr(0, 15), "25 julio 1995\n\n");
  EXPECT_NE(o.out.find("Kin : 93 *\n"), std::string::npos);
}

}  // namespace
}  // namespace kinday
