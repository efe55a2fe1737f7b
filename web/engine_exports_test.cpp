// The engine's exports, natively (under the sanitizers in the sanitize
// build): each takes any integer, before the first report and after one,
// and reads nothing out of bounds; a year's name and its calendar file
// are the same before a report as after, and leave its date alone.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <initializer_list>
#include <numeric>
#include <string>

#include "date_forms.h"
#include "ics.h"
#include "kin_table.h"
#include "moon_grid.h"
#include "people.h"
#include "reading_figures.h"
#include "web_report.h"
#include "year_sheet.h"

namespace {

// Returns the length of `text`, 0 for nullptr: what the calls below add up,
// so that each is made and its text read to its end.
std::size_t length(const char* text) {
  return text != nullptr ? std::strlen(text) : 0;
}

// Returns the sum of the lengths of `texts`.
long lengths(std::initializer_list<const char*> texts) {
  return std::accumulate(texts.begin(), texts.end(), 0L,
                         [](long sum, const char* t) {
                           return sum + static_cast<long>(length(t));
                         });
}

// Returns the sum of `values`.
long total(std::initializer_list<int> values) {
  return std::accumulate(values.begin(), values.end(), 0L);
}

// Calls every export with the integers at and past its edges, and returns
// a sum of what they give.
long call_every_export() {
  long sum = 0;
  for (const int i : {INT_MIN, -1, 0, 1, 12, 13, 19, 20, 28, 29, 259, 260, 9998,
                      9999, 32767, 32768, 20240229, INT_MAX}) {
    sum += lengths({kinday_web_kin_name(i), kinday_web_seal_name(i),
                    kinday_web_tone_name(i), kinday_web_colour_name(i),
                    kinday_web_colour_fill(i), kinday_web_date_address(i),
                    kinday_web_harmonic_cell(i), kinday_web_person(i, i, i, i),
                    kinday_web_date_iso(i), kinday_web_date_month_name(i),
                    kinday_web_moon_year_name(i), kinday_web_castle_colour(i),
                    kinday_web_plasma_name(i)});
    sum += total({kinday_web_kin_seal(i), kinday_web_kin_tone(i),
                  kinday_web_kin_colour(i), kinday_web_kin_is_portal(i),
                  kinday_web_kin_in_central_column(i), kinday_web_kin_of(i, i),
                  kinday_web_date_day(i), kinday_web_date_year(i),
                  kinday_web_moon_cell(i), kinday_web_moon_also(i),
                  kinday_web_moon_cell_kin(i), kinday_web_wave_kin(i),
                  kinday_web_wave_day(i), kinday_web_nearest_day_of_kin(i),
                  kinday_web_has_ics(i), kinday_web_people_ics_start(i, i, i),
                  kinday_web_people_ics_add("Ana", i),
                  kinday_web_nth_day_of_kin(i, i, i, i, i)});
  }
  // Each calendar file lives until the next: its length is taken at once.
  sum += lengths({kinday_web_ics(2025)});
  sum += lengths({kinday_web_ics(100)});
  sum += lengths({kinday_web_ics(9999)});
  sum += lengths({kinday_web_field_date(), kinday_web_moon_title(),
                  kinday_web_moon_view(), kinday_web_moon_year_span(),
                  kinday_web_wave_name(), kinday_web_year_sheet()});
  sum += total({kinday_web_kin(),
                kinday_web_moon(),
                kinday_web_selected_cell(),
                kinday_web_moon_year(),
                kinday_web_moon_cells(),
                kinday_web_day_before(),
                kinday_web_day_after(),
                kinday_web_moon_before(),
                kinday_web_moon_after(),
                kinday_web_oracle_guide(),
                kinday_web_oracle_analog(),
                kinday_web_oracle_antipode(),
                kinday_web_oracle_occult(),
                kinday_web_wave_first_kin(),
                kinday_web_castle(),
                kinday_web_plasma(),
                kinday_web_castle_count(),
                kinday_web_kin_count(),
                kinday_web_seal_count(),
                kinday_web_tone_count(),
                kinday_web_heptad(),
                kinday_web_harmonic(),
                kinday_web_harmonic_length(),
                kinday_web_selected_day()});
  return sum;
}

TEST(EngineExports, TakeAnyIntegerBeforeAndAfterAReport) {
  const long before = call_every_export();
  EXPECT_EQ(call_every_export(), before) << "the same, called again";
  const std::string name = kinday_web_moon_year_name(2025);
  EXPECT_EQ(name, "Semilla Resonante Amarillo");
  const std::string file = kinday_web_ics(2025);
  EXPECT_EQ(kinday_web_kin(), -1) << "no report yet";
  ASSERT_NE(kinday_web_report("2-29-2024", 5, 17, 2024), nullptr);
  call_every_export();
  ASSERT_NE(kinday_web_report("2-29-2024", 5, 17, 2024), nullptr);
  const std::string title = kinday_web_moon_title();
  EXPECT_EQ(kinday_web_ics(2025), file);
  EXPECT_EQ(kinday_web_moon_year_name(2025), name);
  EXPECT_EQ(kinday_web_kin(), 131) << "the selected date stays";
  EXPECT_EQ(kinday_web_selected_cell(), 22);
  EXPECT_EQ(kinday_web_moon_title(), title);
}

}  // namespace
