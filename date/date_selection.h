// date_selection: which date the report is about.
//
// The date is today's local date, overridden field by field by the first
// command-line argument: month, day and year, each ended by any one byte
// that is not a digit ("7-26-1995", "7/26/95", "7 26 1995"). A field that
// is empty or not above 0 leaves today's value; a year below 100 gets 1900
// added (95 and 0095 both give 1995); the day is clamped to 1..31 and the
// month to 1..12. The day is never checked against its month. Fields are
// 16-bit: digits wrap modulo 65536 and read as a signed number, so 70000
// gives 4464 and 32768 is below 0 and ignored.
//
// With today 17 May 2024: "7" selects 17 July 2024, "/26" 26 May 2024,
// "13/32/5" 31 December 1905, "1/2/3/4" 2 January 1903.
#pragma once

#include <cstdint>
#include <ctime>

#include "civil_date.h"

namespace kinday {

// The date the report is about. Written only by date selection.
extern civil_date selected_date;

// Reads one field of `text` from byte `index` into `value` and returns the
// index at which the next field starts. The field ends after its first
// non-digit byte (bytes from 0x80 up are non-digits) or before the NUL,
// which is not consumed: parse_field("7-26", 0, v) gives v == 7 and
// returns 2; an empty field gives 0.
int parse_field(const char* text, int index, std::int16_t& value);

// Returns the three fields of a date argument as written, before any is
// applied: read_date_argument("7//95") is {7, 0, 95}.
civil_date read_date_argument(const char* text);

// Overrides selected_date from a date argument, adds 1900 to a year below
// 100 and clamps the day and month.
void apply_date_argument(const char* text);

// Sets `today` to the local date (in the time zone TZ names) at `now`,
// seconds since 1970 as std::time gives them, and returns true. Returns
// false and leaves `today` alone when `now` is std::time's failure value
// (time_t)-1, when the C library cannot convert it, or when its year lies
// outside 100..32767 (a year below 100 would read as 1900 + year). With
// TZ=UTC0: local_date(2214216000, d) sets d to
// {3, 1, 2040}; local_date(1000000000000, d), in the year 33658, fails.
bool local_date(std::time_t now, civil_date& today);

// Selects the date from today (nullptr when the clock failed) and the
// command line. Returns false, leaving selected_date unusable, only when
// today is unknown and the first argument lacks a month, day or year.
bool select_date(int argc, const char* const* argv, const civil_date* today);

}  // namespace kinday
