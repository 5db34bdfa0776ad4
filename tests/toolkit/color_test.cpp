/*
 * Checks how a TColor, with red in the low byte and blue in the third, resolves to Cairo doubles,
 * to GDK's 16-bit channels and to Cairo's ARGB pixel words and back again, and that the standard
 * colour constants keep their fixed values.
 */
#include "toolkit/color.h"

#include <gdkmm/color.h>
#include <gtest/gtest.h>

namespace {

// System colours such as clWindowText appear among the cases, so resolving must map them to plain
// bytes before any channel is split off.
struct ColorCase {
  TColor color;
  int r, g, b;  // bytes expected after resolving
};

TEST(ColorTest, ConvertsToCairoAndGdkChannelByChannel) {
  const ColorCase cases[] = {
      {clBlack, 0, 0, 0},        {clWhite, 255, 255, 255},
      {clRed, 255, 0, 0},        {clBlue, 0, 0, 255},
      {clTeal, 0, 128, 128},     {0x403226, 0x26, 0x32, 0x40},
      {0xA4A400, 0, 0xA4, 0xA4}, {clWindowText, 0, 0, 0},
      {clWindow, 255, 255, 255}, {0x7F123456, 0x56, 0x34, 0x12},  // a stray top byte is dropped
  };
  for (const ColorCase& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.color);
    TRGBDouble d = ColorToCairo(c.color);
    EXPECT_DOUBLE_EQ(d.R, c.r / 255.0);
    EXPECT_DOUBLE_EQ(d.G, c.g / 255.0);
    EXPECT_DOUBLE_EQ(d.B, c.b / 255.0);
    Gdk::Color g = ColorToGdk(c.color);
    // GDK channels are 16 bits wide: times 257 repeats the byte in both halves, so 0xA4 becomes
    // 0xA4A4.
    EXPECT_EQ(g.get_red(), c.r * 257);
    EXPECT_EQ(g.get_green(), c.g * 257);
    EXPECT_EQ(g.get_blue(), c.b * 257);
    EXPECT_EQ(GdkToColor(g), RGBToColor(c.r, c.g, c.b));
  }
}

TEST(ColorTest, ChannelsAndImagePixels) {
  EXPECT_EQ(Red(0x123456), 0x56);
  EXPECT_EQ(Green(0x123456), 0x34);
  EXPECT_EQ(Blue(0x123456), 0x12);
  EXPECT_EQ(RGBToColor(0x56, 0x34, 0x12), 0x123456u);
  // Cairo keeps 0xAARRGGBB words: red is the high byte there.
  EXPECT_EQ(ColorToPixel(clRed), 0xFFFF0000u);
  EXPECT_EQ(PixelToColor(0x00FF0000u), clRed);
  // Going to a pixel word and back gives the same colour.
  EXPECT_EQ(PixelToColor(ColorToPixel(0x403226)), 0x403226u);
}

TEST(ColorTest, StandardColoursHaveTheirClassicValues) {
  EXPECT_EQ(clTeal, 0x808000u);
  EXPECT_EQ(clSilver, 0xC0C0C0u);
  EXPECT_EQ(clGray, 0x808080u);
  EXPECT_EQ(clOlive, 0x008080u);
  EXPECT_EQ(clNavy, 0x800000u);
  EXPECT_EQ(clLime, 0x00FF00u);
}

}  // namespace
