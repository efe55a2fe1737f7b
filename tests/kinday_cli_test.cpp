// Runs the built kinday and compares whole reports, byte for byte, with
// tests/whole_reports.txt, the one place that holds them.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "run_kinday.h"
#include "tables.h"

namespace kinday::testing {
namespace {

// Returns the output of a successful run, failing the test otherwise.
std::string report_of(const std::vector<std::string>& args) {
  const run_result r = run_kinday(args);
  // ASSERT_* macros need a function returning void, so a failed check here is recorded and the
  // output is still returned for the caller to compare.
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  return r.out;
}

// Returns the report without its first (Gregorian) line.
std::string reading_part(const std::string& report) {
  // Without any newline, find gives npos, npos + 1 wraps to 0 and the whole text is returned.
  return report.substr(report.find('\n') + 1);
}

TEST(Report, EveryWordOfEveryTableInAWholeReport) {
  const auto cases =
      whole_reports(read_bytes(platform_path(KINDAY_WHOLE_REPORTS)));
  // An empty list would let the loop below pass without comparing anything.
  ASSERT_FALSE(cases.empty()) << KINDAY_WHOLE_REPORTS;
  for (const auto& [argument, report] : cases) {
    EXPECT_EQ(report_of({argument}), platform_lines(report)) << argument;
  }
}

TEST(Report, ArgumentFormsSelectTheSameDate) {
  struct same_case {
    std::vector<std::string> args;
    std::vector<std::string> same_as;
  };
  // Fields out of range are clamped (13/32 gives 12-31), years below 100 count from 1900 (5 gives
  // 1905), and a year wraps at 16 bits: 70000 - 65536 = 4464. Further fields and further arguments
  // are ignored. The literal with \xE9 is split because a hex escape would otherwise swallow the
  // digits after it.
  const same_case cases[] = {
      {{"7/26/1995"}, {"7-26-1995"}},
      {{"7.26.1995"}, {"7-26-1995"}},
      {{"7 26 1995"}, {"7-26-1995"}},
      {{"7/26/95"}, {"7-26-1995"}},
      {{"7/26/0095"}, {"7-26-1995"}},
      {{"7\xE9"
        "26\xFF"
        "1995"},
       {"7-26-1995"}},
      {{"7-26-1995", "1-1-2000"}, {"7-26-1995"}},
      {{"7", "26", "1995"}, {"7"}},
      {{"13/32/5"}, {"12-31-1905"}},
      {{"1/1/70000"}, {"1-1-4464"}},
      {{"1/2/3/4"}, {"1-2-1903"}},
  };
  for (const same_case& c : cases) {
    EXPECT_EQ(report_of(c.args), report_of(c.same_as)) << c.args[0];
  }
}

TEST(Report, GregorianLineShowsTheDayAsGiven) {
  struct unreal_case {
    const char* argument;
    const char* reads_as;
    const char* first_line;
  };
  // Days past the month's end run on into the next: February 1995 has 28 days, so its 30th reads
  // as 2 March.
  const unreal_case cases[] = {
      {"2/30/1995", "3/2/1995", "30 febrero 1995\n"},
      {"4/31/1995", "5/1/1995", "31 abril 1995\n"},
      {"7/26/2047", "7/26/1995", "26 julio 2047\n"},  // 52 years later
  };
  for (const unreal_case& c : cases) {
    const std::string report = report_of({c.argument});
    EXPECT_EQ(report.substr(0, report.find('\n') + 1),
              platform_lines(c.first_line));
    // The first lines differ by design, so only what follows them is compared.
    EXPECT_EQ(reading_part(report), reading_part(report_of({c.reads_as})))
        << c.argument;
  }
}

TEST(Report, NoArgumentReadsToday) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    ASSERT_NE(local, nullptr);
    // tm_mon counts from 0 and tm_year from 1900: 6, 26 and 95 give "7-26-1995".
    const std::string today = std::to_string(local->tm_mon + 1) + "-" +
                              std::to_string(local->tm_mday) + "-" +
                              std::to_string(local->tm_year + 1900);
    const std::string got = report_of({});
    const std::string want = report_of({today});
    // A mismatch on the first attempt may only mean that midnight passed between the runs; on the
    // second it is reported.
    if (got == want || attempt == 1) {
      EXPECT_EQ(got, want) << "today is " << today;
      return;
    }
    // The date changed between the runs; try once more.
  }
}

#ifndef _WIN32
TEST(Report, WriteErrorsFailLoudly) {
  struct failure_case {
    const char* redirect;
    const char* err;
  };
  // Writing to /dev/full fails with ENOSPC; ">&-" starts kinday with standard output closed, hence
  // EBADF.
  const failure_case cases[] = {
      {">/dev/full", "kinday: write error: No space left on device\n"},
      {">&-", "kinday: write error: Bad file descriptor\n"},
  };
  for (const failure_case& c : cases) {
    for (const char* argument : {"7-26-1995", "7-25-1995"}) {
      const run_result r = run_kinday({argument}, {c.redirect, {}, {}});
      EXPECT_EQ(r.status, 1) << c.redirect;
      EXPECT_EQ(r.err, c.err) << c.redirect;
    }
  }
}
#endif

}  // namespace
}  // namespace kinday::testing
