// kin_table: what each kin of the count is, for the web page's grid, its
// finder and its marks: the facts of kin_cycle.h, the names in the page's
// language (page_report.h) and the fills of palette.h, and the finder's days of
// a kin (figures.h). None reads a selected date.
//
// Kin are indexes 0..259 (the kin number is kin + 1), seals 0..19 and
// tones 0..12. Every function takes any integer: one outside the range it
// names gets that function's none, -1, 0 or "".
//
//   kinday_web_kin_seal(93);        // 13: the Hechicero
//   kinday_web_kin_name(93);        // "Hechicero Electrico Blanco"
//   kinday_web_kin_of(13, 2);       // 93
//   kinday_web_kin_count();         // 260
//   kinday_web_nth_day_of_kin(123, 0, 7, 20, 2025);  // 20250726
#pragma once

extern "C" {

// Return the count's numbers (kin_reading.h): 260 kin, 20 seals, 13
// tones.
int kinday_web_kin_count();
int kinday_web_seal_count();
int kinday_web_tone_count();

// Return what kin index 0..259 is: its seal 0..19, its tone 0..12 and its
// colour 0..3 (-1 for any other kin); 1 when it is an activation portal or
// in the central column, else 0.
int kinday_web_kin_seal(int kin);
int kinday_web_kin_tone(int kin);
int kinday_web_kin_colour(int kin);
int kinday_web_kin_is_portal(int kin);
int kinday_web_kin_in_central_column(int kin);

// Returns the name of kin index 0..259 in the page's language, its seal,
// tone and colour ("Hechicero Electrico Blanco"), UTF-8, which lives
// until its next call.
const char* kinday_web_kin_name(int kin);

// Returns the kin index of seal 0..19 and tone 0..12, or -1.
int kinday_web_kin_of(int seal, int tone);

// Return the names in the page's language, UTF-8, each of which lives
// until the next call of its function: of seal 0..19 ("Dragon"), of tone 0..12
// ("Magnetico"); and the report's name of colour 0..3 ("Rojo"), Latin-1.
const char* kinday_web_seal_name(int seal);
const char* kinday_web_tone_name(int tone);
const char* kinday_web_colour_name(int colour);

// Return the fills of palette.h as "#rrggbb": of colour 0..3, of the
// activation portals and of the central column.
const char* kinday_web_colour_fill(int colour);
const char* kinday_web_portal_fill();
const char* kinday_web_central_column_fill();

// Returns day `nth` (0, 1, 2...) of kin 0..259 on or after the date month,
// day, year (today, say), counting that date itself, packed as yyyymmdd
// (date_forms.h); 0 for none.
int kinday_web_nth_day_of_kin(int kin, int nth, int month, int day, int year);
}
