// Where bars and values land in pixels.
#include "toolkit/chart_geometry.h"

#include <gtest/gtest.h>

namespace {

struct SpanCase {
  double Centre, Spacing, Width, Offset;
  int Left, Right;
};

TEST(ChartGeometry, BarSpanFromWidthAndOffsetPercentages) {
  const SpanCase cases[] = {
      // Three series of 25 % at -30, 0 and +30 %: side by side, 6 pixels apart.
      {100, 100, 25, -30, 58, 82},   {100, 100, 25, 0, 88, 112},
      {100, 100, 25, 30, 118, 142},  {50, 40, 70, 0, 36, 64},  // one series alone
      {50, 40, 100, 0, 30, 70},                                // touching its neighbours
      {10, 10, 1, 0, 10, 11},         // narrower than a pixel: still one pixel
      {10, 10, 0, 0, 10, 10},         // no width: nothing
      {100, 100, 25, -100, -12, 12},  // moved a whole spacing to the left
  };
  for (const SpanCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.Centre << " " << c.Spacing << " " << c.Width << " " << c.Offset);
    const TBarSpan s = BarSpan(c.Centre, c.Spacing, c.Width, c.Offset);
    EXPECT_EQ(s.Left, c.Left);
    EXPECT_EQ(s.Right, c.Right);
  }
}

TEST(ChartGeometry, ScaleMapsValuesLinearlyEitherWay) {
  const TChartScale up{0, 4, 399, 0};  // a value axis: 0 at the bottom
  EXPECT_EQ(up.ToPixel(0), 399);
  EXPECT_EQ(up.ToPixel(4), 0);
  EXPECT_DOUBLE_EQ(up.ToPixel(2), 199.5);
  EXPECT_EQ(up.ToPixel(-4), 798);
  const TChartScale across{-0.5, 2.5, 10, 310};  // three categories
  EXPECT_DOUBLE_EQ(across.ToPixel(0), 60);
  EXPECT_DOUBLE_EQ(across.ToPixel(2), 260);
  const TChartScale flat{3, 3, 7, 9};
  EXPECT_EQ(flat.ToPixel(3), 7);
}

}  // namespace
