// ics: the calendar file of one thirteen-moon year, for the web page.
//
// RFC 5545 in UTF-8: an all-day event for each day of thirteen-moon year
// Y (26 July Y to 25 July Y+1, 365 or 366 days), its summary the kin and
// the day of the moon in the page's words ("Kin 132 Humano Lunar Amarillo
// · 23 Galáctica", or "... · Día fuera del tiempo"), its description the
// whole report of the day, in the command's. The same year gives the
// same bytes. Only Y 100..9998 has one, each of whose days has a year of
// four digits.
//
//   kinday_web_ics(2023);  // "BEGIN:VCALENDAR\r\n...": 366 events
//   kinday_web_ics(9999);  // nullptr
#pragma once

#include <string>

#include "civil_date.h"

namespace kinday {

// What the calendar files (this one and the people's, people.h) share, as
// RFC 5545 writes it.

// Appends `line` to `out` as a content line: folded before 75 octets with
// CR LF and a space, never inside a UTF-8 letter, and ended with CR LF.
void append_folded(std::string& out, const std::string& line);

// Returns UTF-8 `text` as a TEXT value: backslash, semicolon and comma
// escaped, each line end as "\n", and no control (U+0000..U+001F, U+007F,
// U+0080..U+009F) and no mark of writing direction (U+200E, U+200F,
// U+202A..U+202E, U+2066..U+2069), which it cannot hold or which would
// turn the text around: ics_text("Ana; Luis") == "Ana\; Luis".
std::string ics_text(const std::string& text);

// Returns real date `d` as yyyymmdd, the form of an all-day event's dates
// (years 0..9999): ics_date({7, 26, 2025}) == "20250726".
std::string ics_date(const civil_date& d);

// Returns the lines that open a calendar named `name`.
std::string calendar_head(const std::string& name);

// An all-day event of a calendar file: its date (a real date of the years
// 100..9998), UID, DTSTAMP ("20251231T235959Z", UTC), summary and, unless
// empty, description (UTF-8 texts); with `alarm`, a reminder at 09:00 of
// its day.
struct calendar_event {
  civil_date day;
  std::string uid;
  std::string stamp;
  std::string summary;
  std::string description;
  bool alarm;
};

// Appends `event` to `out`.
void append_event(std::string& out, const calendar_event& event);

// Returns whether thirteen-moon year `year` has a calendar file
// (100..9998): what the day's view tells the page, which makes the file
// only when the reader asks for it. has_ics(2025) is true.
bool has_ics(int year);

}  // namespace kinday

extern "C" {

// Returns the calendar file of thirteen-moon year `year`, which lives until
// the next call, or nullptr for a year outside 100..9998. It reads no
// selected date, so it has a file before the first report too.
const char* kinday_web_ics(int year);
}
