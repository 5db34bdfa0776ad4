// The value axis's marks: readable steps that cover the data exactly.
#include "toolkit/chart_axis_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Joins FormatAxisValue for every index from 0 to Count inclusive, so Count intervals give Count +
// 1 marks; a Count of 4 gives five texts, such as "0 1 2 3 4", with single spaces between them.
std::string Marks(const TAxisSteps& s) {
  std::string out;
  for (int i = 0; i <= s.Count; ++i) out += (i ? " " : "") + FormatAxisValue(s, i);
  return out;
}

// One input to ChooseAxisSteps (the data range, the most intervals allowed and whether only whole
// steps may be used) together with the marks text it must produce.
struct StepsCase {
  double Lo, Hi;
  int MaxIntervals;
  bool Whole;
  const char* Expected;
};

TEST(ChartAxisSteps, ReadableMarksThatCoverTheData) {
  // A quiet NaN as the lower end is the not-finite row, which must fall back to marks from 0 to 1.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const StepsCase cases[] = {
      {0, 4, 7, false, "0 1 2 3 4"},  // values 1, 2.5, 3 and 4
      {0, 3, 7, false, "0 0.5 1 1.5 2 2.5 3"},
      {0, 3, 7, true, "0 1 2 3"},  // whole numbers never get half steps
      {0, 7, 7, true, "0 1 2 3 4 5 6 7"},
      {0, 100, 7, true, "0 20 40 60 80 100"},
      {0, 12345, 7, true, "0 2000 4000 6000 8000 10000 12000 14000"},
      {0, 0.37, 7, false, "0 0.1 0.2 0.3 0.4"},
      {0, 0.0025, 7, false, "0 0.0005 0.001 0.0015 0.002 0.0025"},
      {-3, 4.5, 7, false, "-4 -2 0 2 4 6"},
      {-4, 0, 4, true, "-4 -3 -2 -1 0"},
      {0, 0, 7, true, "0 1"},                     // all values 0
      {0, 4, 2, false, "0 2 4"},                  // a low chart has fewer marks
      {-1, 1, 1, false, "-1 0 1"},                // 0 inside needs two intervals
      {4, 0, 7, false, "0 1 2 3 4"},              // ends given the wrong way round
      {nan, 3, 7, false, "0 0.2 0.4 0.6 0.8 1"},  // not finite: 0 .. 1
  };
  for (const StepsCase& c : cases) {
    // Naming the range lets a failing row be found among the cases.
    SCOPED_TRACE(std::to_string(c.Lo) + " .. " + std::to_string(c.Hi));
    const TAxisSteps s = ChooseAxisSteps(c.Lo, c.Hi, c.MaxIntervals, c.Whole);
    EXPECT_EQ(Marks(s), c.Expected);
  }
}

TEST(ChartAxisSteps, EndsLandExactlyOnTheirDecimalValues) {
  const TAxisSteps four = ChooseAxisSteps(0, 4, 7, false);
  EXPECT_EQ(four.Hi(), 4.0);
  EXPECT_EQ(four.Lo(), 0.0);
  // With at most 3 intervals over 0 .. 0.3 the step is 0.1, and the exact comparison below only
  // holds if the top end is computed as 3 / 10.
  const TAxisSteps tenths = ChooseAxisSteps(0, 0.3, 3, false);
  EXPECT_EQ(tenths.Hi(), 0.3);  // 3 / 10, not 3 × 0.1
  EXPECT_EQ(Marks(tenths), "0 0.1 0.2 0.3");
}

TEST(ChartAxisSteps, ExtremeRangesStayFiniteAndEnd) {
  const double big = std::numeric_limits<double>::max();
  // The full double range, whose width overflows; a span near underflow; and a range of zero width
  // at a large magnitude. Each must still give 1 to 7 intervals with finite, increasing ends.
  for (auto [lo, hi] : {std::pair{-big, big}, std::pair{0.0, 1e-300}, std::pair{1e15, 1e15}}) {
    const TAxisSteps s = ChooseAxisSteps(lo, hi, 7, false);
    EXPECT_GE(s.Count, 1);
    EXPECT_LE(s.Count, 7);
    EXPECT_TRUE(std::isfinite(s.Lo()) && std::isfinite(s.Hi()));
    EXPECT_LT(s.Lo(), s.Hi());
  }
}

}  // namespace
