#pragma once
// Number texts of the statistics grid: always "." as the decimal separator,
// whatever the process locale.
#include <string>

// Exactly two decimals, as printf's "%.2f" gives them in the C locale.
std::string FormatFixed2(double value);
// The shortest text with at most 15 significant digits, without trailing
// zeros or a trailing ".": 5, 5.5, 5.33333333333333.
std::string FormatGeneral(double value);
