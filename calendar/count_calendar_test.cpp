/*
 * Checks both calendars in two ways: against tables of edge dates, and by walking long runs of
 * days in which each step must agree with its neighbours. The RealCalendar tests expect NO_DATE
 * past either end of the years. The MoonCalendar tests tie the count to compute_reading, so a
 * change that shifts only one of the two by a day shows up as a disagreement.
 */
#include "count_calendar.h"

#include <gtest/gtest.h>

#include <string>

#include "kin_reading.h"

namespace kinday {
namespace {

std::string shown(const civil_date& d) {
  return std::to_string(d.month) + "-" + std::to_string(d.day) + "-" +
         std::to_string(d.year);
}

TEST(RealCalendar, LeapYearsAndTheirEdges) {
  const struct {
    civil_date date;
    civil_date before, after;
    bool real;
  } days[] = {
      {{2, 29, 2000}, {2, 28, 2000}, {3, 1, 2000}, true},  // 400 years
      {{3, 1, 1900}, {2, 28, 1900}, {3, 2, 1900}, true},   // 100, not leap
      {{3, 1, 2024}, {2, 29, 2024}, {3, 2, 2024}, true},
      {{3, 1, 2023}, {2, 28, 2023}, {3, 2, 2023}, true},
      {{5, 1, 1995}, {4, 30, 1995}, {5, 2, 1995}, true},  // after 30 days
      {{12, 31, 1999}, {12, 30, 1999}, {1, 1, 2000}, true},
      {{1, 1, 100}, NO_DATE, {1, 2, 100}, true},
      {{12, 31, 32767}, {12, 30, 32767}, NO_DATE, true},
  };
  for (const auto& d : days) {
    EXPECT_EQ(is_real_date(d.date), d.real) << shown(d.date);
    EXPECT_TRUE(same_day(previous_day(d.date), d.before)) << shown(d.date);
    EXPECT_TRUE(same_day(next_day(d.date), d.after)) << shown(d.date);
  }
  for (const civil_date not_real :
       {civil_date{2, 29, 2023}, civil_date{2, 29, 1900},
        civil_date{2, 30, 2024}, civil_date{4, 31, 1995},
        civil_date{13, 1, 1995}, civil_date{1, 1, 99}}) {
    EXPECT_FALSE(is_real_date(not_real)) << shown(not_real);
  }
  for (const civil_date d : {civil_date{2, 29, 2024}, civil_date{1, 1, 100},
                             civil_date{12, 31, 32767}}) {
    EXPECT_TRUE(same_day(unpacked_date(packed_date(d)), d)) << shown(d);
  }
  // 991231 is a valid month and day in the year 99, one below the range; 327680101 is in 32768,
  // one above it and too large for a 16-bit year.
  for (const int bad : {0, -1, 20230229, 991231, 327680101, 19951301}) {
    EXPECT_TRUE(same_day(unpacked_date(bad), NO_DATE)) << bad;
  }
  // 30 February is day 61 of a 365-day year (31 + 30), and 1 March is day 60, hence 2 March.
  EXPECT_TRUE(same_day(real_day_of({2, 30, 1995}), {3, 2, 1995}));
  EXPECT_TRUE(same_day(real_day_of({4, 31, 1995}), {5, 1, 1995}));
  EXPECT_TRUE(same_day(real_day_of({2, 29, 2024}), {2, 29, 2024}));
}

TEST(RealCalendar, DaysFromOneDateToAnother) {
  const struct {
    civil_date from, to;
    int days;
  } spans[] = {
      {{12, 31, 2023}, {3, 1, 2024}, 61},  // through a 29 February
      {{2, 28, 1900}, {3, 1, 1900}, 1},    // 1900 has none
      {{2, 28, 2000}, {3, 1, 2000}, 2},    // 2000 has one
      {{7, 26, 1995}, {7, 26, 1995}, 0},
      {{7, 26, 1995}, {7, 25, 1995}, -1},
      {{1, 1, 100}, {12, 31, 9999}, 3615899},
      {{1, 1, 100}, {12, 31, 32767}, 11931740},
  };
  // The longest span is 32668 years of 365 days plus 7921 leap days, less one because it ends on
  // the last day itself: 11931740.
  for (const auto& s : spans) {
    EXPECT_EQ(days_from(s.from, s.to), s.days) << shown(s.from) << shown(s.to);
    EXPECT_EQ(days_from(s.to, s.from), -s.days);
  }
  // Day by day from 1 January 100, each step one day.
  civil_date d{1, 1, 100};
  // 800 years hold 292194 days, so these 292800 steps pass through two whole 400-year leap cycles.
  // The assertion is fatal because each step starts from the date before it.
  for (int n = 1; n <= 800 * 366; ++n) {
    const civil_date next = next_day(d);
    ASSERT_EQ(days_from(d, next), 1) << shown(d);
    d = next;
  }
}

TEST(RealCalendar, OneMarchStandsForTheLeapDayAlone) {
  const struct {
    civil_date day;
    civil_date leap_day;  // NO_DATE for none
  } days[] = {
      {{3, 1, 2024}, {2, 29, 2024}}, {{3, 1, 2000}, {2, 29, 2000}},
      {{3, 1, 2023}, NO_DATE},       {{3, 1, 1900}, NO_DATE},
      {{2, 28, 2024}, NO_DATE},      {{2, 29, 2024}, NO_DATE},
      {{3, 2, 2024}, NO_DATE},
  };
  for (const auto& d : days) {
    // Comparing the texts makes a failure print both dates; NO_DATE reads "0-0-0".
    EXPECT_EQ(shown(leap_day_of(d.day)), shown(d.leap_day)) << shown(d.day);
  }
}

TEST(MoonCalendar, CountsEachDayAsTheReadingDoes) {
  // Over whole years, leap ones among them: each counted day has the moon
  // and day of the moon that compute_reading gives it, the next counted
  // day is the next of the count, and no 29 February is counted.
  for (const int year : {99, 1995, 1999, 2023, 2024, 32766}) {
    for (int count = 0; count < 365; ++count) {
      const civil_date d = counted_day(year, count);
      if (same_day(d, NO_DATE)) {
        continue;  // before the year 100
      }
      kin_reading r{};
      compute_reading(r, d.year, d.month, d.day);
      // The day out of time fits the same formula: 13 * 28 + 0 = 364.
      ASSERT_EQ(r.moon * MOON_LENGTH + r.day_in_moon, count) << shown(d);
      ASSERT_EQ(moon_year_of(d), year) << shown(d);
      ASSERT_FALSE(d.month == 2 && d.day == 29) << shown(d);
      const civil_date next = next_counted_day(d);
      if (count < 364) {
        ASSERT_TRUE(same_day(next, counted_day(year, count + 1))) << shown(d);
        ASSERT_TRUE(same_day(previous_counted_day(next), d)) << shown(d);
      }
    }
  }
  EXPECT_TRUE(same_day(next_counted_day({2, 28, 2024}), {3, 1, 2024}));
  // 29 February already shares the count of 1 March, so the day after it is 2 March.
  EXPECT_TRUE(same_day(next_counted_day({2, 29, 2024}), {3, 2, 2024}));
  EXPECT_TRUE(same_day(next_counted_day({7, 25, 1995}), {7, 26, 1995}));
  EXPECT_TRUE(same_day(previous_counted_day({7, 26, 1995}), {7, 25, 1995}));
  EXPECT_TRUE(same_day(counted_days_after({7, 26, 1995}, 365), {7, 26, 1996}));
  EXPECT_TRUE(same_day(counted_days_after({7, 26, 1996}, -365), {7, 26, 1995}));
  // 1 March is count 218 of its year; going back 218 days reaches 26 July 2023, and 42 more reach
  // 14 June.
  EXPECT_TRUE(same_day(counted_days_after({3, 1, 2024}, -260), {6, 14, 2023}));
  EXPECT_TRUE(same_day(next_counted_day({12, 31, 32767}), NO_DATE));
  EXPECT_TRUE(same_day(previous_counted_day({1, 1, 100}), NO_DATE));
}

TEST(MoonCalendar, MoonsBeginEvery28DaysFrom26July) {
  const struct {
    int year, moon;
    civil_date first;
  } moons[] = {
      {1995, 0, {7, 26, 1995}},  {1995, 1, {8, 23, 1995}},
      {2023, 7, {2, 7, 2024}},   {2023, 8, {3, 7, 2024}},
      {1994, 12, {6, 27, 1995}}, {1994, 13, {7, 25, 1995}},
      {99, 5, NO_DATE},          {99, 6, {1, 10, 100}},
  };
  // Moons 7 and 8 of 2023 begin 29 real days apart, as the leap day between them is not counted.
  for (const auto& m : moons) {
    EXPECT_TRUE(same_day(moon_first_day(m.year, m.moon), m.first))
        << m.year << " moon " << m.moon << ": "
        << shown(moon_first_day(m.year, m.moon));
  }
  EXPECT_EQ(moon_days(0), 28);
  EXPECT_EQ(moon_days(13), 1);
  EXPECT_EQ(moon_year_of({7, 25, 1995}), 1994);
  EXPECT_EQ(moon_year_of({7, 26, 1995}), 1995);
  EXPECT_EQ(moon_year_of({1, 1, 100}), 99);
}

}  // namespace
}  // namespace kinday
