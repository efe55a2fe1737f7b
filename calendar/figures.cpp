#include "figures.h"

#include "count_calendar.h"

namespace kinday {
namespace {

constexpr int SEALS = 20;
constexpr int TONES = 13;
constexpr int COUNT = SEALS * TONES;
constexpr int ANALOG_SUM = 17;     // a seal and its analog's, mod 20
constexpr int ANTIPODE_STEP = 10;  // from a seal to its antipode's
constexpr int CASTLE_LENGTH = 52;  // kin in one castle
constexpr int PLASMAS = 7;

// Returns `value` mod `m` in 0..m-1.
int wrap(int value, int m) {
  return ((value % m) + m) % m;
}

}  // namespace

std::int16_t kin_of(int seal, int tone) {
  // The kin k with k = seal (mod 20) and k = tone (mod 13): of the 13 kin
  // of its seal, the one of its tone.
  int kin = wrap(seal, SEALS);
  while (kin % TONES != wrap(tone, TONES)) {
    kin += SEALS;
  }
  return static_cast<std::int16_t>(kin);
}

oracle oracle_of(const kin_reading& reading) {
  const int seal = reading.seal;
  const int tone = reading.tone;
  return {reading.kin, kin_of(reading.guide, tone),
          kin_of(wrap(ANALOG_SUM - seal, SEALS), tone),
          kin_of((seal + ANTIPODE_STEP) % SEALS, tone),
          kin_of(SEALS - 1 - seal, TONES - 1 - tone)};
}

std::int16_t wave_first_kin(std::int16_t kin) {
  return static_cast<std::int16_t>(wrap(kin - kin % TONES, COUNT));
}

std::int16_t castle_of(std::int16_t kin) {
  return static_cast<std::int16_t>(kin / CASTLE_LENGTH);
}

std::int16_t plasma_of(const kin_reading& reading) {
  return reading.moon == DAY_OUT_OF_TIME
             ? std::int16_t{-1}
             : static_cast<std::int16_t>(reading.day_in_moon % PLASMAS);
}

civil_date wave_day(const civil_date& d, const kin_reading& reading,
                    int place) {
  return counted_days_after(real_day_of(d), place - reading.tone);
}

civil_date nearest_day_of_kin(const civil_date& d, const kin_reading& reading,
                              int kin) {
  const int ahead = wrap(kin - reading.kin, COUNT);
  return counted_days_after(real_day_of(d),
                            ahead <= COUNT - ahead ? ahead : ahead - COUNT);
}

civil_date day_of_kin_from(const civil_date& d, int kin, int nth) {
  kin_reading r{};
  compute_reading(r, d.year, d.month, d.day);
  if (r.kin == kin && nth == 0) {
    return d;  // a 29 February too, which the count counts as 1 March
  }
  return counted_days_after(d, wrap(kin - r.kin, COUNT) + nth * COUNT);
}

}  // namespace kinday
