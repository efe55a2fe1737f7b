#include "calendar.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "count_calendar.h"
#include "figures.h"
#include "kin_reading.h"
#include "report.h"
#include "web_export.h"
#include "web_report.h"

namespace {

using kinday::civil_date;
using kinday::DAY_OUT_OF_TIME;
using kinday::MOON_LENGTH;
using kinday::NO_DATE;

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
  if (!kinday::web_reported() || cell < 0 || cell >= moon_cells()) {
    return NO_DATE;
  }
  return kinday::counted_day(moon_year(), MOON_LENGTH * shown_moon() + cell);
}

std::array<char, kinday::REPORT_SIZE> year_name{};
std::array<char, 96> moon_title{};
std::array<char, 16> date_form{};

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
  if (!kinday::web_reported()) {
    return -1;
  }
  return r.moon == DAY_OUT_OF_TIME ? MOON_LENGTH : r.day_in_moon;
}

KINDAY_WEB int kinday_web_moon() {
  return kinday::web_reported() ? kinday::selected_reading.moon : -1;
}

KINDAY_WEB const char* kinday_web_moon_title() {
  if (!kinday::web_reported()) {
    return "";
  }
  const auto moon = static_cast<std::size_t>(shown_moon());
  std::snprintf(moon_title.data(), moon_title.size(), "Luna %d %s %s %s",
                shown_moon() + 1, kinday::moon_names[moon],
                kinday::moon_animal_articles[moon], kinday::moon_animals[moon]);
  return moon_title.data();
}

KINDAY_WEB const char* kinday_web_date_address(int date) {
  const civil_date d = kinday::unpacked_date(date);
  if (kinday::same_day(d, NO_DATE)) {
    return "";
  }
  std::snprintf(date_form.data(), date_form.size(), "#%d-%d-%d", d.month, d.day,
                d.year);
  return date_form.data();
}

KINDAY_WEB const char* kinday_web_date_iso(int date) {
  const civil_date d = kinday::unpacked_date(date);
  if (kinday::same_day(d, NO_DATE)) {
    return "";
  }
  std::snprintf(date_form.data(), date_form.size(), "%04d-%02d-%02d", d.year,
                d.month, d.day);
  return date_form.data();
}

KINDAY_WEB int kinday_web_date_day(int date) {
  return kinday::unpacked_date(date).day;
}

KINDAY_WEB const char* kinday_web_date_month_name(int date) {
  return kinday::web_entry(kinday::spoken_months,
                           kinday::unpacked_date(date).month - 1, "");
}

KINDAY_WEB int kinday_web_date_year(int date) {
  return kinday::unpacked_date(date).year;
}

KINDAY_WEB int kinday_web_year() {
  return kinday::web_reported() ? moon_year() : 0;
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
  return kinday::web_reported()
             ? kinday::packed_date(kinday::previous_day(
                   kinday::real_day_of(kinday::selected_date)))
             : 0;
}

KINDAY_WEB int kinday_web_day_after() {
  return kinday::web_reported()
             ? kinday::packed_date(
                   kinday::next_day(kinday::real_day_of(kinday::selected_date)))
             : 0;
}

KINDAY_WEB int kinday_web_moon_before() {
  if (!kinday::web_reported()) {
    return 0;
  }
  const int moon = kinday::selected_reading.moon;
  return kinday::packed_date(
      moon == 0 ? kinday::moon_first_day(moon_year() - 1, DAY_OUT_OF_TIME)
                : kinday::moon_first_day(moon_year(), moon - 1));
}

KINDAY_WEB int kinday_web_moon_after() {
  if (!kinday::web_reported()) {
    return 0;
  }
  const int moon = kinday::selected_reading.moon;
  return kinday::packed_date(
      moon == DAY_OUT_OF_TIME ? kinday::moon_first_day(moon_year() + 1, 0)
                              : kinday::moon_first_day(moon_year(), moon + 1));
}
}
