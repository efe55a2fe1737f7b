#include "calendar.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "count_calendar.h"
#include "kin_reading.h"
#include "report.h"
#include "web_export.h"

namespace {

using kinday::civil_date;
using kinday::DAY_OUT_OF_TIME;
using kinday::MOON_LENGTH;
using kinday::NO_DATE;

// Returns whether a report has selected a date yet.
bool has_selection() {
  const int month = kinday::selected_date.month;
  return month >= 1 && month <= 12;
}

// Returns the thirteen-moon year of the selected date.
int moon_year() {
  return kinday::moon_year_of(kinday::selected_date);
}

// Returns the moon whose cells the page shows: the selected date's, the
// thirteenth on the day out of time, whose cell closes it.
int shown_moon() {
  const int moon = kinday::selected_reading.moon;
  return moon == DAY_OUT_OF_TIME ? DAY_OUT_OF_TIME - 1 : moon;
}

// Returns the number of cells of the shown moon: 28, and 29 for the
// thirteenth, whose last is the day out of time.
int moon_cells() {
  return shown_moon() == DAY_OUT_OF_TIME - 1 ? MOON_LENGTH + 1 : MOON_LENGTH;
}

// Returns the day of cell `cell` of the shown moon, NO_DATE for none.
civil_date cell_date(int cell) {
  if (!has_selection() || cell < 0 || cell >= moon_cells()) {
    return NO_DATE;
  }
  return kinday::counted_day(moon_year(), MOON_LENGTH * shown_moon() + cell);
}

std::array<char, kinday::REPORT_SIZE> year_name{};

}  // namespace

extern "C" {

KINDAY_WEB int kinday_web_moon_cells() {
  return moon_cells();
}

KINDAY_WEB int kinday_web_moon_cell(int cell) {
  return kinday::packed_date(cell_date(cell));
}

KINDAY_WEB int kinday_web_moon_also(int cell) {
  const civil_date d = cell_date(cell);
  if (d.month != 3 || d.day != 1 || !kinday::is_leap_year(d.year)) {
    return 0;
  }
  return kinday::packed_date({2, 29, d.year});
}

KINDAY_WEB int kinday_web_moon_cell_kin(int cell) {
  const civil_date d = cell_date(cell);
  if (kinday::same_day(d, NO_DATE)) {
    return -1;
  }
  kinday::kin_reading r{};
  kinday::compute_reading(r, d.year, d.month, d.day);
  return r.kin;
}

KINDAY_WEB int kinday_web_selected_cell() {
  const kinday::kin_reading& r = kinday::selected_reading;
  if (!has_selection()) {
    return -1;
  }
  return r.moon == DAY_OUT_OF_TIME ? MOON_LENGTH : r.day_in_moon;
}

KINDAY_WEB int kinday_web_moon() {
  return has_selection() ? kinday::selected_reading.moon : -1;
}

KINDAY_WEB int kinday_web_year() {
  return has_selection() ? moon_year() : 0;
}

KINDAY_WEB const char* kinday_web_year_name(int year) {
  if (year < kinday::YEAR_MIN || year > kinday::YEAR_MAX) {
    return "";  // 26 July of the year 99 is no date the engine reads
  }
  // The report of 26 July `year`, composed in the program's own store;
  // then the selected date's again, which the page goes on reading.
  const civil_date was = kinday::selected_date;
  kinday::selected_date = {7, 26, static_cast<std::int16_t>(year)};
  kinday::compose_reading();
  kinday::fetch_line(year_name.data(), 0);
  kinday::selected_date = was;
  kinday::compose_reading();
  return year_name.data();
}

KINDAY_WEB int kinday_web_day_before() {
  return has_selection() ? kinday::packed_date(kinday::previous_day(
                               kinday::real_day_of(kinday::selected_date)))
                         : 0;
}

KINDAY_WEB int kinday_web_day_after() {
  return has_selection() ? kinday::packed_date(kinday::next_day(
                               kinday::real_day_of(kinday::selected_date)))
                         : 0;
}

KINDAY_WEB int kinday_web_moon_before() {
  if (!has_selection()) {
    return 0;
  }
  const int moon = kinday::selected_reading.moon;
  return kinday::packed_date(
      moon == 0 ? kinday::moon_first_day(moon_year() - 1, DAY_OUT_OF_TIME)
                : kinday::moon_first_day(moon_year(), moon - 1));
}

KINDAY_WEB int kinday_web_moon_after() {
  if (!has_selection()) {
    return 0;
  }
  const int moon = kinday::selected_reading.moon;
  return kinday::packed_date(
      moon == DAY_OUT_OF_TIME ? kinday::moon_first_day(moon_year() + 1, 0)
                              : kinday::moon_first_day(moon_year(), moon + 1));
}
}
