#pragma once
// The dimming layer's colour and opacity, and how a colour looks under it.
#include <cstdint>

#include "toolkit/color.h"

// Each channel of Color2 × Alpha/255 + Color1 × (1 − Alpha/255), rounded to
// the nearest whole number with a half going to the even neighbour.
TColor BlendColorValues(TColor Color1, TColor Color2, std::uint8_t Alpha);

// The dimming layer: black at opacity 200.
inline constexpr TColor ShadowColor = clBlack;
inline constexpr std::uint8_t ShadowOpacity = 200;
