// web_report: the entry of the web page, compiled to WebAssembly, and the
// facts of the count that the page lays out.
//
// The page gives the text after '#' in its address, which is read as the
// command's first argument (date_selection.h), and today's date in the
// browser's time zone. The report is composed and printed by the same code
// as the command's (report.h), into memory instead of standard output:
// its ISO-8859-1 bytes with "\n" line ends, byte for byte what `kinday
// <address>` prints on that day. Kin are indexes 0..259 (the kin number is
// kin + 1), seals 0..19 and tones 0..12. Every function takes any integer:
// one outside the range it names gets that function's none, -1, 0 or "".
//
//   kinday_web_report("7-26-1995", 5, 17, 2024);  // "26 julio 1995\n\n..."
//   kinday_web_report("", 5, 17, 2024);           // "17 mayo 2024\n\n..."
//   kinday_web_report("7", 5, 17, 2024);          // "17 julio 2024\n\n..."
//   kinday_web_kin_seal(93);                      // 13: the Hechicero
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

// Returns the selected date as a date field holds it, "1995-07-26", or ""
// when the field cannot hold it: a date the real calendar lacks (30
// February, which reads as 2 March) or a year past 9999.
const char* kinday_web_field_date();

// Returns the kin index 0..259 of the last report, -1 before the first.
int kinday_web_kin();

// Return what kin index 0..259 is: its seal 0..19, its tone 0..12 and its
// colour 0..3 (-1 for any other kin); 1 when it is an activation portal or
// in the central column, else 0.
int kinday_web_kin_seal(int kin);
int kinday_web_kin_tone(int kin);
int kinday_web_kin_colour(int kin);
int kinday_web_kin_is_portal(int kin);
int kinday_web_kin_in_central_column(int kin);

// Returns the report's name of kin index 0..259, its seal, tone and colour
// ("Hechicero Electrico Blanco"), NUL-terminated Latin-1.
const char* kinday_web_kin_name(int kin);

// Returns the kin index of seal 0..19 and tone 0..12, or -1.
int kinday_web_kin_of(int seal, int tone);

// Return the report's names, NUL-terminated Latin-1: of seal 0..19
// ("Dragon"), of tone 0..12 ("Magnetico"), of colour 0..3 ("Rojo").
const char* kinday_web_seal_name(int seal);
const char* kinday_web_tone_name(int tone);
const char* kinday_web_colour_name(int colour);

// Return the fills of palette.h as "#rrggbb": of colour 0..3, of the
// activation portals and of the central column.
const char* kinday_web_colour_fill(int colour);
const char* kinday_web_portal_fill();
const char* kinday_web_central_column_fill();
}

namespace kinday {

// Returns whether the last call of kinday_web_report gave a report, so
// that selected_date and selected_reading hold its date: what the page's
// other functions read.
bool web_reported();

}  // namespace kinday
