#pragma once
// The main menu's rows for each kind of user, and the dimming blend: plain
// functions so they can be checked without a window.
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/color.h"

// The built-in administrator's name; his menu lacks most teacher items.
inline constexpr const char* AdminName = "admin";

struct TMenuRow {
  std::string Text;
  std::string Action;  // empty for a plain mode switch
  int ImageIndex = 0;
  std::int32_t Mode = 0;
  std::int32_t UserType = 0;
};

// The rows shown to a user of kind userType (teacherName matters for
// teachers only); items that keep the mode carry currentMode.
std::vector<TMenuRow> MenuRows(std::int32_t userType, const std::string& teacherName,
                               std::int32_t currentMode);

// Each channel of Color2 × Alpha/255 + Color1 × (1 − Alpha/255), rounded to
// the nearest whole number with a half going to the even neighbour.
TColor BlendColorValues(TColor Color1, TColor Color2, std::uint8_t Alpha);

// The dimming layer: black at opacity 200.
inline constexpr TColor ShadowColor = clBlack;
inline constexpr std::uint8_t ShadowOpacity = 200;
