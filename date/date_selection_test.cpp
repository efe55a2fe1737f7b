/*
 * Checks date selection from the bottom up: single fields, whole arguments without a clock, and
 * clock times turned into local dates. Expected values sit in tables in which {0, 0, 0} stands for
 * failure, a date that no successful selection gives. The LocalDate tests set the time zone before
 * converting, since the same time can fall on different dates.
 */
#include "date_selection.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "argv.h"
#include "clock.h"
#include "time_zone.h"

namespace kinday {
namespace {

struct argument_case {
  std::vector<std::string> args;  // after the program name
  civil_date want;
};

// civil_date has no operator==, so the tests compare this text, which also makes a failed check
// readable.
std::string show(const civil_date& d) {
  return std::to_string(d.month) + "/" + std::to_string(d.day) + "/" +
         std::to_string(d.year);
}

// Returns the date selected from the arguments, or {0, 0, 0} when
// selection fails.
civil_date select(const std::vector<std::string>& args,
                  const civil_date* today) {
  const std::vector<const char*> argv = testing::program_argv(args);
  // The count is one less than the vector's size, so the last element is not taken for an
  // argument.
  if (!select_date(static_cast<int>(argv.size() - 1), argv.data(), today)) {
    return civil_date{};
  }
  return selected_date;
}

TEST(SelectDate, WithoutTheClockOnlyAFullDateSelects) {
  // In "13/32/5" the year becomes 5 + 1900 = 1905, and month and day are clamped to 12 and 31.
  // "5-6-32768" fails because its year wraps to -32768, which is not above 0.
  const argument_case cases[] = {
      {{"7-26-1995"}, {7, 26, 1995}},
      {{"13/32/5"}, {12, 31, 1905}},
      {{}, {0, 0, 0}},
      {{"7"}, {0, 0, 0}},
      {{"7/26"}, {0, 0, 0}},
      {{"0/26/1995"}, {0, 0, 0}},
      {{"5-6-32768"}, {0, 0, 0}},
  };
  for (const argument_case& c : cases) {
    const std::string first = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(show(select(c.args, nullptr)), show(c.want)) << first;
  }
}

TEST(ParseField, ConsumesOneSeparatorButNotTheEnd) {
  std::int16_t value = -1;
  EXPECT_EQ(parse_field("7-26", 0, value), 2);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(parse_field("7-26", 2, value), 4);
  EXPECT_EQ(value, 26);
  // Index 4 is the NUL: the index stays put and the 26 left by the previous call is reset to 0.
  EXPECT_EQ(parse_field("7-26", 4, value), 4);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(parse_field("--", 0, value), 1);
  EXPECT_EQ(value, 0);
}

TEST(ParseField, WrapsModulo65536) {
  // 99999 - 65536 = 34463, which as a signed 16-bit number is 34463 - 65536 = -31073. Leading
  // zeros add nothing, however many there are.
  const struct {
    const char* text;
    std::int16_t want;
  } cases[] = {
      {"32767", 32767},
      {"32768", -32768},
      {"65535", -1},
      {"65536", 0},
      {"70000", 4464},
      {"99999", -31073},
      {"0000000000000000000012", 12},
  };
  for (const auto& c : cases) {
    std::int16_t value = 0;
    parse_field(c.text, 0, value);
    EXPECT_EQ(value, c.want) << c.text;
  }
}

TEST(LocalDate, TurnsATimeIntoItsDate) {
  testing::use_utc();
  // Noon of each day, in seconds since 1970.
  const struct {
    std::time_t now;
    civil_date want;  // {0, 0, 0}: no date
  } cases[] = {
      {0, {1, 1, 1970}},
      {2147483647, {1, 19, 2038}},  // the last second of a 32-bit time_t
      {2147483648, {1, 19, 2038}},
      {2214216000, {3, 1, 2040}},                 // 1 March 2040, 12:00
      {4295073600, {2, 8, 2106}},                 // 8 February 2106, 12:00
      {static_cast<std::time_t>(-1), {0, 0, 0}},  // std::time's failure
      {testing::YEAR_0, {0, 0, 0}},
      {testing::YEAR_1, {0, 0, 0}},
      {testing::YEAR_99, {0, 0, 0}},
      {testing::YEAR_100, {1, 1, 100}},
      {testing::YEAR_32767, {12, 31, 32767}},
      {testing::YEAR_32768, {0, 0, 0}},
      {testing::YEAR_33658, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    // A copy that Windows can change: there the rows for the years 100 and 32767 expect failure as
    // well.
    civil_date want = c.want;
#ifdef _WIN32
    // The C runtime converts only the years 1970 to 3000.
    if (want.year < 1970 || want.year > 3000) {
      want = civil_date{};
    }
#endif
    // Starts as zeros, so the {0, 0, 0} rows also check that a failed conversion leaves today
    // untouched.
    civil_date today{};
    const bool known = local_date(c.now, today);
    EXPECT_EQ(known, want.year != 0) << c.now;
    EXPECT_EQ(show(today), show(want)) << c.now;
  }
}

#ifndef _WIN32
TEST(LocalDate, IsTheDateOfTheLocalTimeZone) {
  if (access("/usr/share/zoneinfo/Pacific/Kiritimati", R_OK) != 0) {
    GTEST_SKIP() << "no time zone data here (Debian's tzdata)";
  }
  // Hours at which the zones far from UTC are on another day than UTC.
  const struct {
    // Kiritimati is 14 hours ahead of UTC, so 12:00 is already 02:00 on the 18th; Pago Pago is 11
    // hours behind, so 05:00 is still 18:00 on the 16th.
    const char* tz;
    std::time_t now;
    civil_date want;
  } cases[] = {
      {"Pacific/Kiritimati", 1715947200, {5, 18, 2024}},  // 17 May, 12:00 UTC
      {"Pacific/Pago_Pago", 1715922000, {5, 16, 2024}},   // 17 May, 05:00 UTC
      {"UTC0", 1715947200, {5, 17, 2024}},
  };
  for (const auto& c : cases) {
    testing::use_time_zone(c.tz);
    civil_date today{};
    EXPECT_TRUE(local_date(c.now, today)) << c.tz;
    EXPECT_EQ(show(today), show(c.want)) << c.tz;
  }
  testing::use_utc();
}
#endif

}  // namespace
}  // namespace kinday
