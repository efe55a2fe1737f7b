/*
 * Turns a date into its reading by arithmetic on one day count. The date becomes a position in a
 * 365-day year, then a count from the epoch reduced to 0..259, from which seal, tone and kin
 * follow by fixed offsets. Colour, guide and the two flags derive from those, while the moon
 * fields need only the position in the year.
 */
#include "kin_reading.h"

#include <algorithm>

namespace kinday {

namespace {

constexpr std::int16_t COLUMN_FIRST = 120;  // first kin of the central column
constexpr std::int16_t COLUMN_LAST = 139;   // last kin of the central column

// Returns the days before the first of each month, from month_lengths.
constexpr std::array<std::int16_t, 12> sum_month_lengths() {
  std::array<std::int16_t, 12> sums{};
  for (std::size_t m = 1; m < sums.size(); ++m) {
    sums[m] = static_cast<std::int16_t>(sums[m - 1] + month_lengths[m - 1]);
  }
  return sums;
}

constexpr std::array<std::int16_t, 12> days_before = sum_month_lengths();
// These checks tie the constants to the month table, so a change to one without the other does not
// compile: 181 days before July plus 26 - 1 is 206.
static_assert(days_before[MOON_YEAR_MONTH - 1] + MOON_YEAR_DAY - 1 ==
              MOON_YEAR_START);
static_assert(days_before[11] + month_lengths[11] == YEAR_LENGTH);
static_assert(SEAL_COUNT * TONE_COUNT == KIN_COUNT);

}  // namespace

// The month indexes the table unchecked, so it must be 1..12. A day past the month's end runs on:
// 30 February gives 31 + 29 = 60, as 2 March does.
std::int16_t day_of_year(std::int16_t month, std::int16_t day) {
  const auto before = days_before[static_cast<std::size_t>(month - 1)];
  return static_cast<std::int16_t>(before + day - 1);
}

std::int16_t wrap_260(std::int32_t count) {
  std::int32_t rest = count % KIN_COUNT;
  // In C++ the remainder takes the sign of the count: -261 leaves -1, which becomes 259.
  if (rest < 0) {
    rest += KIN_COUNT;
  }
  return static_cast<std::int16_t>(rest);
}

std::int16_t wrap_20(std::int16_t value) {
  int rest = value % SEAL_COUNT;
  if (rest < 0) {
    rest += SEAL_COUNT;
  }
  return static_cast<std::int16_t>(rest);
}

std::int16_t is_portal(std::int16_t kin) {
  // A linear scan from the first entry; the first match ends it.
  const auto* const found =
      std::find(portal_kins.begin(), portal_kins.end(), kin);
  return found != portal_kins.end() ? 1 : 0;
}

int compute_reading(kin_reading& reading, std::int16_t year, std::int16_t month,
                    std::int16_t day) {
  std::int32_t full_year = year;
  if (full_year < 100) {
    full_year += 1900;
  }
  const std::int16_t day_in_year = day_of_year(month, day);
  // 26 July 1995 gives 206. 31 December 1994 gives -365 + 364 = -1, which wraps to 259.
  const std::int32_t count =
      (full_year - EPOCH_YEAR) * YEAR_LENGTH + day_in_year;
  const std::int16_t e = wrap_260(count);

  // Reducing by 260 first loses nothing, since 20 and 13 both divide it, and keeps these
  // remainders non-negative. For e = 206, seal is 213 % 20 = 13 and tone 210 % 13 = 2.
  reading.seal = static_cast<std::int16_t>((e + SEAL_OFFSET) % SEAL_COUNT);
  reading.tone = static_cast<std::int16_t>((e + TONE_OFFSET) % TONE_COUNT);
  reading.kin = wrap_260(e + KIN_OFFSET);
  reading.colour = static_cast<std::int16_t>(reading.seal % COLOUR_COUNT);

  // The difference can be negative, down to -12, hence the wrap. Seal 13 with tone 2 gives 11, and
  // the guide is then 11 + 26 = 37, wrapped to 17.
  const std::int16_t a =
      wrap_20(static_cast<std::int16_t>(reading.seal - reading.tone));
  reading.guide =
      wrap_20(static_cast<std::int16_t>(a + TONE_COUNT * reading.tone));

  reading.portal = is_portal(reading.kin);
  reading.central_column =
      (reading.kin >= COLUMN_FIRST && reading.kin <= COLUMN_LAST) ? 1 : 0;

  // Position in the thirteen-moon year: 26 July is 0, 25 July is 364.
  int l = day_in_year - MOON_YEAR_START;
  // Dates before 26 July belong to the moon year begun the summer before. 1 January gives -206 +
  // 365 = 159, moon 5 and day 19; 25 July gives 364, moon 13 and day 0.
  if (l < 0) {
    l += YEAR_LENGTH * ((YEAR_LENGTH - 1 - l) / YEAR_LENGTH);
  }
  reading.moon = static_cast<std::int16_t>(l / MOON_LENGTH);
  reading.day_in_moon = static_cast<std::int16_t>(l % MOON_LENGTH);
  return 1;
}

}  // namespace kinday
