/*
 * Checks that Round sends halves to the even neighbour and clamps NaN, infinities and out-of-range
 * values, and that TRect treats its right and bottom edges as exclusive.
 */
#include "toolkit/types.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

TEST(RoundTest, HalvesGoToTheEvenNeighbourAndResultsStayInRange) {
  // Ties go to the even integer (2.5 → 2, 3.5 → 4). Values beyond int clamp to INT_MAX or INT_MIN,
  // NaN gives 0, and −8.82 is ordinary rounding to −9.
  const std::pair<double, int> cases[] = {
      {0.4, 0},
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {3.5, 4},
      {-0.5, 0},
      {-1.5, -2},
      {-2.5, -2},
      {16.5, 16},
      {-8.82, -9},
      {108.82, 109},
      {1e12, INT_MAX},
      {-1e12, INT_MIN},
      {NAN, 0},
      {INFINITY, INT_MAX},
      {-INFINITY, INT_MIN},
  };
  for (auto [v, expected] : cases) EXPECT_EQ(Round(v), expected) << v;
}

TEST(RectTest, RightAndBottomAreExclusive) {
  // Bounds takes a width and height, whereas Rect takes right and bottom: 10 + 30 = 40 and 20 + 40
  // = 60.
  TRect r = Bounds(10, 20, 30, 40);
  EXPECT_EQ(r, Rect(10, 20, 40, 60));
  EXPECT_EQ(r.Width(), 30);
  EXPECT_EQ(r.Height(), 40);
  EXPECT_TRUE(r.Contains(10, 20));
  EXPECT_TRUE(r.Contains(39, 59));
  // x = 40 equals Right, so the point is outside.
  EXPECT_FALSE(r.Contains(40, 30));
  EXPECT_FALSE(r.Contains(20, 60));
  // Equal left and right give zero width, hence empty.
  EXPECT_TRUE(Rect(5, 5, 5, 9).IsEmpty());
}

}  // namespace
