#pragma once
// The marks of a value axis: a readable step (1, 2 or 5 times a power of ten)
// and the whole steps that cover the data, so values 1, 2.5, 3 and 4 give
// 0, 1, 2, 3, 4 and never an end like 4.0000001.
#include <string>

struct TAxisSteps {
  double First = 0;  // the first mark is First × step (First is a whole number)
  int Count = 1;     // intervals: marks 0 .. Count
  int Mantissa = 1;  // step = Mantissa × 10^Exponent, Mantissa 1, 2 or 5
  int Exponent = 0;

  double Step() const;
  // Mark i (0 .. Count), computed from whole numbers so that decimal steps
  // land on their decimal values.
  double Value(int i) const;
  double Lo() const { return Value(0); }
  double Hi() const { return Value(Count); }
};

// The largest value, either way, that the value axis places: far inside the
// double range, so that a range, its steps and their pixels stay finite.
inline constexpr double kAxisValueLimit = 1e300;

// The height a bar of value v stands for: v itself when the axis can place
// it, 0 for what it cannot (beyond kAxisValueLimit, not finite).
double AxisValue(double v);

// The smallest readable step whose marks cover lo .. hi in at most
// maxIntervals intervals (at least 1). With wholeNumbers the step is at least
// 1, for data that holds only whole numbers. An empty range (lo = hi) is
// widened upwards; values that are not finite count as 0 .. 1.
TAxisSteps ChooseAxisSteps(double lo, double hi, int maxIntervals, bool wholeNumbers);

// Mark i as text: "." as decimal separator, as many decimals as the step has,
// without trailing zeros ("0", "0.5", "1", "-2.25"), never "-0".
std::string FormatAxisValue(const TAxisSteps& steps, int i);
