/*
 * Resolves system colours to fixed RGB values and converts colours to and from the channel scales
 * of Cairo and GDK.
 */
#include "toolkit/color.h"

#include <gdkmm/color.h>

TColor ColorToRGB(TColor c) {
  switch (c) {
    case clNone:
    case clDefault:
      return clBlack;
    case clWindow:
      return clWhite;
    case clWindowText:
      return clBlack;
    case clBtnFace:
      return 0xEDEDED;
    case clHighlight:
      return 0xD77800;
    case clHighlightText:
      return clWhite;
    default:
      // Any other value keeps only its low three bytes, red, green and blue.
      return c & 0xFFFFFF;
  }
}

TRGBDouble ColorToCairo(TColor c) {
  c = ColorToRGB(c);
  return {Red(c) / 255.0, Green(c) / 255.0, Blue(c) / 255.0};
}

Gdk::Color ColorToGdk(TColor c) {
  c = ColorToRGB(c);
  Gdk::Color g;
  // 0xFF must become 0xFFFF, not 0xFF00: repeat the byte.
  g.set_rgb(Red(c) * 257, Green(c) * 257, Blue(c) * 257);
  return g;
}

TColor GdkToColor(const Gdk::Color& c) {
  // Shifting by 8 keeps the high byte of each 16-bit channel, the inverse of the ×257 above:
  // 0xFFFF gives 0xFF.
  return RGBToColor(c.get_red() >> 8, c.get_green() >> 8, c.get_blue() >> 8);
}
