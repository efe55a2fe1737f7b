// kin_cycle: the reading of every kin of the 260-day count, by kin index.
//
// The 260 days from 1 January 1995 reach every kin once, so the readings of
// those days, ordered by kin, describe the whole count: seal, tone, colour,
// guide, portal and central column of each kin. The thirteen-moon fields
// (moon, day_in_moon) are those of the day that reached the kin and mean
// nothing of the kin itself.
//
//   const auto cycle = kinday::readings_by_kin();
//   // cycle[147].seal == 7, cycle[147].tone == 4, cycle[147].portal == 1
#pragma once

#include <array>

#include "kin_reading.h"

namespace kinday {

// Returns the reading of each kin index 0..259.
std::array<kin_reading, KIN_COUNT> readings_by_kin();

}  // namespace kinday
