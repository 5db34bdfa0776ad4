// The dimming blend, checked by table.
#include "ui/menu/logic/dimming.h"

#include <gtest/gtest.h>

namespace {

TEST(BlendColors, DimmingTakesEveryChannelTo55Of255) {
  struct Case {
    int in, out;
  };
  for (Case c : {Case{255, 55}, Case{164, 35}, Case{128, 28}, Case{88, 19}, Case{62, 13},
                 Case{0, 0}, Case{1, 0}, Case{7, 2}, Case{139, 30}}) {
    SCOPED_TRACE(c.in);
    const TColor in = RGBToColor(c.in, c.in, c.in);
    EXPECT_EQ(BlendColorValues(in, clBlack, 200), RGBToColor(c.out, c.out, c.out));
  }
  // Channels stay apart: teal $808000 becomes red 0, green and blue 28.
  EXPECT_EQ(BlendColorValues(0x808000, clBlack, 200), RGBToColor(0, 28, 28));
}

TEST(BlendColors, RoundsToNearestAndResolvesSystemColours) {
  // (100 × 128 + 0 × 127) / 255 = 50.196 -> 50; (255 × 128) / 255 = 128.
  EXPECT_EQ(BlendColorValues(RGBToColor(0, 255, 0), RGBToColor(100, 0, 0), 128),
            RGBToColor(50, 127, 0));
  // 3 × 127 / 255 = 1.494 -> 1, 3 × 128 / 255 = 1.506 -> 2.
  EXPECT_EQ(BlendColorValues(RGBToColor(3, 0, 0), clBlack, 128), RGBToColor(1, 0, 0));
  EXPECT_EQ(BlendColorValues(RGBToColor(3, 0, 0), clBlack, 127), RGBToColor(2, 0, 0));
  EXPECT_EQ(BlendColorValues(0x123456, clWhite, 0), 0x123456u);
  EXPECT_EQ(BlendColorValues(0x123456, 0x654321, 255), 0x654321u);
  // A system colour is first turned into its plain value.
  EXPECT_EQ(BlendColorValues(clWindow, clBlack, 0), ColorToRGB(clWindow));
}

}  // namespace
