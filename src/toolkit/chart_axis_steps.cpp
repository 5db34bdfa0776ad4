#include "toolkit/chart_axis_steps.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

double Pow10(int e) {
  return std::pow(10.0, e);
}

// Scaled to whole steps, a tolerance keeps values that are a rounding error
// past a mark on that mark.
constexpr double kTolerance = 1e-9;

}  // namespace

double AxisValue(double v) {
  return std::isfinite(v) && std::abs(v) <= kAxisValueLimit ? v : 0.0;
}

double TAxisSteps::Step() const {
  return Exponent < 0 ? Mantissa / Pow10(-Exponent) : Mantissa * Pow10(Exponent);
}

double TAxisSteps::Value(int i) const {
  const double units = (First + i) * Mantissa;
  const double v = Exponent < 0 ? units / Pow10(-Exponent) : units * Pow10(Exponent);
  return v == 0 ? 0.0 : v;
}

TAxisSteps ChooseAxisSteps(double lo, double hi, int maxIntervals, bool wholeNumbers) {
  if (!std::isfinite(lo) || !std::isfinite(hi)) lo = 0, hi = 1;
  if (lo > hi) std::swap(lo, hi);
  lo = std::clamp(lo, -kAxisValueLimit, kAxisValueLimit);
  hi = std::clamp(hi, -kAxisValueLimit, kAxisValueLimit);
  if (hi - lo <= 0) hi = lo + (lo == 0 ? 1 : std::abs(lo));
  // A range around 0 has 0 as a mark inside it, so it needs two intervals.
  maxIntervals = std::max(lo < 0 && hi > 0 ? 2 : 1, maxIntervals);

  const double raw = (hi - lo) / maxIntervals;
  int exponent = static_cast<int>(std::floor(std::log10(raw)));
  if (wholeNumbers) exponent = std::max(exponent, 0);
  static constexpr int kMantissas[] = {1, 2, 5};
  // The first candidate that fits is the smallest; one that fits comes at the
  // latest one power of ten further, where one step spans the whole range.
  for (;; ++exponent) {
    for (int m : kMantissas) {
      TAxisSteps s;
      s.Mantissa = m;
      s.Exponent = exponent;
      const double step = s.Step();
      s.First = std::floor(lo / step + kTolerance);
      const double last = std::ceil(hi / step - kTolerance);
      if (last - s.First <= maxIntervals) {
        s.Count = static_cast<int>(std::max(1.0, last - s.First));
        return s;
      }
    }
  }
}

std::string FormatAxisValue(const TAxisSteps& steps, int i) {
  const double v = steps.Value(i);
  char buf[400];
  std::to_chars_result r;
  if (std::abs(v) >= 1e15)
    r = std::to_chars(buf, buf + sizeof buf, v);
  else
    r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed,
                      std::max(0, -steps.Exponent));
  std::string s(buf, r.ptr);
  if (s.find('.') != std::string::npos && s.find('e') == std::string::npos) {
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  return s;
}
