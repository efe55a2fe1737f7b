/*
 * Tests the figures drawn from a reading in two ways: one known day is compared with written-out
 * names and numbers, and all 260 kin are checked against rules that must hold between them. The
 * readings by kin come from readings_by_kin, while the day tests call compute_reading. Birthdays
 * and searches for a kin's day are tested with dates at leap days and at both ends of the year
 * range.
 */
#include "figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "count_calendar.h"
#include "kin_cycle.h"
#include "vocabulary.h"

namespace kinday {
namespace {

// Returns the reading of kin index `kin`, as a day of that kin reads.
kin_reading reading_of(int kin) {
  // Built on the first call and kept for the later ones. `kin` must lie in 0..259, as the array is
  // indexed unchecked.
  static const auto cycle = readings_by_kin();
  return cycle[static_cast<std::size_t>(kin)];
}

// Returns the report's name of kin index `kin`: seal, tone and colour.
std::string name_of(int kin) {
  const kin_reading r = reading_of(kin);
  return std::string(seal_names[static_cast<std::size_t>(r.seal)]) + " " +
         tone_names[static_cast<std::size_t>(r.tone)] + " " +
         colour_names[static_cast<std::size_t>(r.colour)];
}

// Kin numbers are one above the indexes, hence each + 1. Index 123 has seal 3 and tone 6, so its
// analog has seal 14, its antipode seal 13 and its occult seal 16. The occult's tone, 12 - 6, is
// again 6, which is why all five names here share one tone.
TEST(Figures, TheDayOf26July2025) {
  kin_reading r{};
  compute_reading(r, 2025, 7, 26);
  ASSERT_EQ(r.kin + 1, 124);
  const oracle o = oracle_of(r);
  EXPECT_EQ(o.destiny + 1, 124);
  EXPECT_EQ(o.guide + 1, 176);
  EXPECT_EQ(name_of(o.guide), "Guerrero Resonante Amarillo");
  EXPECT_EQ(o.analog + 1, 215);
  EXPECT_EQ(name_of(o.analog), "Aguila Resonante Azul");
  EXPECT_EQ(o.antipode + 1, 254);
  EXPECT_EQ(name_of(o.antipode), "Hechicero Resonante Blanco");
  EXPECT_EQ(o.occult + 1, 137);
  EXPECT_EQ(name_of(o.occult), "Tierra Resonante Rojo");
  EXPECT_EQ(wave_first_kin(r.kin) + 1, 118);
  EXPECT_STREQ(seal_names[static_cast<std::size_t>(wave_first_kin(r.kin) % 20)],
               "Espejo");
  EXPECT_EQ(r.tone + 1, 7) << "día 7 de 13";
  EXPECT_EQ(castle_of(r.kin), 2) << "the third castle, azul";
  EXPECT_EQ(plasma_of(r), 0) << "Dali";
}

TEST(Figures, HoldOverAll260Kin) {
  for (int k = 0; k < 260; ++k) {
    const kin_reading r = reading_of(k);
    const oracle o = oracle_of(r);
    ASSERT_EQ(o.destiny, k);
    ASSERT_EQ(kin_of(r.seal, r.tone), k);
    for (const int other : {o.guide, o.analog, o.antipode}) {
      ASSERT_EQ(other % 13, r.tone) << "kin " << k + 1 << ": the same tone";
    }
    ASSERT_EQ(o.guide % 20, r.guide);
    // Taking 17 - seal twice gives the seal back, so the relation must be its own inverse.
    ASSERT_EQ(oracle_of(reading_of(o.analog)).analog, k)
        << "the analog's analog";
    // 130 is a multiple of 13 and leaves 10 when divided by 20, so a step of 130 keeps the tone
    // and moves the seal by 10.
    ASSERT_EQ(std::abs(o.antipode - k), 130) << "kin " << k + 1;
    ASSERT_EQ(o.occult, 259 - k);
    ASSERT_EQ(o.occult % 13 + r.tone, 12);
    ASSERT_EQ(reading_of(o.occult).portal, r.portal)
        << "portals' occults are portals";
    if (r.tone == 0 || r.tone == 5 || r.tone == 10) {
      ASSERT_EQ(o.guide, k) << "tones 1, 6 and 11 guide themselves";
    }
    const int first = wave_first_kin(static_cast<std::int16_t>(k));
    ASSERT_EQ(first % 13, 0);
    ASSERT_EQ((first + r.tone) % 260, k);
    ASSERT_EQ(castle_of(static_cast<std::int16_t>(k)), k / 52);
    const int harmonic = harmonic_of(static_cast<std::int16_t>(k));
    ASSERT_EQ(harmonic, k / 4);
    // Compares with the cell of the harmonic's first kin. For index 151 the harmonic is 37, its
    // first kin 148, and seals 11 and 8 must name the same cell. ASSERT_STREQ compares the text,
    // not the pointers.
    ASSERT_STREQ(seal_cells[static_cast<std::size_t>(r.seal)],
                 seal_cells[static_cast<std::size_t>(harmonic * 4 % 20)])
        << "kin " << k + 1 << ": its harmonic's seals share its cell";
  }
}

TEST(Figures, PlasmasAndWeeksRunThroughEachMoon) {
  // plasma_of and heptad_of read just the moon and the day in it, so the other fields can stay
  // zero.
  kin_reading r{};
  for (int day = 0; day < 28; ++day) {
    r.moon = 3;
    r.day_in_moon = static_cast<std::int16_t>(day);
    EXPECT_EQ(plasma_of(r), day % 7);
    EXPECT_EQ(heptad_of(r), day / 7);
  }
  // With day_in_moon 0 the plain division would give 0, so -1 shows that the moon is tested first.
  r.moon = DAY_OUT_OF_TIME;
  r.day_in_moon = 0;
  EXPECT_EQ(plasma_of(r), -1);
  EXPECT_EQ(heptad_of(r), -1);
}

// A birth on 29 February moves to 1 March in common years. From 2 March 2027 that year's birthday
// has passed, so the next is 29 February 2028.
TEST(Figures, Birthdays) {
  const struct {
    civil_date birth, today, next;
  } rows[] = {
      {{5, 17, 1990}, {5, 17, 2026}, {5, 17, 2026}},  // today
      {{5, 17, 1990}, {5, 18, 2026}, {5, 17, 2027}},
      {{2, 29, 2000}, {2, 28, 2026}, {3, 1, 2026}},  // a common year
      {{2, 29, 2000}, {3, 2, 2027}, {2, 29, 2028}},  // a leap year
      {{2, 29, 2000}, {2, 29, 2028}, {2, 29, 2028}},
      {{2, 29, 1896}, {1, 1, 1900}, {3, 1, 1900}},  // 1900 has none
      {{12, 31, 1985}, {12, 31, 2026}, {12, 31, 2026}},
      {{1, 1, 100}, {1, 2, 100}, {1, 1, 101}},
  };
  for (const auto& row : rows) {
    EXPECT_TRUE(same_day(next_birthday(row.birth, row.today), row.next))
        << row.birth.month << "-" << row.birth.day << "-" << row.birth.year;
  }
  EXPECT_TRUE(same_day(birthday_in({2, 29, 2000}, 32768), NO_DATE));
  // The 52nd birthday has the birth kin, for a birth on each day of a
  // year, its 29 February too.
  for (civil_date d{1, 1, 2024}; d.year == 2024; d = next_day(d)) {
    kin_reading born{};
    compute_reading(born, d.year, d.month, d.day);
    const civil_date again = birthday_in(d, d.year + KIN_YEARS);
    kin_reading then{};
    compute_reading(then, again.year, again.month, again.day);
    ASSERT_EQ(then.kin, born.kin) << d.month << "-" << d.day;
  }
}

TEST(Figures, DaysOfAKin) {
  const civil_date d{7, 26, 2025};
  kin_reading r{};
  compute_reading(r, d.year, d.month, d.day);
  kin_reading leap100{};  // 2-29-100, which reads as 1 March 100
  compute_reading(leap100, 100, 2, 29);
  kin_reading last{};
  compute_reading(last, 32767, 12, 31);
  // Place 0 of the wave is six days before the date because its tone is 6. In the row for the
  // start of the years, kin 66 is 65 counted days behind 1 March 100 or 195 ahead; the nearer day
  // falls in year 99, so the farther one, 12 September, is expected.
  const struct {
    civil_date got, want;
    const char* what;
  } days[] = {
      {wave_day(d, r, 0), {7, 20, 2025}, "the wave's first day"},
      {wave_day(d, r, 6), d, "the day's own place"},
      {wave_day(d, r, 12), {8, 1, 2025}, "the wave's last day"},
      {nearest_day_of_kin(d, r, r.kin), d, "its own kin: the day itself"},
      {nearest_day_of_kin(d, r, r.kin - 1), {7, 25, 2025}, "a day behind"},
      {nearest_day_of_kin(d, r, (r.kin + 130) % 260),
       counted_days_after(d, 130), "130 either way: the one after"},
      {nearest_day_of_kin(d, r, (r.kin + 131) % 260),
       counted_days_after(d, -129), "131 ahead is 129 behind"},
      {day_of_kin_from({2, 29, 2024}, 131, 0),
       {2, 29, 2024},
       "a 29 February of its kin"},
      {day_of_kin_from({2, 29, 2024}, 131, 1),
       counted_days_after({3, 1, 2024}, 260), "the next, 260 days on"},
      {day_of_kin_from(d, r.kin + 1, 0), {7, 27, 2025}, "tomorrow's kin"},
      {nearest_day_of_kin({2, 29, 100}, leap100, 66),
       {9, 12, 100},
       "at the start of the years, the day after, not the one before"},
      {nearest_day_of_kin({12, 31, 32767}, last, last.kin + 1),
       counted_days_after({12, 31, 32767}, -259),
       "at the end of the years, the day before, not the one after"},
  };
  kin_reading leap{};
  compute_reading(leap, 2024, 2, 29);
  // The 29 February 2024 rows above rely on 131 being that day's kin, so this is settled before
  // their dates are compared.
  ASSERT_EQ(leap.kin, 131);
  for (const auto& day : days) {
    EXPECT_TRUE(same_day(day.got, day.want))
        << day.what << ": " << day.got.month << "-" << day.got.day << "-"
        << day.got.year;
  }
}

}  // namespace
}  // namespace kinday
