// The date argument against a fixed today, through the entry point's seam:
// each report must be, byte for byte, what the built kinday prints for the
// full date that the argument selects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry.h"
#include "run_kinday.h"

namespace kinday::testing {
namespace {

constexpr civil_date TODAY{5, 17, 2024};  // 17 May 2024

// Returns what run() prints for the arguments with today fixed.
std::string report_with_today(const std::vector<std::string>& args) {
  std::vector<const char*> argv{"kinday"};
  for (const std::string& a : args) {
    argv.push_back(a.c_str());
  }
  argv.push_back(nullptr);
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  const int status =
      run(static_cast<int>(argv.size() - 1), argv.data(), &TODAY);
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(status, 0);
  return platform_lines(out);
}

TEST(ArgumentTable, SelectsFieldByFieldOverToday) {
  struct argument_case {
    std::vector<std::string> args;  // after the program name
    const char* selects;            // month-day-year
  };
  const argument_case cases[] = {
      {{}, "5-17-2024"},
      {{"7-26-1995"}, "7-26-1995"},
      {{"7/26/1995"}, "7-26-1995"},
      {{"7.26.1995"}, "7-26-1995"},
      {{"7 26 1995"}, "7-26-1995"},
      {{"7", "26", "1995"}, "7-17-2024"},
      {{"7/26/95"}, "7-26-1995"},
      {{"7/26/0095"}, "7-26-1995"},
      {{"1/1/05"}, "1-1-1905"},
      {{"7"}, "7-17-2024"},
      {{"/26"}, "5-26-2024"},
      {{"7//1995"}, "7-17-1995"},
      {{"13/32/5"}, "12-31-1905"},
      {{"0/0/0"}, "5-17-2024"},
      {{""}, "5-17-2024"},
      {{"a1b2c3"}, "5-1-1902"},
      {{"1/2/3/4"}, "1-2-1903"},
      {{"99999/1/1"}, "5-1-1901"},
      {{"1/1/70000"}, "1-1-4464"},
      {{"5-6-32768"}, "5-6-2024"},
      {{"2/30/1995"}, "2-30-1995"},
      {{"7\xE9"
        "26\x80"
        "1995"},
       "7-26-1995"},  // high bytes separate
      {{"12/31/32767"}, "12-31-32767"},
  };
  for (const argument_case& c : cases) {
    const run_result want = run_kinday({c.selects});
    ASSERT_EQ(want.status, 0) << c.selects;
    EXPECT_EQ(report_with_today(c.args), want.out)
        << (c.args.empty() ? "(none)" : c.args[0]) << " should select "
        << c.selects;
  }
}

}  // namespace
}  // namespace kinday::testing
