// figures: what the count's readers read around one day's kin, each from
// the reading that compute_reading gives (kin_reading.h).
//
// Kin are indexes 0..259 (kin number kin + 1), fixed by their seal 0..19
// (kin % 20) and tone 0..12 (kin % 13). Around a kin stand four others of
// its tone, its oracle: its guide (the reading's guide seal), its analog
// (the seal that adds to 17 with its own, mod 20), its antipode (seal + 10)
// and its occult (kin number 261 - its number: seal 19 - seal, tone 12 -
// tone). Its wave is the 13 kin from the last of tone 0 up to it (kin -
// tone) on; its castle one of five runs of 52 kin. A day of a moon has a
// plasma, one of seven, in turn from the moon's first day, and a week of
// four, its heptad; the day out of time has neither. A kin's harmonic is
// one of 65 runs of four kin, whose seals share one cell (vocabulary.h's
// seal_cells). Their names are the page's words (web/words/).
//
//   kin_reading r;
//   compute_reading(r, 2025, 7, 26);  // kin 123, Semilla Resonante
//   oracle_of(r);                     // {123, 175, 214, 253, 136}
//   wave_first_kin(r.kin);            // 117: kin 118, of the Espejo
//   castle_of(r.kin);                 // 2: the third castle
//   plasma_of(r);                     // 0: the first plasma
//   heptad_of(r);                     // 0: the first week of the moon
//   harmonic_of(151);                 // 37: kin 152 is in harmonic 38
#pragma once

#include <cstdint>

#include "civil_date.h"
#include "kin_reading.h"

namespace kinday {

// The five kin of a day's oracle, as kin indexes 0..259.
struct oracle {
  std::int16_t destiny;   // the day's own kin
  std::int16_t guide;     // same tone, the reading's guide seal
  std::int16_t analog;    // same tone, the seal a with seal + a = 17 mod 20
  std::int16_t antipode;  // same tone, seal + 10 mod 20
  std::int16_t occult;    // seal 19 - seal, tone 12 - tone
};

// Returns the kin of seal 0..19 and tone 0..12: kin_of(3, 6) == 123.
std::int16_t kin_of(int seal, int tone);

// Returns the oracle of a reading.
oracle oracle_of(const kin_reading& reading);

// Returns the first kin of the wave of `kin`, kin - tone (mod 260): the
// kin's place in its wave is its tone + 1.
std::int16_t wave_first_kin(std::int16_t kin);

// Returns the castle of `kin`, 0..4: kin / 52.
std::int16_t castle_of(std::int16_t kin);

// Returns the plasma of a reading's day, 0..6 ((day_in_moon) mod 7), or -1
// on the day out of time.
std::int16_t plasma_of(const kin_reading& reading);

// Returns the week of the moon of a reading's day, 0..3 (day_in_moon / 7),
// or -1 on the day out of time.
std::int16_t heptad_of(const kin_reading& reading);

// Returns the harmonic of `kin`, 0..64: kin / 4. Its kin are 4h..4h + 3.
std::int16_t harmonic_of(std::int16_t kin);

// Returns the counted day (count_calendar.h) of place 0..12 of the wave of
// date `d`, whose reading is `reading`: the day of that place's kin in this
// wave; NO_DATE outside the years 100..32767.
civil_date wave_day(const civil_date& d, const kin_reading& reading, int place);

// Returns the day of kin 0..259 nearest date `d`, whose reading is
// `reading`: on or after `d` when two are equally near, and the nearest
// the other way when the nearest lies outside the years 100..32767
// (NO_DATE only when both do).
civil_date nearest_day_of_kin(const civil_date& d, const kin_reading& reading,
                              int kin);

// Returns day `nth` (0, 1, 2...) of kin 0..259 on or after the real date
// `d`, `d` itself first if it is that kin's (a 29 February too).
civil_date day_of_kin_from(const civil_date& d, int kin, int nth);

// Returns the birthday of real date `birth` in `year`: its month and day,
// 1 March for a 29 February in a common year; NO_DATE outside the years
// 100..32767. birthday_in({2, 29, 2000}, 2023) == {3, 1, 2023}.
civil_date birthday_in(const civil_date& birth, int year);

// Returns the first birthday of real date `birth` on or after real date
// `today`: next_birthday({5, 17, 1990}, {5, 17, 2026}) == {5, 17, 2026}.
civil_date next_birthday(const civil_date& birth, const civil_date& today);

// The birthdays in a count of 52 years, after which a birthday's kin is
// the birth kin again: 52 counted years are 73 runs of the 260 kin.
inline constexpr int KIN_YEARS = 52;

}  // namespace kinday
