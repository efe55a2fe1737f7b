// The date argument through the entry point's seams: with today fixed, and
// with a clock that gives no usable date. Each report must be, byte for
// byte, what the built kinday prints for the full date that the argument
// selects, and must start with that date's line.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "capture.h"
#include "clock.h"
#include "entry.h"
#include "run_kinday.h"
#include "tables.h"
#include "time_zone.h"

namespace kinday::testing {
namespace {

constexpr civil_date TODAY{5, 17, 2024};  // 17 May 2024
// Returns what the program does for the arguments, through `start`, which
// calls run() or run_at(), with its output in the platform's line ends,
// as a run of the built kinday gives them.
template <typename Start>
run_result run_through(const std::vector<std::string>& args, Start start) {
  run_result got = run_captured(args, start);
  got.out = platform_lines(got.out);
  return got;
}

// Returns the name of a row of arguments.
std::string shown(const std::vector<std::string>& args) {
  return args.empty() ? "(none)" : args[0];
}

// Returns the rows of tests/argument_table.txt.
std::vector<argument_row> argument_table() {
  return argument_rows(read_bytes(KINDAY_ARGUMENT_TABLE));
}

TEST(ArgumentTable, SelectsFieldByFieldOverToday) {
  const std::vector<argument_row> cases = argument_table();
  ASSERT_GE(cases.size(), 20U);
  for (const argument_row& c : cases) {
    const run_result want = run_kinday({c.selects});
    ASSERT_EQ(want.status, 0) << c.selects;
    const run_result got = run_through(c.args, [](int argc, const char** argv) {
      return run(argc, argv, &TODAY);
    });
    EXPECT_EQ(got.status, 0) << shown(c.args);
    EXPECT_EQ(got.err, "") << shown(c.args);
    EXPECT_EQ(got.out, want.out)
        << shown(c.args) << " should select " << c.selects;
    EXPECT_EQ(got.out.substr(0, got.out.find('\n') + 1),
              platform_lines(c.first_line + "\n"))
        << shown(c.args);
  }
}

TEST(ArgumentTable, WithoutAUsableClockOnlyAFullDateReports) {
  struct clockless_case {
    std::vector<std::string> args;
    const char* selects;  // nullptr: the clock error
  };
  const clockless_case cases[] = {
      {{}, nullptr},
      {{"7"}, nullptr},
      {{"7//1995"}, nullptr},
      {{"/26/1995"}, nullptr},
      {{"7/26/"}, nullptr},
      {{"0/26/1995"}, nullptr},
      {{"7/26/1995"}, "7-26-1995"},
      {{"7/25/95"}, "7-25-1995"},
  };
  use_utc();
  for (const std::time_t now : {YEAR_0, YEAR_1, YEAR_99, YEAR_32768, YEAR_33658,
                                static_cast<std::time_t>(-1)}) {
    for (const clockless_case& c : cases) {
      const run_result got =
          run_through(c.args, [now](int argc, const char** argv) {
            return run_at(argc, argv, now);
          });
      if (c.selects == nullptr) {
        EXPECT_EQ(got.status, 1) << now << " " << shown(c.args);
        EXPECT_EQ(got.out, "") << now << " " << shown(c.args);
        EXPECT_EQ(got.err,
                  "kinday: cannot read today's date from the system clock\n")
            << now << " " << shown(c.args);
      } else {
        EXPECT_EQ(got.status, 0) << now << " " << shown(c.args);
        EXPECT_EQ(got.err, "") << now << " " << shown(c.args);
        EXPECT_EQ(got.out, run_kinday({c.selects}).out)
            << now << " " << shown(c.args);
      }
    }
  }
}

TEST(ArgumentTable, AClockInTheYears100To32767IsToday) {
#ifdef _WIN32
  GTEST_SKIP() << "the C runtime converts only the years 1970 to 3000";
#endif
  use_utc();
  const struct {
    std::time_t now;
    std::vector<std::string> args;
    const char* selects;
  } cases[] = {
      {YEAR_100, {}, "1-1-100"},
      {YEAR_100, {"7"}, "7-1-100"},
      {YEAR_100, {"7/26/1995"}, "7-26-1995"},
      {YEAR_32767, {}, "12-31-32767"},
      {YEAR_32767, {"/26"}, "12-26-32767"},
      {YEAR_32767, {"7/25/95"}, "7-25-1995"},
  };
  for (const auto& c : cases) {
    const run_result got =
        run_through(c.args, [&c](int argc, const char** argv) {
          return run_at(argc, argv, c.now);
        });
    EXPECT_EQ(got.status, 0) << c.now << " " << shown(c.args);
    EXPECT_EQ(got.err, "") << c.now << " " << shown(c.args);
    EXPECT_EQ(got.out, run_kinday({c.selects}).out)
        << c.now << " " << shown(c.args);
  }
}

}  // namespace
}  // namespace kinday::testing
