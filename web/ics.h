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

extern "C" {

// Returns the calendar file of thirteen-moon year `year`, which lives until
// the next call, or nullptr for a year outside 100..9998. It reads no
// selected date, so it has a file before the first report too.
const char* kinday_web_ics(int year);

// Returns 1 when thirteen-moon year `year` has a calendar file (100..9998),
// else 0: what the page asks before it offers one, which it makes only
// when the reader asks for it.
int kinday_web_has_ics(int year);
}
