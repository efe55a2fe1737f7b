/*
 * Lays out the selected date's moon as cells and hands the page its dates, kin, titles and
 * neighbouring moons. Each request starts from the last report's selected_date and
 * selected_reading, so the exports return their none until web_reported() holds; the year's name
 * alone takes its year as an argument. A cell becomes a date in cell_date, and the kin and marks
 * follow from a fresh reading of that date. Texts are written into static buffers, one per kind,
 * which the next call of the same kind overwrites.
 */
#include "moon_grid.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "count_calendar.h"
#include "kin_reading.h"
#include "line_format.h"
#include "page_words.h"
#include "palette.h"
#include "report.h"
#include "web_export.h"
#include "web_report.h"

namespace {

using kinday::civil_date;
using kinday::DAY_OUT_OF_TIME;
using kinday::MOON_COUNT;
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
  // The day out of time is moon 13 in a reading but has no names of its own, so 13 becomes 12
  // here.
  return moon == DAY_OUT_OF_TIME ? DAY_OUT_OF_TIME - 1 : moon;
}

// Returns the number of cells of the shown moon: 28, and 29 for the
// thirteenth, whose last is the day out of time.
int moon_cells() {
  return shown_moon() == DAY_OUT_OF_TIME - 1 ? MOON_LENGTH + 1 : MOON_LENGTH;
}

// Returns the day of cell `cell` of the shown moon, NO_DATE for none.
civil_date cell_date(int cell) {
  // Reported is tested first, since moon_cells() reads the selected reading.
  if (!kinday::web_reported() || cell < 0 || cell >= moon_cells()) {
    return NO_DATE;
  }
  // Moons are 28 days each, counted from 26 July: cell 22 of moon 7 is day 28 * 7 + 22 = 218, and
  // cell 28 of moon 12 is day 364, the day out of time.
  return kinday::counted_day(moon_year(), MOON_LENGTH * shown_moon() + cell);
}

// Appends to `view` at `length` the text that `format` makes of `args`;
// the view is cut, never overrun, were it ever too small.
template <typename... Args>
void append(std::array<char, 8192>& view, std::size_t& length,
            const char* format, Args... args) {
  // At least one byte is left here, for length stays at or below size - 1.
  const int n = std::snprintf(view.data() + length, view.size() - length,
                              format, args...);
  if (n > 0) {
    // snprintf returns the length it wanted, not what it wrote. At 8000 with 500 more, length
    // becomes 8191, not 8500, and later calls have room for the NUL alone.
    length = std::min(length + static_cast<std::size_t>(n), view.size() - 1);
  }
}

// Returns the Spanish name of month 1..12.
const char* month_name(int month) {
  return kinday::web_entry(kinday::page_text.months, month - 1, "");
}

// Kept apart from moon_title, because the view copies the title in while it is being written.
std::array<char, 8192> moon_view{};
std::array<char, kinday::FETCH_SIZE> year_name{};
std::array<char, 96> moon_title{};
std::array<char, 64> year_span{};

}  // namespace

void kinday::format_moon_title(int moon, char* out, std::size_t size) {
  const auto m = static_cast<std::size_t>(moon % MOON_COUNT);
  const page_words& w = page_text;
  // The text of decimal() lives in a temporary that ends with this statement, so its pointer must
  // not be kept for a later one.
  format_line(out, size, w.moon_title,
              {decimal(moon + 1).text.data(), w.moon_names[m],
               w.moon_animal_articles[m], w.moon_animals[m]});
}

void kinday::format_moon_day(const kin_reading& reading, char* out,
                             std::size_t size) {
  // Must come before the lookup below: moon 13 is one past the last of moon_names.
  if (reading.moon == DAY_OUT_OF_TIME) {
    format_line(out, size, page_text.out_of_time, {});
    return;
  }
  format_line(out, size, page_text.moon_day,
              {decimal(reading.day_in_moon + 1).text.data(),
               page_text.moon_names[static_cast<std::size_t>(reading.moon)]});
}

