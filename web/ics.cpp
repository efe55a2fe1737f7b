/*
 * Builds iCalendar text by appending to one string: the head opens the calendar, events follow one
 * by one, and the exported function closes it. A text value passes through ics_text first and
 * append_folded last, because the line breaks that folding puts in must not be escaped or dropped
 * as if they were part of the text. kinday_web_ics walks a thirteen-moon year day by day and keeps
 * the result in a file-level string, whose bytes it hands to the page.
 */
#include "ics.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "count_calendar.h"
#include "figures.h"
#include "kin_reading.h"
#include "line_format.h"
#include "page_report.h"
#include "page_words.h"
#include "report.h"
#include "web_export.h"

namespace {

using kinday::civil_date;

// The thirteen-moon years that have a calendar file: each of their days
// lies in the years 100..9999, whose dates RFC 5545 writes in 8 digits.
constexpr int ICS_YEAR_MIN = kinday::YEAR_MIN;
// Year 9998 ends on 25 July 9999, and that event's exclusive end, 26 July 9999, still has four
// digits; one year more would run into 10000.
constexpr int ICS_YEAR_MAX = 9998;

// Returns whether the three bytes of `text` at `i` are a mark of writing
// direction, U+200E, U+200F, U+202A..U+202E or U+2066..U+2069, which
// would turn around the text it stands in.
bool is_direction_mark(const std::string& text, std::size_t i) {
  // The length test comes first so that the reads of i + 1 and i + 2 stay inside the text.
  if (i + 2 >= text.size() || static_cast<unsigned char>(text[i]) != 0xE2) {
    return false;
  }
  const auto second = static_cast<unsigned char>(text[i + 1]);
  const auto third = static_cast<unsigned char>(text[i + 2]);
  // In UTF-8, U+200E is E2 80 8E, U+202E is E2 80 AE and U+2066 is E2 81 A6, so the second byte
  // selects which range the third is held to.
  return (second == 0x80 && (third == 0x8E || third == 0x8F ||
                             (third >= 0xAA && third <= 0xAE))) ||
         (second == 0x81 && third >= 0xA6 && third <= 0xA9);
}

// Outlives the call because the caller gets a pointer into it; the next file built overwrites it.
std::string calendar_file;

}  // namespace

void kinday::append_folded(std::string& out, const std::string& line) {
  std::size_t width = 0;  // octets on the current physical line
  for (std::size_t i = 0; i < line.size();) {
    std::size_t letter = 1;
    const auto byte = static_cast<unsigned char>(line[i]);
    // `i` stands on a letter's first byte, whose value tells the letter's length: 0xC3, which
    // opens "é", gives 2. A stray continuation byte counts as a letter of one.
    if (byte >= 0xC0) {
      letter = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
    }
    // At width 73 a two-byte letter still fits, making 75, while a three-byte one would make 76
    // and goes to the next line whole.
    if (width + letter > 75) {
      out += "\r\n ";
      // The space that marks a continuation counts towards its 75 octets.
      width = 1;
    }
    out.append(line, i, letter);
    width += letter;
    i += letter;
  }
  out += "\r\n";
}

std::string kinday::ics_text(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // Tested before the controls, since a line feed is itself below 0x20. A carriage return is
    // dropped there, so CR LF gives a single "\n".
    if (byte == '\n') {
      out += "\\n";
    } else if (byte < 0x20 || byte == 0x7F) {
      continue;  // a control, which a TEXT value cannot hold
    } else if (byte == 0xC2 && i + 1 < text.size() &&
               static_cast<unsigned char>(text[i + 1]) < 0xA0) {
      // Skips the second byte, and the loop's own step skips the first. Letters from C2 A0 on,
      // such as "·" (C2 B7), are kept.
      ++i;  // a control of U+0080..U+009F
    } else if (is_direction_mark(text, i)) {
      i += 2;
    } else {
      if (byte == '\\' || byte == ';' || byte == ',') {
        out += '\\';
      }
      out += text[i];
    }
  }
  return out;
}

std::string kinday::ics_date(const civil_date& d) {
  std::array<char, 24> text{};  // six digits a field at worst
  std::snprintf(text.data(), text.size(), "%04d%02d%02d", d.year, d.month,
                d.day);
  return text.data();
}

// Leaves VCALENDAR open: the caller appends its events and then END:VCALENDAR.
std::string kinday::calendar_head(const std::string& name) {
  std::string head =
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//kinday//kinday//ES\r\n"
      "CALSCALE:GREGORIAN\r\n";
  append_folded(head, "X-WR-CALNAME:" + ics_text(name));
  return head;
}

void kinday::append_event(std::string& out, const calendar_event& event) {
  const std::string day = ics_date(event.day);
  out += "BEGIN:VEVENT\r\n";
  // The UID and the stamp are written as given, without ics_text, so the caller must pass forms
  // that need no escaping.
  append_folded(out, "UID:" + event.uid);
  append_folded(out, "DTSTAMP:" + event.stamp);
  append_folded(out, "DTSTART;VALUE=DATE:" + day);
  // DTEND is exclusive, so an all-day event ends on the following date: 31 December 2025 ends at
  // 20260101.
  append_folded(out, "DTEND;VALUE=DATE:" + ics_date(next_day(event.day)));
  append_folded(out, "SUMMARY:" + ics_text(event.summary));
  if (!event.description.empty()) {
    append_folded(out, "DESCRIPTION:" + ics_text(event.description));
  }
  out += "TRANSP:TRANSPARENT\r\n";
  if (event.alarm) {
    // An all-day event starts at midnight, so nine hours after its start is 09:00.
    out += "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER;RELATED=START:PT9H\r\n";
    // A DISPLAY alarm must have a description of its own; the summary serves.
    append_folded(out, "DESCRIPTION:" + ics_text(event.summary));
    out += "END:VALARM\r\n";
  }
  out += "END:VEVENT\r\n";
}

bool kinday::has_ics(int year) {
  return year >= ICS_YEAR_MIN && year <= ICS_YEAR_MAX;
}

extern "C" {

KINDAY_WEB const char* kinday_web_ics(int year) {
  if (!kinday::has_ics(year)) {
    return nullptr;
  }
  calendar_file = kinday::calendar_head("kinday " + std::to_string(year) + "-" +
                                        std::to_string(year + 1));
  // The day out of time closes the year. The loop compares with it after appending, so that day
  // gets its event too.
  const civil_date last = kinday::moon_first_day(year, kinday::DAY_OUT_OF_TIME);
  for (civil_date d = kinday::moon_first_day(year, 0);;
       d = kinday::next_day(d)) {
    const kinday::named_day named = kinday::named_day_of(d);
    std::array<char, 2 * kinday::FETCH_SIZE> summary{};
    kinday::format_line(summary.data(), summary.size(),
                        kinday::page_text.day_summary,
                        {kinday::decimal(named.reading.kin + 1).text.data(),
                         named.name.c_str(), named.moon_day.c_str()});
    // The DTSTAMP of the day's midnight: the same year, the same bytes.
    kinday::append_event(calendar_file,
                         {d, kinday::ics_date(d) + "@kinday.invalid",
                          kinday::ics_date(d) + "T000000Z", summary.data(),
                          kinday::page_report_of(d), false});
    if (kinday::same_day(d, last)) {
      break;
    }
  }
  calendar_file += "END:VCALENDAR\r\n";
  return calendar_file.c_str();
}
}
