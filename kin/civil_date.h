// civil_date: a calendar date as the program holds it, month first.
//
// Three signed 16-bit fields: month 1..12, day 1..31 and the full year,
// once a date is selected (date_selection.h). The day is not checked
// against its month: {2, 30, 1995} is a date the program can read, as
// the day it falls on, 2 March. The years a date is selected in are
// YEAR_MIN..YEAR_MAX: below 100 a year reads as 1900 + year, above 32767
// it does not fit its field.
//
//   civil_date d{7, 26, 1995};  // 26 July 1995
//   d.year >= YEAR_MIN          // true
#pragma once

#include <cstdint>

namespace kinday {

// A calendar date as three signed 16-bit fields.
struct civil_date {
  std::int16_t month;  // 1..12 once selected
  std::int16_t day;    // 1..31 once selected
  std::int16_t year;   // the full year, at least 100 once selected
};

// The years a date can be selected in, from the clock or an address.
inline constexpr std::int16_t YEAR_MIN = 100;
inline constexpr std::int16_t YEAR_MAX = 32767;

}  // namespace kinday
