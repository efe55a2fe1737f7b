/*
 * Lays out the moon around a selected day as a JSON object, and finds the days that the page steps
 * to on either side. Moons are indexes 0..12, with the day out of time as one further index; the
 * view folds that day into the thirteenth moon as an extra cell, while moon_after stops on it.
 * Each cell's date comes from its place in the thirteen-moon year, and its kin from a fresh
 * reading of that date.
 */
#include "moon_grid.h"

#include <array>
#include <cstddef>

#include "count_calendar.h"
#include "json.h"
#include "line_format.h"
#include "page_report.h"
#include "page_words.h"
#include "palette.h"
#include "report.h"

namespace {

using kinday::civil_date;
using kinday::DAY_OUT_OF_TIME;
using kinday::MOON_COUNT;
using kinday::MOON_LENGTH;
using kinday::NO_DATE;

// Returns the reading of date `d`.
kinday::kin_reading reading_of(const civil_date& d) {
  kinday::kin_reading r{};
  kinday::compute_reading(r, d.year, d.month, d.day);
  return r;
}

// Returns the moon whose cells the page shows for a reading: its own, the
// thirteenth on the day out of time, whose cell closes it.
int shown_moon(const kinday::kin_reading& r) {
  return r.moon == DAY_OUT_OF_TIME ? DAY_OUT_OF_TIME - 1 : r.moon;
}

}  // namespace

void kinday::format_moon_title(int moon, char* out, std::size_t size) {
  const auto m = static_cast<std::size_t>(moon % MOON_COUNT);
  const page_words& w = page_text;
  format_line(out, size, w.moon_title,
              {decimal(moon + 1).text.data(), w.moon_names[m],
               w.moon_animal_articles[m], w.moon_animals[m]});
}

void kinday::append_moon_view(std::string& out, const civil_date& d,
                              const kin_reading& r) {
  const int moon = shown_moon(r);
  // The thirteenth moon has a 29th cell for the day out of time.
  const int cells = moon == MOON_COUNT - 1 ? MOON_LENGTH + 1 : MOON_LENGTH;
  // The thirteen-moon year, not the civil one: 29 February 2024 lies in year 2023, which opened on
  // 26 July 2023.
  const int year = moon_year_of(d);
  std::array<char, 96> title{};
  format_moon_title(moon, title.data(), title.size());
  out += '{';
  append_json_name(out, "title");
  append_json_text(out, title.data());
  append_json_name(out, "days");
  out += std::to_string(MOON_LENGTH);
  append_json_name(out, "question");
  append_json_text(
      out, page_text.meaning.tone_questions[static_cast<std::size_t>(moon)]);
  append_json_name(out, "selected");
  // On the day out of time this is 28, the index of the extra cell.
  out +=
      std::to_string(r.moon == DAY_OUT_OF_TIME ? MOON_LENGTH : r.day_in_moon);
  append_json_name(out, "cells");
  out += '[';
  for (int cell = 0; cell < cells; ++cell) {
    if (cell > 0) {
      out += ',';
    }
    // Moon index 7, cell 0 is day 28 * 7 = 196 from 26 July, which is 7 February; the thirteenth
    // moon's extra cell is 28 * 12 + 28 = 364.
    const civil_date day = counted_day(year, MOON_LENGTH * moon + cell);
    if (same_day(day, NO_DATE)) {
      // The null keeps the cell's place, so "selected" still points at the right one.
      out += "null";
      continue;
    }
    const kin_reading c = reading_of(day);
    std::string date;
    append_json_date(date, day);
    date.pop_back();  // the date's object goes on
    out += date;
    append_json_name(out, "kin");
    out += std::to_string(c.kin);
    append_json_name(out, "name");
    append_json_text(out, page_kin_name(c).c_str());
    const char* mark = kin_marker(c);
    append_json_name(out, "mark");
    // A marker of a single character is written as no mark.
    append_json_text(out, mark[1] == '\0' ? "" : mark);
    append_json_name(out, "fill");
    append_json_text(out, colour_fills[static_cast<std::size_t>(c.colour)]);
    append_json_name(out, "portal");
    out += std::to_string(c.portal);
    append_json_name(out, "central");
    out += std::to_string(c.central_column);
    append_json_name(out, "also");
    // null on most days, as append_json_date writes for NO_DATE.
    append_json_date(out, leap_day_of(day));
    // Closes the date's object, whose own brace was taken off above.
    out += '}';
  }
  out += "]}";
}

kinday::civil_date kinday::moon_before(const civil_date& d,
                                       const kin_reading& r) {
  const int year = moon_year_of(d);
  // From moon index 0 this goes to index 12 of the year before, passing over the day out of time;
  // from that day, the subtraction gives index 12 of the same year.
  return r.moon == 0 ? moon_first_day(year - 1, MOON_COUNT - 1)
                     : moon_first_day(year, r.moon - 1);
}

kinday::civil_date kinday::moon_after(const civil_date& d,
                                      const kin_reading& r) {
  const int year = moon_year_of(d);
  // From moon index 12 the sum is DAY_OUT_OF_TIME itself, so the year changes only on the step
  // after it.
  return r.moon == DAY_OUT_OF_TIME ? moon_first_day(year + 1, 0)
                                   : moon_first_day(year, r.moon + 1);
}
