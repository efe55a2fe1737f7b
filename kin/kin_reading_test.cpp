#include "kin_reading.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace kinday {
namespace {

struct date_case {
  std::int16_t year, month, day;
  kin_reading want;  // portal, column, colour, tone, seal, guide, kin,
                     // day_in_moon, moon
};

bool same(const kin_reading& a, const kin_reading& b) {
  return a.portal == b.portal && a.central_column == b.central_column &&
         a.colour == b.colour && a.tone == b.tone && a.seal == b.seal &&
         a.guide == b.guide && a.kin == b.kin &&
         a.day_in_moon == b.day_in_moon && a.moon == b.moon;
}

std::string show(const kin_reading& r) {
  std::ostringstream os;
  os << "{portal " << r.portal << ", column " << r.central_column << ", colour "
     << r.colour << ", tone " << r.tone << ", seal " << r.seal << ", guide "
     << r.guide << ", kin " << r.kin << ", day_in_moon " << r.day_in_moon
     << ", moon " << r.moon << "}";
  return os.str();
}

TEST(ComputeReading, KnownDates) {
  const date_case cases[] = {
      // The start of the thirteen-moon year 1995.
      {1995, 7, 26, {0, 0, 1, 2, 13, 17, 93, 0, 0}},
      // The day out of time, a portal.
      {1995, 7, 25, {1, 0, 0, 1, 12, 4, 92, 0, 13}},
      // Day 0 of the count.
      {1995, 1, 1, {1, 0, 3, 4, 7, 15, 147, 19, 5}},
      // Day -1 of the count wraps to the end of the round.
      {1994, 12, 31, {1, 0, 2, 3, 6, 2, 146, 18, 5}},
      // 365 days after day 0.
      {1996, 1, 1, {0, 0, 0, 5, 12, 12, 252, 19, 5}},
      // The first date of 1995 in the central column.
      {1995, 8, 22, {0, 1, 0, 3, 0, 16, 120, 27, 0}},
      // A guide that is its own seal (tone index 5).
      {1995, 7, 29, {0, 0, 0, 5, 16, 16, 96, 3, 0}},
      // A two-digit year counts from 1900.
      {95, 7, 26, {0, 0, 1, 2, 13, 17, 93, 0, 0}},
  };
  for (const date_case& c : cases) {
    kin_reading got{};
    EXPECT_EQ(compute_reading(got, c.year, c.month, c.day), 1);
    EXPECT_TRUE(same(got, c.want))
        << c.year << "-" << c.month << "-" << c.day << ": got " << show(got)
        << ", want " << show(c.want);
  }
}

TEST(ComputeReading, DayNotCheckedAgainstMonth) {
  const std::int16_t pairs[][4] = {{2, 29, 3, 1}, {2, 30, 3, 2}, {4, 31, 5, 1}};
  for (const auto& p : pairs) {
    kin_reading unreal{};
    kin_reading real{};
    compute_reading(unreal, 1995, p[0], p[1]);
    compute_reading(real, 1995, p[2], p[3]);
    EXPECT_TRUE(same(unreal, real)) << p[0] << "/" << p[1];
  }
}

TEST(Wrap, NegativeCountsWrapUp) {
  EXPECT_EQ(wrap_260(-1), 259);
  EXPECT_EQ(wrap_260(-260), 0);
  EXPECT_EQ(wrap_260(-261), 259);
  EXPECT_EQ(wrap_260(520), 0);
  EXPECT_EQ(wrap_20(-1), 19);
  EXPECT_EQ(wrap_20(-20), 0);
  EXPECT_EQ(wrap_20(-32768), 12);
  EXPECT_EQ(wrap_20(45), 5);
}

TEST(DayOfYear, SpansTheYear) {
  EXPECT_EQ(day_of_year(1, 1), 0);
  EXPECT_EQ(day_of_year(3, 1), 59);
  EXPECT_EQ(day_of_year(7, 26), 206);
  EXPECT_EQ(day_of_year(12, 31), 364);
}

TEST(Portals, FiftyTwoSymmetricOutsideTheColumn) {
  int count = 0;
  for (std::int16_t k = 0; k < 260; ++k) {
    const auto mirror = static_cast<std::int16_t>(259 - k);
    EXPECT_EQ(is_portal(k), is_portal(mirror)) << k;
    if (is_portal(k) == 1) {
      ++count;
      EXPECT_FALSE(k >= 120 && k <= 139) << k;
    }
  }
  EXPECT_EQ(count, 52);
  EXPECT_EQ(is_portal(-1), 0);
  EXPECT_EQ(is_portal(260), 0);
}

}  // namespace
}  // namespace kinday
