// day_view: the entry of the web page into the engine, compiled to
// WebAssembly: the whole day that the page shows, in one call.
//
// The page gives the text after '#' in its address, which is read as the
// command's first argument (date_selection.h), and today's date in the
// browser's time zone. The report is composed by the same code as the
// command's (report.h): byte for byte what `kinday <address>` prints on
// that day. Everything else comes from the count's calendar and figures
// (calendar/), in the page's words in use (page_words.h). Kin are indexes
// 0..259 (the kin number is kin + 1); each date is written with its forms
// (json.h), null for a day outside the years 100..32767.
//
//   kinday_web_day_view("7-26-1995", 5, 17, 2024);
//     // {"report":"26 julio 1995\n\nHechicero Electrico Blanco\n...",
//     //  "kin":93,"name":"Hechicero Electrico Blanco",...}
//   kinday_web_day_view("", 5, 17, 2024);   // the view of 17 May 2024
//   kinday_web_day_view("7", 5, 17, 2024);  // the view of 17 July 2024
#pragma once

extern "C" {

// Returns the view of the date that `address` (nullptr or "" for none)
// selects over today (month 1..12, day 1..31, year 100..32767), as a JSON
// text, UTF-8, that lives until the next call. A today outside those
// ranges is no today: then only an address that gives month, day and
// year has a view, and otherwise "" is returned, where the command says
// it cannot read today's date. The view holds:
//
//   "report"   the report, its lines ended by "\n"
//   "kin", "name", "colour", "fill", "mark", "portal", "central"
//              its kin, the report's name of it, its colour 0..3 and that
//              colour's fill, the report's mark (" *", " C" or ""), and
//              whether it is a portal or in the central column (1 or 0)
//   "day"      the real day that the date reads as (2 March for 30
//              February); "field", that date as a date field holds it
//              ("1995-07-26"), or "" when the field cannot hold it (a date
//              the calendar lacks, a year past 9999)
//   "before", "after", "moonBefore", "moonAfter"
//              the real days before and after, and the first days of the
//              moons before and after (moon_grid.h)
//   "year"     its thirteen-moon year: "year" Y (26 July Y to 25 July
//              Y + 1), its "name" (the report's name of 26 July Y's kin,
//              "" for Y 99), its "span" of days in words, and "ics", 1
//              when it has a calendar file (ics.h)
//   "oracle"   its five places, guide, antipode, destiny, analog and
//              occult, each {"role", "kin", "name", "colour", "day"}, the
//              day of that kin nearest the date
//   "wave"     its "name", its "first" kin and its 13 "days", each
//              {"kin", "name", "day"}, the day of that kin in this wave
//   "plasma"   {"index" 0..6, "name"}, null on the day out of time
//   "castle"   {"index" 0..4, "count" 5, "colour"}
//   "heptad"   the week of the moon, {"index" 0..3, "fill"}, or null
//   "harmonic" {"index" 0..64, "cell", "kin"}, its cell in the report's
//              words and its four kin, each {"kin", "day"}
//   "found"    the next three days of its kin from today on, today
//              included (fewer at the end of the years)
//   "moon"     the moon the page shows (moon_grid.h)
const char* kinday_web_day_view(const char* address, int month, int day,
                                int year);
}
