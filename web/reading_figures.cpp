#include "reading_figures.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "count_calendar.h"
#include "figures.h"
#include "kin_reading.h"
#include "report.h"
#include "vocabulary.h"
#include "web_export.h"

namespace {

using kinday::civil_date;

constexpr int COUNT = 260;  // kin in the count

// Returns whether a report has selected a date yet.
bool has_selection() {
  const int month = kinday::selected_date.month;
  return month >= 1 && month <= 12;
}

// Returns the selected day's oracle.
kinday::oracle selected_oracle() {
  return kinday::oracle_of(kinday::selected_reading);
}

std::array<char, kinday::FETCH_SIZE> wave_name{};

}  // namespace

extern "C" {

KINDAY_WEB int kinday_web_oracle_guide() {
  return has_selection() ? selected_oracle().guide : -1;
}

KINDAY_WEB int kinday_web_oracle_analog() {
  return has_selection() ? selected_oracle().analog : -1;
}

KINDAY_WEB int kinday_web_oracle_antipode() {
  return has_selection() ? selected_oracle().antipode : -1;
}

KINDAY_WEB int kinday_web_oracle_occult() {
  return has_selection() ? selected_oracle().occult : -1;
}

KINDAY_WEB int kinday_web_wave_first_kin() {
  return has_selection() ? kinday::wave_first_kin(kinday::selected_reading.kin)
                         : -1;
}

KINDAY_WEB const char* kinday_web_wave_name() {
  if (!has_selection()) {
    return "";
  }
  const auto seal = static_cast<std::size_t>(
      kinday::wave_first_kin(kinday::selected_reading.kin) % 20);
  std::snprintf(wave_name.data(), wave_name.size(), "Onda Encantada %s %s",
                kinday::seal_articles[seal], kinday::seal_names[seal]);
  return wave_name.data();
}

KINDAY_WEB int kinday_web_wave_day(int place) {
  if (!has_selection() || place < 0 || place > 12) {
    return 0;
  }
  return kinday::packed_date(
      kinday::wave_day(kinday::selected_date, kinday::selected_reading, place));
}

KINDAY_WEB int kinday_web_castle() {
  return has_selection() ? kinday::castle_of(kinday::selected_reading.kin) : -1;
}

KINDAY_WEB const char* kinday_web_castle_colour(int castle) {
  if (castle < 0 || castle >= static_cast<int>(kinday::castle_colours.size())) {
    return "";
  }
  const char* const colour =
      kinday::castle_colours[static_cast<std::size_t>(castle)];
  return colour;
}

KINDAY_WEB int kinday_web_plasma() {
  return has_selection() ? kinday::plasma_of(kinday::selected_reading) : -1;
}

KINDAY_WEB const char* kinday_web_plasma_name(int plasma) {
  if (plasma < 0 || plasma >= static_cast<int>(kinday::plasma_names.size())) {
    return "";
  }
  const char* const name =
      kinday::plasma_names[static_cast<std::size_t>(plasma)];
  return name;
}

KINDAY_WEB int kinday_web_day_of_kin(int kin) {
  if (!has_selection() || kin < 0 || kin >= COUNT) {
    return 0;
  }
  return kinday::packed_date(kinday::nearest_day_of_kin(
      kinday::selected_date, kinday::selected_reading, kin));
}

KINDAY_WEB int kinday_web_days_of_kin(int kin, int nth, int month, int day,
                                      int year) {
  if (kin < 0 || kin >= COUNT || nth < 0 || nth > 100 ||
      year < kinday::YEAR_MIN || year > kinday::YEAR_MAX || month < 1 ||
      month > 12 || day < 1 || day > 31) {
    return 0;
  }
  const civil_date from{static_cast<std::int16_t>(month),
                        static_cast<std::int16_t>(day),
                        static_cast<std::int16_t>(year)};
  if (!kinday::is_real_date(from)) {
    return 0;
  }
  return kinday::packed_date(kinday::day_of_kin_from(from, kin, nth));
}
}
