// date_forms: the web page's dates, in the forms it writes them, and the
// steps from the selected one, from the count's calendar
// (count_calendar.h).
//
// A date is packed as year * 10000 + month * 100 + day (20240229 for 29
// February 2024), 0 for none. The selected date is the last report's
// (web_report.h); an impossible one such as 30 February reads as the day
// it falls on, 2 March. Every function takes any integer: one that is no
// real date in the years 100..32767 gets that function's none, "" or 0,
// as does any call before the first report.
//
//   kinday_web_date_address(19950726);     // "#7-26-1995"
//   kinday_web_date_iso(19950726);         // "1995-07-26"
//   kinday_web_date_month_name(19950726);  // "julio"
//   kinday_web_report("2-29-2024", 5, 17, 2024);
//   kinday_web_day_after();                // 20240301
#pragma once

extern "C" {

// Return a packed date in the forms the page writes it: the address's
// ("#7-26-1995"), a date field's ("1995-07-26"), its day 1..31, the
// Spanish name of its month ("agosto", UTF-8) and its Gregorian year.
const char* kinday_web_date_address(int date);
const char* kinday_web_date_iso(int date);
int kinday_web_date_day(int date);
const char* kinday_web_date_month_name(int date);
int kinday_web_date_year(int date);

// Returns the selected date as a date field holds it, "1995-07-26", or ""
// when the field cannot hold it: a date the real calendar lacks (30
// February, which reads as 2 March) or a year past 9999.
const char* kinday_web_field_date();

// Returns the real day that the selected date reads as (2 March 1995 for
// 30 February), or 0 before the first report.
int kinday_web_selected_day();

// Return the real day before and the real day after the selected date
// (from the day that an impossible date reads as), or 0 past the years
// 100..32767.
int kinday_web_day_before();
int kinday_web_day_after();
}
