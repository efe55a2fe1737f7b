/*
 * Answers the web page's questions about the count with plain integers and C strings. The facts of
 * a kin come from one table of readings, looked up through kin_reading_of, which turns an index
 * out of range into nullptr so that each caller can give its own "none". The kin, seal and tone
 * names are built on demand and held in file-level strings, while colours and fills come from
 * constant tables.
 */
#include "kin_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "count_calendar.h"
#include "figures.h"
#include "kin_cycle.h"
#include "page_report.h"
#include "palette.h"
#include "report.h"
#include "vocabulary.h"
#include "web_export.h"

namespace {

// Returns the reading of kin index `kin`, or nullptr for another.
const kinday::kin_reading* kin_reading_of(int kin) {
  // Built at the first call and kept for the life of the program, so the pointers returned stay
  // valid.
  static const auto cycle = kinday::readings_by_kin();
  return kin >= 0 && kin < static_cast<int>(cycle.size())
             ? &cycle[static_cast<std::size_t>(kin)]
             : nullptr;
}

constexpr int MOST_DAYS_OF_KIN = 100;  // the days of a kin listed at most

// The last name each export gave.
std::string kin_name;
// Separate strings let the page hold a seal's name and a tone's at once; a shared one would be
// overwritten by the other's call.
std::string seal_name;
std::string tone_name;

}  // namespace

extern "C" {

KINDAY_WEB int kinday_web_kin_count() {
  return kinday::KIN_COUNT;
}

KINDAY_WEB int kinday_web_seal_count() {
  return kinday::SEAL_COUNT;
}

KINDAY_WEB int kinday_web_tone_count() {
  return kinday::TONE_COUNT;
}

KINDAY_WEB int kinday_web_kin_seal(int kin) {
  const kinday::kin_reading* r = kin_reading_of(kin);
  // -1 rather than 0, since 0 is a real seal.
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
  // Here 0 stands both for a kin that is no portal and for an index out of range.
  return r != nullptr ? r->portal : 0;
}

KINDAY_WEB int kinday_web_kin_in_central_column(int kin) {
  const kinday::kin_reading* r = kin_reading_of(kin);
  return r != nullptr ? r->central_column : 0;
}

KINDAY_WEB const char* kinday_web_kin_name(int kin) {
  const kinday::kin_reading* r = kin_reading_of(kin);
  // Assigning may move or overwrite the text returned before, so the caller must copy a name
  // before asking for another.
  kin_name = r != nullptr ? kinday::page_kin_name(*r) : "";
  return kin_name.c_str();
}

KINDAY_WEB int kinday_web_kin_of(int seal, int tone) {
  if (seal < 0 || seal >= kinday::SEAL_COUNT || tone < 0 ||
      tone >= kinday::TONE_COUNT) {
    return -1;
  }
  return kinday::kin_of(seal, tone);
}

KINDAY_WEB const char* kinday_web_seal_name(int seal) {
  seal_name = seal >= 0 && seal < kinday::SEAL_COUNT
                  ? kinday::page_seal_name(seal)
                  : "";
  return seal_name.c_str();
}

KINDAY_WEB const char* kinday_web_tone_name(int tone) {
  tone_name = tone >= 0 && tone < kinday::TONE_COUNT
                  ? kinday::page_tone_name(tone)
                  : "";
  return tone_name.c_str();
}

KINDAY_WEB const char* kinday_web_colour_name(int colour) {
  // Hands on the table's entry without the UTF-8 conversion that the seal and tone names go
  // through.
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

KINDAY_WEB int kinday_web_nth_day_of_kin(int kin, int nth, int month, int day,
                                         int year) {
  // The ranges are checked on the full integers, before the casts below: a month of 65543 narrowed
  // to 16 bits would become 7 and pass as July.
  if (kin < 0 || kin >= kinday::KIN_COUNT || nth < 0 ||
      nth > MOST_DAYS_OF_KIN || year < kinday::YEAR_MIN ||
      year > kinday::YEAR_MAX || month < 1 || month > 12 || day < 1 ||
      day > 31) {
    return 0;
  }
  const kinday::civil_date from{static_cast<std::int16_t>(month),
                                static_cast<std::int16_t>(day),
                                static_cast<std::int16_t>(year)};
  // Catches what the ranges let through, such as 31 February.
  if (!kinday::is_real_date(from)) {
    return 0;
  }
  return kinday::packed_date(kinday::day_of_kin_from(from, kin, nth));
}
}
