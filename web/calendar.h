// calendar: the thirteen-moon calendar around the web page's date, from
// the count's calendar (count_calendar.h) and the engine's reading of
// each day (kin_reading.h, report.h).
//
// A date is packed as year * 10000 + month * 100 + day (20240229 for 29
// February 2024), 0 for none. The selected date is the last report's
// (web_report.h); an impossible one such as 30 February reads as the day
// it falls on, 2 March. A day outside the years 100..32767, which no
// address can select, is no date: the moon of 1 January 100 has dates only
// in the cells from that day on. Every function takes any integer: one
// outside the range it names gets that function's none (0, -1 or ""), as
// does any call before the first report.
//
//   kinday_web_report("2-29-2024", 5, 17, 2024);
//   kinday_web_moon_cell(0);     // 20240207: moon 8 began on 7 February
//   kinday_web_selected_cell();  // 22, the cell of 1 March
//   kinday_web_moon_also(22);    // 20240229: that cell is 29 February's too
//   kinday_web_day_after();      // 20240301
#pragma once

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

// Returns the selected date's cell: its day in the moon 0..27, or 28 on the
// day out of time.
int kinday_web_selected_cell();

// Returns the selected date's moon 0..12, or 13 on the day out of time,
// whose cell closes moon 12.
int kinday_web_moon();

// Returns the title of the moon the page shows, UTF-8, in the page's own
// Spanish: "Luna 8 Galáctica del Halcón"; the thirteenth's on the day out
// of time.
const char* kinday_web_moon_title();

// Return a packed date in the forms the page writes it: the address's
// ("#7-26-1995"), a date field's ("1995-07-26"), its day 1..31, the
// Spanish name of its month ("agosto", UTF-8) and its year; "" or 0 for a
// packed value that is no real date in the years 100..32767.
const char* kinday_web_date_address(int date);
const char* kinday_web_date_iso(int date);
int kinday_web_date_day(int date);
const char* kinday_web_date_month_name(int date);
int kinday_web_date_year(int date);

// Returns the year Y of the thirteen-moon year of the selected date: 99
// for a date from 1 January to 25 July 100.
int kinday_web_year();

// Returns the name of thirteen-moon year Y, the report's seal, tone and
// colour line for 26 July Y ("Semilla Resonante Amarillo" for 2025), as
// NUL-terminated Latin-1 that lives until the next call; "" for a Y
// outside 100..32767, whose 26 July the engine cannot read.
const char* kinday_web_year_name(int year);

// Return the date one step from the selected one, or 0 past the years
// 100..32767: the day before and the day after (by the real calendar, from
// the day that an impossible date reads as), the first day of the moon
// before and of the moon after, the day out of time being a step of its
// own between moon 13 and moon 1.
int kinday_web_day_before();
int kinday_web_day_after();
int kinday_web_moon_before();
int kinday_web_moon_after();
}
