// year_sheet: a thirteen-moon year on one sheet,
// for the page to print: its 13 moons of 28 days and the day out of time,
// each day with its Gregorian day and month and its kin, from the count's
// calendar (count_calendar.h) and the reading of each day (report.h).
//
//   kinday_web_year_sheet(2025);
//     // {"year":2025,"moons":[{"title":"Luna 1 Magnética del Murciélago",
//     //   "days":[{"day":26,"monthShort":"jul","kin":123,"mark":" C",
//     //   "portal":0,"central":1,"also":null},...]},...],"out":{...}}
#pragma once

extern "C" {

// Returns the sheet of thirteen-moon year Y (26 July Y to 25 July Y + 1,
// Y 99..32767) as JSON, UTF-8, which lives until the next call: "year",
// Y; "moons", 13 of them, each with its "title" and its 28 "days"; and
// "out", the day out of time. A day has its Gregorian "day"
// and "monthShort" (its month's abbreviation), its "kin" 0..259 and the
// report's "mark" (" *", " C" or ""), whether it is a "portal" or in the
// "central" column (1 or 0), and "also", the 29 February that 1 March stands
// for ({"day", "monthShort"}), or null. A day outside the years 100..32767 is
// null. "" for another Y.
const char* kinday_web_year_sheet(int year);
}
