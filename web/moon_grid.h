// moon_grid: the thirteen-moon calendar around the web page's date, from
// the count's calendar (count_calendar.h) and the engine's reading of
// each day (kin_reading.h, report.h).
//
// Dates are packed as in date_forms.h, 0 for none. The selected date is
// the last report's (web_report.h). A day outside the years 100..32767,
// which no address can select, is no date: the moon of 1 January 100 has
// dates only in the cells from that day on. Every function takes any
// integer: one outside the range it names gets that function's none (0,
// -1 or ""), as does any call before the first report.
//
//   kinday_web_report("2-29-2024", 5, 17, 2024);
//   kinday_web_moon_cell(0);     // 20240207: moon 8 began on 7 February
//   kinday_web_selected_cell();  // 22, the cell of 1 March
//   kinday_web_moon_also(22);    // 20240229: that cell is 29 February's too
//   kinday_web_moon_year();      // 2023: 26 July 2023 to 25 July 2024
#pragma once

#include <cstddef>

#include "kin_reading.h"

namespace kinday {

// Writes into `out` (of `size` bytes) the title of moon 0..12 in the
// page's words: "Luna 8 Galáctica del Halcón" for moon 7.
void format_moon_title(int moon, char* out, std::size_t size);

// Writes into `out` (of `size` bytes) the place in the moons of a
// reading's day in the page's words: "23 Galáctica", or "Día fuera del
// tiempo".
void format_moon_day(const kin_reading& reading, char* out, std::size_t size);

}  // namespace kinday

extern "C" {

// Returns the number of cells of the selected date's moon: 28, or 29 for
// the thirteenth moon and the day out of time, whose cell closes it.
int kinday_web_moon_cells();

// Returns the date of cell 0..27 of the selected date's moon, and, when
// the moon is the thirteenth, of cell 28: the day out of time, 25 July.
// 0 for a cell the moon lacks or whose day lies outside the years
// 100..32767.
int kinday_web_moon_cell(int cell);

// Returns the 29 February that shares a cell with its 1 March, or 0 when
// the cell has no second date.
int kinday_web_moon_also(int cell);

// Returns the kin index 0..259 of a cell's date, or -1 where the cell has
// no date.
int kinday_web_moon_cell_kin(int cell);

// Returns the whole moon the page shows, for one call of the page's: a
// JSON text, UTF-8, that lives until the next call, "" before the first
// report. Its title, its days (28: a further cell is the day out of time),
// its selected cell, and each cell (null where it has
// no date) with its date's forms (date_forms.h), its kin 0..259, the
// report's mark (" C", " *" or ""), the fill of its colour, whether it is
// a portal or in the central column, and the 29 February it also holds:
//
//   {"title":"Luna 8 Galáctica del Halcón","days":28,"selected":22,"cells":[
//    {"iso":"2024-02-07","address":"#2-7-2024","day":7,"month":"febrero",
//     "year":2024,"kin":111,"mark":"","fill":"#f1c40f","portal":0,"central":0,
//     "also":null}, ...,
//    {..."iso":"2024-03-01",...,"also":{"iso":"2024-02-29","day":29,
//     "month":"febrero","year":2024}}, ...]}
const char* kinday_web_moon_view();

// Returns the selected date's cell: its day in the moon 0..27, or 28 on the
// day out of time.
int kinday_web_selected_cell();

// Returns the selected date's moon 0..12, or 13 on the day out of time,
// whose cell closes moon 12.
int kinday_web_moon();

// Returns the title of the moon the page shows, UTF-8, in the page's own
// Spanish (page_words.h): "Luna 8 Galáctica del Halcón"; the thirteenth's
// on the day out of time.
const char* kinday_web_moon_title();

// Returns the year Y of the thirteen-moon year of the selected date, which
// runs from 26 July Y to 25 July Y+1: 99 for a date from 1 January to 25
// July 100.
int kinday_web_moon_year();

// Returns the days of the selected date's thirteen-moon year in the page's
// words, UTF-8: "26 julio 2025 \u2013 25 julio 2026"; "" before the first
// report.
const char* kinday_web_moon_year_span();

// Returns the name of thirteen-moon year Y, the report's seal, tone and
// colour line for 26 July Y ("Semilla Resonante Amarillo" for 2025), as
// NUL-terminated Latin-1 that lives until the next call; "" for a Y
// outside 100..32767, whose 26 July the engine cannot read. It reads no
// selected date, so it has a name before the first report too.
const char* kinday_web_moon_year_name(int year);

// Return the first day of the moon before and of the moon after the
// selected date's; 0 past the years 100..32767. Going back, moon 1 comes
// after moon 13, and the day out of time after moon 13's first day;
// going on, the day out of time is a step of its own between moon 13 and
// moon 1.
int kinday_web_moon_before();
int kinday_web_moon_after();
}
