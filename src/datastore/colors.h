#pragma once
#include <cstdint>
#include <string>

// A colour as $00BBGGRR (red in the lowest byte).
using TColor = std::uint32_t;

// The colour's name when the stored colour table has one for exactly this
// value, otherwise "$" and eight upper-case hexadecimal digits.
std::string ColorToString(TColor color);

// A table name in any letter case, otherwise an integer (decimal or "$" hex).
// Throws EConvertError for anything else.
TColor StringToColor(const std::string& text);
