/*
 * Turns packed dates into the page's texts. Each export unpacks its integer with unpacked_date,
 * treats NO_DATE as none and formats the rest. The address and ISO forms share one static buffer
 * and the long and short forms another, so a returned pointer must be read or copied before the
 * next call of either function in its pair.
 */
#include "date_forms.h"

#include <array>
#include <cstdio>

#include "count_calendar.h"
#include "line_format.h"
#include "page_words.h"
#include "web_export.h"

namespace {

using kinday::civil_date;
using kinday::NO_DATE;

std::array<char, 24> date_form{};  // "#-32768--32768--32768" at worst
std::string date_words;            // the last long or short form given

// Returns `day`, `month` (a name) and `year` in `form`.
std::string date_in(const char* form, int day, const char* month, int year) {
  std::array<char, 128> line{};
  kinday::format_line(line.data(), line.size(), form,
                      {kinday::decimal(day).text.data(), month,
                       kinday::decimal(year).text.data()});
  // Copies the text out of the local buffer, so the result outlives this call.
  return line.data();
}

// Returns packed `date` in `form` (long_date_of or short_date_of), kept
// until the next call, or "" for none.
const char* kept_form(int date, std::string (*form)(int, int, int)) {
  const civil_date d = kinday::unpacked_date(date);
  // None is caught before `form` runs, which would otherwise write its zeros out as a date.
  date_words = kinday::same_day(d, NO_DATE) ? "" : form(d.month, d.day, d.year);
  return date_words.c_str();
}

}  // namespace

std::string kinday::long_date_of(int month, int day, int year) {
  // Months count from 1 and the table from 0: July, 7, reads entry 6. The year stays an int, so
  // 32768 is written whole.
  return date_in(page_text.long_date, day,
                 web_entry(page_text.months, month - 1, ""), year);
}

std::string kinday::short_date_of(int month, int day, int year) {
  return date_in(page_text.short_date, day,
                 web_entry(page_text.month_abbreviations, month - 1, ""), year);
}

extern "C" {

KINDAY_WEB const char* kinday_web_date_address(int date) {
  const civil_date d = kinday::unpacked_date(date);
  if (kinday::same_day(d, NO_DATE)) {
    return "";
  }
  std::snprintf(date_form.data(), date_form.size(), "#%d-%d-%d", d.month, d.day,
                d.year);
  return date_form.data();
}

KINDAY_WEB const char* kinday_web_date_iso(int date) {
  const civil_date d = kinday::unpacked_date(date);
  if (kinday::same_day(d, NO_DATE)) {
    return "";
  }
  // Pads with zeros: 1000726 gives "0100-07-26". A year past 9999 takes five digits, which
  // kinday_web_day_view keeps out of its "field".
  std::snprintf(date_form.data(), date_form.size(), "%04d-%02d-%02d", d.year,
                d.month, d.day);
  return date_form.data();
}

KINDAY_WEB int kinday_web_date_day(int date) {
  return kinday::unpacked_date(date).day;
}

KINDAY_WEB const char* kinday_web_date_month_name(int date) {
  return kinday::web_entry(kinday::page_text.months,
                           kinday::unpacked_date(date).month - 1, "");
}

KINDAY_WEB int kinday_web_date_year(int date) {
  return kinday::unpacked_date(date).year;
}

KINDAY_WEB const char* kinday_web_date_long(int date) {
  return kept_form(date, kinday::long_date_of);
}

KINDAY_WEB const char* kinday_web_date_short(int date) {
  return kept_form(date, kinday::short_date_of);
}
}
