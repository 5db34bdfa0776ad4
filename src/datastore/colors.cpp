/*
 * Converts colours to and from their stored text through one name table, searched in order both
 * ways; a value the table lacks is written as "$" hex, which StringToColor reads back through
 * StrToInt.
 */
#include "datastore/colors.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "datastore/line_file.h"

namespace {

struct NamedColor {
  std::string_view name;
  TColor value;
};

// The names that stored files use for these exact values.
constexpr std::array<NamedColor, 20> kColorTable{{
    {"clBlack", 0x000000}, {"clMaroon", 0x000080},     {"clGreen", 0x008000},
    {"clOlive", 0x008080}, {"clNavy", 0x800000},       {"clPurple", 0x800080},
    {"clTeal", 0x808000},  {"clGray", 0x808080},       {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},   {"clLime", 0x00FF00},       {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},  {"clFuchsia", 0xFF00FF},    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF}, {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
}};

}  // namespace

std::string ColorToString(TColor color) {
  for (const auto& entry : kColorTable)
    if (entry.value == color) return std::string(entry.name);
  char buf[16];
  // Eight digits with leading zeros, so 255 becomes "$000000FF".
  std::snprintf(buf, sizeof buf, "$%08X", static_cast<unsigned>(color));
  return buf;
}

TColor StringToColor(const std::string& text) {
  for (const auto& entry : kColorTable)
    if (SameTextIgnoringCase(entry.name, text)) return entry.value;
  // StrToInt's signed result is cast back, so "$FFFFFFFF" and "-1" give one value.
  return static_cast<TColor>(StrToInt(text));
}
