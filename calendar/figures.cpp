#include "figures.h"

#include "count_calendar.h"

namespace kinday {
namespace {

constexpr int ANALOG_SUM = 17;     // a seal and its analog's, mod 20
constexpr int ANTIPODE_STEP = 10;  // from a seal to its antipode's

// Returns `value` mod `m` in 0..m-1.
int wrap(int value, int m) {
  return ((value % m) + m) % m;
}

}  // namespace

std::int16_t kin_of(int seal, int tone) {
  // The kin k with k = seal (mod 20) and k = tone (mod 13): of the 13 kin
  // of its seal, the one of its tone.
  int kin = wrap(seal, SEAL_COUNT);
  while (kin % TONE_COUNT != wrap(tone, TONE_COUNT)) {
    kin += SEAL_COUNT;
  }
  return static_cast<std::int16_t>(kin);
}

oracle oracle_of(const kin_reading& reading) {
  const int seal = reading.seal;
  const int tone = reading.tone;
  return {reading.kin, kin_of(reading.guide, tone),
          kin_of(wrap(ANALOG_SUM - seal, SEAL_COUNT), tone),
          kin_of((seal + ANTIPODE_STEP) % SEAL_COUNT, tone),
          kin_of(SEAL_COUNT - 1 - seal, TONE_COUNT - 1 - tone)};
}

std::int16_t wave_first_kin(std::int16_t kin) {
  return static_cast<std::int16_t>(wrap(kin - kin % TONE_COUNT, KIN_COUNT));
}

std::int16_t castle_of(std::int16_t kin) {
  return static_cast<std::int16_t>(kin / CASTLE_LENGTH);
}

std::int16_t plasma_of(const kin_reading& reading) {
  return reading.moon == DAY_OUT_OF_TIME
             ? std::int16_t{-1}
             : static_cast<std::int16_t>(reading.day_in_moon % WEEK_LENGTH);
}

std::int16_t heptad_of(const kin_reading& reading) {
  return reading.moon == DAY_OUT_OF_TIME
             ? std::int16_t{-1}
             : static_cast<std::int16_t>(reading.day_in_moon / WEEK_LENGTH);
}

std::int16_t harmonic_of(std::int16_t kin) {
  return static_cast<std::int16_t>(kin / HARMONIC_LENGTH);
}

civil_date wave_day(const civil_date& d, const kin_reading& reading,
                    int place) {
  return counted_days_after(real_day_of(d), place - reading.tone);
}

civil_date nearest_day_of_kin(const civil_date& d, const kin_reading& reading,
                              int kin) {
  const int ahead = wrap(kin - reading.kin, KIN_COUNT);
  const int behind = ahead - KIN_COUNT;
  const int nearest = ahead <= -behind ? ahead : behind;
  const civil_date day = counted_days_after(real_day_of(d), nearest);
  // At the edge of the years, the day the other way, when it is in them.
  return same_day(day, NO_DATE)
             ? counted_days_after(real_day_of(d),
                                  nearest == ahead ? behind : ahead)
             : day;
}

civil_date day_of_kin_from(const civil_date& d, int kin, int nth) {
  kin_reading r{};
  compute_reading(r, d.year, d.month, d.day);
  if (r.kin == kin && nth == 0) {
    return d;  // a 29 February too, which the count counts as 1 March
  }
  return counted_days_after(d, wrap(kin - r.kin, KIN_COUNT) + nth * KIN_COUNT);
}

civil_date birthday_in(const civil_date& birth, int year) {
  if (year < YEAR_MIN || year > YEAR_MAX) {
    return NO_DATE;
  }
  const auto y = static_cast<std::int16_t>(year);
  if (birth.month == 2 && birth.day == 29 && !is_leap_year(year)) {
    return {3, 1, y};
  }
  return {birth.month, birth.day, y};
}

civil_date next_birthday(const civil_date& birth, const civil_date& today) {
  const civil_date this_year = birthday_in(birth, today.year);
  return days_from(today, this_year) >= 0 ? this_year
                                          : birthday_in(birth, today.year + 1);
}

}  // namespace kinday
