// web_report: the entry of the web page, compiled to WebAssembly.
//
// The page gives the text after '#' in its address, which is read as the
// command's first argument (date_selection.h), and today's date in the
// browser's time zone. The report is composed and printed by the same code
// as the command's (report.h), into memory instead of standard output:
// its ISO-8859-1 bytes with "\n" line ends, byte for byte what `kinday
// <address>` prints on that day. Kin are indexes 0..259 (the kin number is
// kin + 1). The page's other exports (kin_table.h, date_forms.h,
// moon_grid.h, reading_figures.h, ics.h) read the last report's date.
//
//   kinday_web_report("7-26-1995", 5, 17, 2024);  // "26 julio 1995\n\n..."
//   kinday_web_report("", 5, 17, 2024);           // "17 mayo 2024\n\n..."
//   kinday_web_report("7", 5, 17, 2024);          // "17 julio 2024\n\n..."
//   kinday_web_kin();                             // 93: kin 94
#pragma once

extern "C" {

// Returns the report of the date that `address` (nullptr or "" for none)
// selects over today (month 1..12, day 1..31, year 100..32767): a
// NUL-terminated Latin-1 text that lives until the next call. A today in
// another year, or with no such month or day, is no today: then only an
// address that gives month, day and year has a report, and otherwise
// nullptr is returned, where the command says it cannot read today's date.
const char* kinday_web_report(const char* address, int month, int day,
                              int year);

// Returns the kin index 0..259 of the last report, -1 before the first.
int kinday_web_kin();
}

namespace kinday {

// Returns whether the last call of kinday_web_report gave a report, so
// that selected_date and selected_reading hold its date: what the page's
// other functions read.
bool web_reported();

}  // namespace kinday
