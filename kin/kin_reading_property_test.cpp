// Properties of compute_reading over every date it can be given: years
// 1..32767, months 1..12, days 1..31.
#include <gtest/gtest.h>

#include <cstring>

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

// Counts the dates in years [first, last] for which `fails` is true, and
// reports the first of them.
template <typename Check>
void every_date(int first, int last, Check fails) {
  long failures = 0;
  for (int y = first; y <= last; ++y) {
    for (std::int16_t m = 1; m <= 12; ++m) {
      for (std::int16_t d = 1; d <= 31; ++d) {
        if (fails(static_cast<std::int16_t>(y), m, d) && failures++ == 0) {
          ADD_FAILURE() << "first failure on " << m << "/" << d << "/" << y;
        }
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST(ComputeReadingEveryDate, FieldsAgreeAndStayInRange) {
  every_date(1, YEAR_LAST, [](std::int16_t y, std::int16_t m, std::int16_t d) {
    kin_reading r{};
    compute_reading(r, y, m, d);
    const bool in_range = r.kin >= 0 && r.kin <= 259 && r.moon >= 0 &&
                          r.moon <= 13 && r.day_in_moon >= 0 &&
                          r.day_in_moon <= 27 && r.guide >= 0 && r.guide <= 19;
    const bool agree = r.seal == r.kin % 20 && r.tone == r.kin % 13 &&
                       r.colour == r.seal % 4 &&
                       r.guide == (r.seal + guide_offset(r.tone)) % 20;
    const bool flags = r.portal == is_portal(r.kin) &&
                       r.central_column == (r.kin >= 120 && r.kin <= 139) &&
                       !(r.portal == 1 && r.central_column == 1);
    const bool out_of_time = (r.moon == 13) == (m == 7 && d == 25) &&
                             (r.moon < 13 || r.day_in_moon == 0);
    return !(in_range && agree && flags && out_of_time);
  });
}

TEST(ComputeReadingEveryDate, RepeatsEvery52Years) {
  // From 100 on: a year below 100 counts as 1900 + year.
  every_date(100, YEAR_LAST - 52,
             [](std::int16_t y, std::int16_t m, std::int16_t d) {
               kin_reading now{};
               kin_reading later{};
               compute_reading(now, y, m, d);
               compute_reading(later, static_cast<std::int16_t>(y + 52), m, d);
               return std::memcmp(&now, &later, sizeof now) != 0;
             });
}

TEST(ComputeReadingEveryDate, TwoDigitYearsAreThe1900s) {
  every_date(1, 99, [](std::int16_t y, std::int16_t m, std::int16_t d) {
    kin_reading short_year{};
    kin_reading full_year{};
    compute_reading(short_year, y, m, d);
    compute_reading(full_year, static_cast<std::int16_t>(y + 1900), m, d);
    return std::memcmp(&short_year, &full_year, sizeof short_year) != 0;
  });
}

TEST(ComputeReadingEveryDate, EachRealDayAdvancesByOne) {
  kin_reading previous{};
  compute_reading(previous, 1, 1, 1);
  long failures = 0;
  for (int y = 1; y <= YEAR_LAST; ++y) {
    for (std::int16_t m = 1; m <= 12; ++m) {
      const std::int16_t length =
          month_lengths[static_cast<std::size_t>(m - 1)];
      for (std::int16_t d = 1; d <= length; ++d) {
        if (y == 1 && m == 1 && d == 1) {
          continue;
        }
        kin_reading r{};
        compute_reading(r, static_cast<std::int16_t>(y), m, d);
        // Years 1..99 count as 1901..1999, so the count jumps back from
        // the end of 99 to 100; every other step is one day.
        const bool jump = y == 100 && m == 1 && d == 1;
        const bool kin_ok = jump || r.kin == (previous.kin + 1) % 260;
        const bool moon_ok =
            moon_position(r) == (moon_position(previous) + 1) % 365;
        if (!(kin_ok && moon_ok) && failures++ == 0) {
          ADD_FAILURE() << "first failure on " << m << "/" << d << "/" << y;
        }
        previous = r;
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace kinday
