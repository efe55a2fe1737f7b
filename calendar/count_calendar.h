// count_calendar: the real calendar and the thirteen-moon calendar, as the
// count reads them.
//
// The real calendar is the Gregorian one: a 29 February in every year
// divisible by 4 but not by 100, and in every year divisible by 400. Its
// dates here lie in the years 100..32767, the years a date can be selected
// in (civil_date.h); a step past them gives NO_DATE.
//
// The thirteen-moon year Y runs from 26 July Y to 25 July Y+1: moons 0..12
// of 28 days each, then the day out of time (moon 13, one day). Its days
// are counted as the kin count counts them, 365 to a year: a 29 February
// is no day of its own, it shares the count, the cell and the reading of 1
// March. A counted day is never a 29 February.
//
//   next_day({2, 28, 2024})          // {2, 29, 2024}
//   next_counted_day({2, 28, 2024})  // {3, 1, 2024}
//   moon_year_of({1, 1, 2025})       // 2024
//   moon_first_day(2024, 7)          // {2, 7, 2025}: moon 8 began then
#pragma once

#include "civil_date.h"

namespace kinday {

// The date that is none: a step past the years 100..32767.
inline constexpr civil_date NO_DATE{0, 0, 0};

// Returns whether two dates are the same day.
constexpr bool same_day(const civil_date& a, const civil_date& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

// Returns `d` packed as yyyymmdd, 0 for NO_DATE: packed_date({2, 29, 2024})
// == 20240229.
constexpr int packed_date(const civil_date& d) {
  return d.year * 10000 + d.month * 100 + d.day;
}

// Returns the date packed as yyyymmdd, or NO_DATE where it names no real
// date: unpacked_date(20240229) == {2, 29, 2024}, unpacked_date(20230229)
// == NO_DATE.
civil_date unpacked_date(int packed);

// Returns whether `year` has a 29 February: is_leap_year(2000) and
// is_leap_year(2024) are true, is_leap_year(1900) is false.
bool is_leap_year(int year);

// Returns the days of month 1..12 of `year`, 28..31:
// days_in_month(2024, 2) == 29, days_in_month(2023, 2) == 28.
int days_in_month(int year, int month);

// Returns whether `d` is a day of the real calendar in the years
// 100..32767: {2, 29, 2024} is, {2, 29, 2023} and {4, 31, 1995} are not.
bool is_real_date(const civil_date& d);

// Returns the real day after a real date `d`, or NO_DATE after 31 December
// 32767: next_day({12, 31, 1999}) == {1, 1, 2000}.
civil_date next_day(const civil_date& d);

// Returns the real day before a real date `d`, or NO_DATE before 1 January
// 100: previous_day({3, 1, 2023}) == {2, 28, 2023}.
civil_date previous_day(const civil_date& d);

// Returns the 29 February that counted day `d` stands for, when it is 1
// March of a leap year, else NO_DATE: leap_day_of({3, 1, 2024}) ==
// {2, 29, 2024}, leap_day_of({3, 1, 2023}) == NO_DATE.
civil_date leap_day_of(const civil_date& d);

// Returns the real days from real date `from` to real date `to`, negative
// when `to` comes first: days_from({12, 31, 2023}, {3, 1, 2024}) == 61.
int days_from(const civil_date& from, const civil_date& to);

// Returns the real day that a selected date reads as: `d` itself when it
// is real, else the day of the 365-day year that the count gives it
// (month 1..12, day 1..31): real_day_of({2, 30, 1995}) == {3, 2, 1995}.
civil_date real_day_of(const civil_date& d);

// Returns the thirteen-moon year that holds the date (month 1..12, day
// 1..31), the year of the last 26 July on or before it:
// moon_year_of({7, 25, 1995}) == 1994, moon_year_of({7, 26, 1995}) == 1995.
int moon_year_of(const civil_date& d);

// Returns day `count` (0..364) of thirteen-moon year `year`, counted as the
// count counts: counted_day(1995, 0) == {7, 26, 1995},
// counted_day(2023, 218) == {3, 1, 2024}. NO_DATE for a count outside
// 0..364 or a day outside the years 100..32767.
civil_date counted_day(int year, int count);

// Returns the first day of moon 0..12 of thirteen-moon year `year`, or of
// moon 13, the day out of time: moon_first_day(1994, 13) == {7, 25, 1995}.
civil_date moon_first_day(int year, int moon);

// Returns the days of moon 0..13: 28, and 1 for the day out of time.
int moon_days(int moon);

// Returns the counted day after a date (month 1..12, day 1..31), as the
// count counts (an impossible date such as 30 February counts from the day
// it reads as), or NO_DATE past the years:
// next_counted_day({2, 28, 2024}) == {3, 1, 2024}.
civil_date next_counted_day(const civil_date& d);

// Returns the counted day before, likewise:
// previous_counted_day({3, 1, 2024}) == {2, 28, 2024}.
civil_date previous_counted_day(const civil_date& d);

// Returns the counted day `n` counted days after a date (before it for a
// negative n), likewise: counted_days_after({7, 26, 1995}, 365) ==
// {7, 26, 1996}, counted_days_after({2, 28, 2024}, 1) == {3, 1, 2024}.
civil_date counted_days_after(const civil_date& d, int n);

}  // namespace kinday
