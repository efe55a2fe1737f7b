// calendar: the thirteen-moon calendar around the web page's date, from
// the engine's own reading of each day (kin_reading.h, report.h).
//
// A date is packed as year * 10000 + month * 100 + day (20240229 for 29
// February 2024), 0 for none. The thirteen-moon year Y runs from 26 July Y
// to 25 July Y+1: thirteen moons of 28 days, then the day out of time. Its
// days are counted as the kin count counts them, 365 to a year, so a 29
// February shares the day of 1 March, whose reading it has. The selected
// date is the last report's (web_report.h); an impossible one such as 30
// February reads as the day it falls on, 2 March. Every function takes any
// integer: one outside the range it names gets that function's "none"
// (0, -1 or nullptr), as does any call before the first report. A day
// outside the years 100..32767, which no address can select, is no date:
// the moon of 1 January 100 has only the cells from that day on.
//
//   kinday_web_report("2-29-2024", 5, 17, 2024);
//   kinday_web_moon_cell(0);     // 20240207: moon 8 began on 7 February
//   kinday_web_selected_cell();  // 22, the cell of 1 March
//   kinday_web_moon_also(22);    // 20240229: that cell is 29 February's too
//   kinday_web_step(1);          // 20240301, the next day
#pragma once

extern "C" {

// Returns the number of cells of the selected date's moon: 28, or 29 for
// the thirteenth moon and the day out of time, whose cell closes it.
int kinday_web_moon_cells();

// Returns the date of cell 0..27 of the selected date's moon, and, when
// the moon is the thirteenth, of cell 28: the day out of time, 25 July.
// Returns 0 for cell 28 of any other moon, and for a cell whose day lies
// outside the years 100..32767.
int kinday_web_moon_cell(int cell);

// Returns the 29 February that shares a cell with its 1 March, packed, or
// 0 when the cell has no second date.
int kinday_web_moon_also(int cell);

// Returns the kin index 0..259 of a cell's date, or -1 where the cell has
// no date.
int kinday_web_moon_cell_kin(int cell);

// Returns the selected date's cell: its day in the moon 0..27, or 28 on the
// day out of time.
int kinday_web_selected_cell();

// Returns the selected date's moon 0..12, or 13 on the day out of time,
// whose cell closes moon 12.
int kinday_web_moon();

// Returns the year Y of the thirteen-moon year of the selected date: 99
// for a date from 1 January to 25 July 100.
int kinday_web_year();

// Returns the name of thirteen-moon year Y, the report's seal, tone and
// colour line for 26 July Y ("Semilla Resonante Amarillo" for 2025), as
// NUL-terminated Latin-1 that lives until the next call; "" for a Y
// outside 100..32767, whose 26 July the engine cannot read.
const char* kinday_web_year_name(int year);

// Returns the date one step from the selected one, or 0 past the years
// 100..32767: 0 the day before, 1 the day after (by the real calendar,
// from the day that an impossible date reads as), 2 the first day of the
// moon before, 3 of the moon after, the day out of time being a step of
// its own between moon 13 and moon 1; 0 for any other `which`.
int kinday_web_step(int which);

// Returns the name of month 1..12 as the report writes it ("augosto"), or
// of moon 0..13 with month 13 + moon ("Magnetico" .. "Un dia fuera del
// tiempo"), NUL-terminated Latin-1.
const char* kinday_web_name(int which);

// Returns the calendar file of thirteen-moon year Y, RFC 5545 in UTF-8: an
// all-day event for each of its days, 365 or 366, with the kin in the
// summary and the whole report of the day as its description. The same
// year gives the same bytes. Lives until the next call. Only Y 100..9998
// has one, each of whose days has a year of four digits; for any other Y,
// nullptr.
const char* kinday_web_ics(int year);
}
