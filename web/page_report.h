// page_report: the report and the count's names in the page's language
// (page_words.h). In the engine's own language they are the command's
// (report.h, vocabulary.h), as UTF-8; in another, the same lines in the
// same order, built from that language's words.
//
//   page_kin_name(reading of 7-26-1995);  // "Hechicero Electrico Blanco"
//   named_day_of({7, 26, 1995}).moon_day;  // "1 Magnética"
//   page_report_of({7, 26, 1995});        // "26 julio 1995\n\nHechicero ..."
//   // and with the English words:        "White Electric Wizard",
//   //                                     "26 July 1995\n\nWhite ..."
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

#include "civil_date.h"
#include "kin_reading.h"

namespace kinday {

// Writes into `out` (of `size` bytes) the place in the moons of a
// reading's day in the page's words: "23 Galáctica", or "Día fuera del
// tiempo".
void format_moon_day(const kin_reading& reading, char* out, std::size_t size);

// A day as the page's lists and calendar files name it: its reading, its
// kin's name (page_kin_name) and its place in the moons
// (format_moon_day).
struct named_day {
  kin_reading reading;
  std::string name;      // "Hechicero Electrico Blanco"
  std::string moon_day;  // "1 Magnética"
};

// Returns the named day of date `d` (month 1..12, day 1..31).
named_day named_day_of(const civil_date& d);

// Returns the Latin-1 `text` (a report's, a kin's name) as UTF-8.
std::string utf8_of(const char* text);

// Returns phrase `format` of the page's words with each "%s" and "%d"
// filled by the next of `texts` ("" once they run out), whole however
// long: phrase_of("Kin %d de %s", {"12", "Ana"}) == "Kin 12 de Ana".
std::string phrase_of(const char* format,
                      std::initializer_list<std::string> texts);

// Returns the name of a reading's kin, its seal, tone and colour, in the
// page's language and order: "Hechicero Electrico Blanco", "White
// Electric Wizard", "Semente Ressonante Amarela".
std::string page_kin_name(const kin_reading& reading);

// Return the name of seal 0..19, of tone 0..12 (as a seal of the first
// gender takes it) and the cell of seal 0..19 (its seal / 4), in the page's
// language.
std::string page_seal_name(int seal);
std::string page_tone_name(int tone);
std::string page_seal_cell(int seal);

// Returns the report of date `d` (month 1..12, day 1..31, a year of
// 100..32767) in the page's language, UTF-8, each line ended by "\n":
// in the engine's own language, byte for byte the command's.
std::string page_report_of(const civil_date& d);

}  // namespace kinday
