/*
 * Maps values to pixels linearly and rounds each bar's span inside its category.
 */
#include "toolkit/chart_geometry.h"

#include "toolkit/types.h"

double TChartScale::ToPixel(double v) const {
  // An empty range maps every value to P0 instead of dividing by zero.
  if (Hi == Lo) return P0;
  return P0 + (v - Lo) / (Hi - Lo) * (P1 - P0);
}

TBarSpan BarSpan(double centre, double spacing, double widthPercent, double offsetPercent) {
  const double mid = centre + spacing * offsetPercent / 100;
  const double half = spacing * widthPercent / 200;
  TBarSpan s{Round(mid - half), Round(mid + half)};
  // Rounding can make a narrow bar empty; it then keeps one pixel.
  if (widthPercent > 0 && s.Right <= s.Left) s.Right = s.Left + 1;
  return s;
}
