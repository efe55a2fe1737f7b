// web_report: the entry of the web page, compiled to WebAssembly.
//
// The page gives the text after '#' in its address, which is read as the
// command's first argument (date_selection.h), and today's date in the
// browser's time zone. The report is composed and printed by the same code
// as the command's (report.h), into memory instead of standard output:
// its ISO-8859-1 bytes with "\n" line ends, byte for byte what `kinday
// <address>` prints on that day.
//
//   kinday_web_report("7-26-1995", 5, 17, 2024);  // "26 julio 1995\n\n..."
//   kinday_web_report("", 5, 17, 2024);           // "17 mayo 2024\n\n..."
//   kinday_web_report("7", 5, 17, 2024);          // "17 julio 2024\n\n..."
#pragma once

#include <cstdint>

extern "C" {

// Returns the report of the date that `address` (nullptr or "" for none)
// selects over today (month 1..12, day 1..31, year 100..32767): a
// NUL-terminated Latin-1 text that lives until the next call. A today in
// another year is no today: then only an address that gives month, day and
// year has a report, and otherwise nullptr is returned, where the command
// says it cannot read today's date.
const char* kinday_web_report(const char* address, int month, int day,
                              int year);

// Every function here takes any integer: one outside the range it names
// gets that function's "none", -1, 0 or "".

// Returns a field of the date that the last report is about: 0 the month
// (1..12), 1 the day (1..31), 2 the year; 0 for any other field.
int kinday_web_selected(int field);

// Returns the kin index (0..259) of the last report.
int kinday_web_kin();

// Returns, for kin index 0..259, its seal (bits 0..4, 0..19), tone (bits
// 5..8, 0..12), colour (bits 9..10, 0..3), and whether it is an
// activation portal (bit 11) or in the central column (bit 12); -1 for
// any other kin.
int kinday_web_kin_cell(int kin);

// Returns the name of seal 0..19, NUL-terminated Latin-1; "" for any
// other seal.
const char* kinday_web_seal_name(int seal);

// Returns a fill of palette.h as "#rrggbb": 0..3 the seal colours, 4 the
// activation portals', 5 the central column's; "" for any other.
const char* kinday_web_fill(int which);
}
