#pragma once
// Colours of the window layer: 32-bit values $00BBGGRR, red in the lowest byte.
// Values with the top bit set name a system colour and are resolved by ColorToRGB.
#include <cstdint>

namespace Gdk {
class Color;
}

using TColor = std::uint32_t;

// The standard colours.
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;

// Special and system colours.
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;
constexpr TColor clWindow = 0x80000005;
constexpr TColor clWindowText = 0x80000008;
constexpr TColor clBtnFace = 0x8000000F;
constexpr TColor clHighlight = 0x8000000D;
constexpr TColor clHighlightText = 0x8000000E;

constexpr std::uint8_t Red(TColor c) {
  return c & 0xFF;
}
constexpr std::uint8_t Green(TColor c) {
  return (c >> 8) & 0xFF;
}
constexpr std::uint8_t Blue(TColor c) {
  return (c >> 16) & 0xFF;
}
constexpr TColor RGBToColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}

// Plain $00BBGGRR for any colour: system colours become their fixed values,
// clNone and clDefault black; other values lose their top byte.
TColor ColorToRGB(TColor c);

// The one conversion to the drawing libraries: channels as 0..1 doubles for
// Cairo, 16-bit channels for GDK.
struct TRGBDouble {
  double R, G, B;
};
TRGBDouble ColorToCairo(TColor c);
Gdk::Color ColorToGdk(TColor c);
TColor GdkToColor(const Gdk::Color& c);

// A pixel of a Cairo RGB24/ARGB32 image (0xAARRGGBB in native order) and back.
constexpr TColor PixelToColor(std::uint32_t px) {
  return RGBToColor((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF);
}
constexpr std::uint32_t ColorToPixel(TColor c) {
  return 0xFF000000u | (std::uint32_t(Red(c)) << 16) | (std::uint32_t(Green(c)) << 8) | Blue(c);
}
