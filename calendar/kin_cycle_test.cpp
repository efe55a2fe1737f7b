/*
 * Checks each slot of the cycle against its index. A kin the walk missed would leave a zeroed
 * reading, whose kin 0 fails at every index but 0.
 */
#include "kin_cycle.h"

#include <gtest/gtest.h>

namespace kinday {
namespace {

TEST(ReadingsByKin, EveryIndexHoldsItsOwnKin) {
  const auto cycle = readings_by_kin();
  int portals = 0;
  for (int k = 0; k < 260; ++k) {
    const kin_reading& r = cycle[static_cast<std::size_t>(k)];
    EXPECT_EQ(r.kin, k);
    EXPECT_EQ(r.seal, k % 20) << k;
    EXPECT_EQ(r.tone, k % 13) << k;
    EXPECT_EQ(r.central_column, k >= 120 && k <= 139 ? 1 : 0) << k;
    portals += r.portal;
  }
  EXPECT_EQ(portals, 52);
  EXPECT_EQ(cycle[147].guide, 15);  // kin 148, Estrella 5: guided by Guerrero
}

}  // namespace
}  // namespace kinday
