// Properties of compute_reading over every date it can be given: years
// 1..32767, months 1..12, days 1..31.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "kin_reading.h"

namespace kinday {
namespace {

constexpr int YEAR_LAST = 32767;

// Returns the guide's distance from the seal for each tone index, mod 20.
constexpr std::int16_t guide_offset(std::int16_t tone) {
  switch (tone % 5) {
    case 0:
      return 0;
    case 1:
      return 12;
    case 2:
      return 4;
    case 3:
      return 16;
    default:
      return 8;
  }
}

// Returns the day's position in the thirteen-moon year, 0..364.
int moon_position(const kin_reading& r) {
  return r.moon * 28 + r.day_in_moon;
}

// A property checked on every date: counts where it fails, and reports
// the first such date.
struct property {
  const char* name;
  long failures = 0;

  void check(bool holds, int y, int m, int d) {
    if (!holds && failures++ == 0) {
      ADD_FAILURE() << name << ": first fails on " << m << "/" << d << "/" << y;
    }
  }
};

// Returns whether the fields of a reading agree with each other and with
// the date, and lie in their ranges.
bool consistent(const kin_reading& r, int m, int d) {
  const bool in_range = r.kin >= 0 && r.kin <= 259 && r.moon >= 0 &&
                        r.moon <= 13 && r.day_in_moon >= 0 &&
                        r.day_in_moon <= 27 && r.guide >= 0 && r.guide <= 19;
  const bool agree = r.seal == r.kin % 20 && r.tone == r.kin % 13 &&
                     r.colour == r.seal % 4 &&
                     r.guide == (r.seal + guide_offset(r.tone)) % 20;
  const bool flags =
      r.portal == is_portal(r.kin) &&
      r.central_column == (r.kin >= 120 && r.kin <= 139 ? 1 : 0) &&
      !(r.portal == 1 && r.central_column == 1);
  const bool out_of_time = (r.moon == 13) == (m == 7 && d == 25) &&
                           (r.moon < 13 || r.day_in_moon == 0);
  return in_range && agree && flags && out_of_time;
}

bool same(const kin_reading& a, const kin_reading& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// One pass over every date, each computed once.
TEST(ComputeReadingEveryDate, HoldsItsProperties) {
  property fields{"fields agree and stay in range"};
  property period{"same reading 52 years earlier"};
  property next_day{"one kin and one moon day after the previous date"};

  // The readings of the last 52 years, by year % 52, month and day.
  std::vector<kin_reading> earlier(std::size_t{52} * 12 * 31);
  kin_reading previous{};
  for (int y = 1; y <= YEAR_LAST; ++y) {
    for (std::int16_t m = 1; m <= 12; ++m) {
      const auto length = month_lengths[static_cast<std::size_t>(m - 1)];
      for (std::int16_t d = 1; d <= 31; ++d) {
        kin_reading r{};
        compute_reading(r, static_cast<std::int16_t>(y), m, d);
        fields.check(consistent(r, m, d), y, m, d);

        kin_reading& slot = earlier[static_cast<std::size_t>(
            ((y % 52) * 12 + m - 1) * 31 + d - 1)];
        // From 152 on: a year below 100 counts as 1900 + year.
        if (y >= 152) {
          period.check(same(r, slot), y, m, d);
        }
        slot = r;

        if (d <= length) {
          // Years 1..99 count as 1901..1999, so the count jumps back from
          // the end of 99 to 100; every other real day is one step.
          if (y > 1 || m > 1 || d > 1) {
            const bool jump = y == 100 && m == 1 && d == 1;
            next_day.check(
                (jump || r.kin == (previous.kin + 1) % 260) &&
                    moon_position(r) == (moon_position(previous) + 1) % 365,
                y, m, d);
          }
          previous = r;
        }
      }
    }
  }
}

TEST(ComputeReadingEveryDate, TwoDigitYearsAreThe1900s) {
  property nineteen{"year y reads as 1900 + y"};
  for (int y = 1; y <= 99; ++y) {
    for (std::int16_t m = 1; m <= 12; ++m) {
      for (std::int16_t d = 1; d <= 31; ++d) {
        kin_reading given{};
        kin_reading full{};
        compute_reading(given, static_cast<std::int16_t>(y), m, d);
        compute_reading(full, static_cast<std::int16_t>(y + 1900), m, d);
        nineteen.check(same(given, full), y, m, d);
      }
    }
  }
}

}  // namespace
}  // namespace kinday
