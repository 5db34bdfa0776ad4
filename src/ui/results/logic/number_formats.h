#pragma once
// Number texts of the statistics grid: always "." as the decimal separator,
// whatever the process locale.
#include <cstdint>
#include <string>

// Exactly two decimals, as printf's "%.2f" gives them in the C locale.
std::string FormatFixed2(double value);
// The shortest text with at most 15 significant digits, without trailing
// zeros or a trailing ".": 5, 5.5, 5.33333333333333.
std::string FormatGeneral(double value);

// The same two texts of the exact quotient sum / n (n > 0), rounded once
// from the exact value with a half going to the even last digit. A sum of
// many large numbers is beyond a double's exact range, so dividing doubles
// could round the average itself before it is formatted.
std::string FormatFixed2(std::int64_t sum, std::int32_t n);
std::string FormatGeneral(std::int64_t sum, std::int32_t n);
