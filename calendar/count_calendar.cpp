/*
 * Keeps two ways of counting days: real days, in which a 29 February is a day, and counted days,
 * 365 to each year from 26 July. Real steps and differences use month lengths and a day number,
 * while counted steps turn a date into one running place, shift it and split it back into year and
 * count. Dates built here go through a check of the year, so a step past the range comes back as
 * NO_DATE.
 */
#include "count_calendar.h"

#include <cstddef>
#include <cstdint>

#include "kin_reading.h"

namespace kinday {
namespace {

// Returns {month, day, year} as a date when its year lies in 100..32767,
// else NO_DATE.
civil_date date_in_range(int month, int day, int year) {
  // Tested while the year is still an int, since 32768 would not survive the cast to sixteen bits.
  if (year < YEAR_MIN || year > YEAR_MAX) {
    return NO_DATE;
  }
  return {static_cast<std::int16_t>(month), static_cast<std::int16_t>(day),
          static_cast<std::int16_t>(year)};
}

// Returns day 0..364 of a 365-day year as its month and day in `year`.
civil_date from_day_of_year(int left, int year) {
  int month = 1;
  // Needs `left` below 365, or month would pass 12 and index beyond the lengths. Day 59 loses 31,
  // then 28, and ends as 1 March, in a leap year too.
  while (left >= month_lengths[static_cast<std::size_t>(month - 1)]) {
    left -= month_lengths[static_cast<std::size_t>(month - 1)];
    ++month;
  }
  return date_in_range(month, left + 1, year);
}

}  // namespace

civil_date unpacked_date(int packed) {
  const int year = packed / 10000;
  if (packed <= 0 || year < YEAR_MIN || year > YEAR_MAX) {
    return NO_DATE;
  }
  const civil_date d{static_cast<std::int16_t>(packed / 100 % 100),
                     static_cast<std::int16_t>(packed % 100),
                     static_cast<std::int16_t>(year)};
  return is_real_date(d) ? d : NO_DATE;
}

bool is_leap_year(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int days_in_month(int year, int month) {
  if (month == 2 && is_leap_year(year)) {
    return 29;
  }
  return month_lengths[static_cast<std::size_t>(month - 1)];
}

bool is_real_date(const civil_date& d) {
  // The month is tested before days_in_month, which uses it as an index.
  return d.year >= YEAR_MIN && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
         d.day <= days_in_month(d.year, d.month);
}

namespace {

// Returns the day number of real date `d`: the days since 1 March of the
// year 0 of the proleptic Gregorian calendar, whose leap day ends its
// years.
int day_number(const civil_date& d) {
  // January and February become months 10 and 11 of the year before, so a leap day falls at the
  // end and shifts no later month of its year.
  const int year = d.month <= 2 ? d.year - 1 : d.year;
  const int month = d.month <= 2 ? d.month + 9 : d.month - 3;  // March 0
  constexpr int MONTHS_OF_153_DAYS = 5;  // March..July and August..December
  // The term in 153 gives the days before the month: 0 for March, 31 for April, 61 for May.
  return 365 * year + year / 4 - year / 100 + year / 400 +
         (153 * month + 2) / MONTHS_OF_153_DAYS + d.day - 1;
}

}  // namespace

civil_date leap_day_of(const civil_date& d) {
  return d.month == 3 && d.day == 1 && is_leap_year(d.year)
             ? civil_date{2, 29, d.year}
             : NO_DATE;
}

int days_from(const civil_date& from, const civil_date& to) {
  return day_number(to) - day_number(from);
}

civil_date next_day(const civil_date& d) {
  if (d.day < days_in_month(d.year, d.month)) {
    return date_in_range(d.month, d.day + 1, d.year);
  }
  return d.month < 12 ? date_in_range(d.month + 1, 1, d.year)
                      : date_in_range(1, 1, d.year + 1);
}

civil_date previous_day(const civil_date& d) {
  if (d.day > 1) {
    return date_in_range(d.month, d.day - 1, d.year);
  }
  if (d.month > 1) {
    return date_in_range(d.month - 1, days_in_month(d.year, d.month - 1),
                         d.year);
  }
  return date_in_range(12, 31, d.year - 1);
}

civil_date real_day_of(const civil_date& d) {
  if (is_real_date(d)) {
    return d;
  }
  return from_day_of_year(day_of_year(d.month, d.day), d.year);
}

int moon_year_of(const civil_date& d) {
  return day_of_year(d.month, d.day) >= MOON_YEAR_START ? d.year : d.year - 1;
}

civil_date counted_day(int year, int count) {
  if (count < 0 || count >= YEAR_LENGTH) {
    return NO_DATE;
  }
  const int day = MOON_YEAR_START + count;
  // Count 218 of 2023 is day 206 + 218 = 424, past December, so it becomes day 59 of 2024: 1
  // March.
  return day < YEAR_LENGTH ? from_day_of_year(day, year)
                           : from_day_of_year(day - YEAR_LENGTH, year + 1);
}

civil_date moon_first_day(int year, int moon) {
  return moon >= 0 && moon <= DAY_OUT_OF_TIME
             ? counted_day(year, MOON_LENGTH * moon)
             : NO_DATE;
}

int moon_days(int moon) {
  return moon == DAY_OUT_OF_TIME ? 1 : MOON_LENGTH;
}

civil_date counted_days_after(const civil_date& d, int n) {
  // The day's place in the count of all years, 365 to each, from 26 July
  // of the year 0.
  const int count =
      (day_of_year(d.month, d.day) - MOON_YEAR_START + YEAR_LENGTH) %
      YEAR_LENGTH;
  const long place =
      static_cast<long>(moon_year_of(d)) * YEAR_LENGTH + count + n;
  // Division truncates toward zero, so a negative place would not split into a year and a count of
  // 0..364.
  if (place < 0) {
    return NO_DATE;
  }
  return counted_day(static_cast<int>(place / YEAR_LENGTH),
                     static_cast<int>(place % YEAR_LENGTH));
}

civil_date next_counted_day(const civil_date& d) {
  return counted_days_after(d, 1);
}

civil_date previous_counted_day(const civil_date& d) {
  return counted_days_after(d, -1);
}

}  // namespace kinday
