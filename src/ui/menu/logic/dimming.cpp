#include "ui/menu/logic/dimming.h"

#include <cmath>

TColor BlendColorValues(TColor Color1, TColor Color2, std::uint8_t Alpha) {
  const TColor c1 = ColorToRGB(Color1);
  const TColor c2 = ColorToRGB(Color2);
  const double a = Alpha / 255.0;
  auto mix = [a](std::uint8_t x1, std::uint8_t x2) {
    // nearbyint rounds a half to the even neighbour in the default mode.
    return static_cast<std::uint8_t>(std::nearbyint(x2 * a + x1 * (1.0 - a)));
  };
  return RGBToColor(mix(Red(c1), Red(c2)), mix(Green(c1), Green(c2)), mix(Blue(c1), Blue(c2)));
}
