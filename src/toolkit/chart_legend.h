#pragma once
// A chart's legend: a framed box that lists series by a colour swatch and title.
#include <string>
#include <vector>

#include "toolkit/canvas.h"

struct TChartLegend {
  bool Visible = false;
  TBrush Brush;  // background
  TPen Frame;    // psClear for none
  TFont Font;    // the titles
};

struct TLegendEntry {
  std::string Title;
  TColor Color = clBlack;
};

// The size of the legend box for these entries.
TSize LegendSize(TCanvas& canvas, const TChartLegend& legend,
                 const std::vector<TLegendEntry>& entries);
void PaintLegend(TCanvas& canvas, const TChartLegend& legend, const TRect& box,
                 const std::vector<TLegendEntry>& entries);
