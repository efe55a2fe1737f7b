// report: composes the reading of the selected date and prints it.
//
// Composition and printing are two passes. compose_reading() computes the
// reading into selected_reading and formats nine lines into line_store:
//
//   0  "<seal> <tone> <colour>"         5  the guide's affirmation
//   1  "Yo <tone verb> para <verb>,"    6  the portal sentence, or empty
//   2  "<tone action> <essence>."       7  "<day> <month> <year>"
//   3  "Sello <cell> <power>"           8  "<day in moon> <moon>", or the
//   4  "Con el tono <tone> <power>."       day out of time
//
// format_reading() then writes lines 7, 0 and 8, the kin line
// ("Kin : 94 ", "Kin : 93 *", "Kin : 121 C"), then lines 1 to 6, into
// memory, and print_reading() writes that to standard output in text mode
// (or another stream), as Latin-1 or as UTF-8 (encoding.h). For
// 7-26-1995 the output starts:
//
//   26 julio 1995
//
//   Hechicero Electrico Blanco
//   1 Magnetico, Kin : 94
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "date_selection.h"
#include "encoding.h"
#include "kin_reading.h"

namespace kinday {

inline constexpr std::size_t LINE_STORE_SIZE = 1000;  // bytes in the store
inline constexpr std::size_t SCRATCH_SIZE = 400;  // bytes to format one line
inline constexpr std::size_t FETCH_SIZE = 100;    // bytes to fetch one line
inline constexpr std::size_t REPORT_SIZE = 512;   // bytes of a whole report

// NUL-terminated lines stored one after another: line 0 at the start, line
// n right after the n-th NUL. `cursor` is the number of bytes in use; one
// report needs at most 291 of them.
struct line_buffer {
  std::array<char, LINE_STORE_SIZE> bytes;
  std::uint16_t cursor;
};

extern line_buffer line_store;        // the lines of the current report
extern kin_reading selected_reading;  // the reading of the selected date

// Appends `text` and its NUL at the cursor and returns 1. A line that does
// not fit in the bytes left is not stored.
int append_line(const char* text);

// The same, on a store of the caller's own: a report composed beside the
// program's, as the web page's calendar file composes a year of them.
int append_line_to(line_buffer& store, const char* text);
int fetch_line_from(const line_buffer& store, char* dest, std::int16_t n);

// Copies line n (line 0 when n <= 0) into dest, which holds at least
// FETCH_SIZE bytes, and returns 1. The copy is cut to FETCH_SIZE - 1 bytes
// and always ends with a NUL; a line past the end of the store is empty.
int fetch_line(char* dest, std::int16_t n);

// Writes the name of a reading's kin, the report's line 0 ("Hechicero
// Electrico Blanco": seal, tone and colour), into `dest` of FETCH_SIZE
// bytes, Latin-1 with a NUL.
void format_kin_name(const kin_reading& reading, char* dest);

// Computes selected_reading from selected_date, replaces the store's lines
// with the report's nine lines and returns 1.
int compose_reading();

// Returns the mark after the kin number: " C" in the central column,
// " *" for a portal, else " ".
const char* kin_marker(const kin_reading& reading);

// Composes the report and writes it into `dest`, which holds REPORT_SIZE
// bytes, as Latin-1 with "\n" line ends and a NUL; returns its length. A
// report is at most 330 bytes.
//
//   std::array<char, REPORT_SIZE> text{};
//   format_reading(text.data());  // "26 julio 1995\n\nHechicero ..."
std::size_t format_reading(char* dest);

// Writes the report of date `d` into `dest` as format_reading does, with
// a reading and a store of its own: selected_date, selected_reading and
// line_store stay as they were. Returns its length.
//
//   format_report_of({7, 26, 1995}, text.data());  // "26 julio 1995\n\n..."
std::size_t format_report_of(const civil_date& d, char* dest);

// Composes the report and writes it to `out`, standard output unless
// another stream is given (the web page's is in memory), its texts in the
// given encoding; every other byte is the same in both.
void print_reading(text_encoding encoding = text_encoding::latin1,
                   std::FILE* out = stdout);

}  // namespace kinday
