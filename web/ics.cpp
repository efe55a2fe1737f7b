#include "ics.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "count_calendar.h"
#include "encoding.h"
#include "figures.h"
#include "kin_reading.h"
#include "line_format.h"
#include "page_words.h"
#include "report.h"
#include "web_export.h"

namespace {

using kinday::civil_date;

// The thirteen-moon years that have a calendar file: each of their days
// lies in the years 100..9999, whose dates RFC 5545 writes in 8 digits.
constexpr int ICS_YEAR_MIN = kinday::YEAR_MIN;
constexpr int ICS_YEAR_MAX = 9998;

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
std::string ics_date(const civil_date& d) {
  std::array<char, 24> text{};  // six digits a field at worst
  std::snprintf(text.data(), text.size(), "%04d%02d%02d", d.year, d.month,
                d.day);
  return text.data();
}

// Returns what a day's summary says of its place in the moons: "23
// Galáctica", or "Día fuera del tiempo".
std::string moon_day(const kinday::kin_reading& r) {
  if (r.moon == kinday::DAY_OUT_OF_TIME) {
    return kinday::page_text.out_of_time;
  }
  std::array<char, 64> text{};
  kinday::format_line(
      text.data(), text.size(), kinday::page_text.moon_day,
      {kinday::decimal(r.day_in_moon + 1).text.data(),
       kinday::page_text.moon_names[static_cast<std::size_t>(r.moon)]});
  return text.data();
}

std::string calendar_file;

}  // namespace

extern "C" {

KINDAY_WEB int kinday_web_has_ics(int year) {
  return year >= ICS_YEAR_MIN && year <= ICS_YEAR_MAX ? 1 : 0;
}

KINDAY_WEB const char* kinday_web_ics(int year) {
  if (kinday_web_has_ics(year) == 0) {
    return nullptr;
  }
  calendar_file =
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//kinday//kinday//ES\r\n"
      "CALSCALE:GREGORIAN\r\n";
  append_folded(calendar_file, "X-WR-CALNAME:kinday " + std::to_string(year) +
                                   "-" + std::to_string(year + 1));
  const civil_date last = kinday::moon_first_day(year, kinday::DAY_OUT_OF_TIME);
  for (civil_date d = kinday::moon_first_day(year, 0);;
       d = kinday::next_day(d)) {
    std::array<char, kinday::REPORT_SIZE> report{};
    kinday::format_report_of(d, report.data());
    kinday::kin_reading r{};
    kinday::compute_reading(r, d.year, d.month, d.day);
    std::array<char, kinday::FETCH_SIZE> name{};
    kinday::format_kin_name(r, name.data());
    const std::string day = ics_date(d);
    calendar_file += "BEGIN:VEVENT\r\n";
    append_folded(calendar_file, "UID:" + day + "@kinday.invalid");
    append_folded(calendar_file, "DTSTAMP:" + day + "T000000Z");
    append_folded(calendar_file, "DTSTART;VALUE=DATE:" + day);
    append_folded(calendar_file,
                  "DTEND;VALUE=DATE:" + ics_date(kinday::next_day(d)));
    std::array<char, 2 * kinday::FETCH_SIZE> summary{};
    kinday::format_line(summary.data(), summary.size(),
                        kinday::page_text.day_summary,
                        {kinday::decimal(r.kin + 1).text.data(),
                         utf8(name.data()).c_str(), moon_day(r).c_str()});
    append_folded(calendar_file, "SUMMARY:" + ics_text(summary.data()));
    append_folded(calendar_file,
                  "DESCRIPTION:" + ics_text(utf8(report.data())));
    calendar_file += "TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
    if (kinday::same_day(d, last)) {
      break;
    }
  }
  calendar_file += "END:VCALENDAR\r\n";
  return calendar_file.c_str();
}
}
