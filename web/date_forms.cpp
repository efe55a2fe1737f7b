#include "date_forms.h"

#include <array>
#include <cstdio>

#include "count_calendar.h"
#include "page_words.h"
#include "web_export.h"

namespace {

using kinday::civil_date;
using kinday::NO_DATE;

std::array<char, 24> date_form{};  // "#-32768--32768--32768" at worst

}  // namespace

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
}
