// date_forms: the web page's dates, in the forms it writes them, from the
// count's calendar (count_calendar.h).
//
// A date is packed as year * 10000 + month * 100 + day (20240229 for 29
// February 2024), 0 for none. Every function takes any integer: one that
// is no real date in the years 100..32767 gets that function's none, ""
// or 0.
//
//   kinday_web_date_address(19950726);     // "#7-26-1995"
//   kinday_web_date_iso(19950726);         // "1995-07-26"
//   kinday_web_date_month_name(19950726);  // "julio"
//   kinday_web_date_long(19950726);        // "26 de julio de 1995"
//   kinday_web_date_short(19950726);       // "26 jul 1995"
#pragma once

#include <string>

namespace kinday {

// Returns the date of `month` 1..12, `day` and `year` (any, 32768 for
// the end of the last thirteen-moon year) in the page's long form ("26 de
// julio de 1995"), or its short form ("26 jul 1995"), in the page's words
// (page_words.h), UTF-8: the only two forms in which the page writes a
// whole date.
std::string long_date_of(int month, int day, int year);
std::string short_date_of(int month, int day, int year);

}  // namespace kinday

extern "C" {

// Return a packed date in the forms the page writes it: the address's
// ("#7-26-1995"), a date field's ("1995-07-26"), its day 1..31, the name
// of its month in the page's words ("agosto", UTF-8) and its Gregorian
// year.
const char* kinday_web_date_address(int date);
const char* kinday_web_date_iso(int date);
int kinday_web_date_day(int date);
const char* kinday_web_date_month_name(int date);
int kinday_web_date_year(int date);
// Return a packed date in the page's long and short forms, as
// long_date_of and short_date_of; "" for none.
const char* kinday_web_date_long(int date);
const char* kinday_web_date_short(int date);
}
