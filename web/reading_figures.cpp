/*
 * Gives the page figures for the day chosen by the last report, working from selected_reading and
 * selected_date, which that report fills. The functions that depend on that day test
 * web_reported() first, so a report has to succeed before they give a figure. Table lookups,
 * constants and kinday_web_nth_day_of_kin work without one. Figures are worked out afresh on each
 * call; only the wave name's text is kept in a buffer here.
 */
#include "reading_figures.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "count_calendar.h"
#include "figures.h"
#include "kin_reading.h"
#include "line_format.h"
#include "page_words.h"
#include "report.h"
#include "vocabulary.h"
#include "web_export.h"
#include "web_report.h"

namespace {

using kinday::civil_date;

constexpr int LAST_PLACE = kinday::TONE_COUNT - 1;  // of a wave's 13
constexpr int MOST_DAYS_OF_KIN = 100;  // the days of a kin listed at most

// Returns the selected day's oracle.
kinday::oracle selected_oracle() {
  return kinday::oracle_of(kinday::selected_reading);
}

// Static, because the page reads the text after the call has returned. The next wave name
// overwrites it, so a caller must copy what it wants to keep.
std::array<char, kinday::FETCH_SIZE> wave_name{};

}  // namespace

extern "C" {

KINDAY_WEB int kinday_web_oracle_guide() {
  // A failed report also makes this test false, not just the lack of a first one.
  return kinday::web_reported() ? selected_oracle().guide : -1;
}

KINDAY_WEB int kinday_web_oracle_analog() {
  return kinday::web_reported() ? selected_oracle().analog : -1;
}

KINDAY_WEB int kinday_web_oracle_antipode() {
  return kinday::web_reported() ? selected_oracle().antipode : -1;
}

KINDAY_WEB int kinday_web_oracle_occult() {
  return kinday::web_reported() ? selected_oracle().occult : -1;
}

KINDAY_WEB int kinday_web_wave_first_kin() {
  return kinday::web_reported()
             ? kinday::wave_first_kin(kinday::selected_reading.kin)
             : -1;
}

KINDAY_WEB int kinday_web_wave_kin(int place) {
  if (!kinday::web_reported() || place < 0 || place > LAST_PLACE) {
    return -1;
  }
  return kinday::wrap_260(kinday::wave_first_kin(kinday::selected_reading.kin) +
                          place);
}

KINDAY_WEB const char* kinday_web_wave_name() {
  if (!kinday::web_reported()) {
    return "";
  }
  // A wave takes the name of its first kin's seal: kin 123 is in the wave that starts at 117, and
  // 117 % 20 = 17 indexes both the article and the seal name.
  const auto seal = static_cast<std::size_t>(
      kinday::wave_first_kin(kinday::selected_reading.kin) %
      kinday::SEAL_COUNT);
  kinday::format_line(
      wave_name.data(), wave_name.size(), kinday::page_text.wave_name,
      {kinday::page_text.seal_articles[seal], kinday::seal_names[seal]});
  return wave_name.data();
}

KINDAY_WEB int kinday_web_wave_day(int place) {
  if (!kinday::web_reported() || place < 0 || place > LAST_PLACE) {
    return 0;
  }
  return kinday::packed_date(
      kinday::wave_day(kinday::selected_date, kinday::selected_reading, place));
}

KINDAY_WEB int kinday_web_castle() {
  return kinday::web_reported()
             ? kinday::castle_of(kinday::selected_reading.kin)
             : -1;
}

KINDAY_WEB const char* kinday_web_castle_colour(int castle) {
  return kinday::web_entry(kinday::page_text.castle_colours, castle, "");
}

KINDAY_WEB int kinday_web_castle_count() {
  return kinday::CASTLE_COUNT;
}

KINDAY_WEB int kinday_web_plasma() {
  return kinday::web_reported() ? kinday::plasma_of(kinday::selected_reading)
                                : -1;
}

KINDAY_WEB const char* kinday_web_plasma_name(int plasma) {
  return kinday::web_entry(kinday::page_text.plasma_names, plasma, "");
}

KINDAY_WEB int kinday_web_heptad() {
  return kinday::web_reported() ? kinday::heptad_of(kinday::selected_reading)
                                : -1;
}

KINDAY_WEB int kinday_web_harmonic() {
  return kinday::web_reported()
             ? kinday::harmonic_of(kinday::selected_reading.kin)
             : -1;
}

KINDAY_WEB const char* kinday_web_harmonic_cell(int harmonic) {
  const int harmonics = kinday::KIN_COUNT / kinday::HARMONIC_LENGTH;
  // The bound, 260 / 4 = 65, is tested before the product is formed. The harmonic's first kin then
  // picks the seal: 37 * 4 = 148, and 148 % 20 = 8.
  return harmonic < 0 || harmonic >= harmonics
             ? ""
             : kinday::web_entry(
                   kinday::seal_cells,
                   harmonic * kinday::HARMONIC_LENGTH % kinday::SEAL_COUNT, "");
}

KINDAY_WEB int kinday_web_harmonic_length() {
  return kinday::HARMONIC_LENGTH;
}

KINDAY_WEB int kinday_web_nearest_day_of_kin(int kin) {
  if (!kinday::web_reported() || kin < 0 || kin >= kinday::KIN_COUNT) {
    return 0;
  }
  // From kin 123, kin 214 is 91 days ahead or 169 back, so 26 July 2025 gives 25 October 2025.
  return kinday::packed_date(kinday::nearest_day_of_kin(
      kinday::selected_date, kinday::selected_reading, kin));
}

KINDAY_WEB int kinday_web_nth_day_of_kin(int kin, int nth, int month, int day,
                                         int year) {
  // These tests must precede the casts below, since narrowing a larger int to int16_t could turn
  // it into a different, plausible date.
  if (kin < 0 || kin >= kinday::KIN_COUNT || nth < 0 ||
      nth > MOST_DAYS_OF_KIN || year < kinday::YEAR_MIN ||
      year > kinday::YEAR_MAX || month < 1 || month > 12 || day < 1 ||
      day > 31) {
    return 0;
  }
  const civil_date from{static_cast<std::int16_t>(month),
                        static_cast<std::int16_t>(day),
                        static_cast<std::int16_t>(year)};
  // Day 31 passes the range test in every month, so 31 April is turned away here.
  if (!kinday::is_real_date(from)) {
    return 0;
  }
  return kinday::packed_date(kinday::day_of_kin_from(from, kin, nth));
}
}
