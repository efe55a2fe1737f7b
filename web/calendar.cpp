#include "calendar.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "date_selection.h"
#include "encoding.h"
#include "kin_reading.h"
#include "report.h"
#include "vocabulary.h"

namespace {

using kinday::DAY_OUT_OF_TIME;
using kinday::MOON_LENGTH;

// A date in int fields, so that a step past the year 32767 or before the
// year 100 never wraps a 16-bit year; year 0 means no date.
struct plain_date {
  int month = 0;
  int day = 0;
  int year = 0;
};

// Returns whether `year` has a 29 February.
bool is_leap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Returns the days of `month` in `year`, by the real calendar.
int days_in(int year, int month) {
  if (month == 2 && is_leap(year)) {
    return 29;
  }
  return kinday::month_lengths[static_cast<std::size_t>(month - 1)];
}

// Returns whether `d` lies in the years 100..32767, which an address can
// select and the engine can read.
bool reachable(const plain_date& d) {
  return d.year >= kinday::YEAR_MIN && d.year <= kinday::YEAR_MAX;
}

// Returns `d` packed as yyyymmdd, or 0 outside the years 100..32767.
int packed(const plain_date& d) {
  return reachable(d) ? d.year * 10000 + d.month * 100 + d.day : 0;
}

// Returns the day after `d` (`forward`) or before it, by the real
// calendar. The year may leave 100..32767; packed() then gives 0.
plain_date step_day(plain_date d, bool forward) {
  d.day += forward ? 1 : -1;
  if (d.day > days_in(d.year, d.month)) {
    d.day = 1;
    if (++d.month > 12) {
      d.month = 1;
      ++d.year;
    }
  } else if (d.day < 1) {
    if (--d.month < 1) {
      d.month = 12;
      --d.year;
    }
    d.day = days_in(d.year, d.month);
  }
  return d;
}

// Returns the day after `d` as the count counts days: 365 to a year, so
// that 28 February is followed by 1 March.
plain_date next_counted_day(plain_date d) {
  plain_date next = step_day(d, true);
  if (next.month == 2 && next.day == 29) {
    next = step_day(next, true);
  }
  return next;
}

// Returns whether a report has selected a date yet.
bool has_selection() {
  const int month = kinday::selected_date.month;
  return month >= 1 && month <= 12;
}

// Returns the selected date.
plain_date selected() {
  const kinday::civil_date& d = kinday::selected_date;
  return {d.month, d.day, d.year};
}

// Returns the date that the selected one reads as: itself when it exists,
// else the day of the year that the count gives it (30 February is 2
// March).
plain_date real_selected() {
  plain_date d = selected();
  if (d.day <= days_in(d.year, d.month)) {
    return d;
  }
  int left = kinday::day_of_year(static_cast<std::int16_t>(d.month),
                                 static_cast<std::int16_t>(d.day));
  d.month = 1;
  while (left >= kinday::month_lengths[static_cast<std::size_t>(d.month - 1)]) {
    left -= kinday::month_lengths[static_cast<std::size_t>(d.month - 1)];
    ++d.month;
  }
  d.day = left + 1;
  return d;
}

// Returns the year Y of the thirteen-moon year that holds the selected
// date: the year of the last 26 July on or before it.
int moon_year() {
  const kinday::civil_date d = kinday::selected_date;
  return kinday::day_of_year(d.month, d.day) >= kinday::day_of_year(7, 26)
             ? d.year
             : d.year - 1;
}

// Returns the day `count` counted days after 26 July of `year`.
plain_date counted_from_new_year(int year, int count) {
  plain_date d{7, 26, year};
  for (int i = 0; i < count; ++i) {
    d = next_counted_day(d);
  }
  return d;
}

// Returns the first day of moon `moon` (0..12, or 13 for the day out of
// time) of thirteen-moon year `year`.
plain_date moon_start(int year, int moon) {
  return counted_from_new_year(year, MOON_LENGTH * moon);
}

// Returns the number of cells of the selected date's moon: 28, and 29 for
// the thirteenth, whose last is the day out of time.
int moon_cells() {
  return kinday::selected_reading.moon >= DAY_OUT_OF_TIME - 1 ? MOON_LENGTH + 1
                                                              : MOON_LENGTH;
}

// Returns cell `cell` of the selected date's moon, year 0 for none: a cell
// the moon lacks, or one whose day lies outside the years 100..32767.
plain_date cell_date(int cell) {
  if (!has_selection() || cell < 0 || cell >= moon_cells()) {
    return {};
  }
  const int moon = kinday::selected_reading.moon;
  const int first = moon == DAY_OUT_OF_TIME ? DAY_OUT_OF_TIME - 1 : moon;
  const plain_date d =
      counted_from_new_year(moon_year(), MOON_LENGTH * first + cell);
  return reachable(d) ? d : plain_date{};
}

// Appends `line` to `out` as RFC 5545 writes a content line: folded
// before 75 octets with CR LF and a space, never inside a UTF-8 letter,
// and ended with CR LF.
void append_folded(std::string& out, const std::string& line) {
  std::size_t width = 0;  // octets on the current physical line
  for (std::size_t i = 0; i < line.size();) {
    std::size_t letter = 1;
    const auto byte = static_cast<unsigned char>(line[i]);
    if (byte >= 0xC0) {
      letter = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
    }
    if (width + letter > 75) {
      out += "\r\n ";
      width = 1;
    }
    out.append(line, i, letter);
    width += letter;
    i += letter;
  }
  out += "\r\n";
}

// Returns UTF-8 `text` as an RFC 5545 TEXT value: backslash, semicolon
// and comma escaped, each line end as \n.
std::string ics_text(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\\' || c == ';' || c == ',') {
      out += '\\';
      out += c;
    } else {
      out += c;
    }
  }
  return out;
}

