/*
 * Walks 260 counted days from 1 January of EPOCH_YEAR and stores each reading at its own kin,
 * whatever kin the walk starts on.
 */
#include "kin_cycle.h"

#include <cstddef>

#include "count_calendar.h"

namespace kinday {

std::array<kin_reading, KIN_COUNT> readings_by_kin() {
  std::array<kin_reading, KIN_COUNT> by_kin{};
  civil_date d{1, 1, EPOCH_YEAR};
  for (std::size_t n = 0; n < by_kin.size(); ++n, d = next_counted_day(d)) {
    kin_reading r{};
    compute_reading(r, d.year, d.month, d.day);
    by_kin[static_cast<std::size_t>(r.kin)] = r;
  }
  return by_kin;
}

}  // namespace kinday
