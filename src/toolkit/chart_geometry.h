#pragma once
// Where a chart draws: the linear map from data values to pixels, and the
// horizontal span of one bar in its category.

// Maps Lo .. Hi onto the pixels P0 .. P1 (P1 may lie before P0, as on a value
// axis that grows upwards).
struct TChartScale {
  double Lo = 0, Hi = 1;
  double P0 = 0, P1 = 1;
  double ToPixel(double v) const;
};

struct TBarSpan {
  int Left = 0, Right = 0;  // pixels Left .. Right - 1
};

// A bar of its category whose centre lies at centre: it is widthPercent of the
// category spacing wide and moved by offsetPercent of the spacing (negative to
// the left). Whole pixels, at least one pixel wide while widthPercent is positive.
TBarSpan BarSpan(double centre, double spacing, double widthPercent, double offsetPercent);