// Returns the Latin-1 `text` as UTF-8.
std::string utf8(const char* text) {
  std::array<char, 2 * kinday::REPORT_SIZE> out{};
  kinday::latin1_to_utf8(text, out.data(), out.size());
  return out.data();
}

// Returns `d` as yyyymmdd, the form of an all-day event's dates (years
// 0..9999).
std::string ics_date(const plain_date& d) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%04d%02d%02d", d.year, d.month,
                d.day);
  return text.data();
}

// The thirteen-moon years that have a calendar file: each of their days
// lies in the years 100..9999, whose dates RFC 5545 writes in 8 digits.
constexpr int ICS_YEAR_MIN = kinday::YEAR_MIN;
constexpr int ICS_YEAR_MAX = 9998;

std::array<char, kinday::REPORT_SIZE> year_name{};
std::string calendar_file;

}  // namespace

extern "C" {

int kinday_web_moon_cells() {
  return moon_cells();
}

int kinday_web_moon_cell(int cell) {
  return packed(cell_date(cell));
}

int kinday_web_moon_also(int cell) {
  const plain_date d = cell_date(cell);
  if (d.year == 0 || d.month != 3 || d.day != 1 || !is_leap(d.year)) {
    return 0;
  }
  return packed({2, 29, d.year});
}

int kinday_web_moon_cell_kin(int cell) {
  const plain_date d = cell_date(cell);
  if (d.year == 0) {
    return -1;
  }
  kinday::kin_reading r{};
  kinday::compute_reading(r, static_cast<std::int16_t>(d.year),
                          static_cast<std::int16_t>(d.month),
                          static_cast<std::int16_t>(d.day));
  return r.kin;
}

int kinday_web_selected_cell() {
  const kinday::kin_reading& r = kinday::selected_reading;
  return r.moon == DAY_OUT_OF_TIME ? MOON_LENGTH : r.day_in_moon;
}

int kinday_web_moon() {
  return kinday::selected_reading.moon;
}

int kinday_web_year() {
  return has_selection() ? moon_year() : 0;
}

const char* kinday_web_year_name(int year) {
  if (year < kinday::YEAR_MIN || year > kinday::YEAR_MAX) {
    return "";  // 26 July of the year 99 is no date the engine reads
  }
  // The report of 26 July `year`, composed in the program's own store;
  // then the selected date's again, which the page goes on reading.
  const kinday::civil_date was = kinday::selected_date;
  kinday::selected_date = {7, 26, static_cast<std::int16_t>(year)};
  kinday::compose_reading();
  kinday::fetch_line(year_name.data(), 0);
  kinday::selected_date = was;
  kinday::compose_reading();
  return year_name.data();
}

int kinday_web_step(int which) {
  if (!has_selection()) {
    return 0;
  }
  const int year = moon_year();
  const int moon = kinday::selected_reading.moon;
  switch (which) {
    case 0:
      return packed(step_day(real_selected(), false));
    case 1:
      return packed(step_day(real_selected(), true));
    case 2:
      return packed(moon == 0 ? moon_start(year - 1, DAY_OUT_OF_TIME)
                              : moon_start(year, moon - 1));
    case 3:
      return packed(moon == DAY_OUT_OF_TIME ? moon_start(year + 1, 0)
                                            : moon_start(year, moon + 1));
    default:
      return 0;
  }
}

const char* kinday_web_name(int which) {
  if (which >= 1 && which <= 12) {
    const char* const month =
        kinday::month_names[static_cast<std::size_t>(which - 1)];
    return month;
  }
  if (which >= 13 && which < 13 + 14) {
    const char* const moon =
        kinday::tone_names[static_cast<std::size_t>(which - 13)];
    return moon;
  }
  return "";
}

const char* kinday_web_ics(int year) {
  if (year < ICS_YEAR_MIN || year > ICS_YEAR_MAX) {
    return nullptr;
  }
  const kinday::civil_date was = kinday::selected_date;
  calendar_file =
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//kinday//kinday//ES\r\n"
      "CALSCALE:GREGORIAN\r\n";
  append_folded(calendar_file, "X-WR-CALNAME:kinday " + std::to_string(year) +
                                   "-" + std::to_string(year + 1));
  const plain_date last{7, 25, year + 1};
  for (plain_date d{7, 26, year};; d = step_day(d, true)) {
    kinday::selected_date = {static_cast<std::int16_t>(d.month),
                             static_cast<std::int16_t>(d.day),
                             static_cast<std::int16_t>(d.year)};
    std::array<char, kinday::REPORT_SIZE> report{};
    kinday::format_reading(report.data());
    std::array<char, kinday::FETCH_SIZE> name{};
    kinday::fetch_line(name.data(), 0);
    const std::string day = ics_date(d);
    calendar_file += "BEGIN:VEVENT\r\n";
    append_folded(calendar_file, "UID:" + day + "@kinday.invalid");
    append_folded(calendar_file, "DTSTAMP:" + day + "T000000Z");
    append_folded(calendar_file, "DTSTART;VALUE=DATE:" + day);
    append_folded(calendar_file,
                  "DTEND;VALUE=DATE:" + ics_date(step_day(d, true)));
    append_folded(
        calendar_file,
        "SUMMARY:" +
            ics_text("Kin " + std::to_string(kinday::selected_reading.kin + 1) +
                     " " + utf8(name.data())));
    append_folded(calendar_file,
                  "DESCRIPTION:" + ics_text(utf8(report.data())));
    calendar_file += "TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
    if (d.month == last.month && d.day == last.day && d.year == last.year) {
      break;
    }
  }
  calendar_file += "END:VCALENDAR\r\n";
  kinday::selected_date = was;
  kinday::compose_reading();
  return calendar_file.c_str();
}
}
