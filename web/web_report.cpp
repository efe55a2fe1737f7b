#include "web_report.h"

#include <array>
#include <cstddef>
#include <cstdio>

#include "calendar.h"
#include "count_calendar.h"
#include "date_selection.h"
#include "figures.h"
#include "kin_cycle.h"
#include "palette.h"
#include "report.h"
#include "vocabulary.h"
#include "web_export.h"

namespace {

// The last report.
std::array<char, kinday::REPORT_SIZE> report_bytes{};

// Whether a report has selected a date yet.
bool reported = false;

// Returns the reading of kin index `kin`, or nullptr for another.
const kinday::kin_reading* kin_reading_of(int kin) {
  static const auto cycle = kinday::readings_by_kin();
  return kin >= 0 && kin < static_cast<int>(cycle.size())
             ? &cycle[static_cast<std::size_t>(kin)]
             : nullptr;
}

std::array<char, kinday::FETCH_SIZE> kin_name{};

}  // namespace

bool kinday::web_reported() {
  return reported;
}

extern "C" {

KINDAY_WEB const char* kinday_web_report(const char* address, int month,
                                         int day, int year) {
  const kinday::civil_date today{static_cast<std::int16_t>(month),
                                 static_cast<std::int16_t>(day),
                                 static_cast<std::int16_t>(year)};
  const bool given = address != nullptr && address[0] != '\0';
  const char* argv[] = {"kinday", address, nullptr};
  // A today outside the years 100..32767 is no today, as for the command;
  // nor is one with no such month or day.
  const bool known = year >= kinday::YEAR_MIN && year <= kinday::YEAR_MAX &&
                     month >= 1 && month <= 12 && day >= 1 && day <= 31;
  if (!kinday::select_date(given ? 2 : 1, argv, known ? &today : nullptr)) {
    reported = false;
    return nullptr;
  }
  kinday::format_reading(report_bytes.data());
  reported = true;
  return report_bytes.data();
}

KINDAY_WEB const char* kinday_web_field_date() {
  const kinday::civil_date& d = kinday::selected_date;
  return reported && d.year <= 9999
             ? kinday_web_date_iso(kinday::packed_date(d))
             : "";
}

KINDAY_WEB int kinday_web_kin() {
  return reported ? kinday::selected_reading.kin : -1;
}

KINDAY_WEB int kinday_web_kin_seal(int kin) {
  const kinday::kin_reading* r = kin_reading_of(kin);
  return r != nullptr ? r->seal : -1;
}

KINDAY_WEB int kinday_web_kin_tone(int kin) {
  const kinday::kin_reading* r = kin_reading_of(kin);
  return r != nullptr ? r->tone : -1;
}

KINDAY_WEB int kinday_web_kin_colour(int kin) {
  const kinday::kin_reading* r = kin_reading_of(kin);
  return r != nullptr ? r->colour : -1;
}

KINDAY_WEB int kinday_web_kin_is_portal(int kin) {
  const kinday::kin_reading* r = kin_reading_of(kin);
  return r != nullptr ? r->portal : 0;
}

KINDAY_WEB int kinday_web_kin_in_central_column(int kin) {
  const kinday::kin_reading* r = kin_reading_of(kin);
  return r != nullptr ? r->central_column : 0;
}

KINDAY_WEB const char* kinday_web_kin_name(int kin) {
  const kinday::kin_reading* r = kin_reading_of(kin);
  if (r == nullptr) {
    return "";
  }
  kinday::format_kin_name(*r, kin_name.data());
  return kin_name.data();
}

KINDAY_WEB int kinday_web_kin_of(int seal, int tone) {
  if (seal < 0 || seal >= 20 || tone < 0 || tone >= 13) {
    return -1;
  }
  return kinday::kin_of(seal, tone);
}

KINDAY_WEB const char* kinday_web_seal_name(int seal) {
  return kinday::web_entry(kinday::seal_names, seal, "");
}

KINDAY_WEB const char* kinday_web_tone_name(int tone) {
  return tone >= 0 && tone < 13
             ? kinday::web_entry(kinday::tone_names, tone, "")
             : "";
}

KINDAY_WEB const char* kinday_web_colour_name(int colour) {
  return kinday::web_entry(kinday::colour_names, colour, "");
}

KINDAY_WEB const char* kinday_web_colour_fill(int colour) {
  return kinday::web_entry(kinday::colour_fills, colour, "");
}

KINDAY_WEB const char* kinday_web_portal_fill() {
  return kinday::PORTAL_FILL;
}

KINDAY_WEB const char* kinday_web_central_column_fill() {
  return kinday::CENTRAL_COLUMN_FILL;
}
}