extern "C" {

KINDAY_WEB int kinday_web_moon_cells() {
  return kinday::web_reported() ? moon_cells() : 0;
}

KINDAY_WEB int kinday_web_moon_cell(int cell) {
  return kinday::packed_date(cell_date(cell));
}

KINDAY_WEB int kinday_web_moon_also(int cell) {
  const civil_date d = cell_date(cell);
  return kinday::packed_date(kinday::leap_day_of(d));
}

KINDAY_WEB int kinday_web_moon_cell_kin(int cell) {
  const civil_date d = cell_date(cell);
  // The engine is asked for real dates only. The none is -1 because 0 is a kin.
  if (kinday::same_day(d, NO_DATE)) {
    return -1;
  }
  kinday::kin_reading r{};
  kinday::compute_reading(r, d.year, d.month, d.day);
  return r.kin;
}

KINDAY_WEB const char* kinday_web_moon_view() {
  if (!kinday::web_reported()) {
    return "";
  }
  std::size_t length = 0;
  // "days" stays 28 even for the thirteenth moon, whose "cells" then hold 29 entries.
  append(
      moon_view, length, R"({"title":"%s","days":%d,"selected":%d,"cells":[)",
      kinday_web_moon_title(), kinday::MOON_LENGTH, kinday_web_selected_cell());
  for (int cell = 0; cell < moon_cells(); ++cell) {
    const civil_date d = cell_date(cell);
    // Written before the null test, so that empty cells are separated too.
    append(moon_view, length, "%s", cell > 0 ? "," : "");
    if (kinday::same_day(d, NO_DATE)) {
      append(moon_view, length, "%s", "null");
      continue;
    }
    kinday::kin_reading r{};
    kinday::compute_reading(r, d.year, d.month, d.day);
    const char* mark = kinday::kin_marker(r);
    // The address is month-day-year without padding, the iso form padded: "#2-7-2024" and
    // "2024-02-07". A marker one character long means no mark and goes out as "". The object is
    // left open after "also":, and one of the two branches below must close it.
    append(moon_view, length,
           R"({"iso":"%04d-%02d-%02d","address":"#%d-%d-%d","day":%d,)"
           R"("month":"%s","year":%d,"kin":%d,"mark":"%s",)"
           R"("fill":"%s","portal":%d,"central":%d,"also":)",
           d.year, d.month, d.day, d.month, d.day, d.year, d.day,
           month_name(d.month), d.year, r.kin, mark[1] == '\0' ? "" : mark,
           kinday::colour_fills[static_cast<std::size_t>(r.colour)], r.portal,
           r.central_column);
    // The leap day shares the cell of 1 March, so d.year is its year too. The text ends in two
    // braces, one for the leap day and one for the cell.
    if (kinday_web_moon_also(cell) != 0) {
      append(moon_view, length,
             R"({"iso":"%04d-02-29","day":29,"month":"%s","year":%d}})", d.year,
             month_name(2), d.year);
    } else {
      append(moon_view, length, "%s", "null}");
    }
  }
  append(moon_view, length, "%s", "]}");
  return moon_view.data();
}

KINDAY_WEB int kinday_web_selected_cell() {
  const kinday::kin_reading& r = kinday::selected_reading;
  if (!kinday::web_reported()) {
    return -1;
  }
  return r.moon == DAY_OUT_OF_TIME ? MOON_LENGTH : r.day_in_moon;
}

KINDAY_WEB int kinday_web_moon() {
  // Gives 13 on the day out of time, where the title and the cells use moon 12.
  return kinday::web_reported() ? kinday::selected_reading.moon : -1;
}

KINDAY_WEB const char* kinday_web_moon_title() {
  if (!kinday::web_reported()) {
    return "";
  }
  kinday::format_moon_title(shown_moon(), moon_title.data(), moon_title.size());
  return moon_title.data();
}

KINDAY_WEB int kinday_web_moon_year() {
  return kinday::web_reported() ? moon_year() : 0;
}

KINDAY_WEB const char* kinday_web_moon_year_span() {
  if (!kinday::web_reported()) {
    return "";
  }
  // 26 July Y to 25 July Y + 1, the day out of time: no range to check,
  // so the year 99 has its days too.
  const int year = moon_year();
  // One month name serves both ends, as the year closes on 25 July, the day before its first day's
  // date.
  const char* month = kinday::page_text.months[kinday::MOON_YEAR_MONTH - 1];
  kinday::format_line(year_span.data(), year_span.size(),
                      kinday::page_text.moon_year_span,
                      {kinday::decimal(kinday::MOON_YEAR_DAY).text.data(),
                       month, kinday::decimal(year).text.data(),
                       kinday::decimal(kinday::MOON_YEAR_DAY - 1).text.data(),
                       month, kinday::decimal(year + 1).text.data()});
  return year_span.data();
}

KINDAY_WEB const char* kinday_web_moon_year_name(int year) {
  if (year < kinday::YEAR_MIN || year > kinday::YEAR_MAX) {
    return "";  // 26 July of the year 99 is no date the engine reads
  }
  // The check above also keeps the cast to 16 bits from changing the year.
  kinday::kin_reading r{};
  kinday::compute_reading(r, static_cast<std::int16_t>(year),
                          kinday::MOON_YEAR_MONTH, kinday::MOON_YEAR_DAY);
  kinday::format_kin_name(r, year_name.data());
  return year_name.data();
}

KINDAY_WEB int kinday_web_moon_before() {
  if (!kinday::web_reported()) {
    return 0;
  }
  // The raw moon, not shown_moon(): from the day out of time, 13 - 1 leads to the first day of
  // moon 12. From moon 0 of 2023 the step goes to moon 12 of 2022.
  const int moon = kinday::selected_reading.moon;
  return kinday::packed_date(
      moon == 0 ? kinday::moon_first_day(moon_year() - 1, MOON_COUNT - 1)
                : kinday::moon_first_day(moon_year(), moon - 1));
}

KINDAY_WEB int kinday_web_moon_after() {
  if (!kinday::web_reported()) {
    return 0;
  }
  // From moon 12 the step is to 13, the day out of time, and from there to moon 0 of the next
  // year.
  const int moon = kinday::selected_reading.moon;
  return kinday::packed_date(
      moon == DAY_OUT_OF_TIME ? kinday::moon_first_day(moon_year() + 1, 0)
                              : kinday::moon_first_day(moon_year(), moon + 1));
}
}
