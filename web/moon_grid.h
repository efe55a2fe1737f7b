// moon_grid: the thirteen-moon calendar around a day, for the web page's
// views, from the count's calendar (count_calendar.h) and the engine's
// reading of each day (kin_reading.h, report.h), in the page's words
// (page_words.h).
//
// A day outside the years 100..32767, which no address can select, is no
// date: the moon of 1 January 100 has dates only in the cells from that
// day on.
//
//   format_moon_title(7, out, size);  // "Luna 8 Galáctica del Halcón"
#pragma once

#include <cstddef>
#include <string>

#include "civil_date.h"
#include "kin_reading.h"

namespace kinday {

// Writes into `out` (of `size` bytes) the title of moon 0..12 in the
// page's words: "Luna 8 Galáctica del Halcón" for moon 7.
void format_moon_title(int moon, char* out, std::size_t size);

// Appends to `out` the moon that the page shows around selected date `d`
// with reading `r`, as a JSON object: its "title", the "question" of its
// tone (page_words.h's meaning), its "days" (28: a
// further cell is the day out of time), its "selected" cell, and its
// "cells" (null where a cell has no date), each with its date's forms
// (json.h), its "kin" 0..259 and its "name" (page_report.h), the report's
// "mark" (" C", " *" or ""), the
// "fill" of its colour, whether it is a "portal" or in the "central"
// column (1 or 0), and "also", the 29 February that 1 March stands for,
// or null:
//
//   {"title":"Luna 8 Galáctica del Halcón","question":"¿Vivo lo que
//    creo?","days":28,"selected":22,
//    "cells":[{"iso":"2024-02-07","address":"#2-7-2024","day":7,
//    "month":"febrero","year":2024,"kin":111,"mark":"","fill":"#f1c40f",
//    "portal":0,"central":0,"also":null}, ...]}
void append_moon_view(std::string& out, const civil_date& d,
                      const kin_reading& r);

// Returns the first day of the moon before and of the moon after that of
// date `d` with reading `r`; NO_DATE past the years 100..32767. Going
// back, moon 1 comes after moon 13, and the day out of time after moon
// 13's first day; going on, the day out of time is a step of its own
// between moon 13 and moon 1.
civil_date moon_before(const civil_date& d, const kin_reading& r);
civil_date moon_after(const civil_date& d, const kin_reading& r);

}  // namespace kinday
