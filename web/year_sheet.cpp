/*
 * Builds the JSON of one thirteen-moon year by appending to a single string. The export checks the
 * year and walks the moons in order, and append_day writes each day from a reading computed for
 * that date, so the last report is not consulted. The day out of time goes through the same path.
 */
#include "year_sheet.h"

#include <array>
#include <string>

#include "count_calendar.h"
#include "json.h"
#include "kin_reading.h"
#include "line_format.h"
#include "moon_grid.h"
#include "page_words.h"
#include "report.h"
#include "web_export.h"

namespace {

using kinday::civil_date;

// Outlives the call because the page gets a pointer into it; the next valid year overwrites it.
std::string sheet;

// Appends to `out` the JSON of counted day `count` 0..364 of year `year`.
void append_day(std::string& out, int year, int count) {
  const civil_date d = kinday::counted_day(year, count);
  if (kinday::same_day(d, kinday::NO_DATE)) {
    out += "null";
    return;
  }
  kinday::kin_reading r{};
  kinday::compute_reading(r, d.year, d.month, d.day);
  const char* mark = kinday::kin_marker(r);
  out += R"({"day":)" + std::to_string(d.day) + R"(,"monthShort":)";
  kinday::append_json_text(
      out, kinday::page_text
               .month_abbreviations[static_cast<std::size_t>(d.month - 1)]);
  // A one-character mark is written as ""; " C" passes whole.
  out += R"(,"kin":)" + std::to_string(r.kin) + R"(,"mark":")" +
         (mark[1] == '\0' ? "" : mark) + R"(","portal":)" +
         std::to_string(r.portal) + R"(,"central":)" +
         std::to_string(r.central_column) + R"(,"also":)";
  if (!kinday::same_day(kinday::leap_day_of(d), kinday::NO_DATE)) {
    out += R"({"day":29,"monthShort":)";
    kinday::append_json_text(out, kinday::page_text.month_abbreviations[1]);
    // The first brace closes "also", the second the day.
    out += "}}";
  } else {
    out += "null}";
  }
}

}  // namespace

extern "C" {

KINDAY_WEB const char* kinday_web_year_sheet(int year) {
  // Year 99 is let in because its count 159 is 1 January 100; counts 0..158 become null.
  if (year < kinday::YEAR_MIN - 1 || year > kinday::YEAR_MAX) {
    return "";
  }
  sheet = R"({"year":)" + std::to_string(year) + R"(,"moons":[)";
  for (int moon = 0; moon < kinday::MOON_COUNT; ++moon) {
    std::array<char, 96> title{};
    kinday::format_moon_title(moon, title.data(), title.size());
    sheet += std::string(moon > 0 ? "," : "") + R"({"title":)";
    kinday::append_json_text(sheet, title.data());
    sheet += R"(,"days":[)";
    for (int day = 0; day < kinday::MOON_LENGTH; ++day) {
      if (day > 0) {
        sheet += ",";
      }
      // Moon 12, day 27 gives 28 * 12 + 27 = 363, leaving 364 for "out".
      append_day(sheet, year, kinday::MOON_LENGTH * moon + day);
    }
    sheet += "]}";
  }
  sheet += R"(],"out":)";
  append_day(sheet, year, kinday::YEAR_LENGTH - 1);
  sheet += "}";
  return sheet.c_str();
}
}
