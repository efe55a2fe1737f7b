/*
 * Builds the table of the 260 kin by reading 260 dates in a row from 1 January of the epoch year
 * and filing each under its own kin.
 */
#include "kin_cycle.h"

#include <cstddef>

namespace kinday {

std::array<kin_reading, 260> readings_by_kin() {
  std::array<kin_reading, 260> by_kin{};
  std::int16_t month = 1;
  std::int16_t day = 1;
  for (int n = 0; n < 260; ++n) {
    kin_reading r{};
    compute_reading(r, EPOCH_YEAR, month, day);
    // Day 0 goes to slot 147; each further day moves one slot on, so every slot is filled exactly
    // once.
    by_kin[static_cast<std::size_t>(r.kin)] = r;
    if (day == month_lengths[static_cast<std::size_t>(month - 1)]) {
      ++month;
      day = 1;
    } else {
      ++day;
    }
  }
  return by_kin;
}

}  // namespace kinday
