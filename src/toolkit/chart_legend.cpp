/*
 * Measures and paints the legend box: one row per entry, a colour swatch followed by its title,
 * inside a padded frame. LegendSize and PaintLegend share the same font and spacing constants, so
 * the measured box fits what is painted.
 */
#include "toolkit/chart_legend.h"

#include <algorithm>

namespace {

constexpr int kPadding = 4;  // inside the frame
constexpr int kSymbolWidth = 20;
constexpr int kSymbolGap = 4;  // between swatch and title
constexpr int kLineGap = 2;    // between entries

}  // namespace

TSize LegendSize(TCanvas& canvas, const TChartLegend& legend,
                 const std::vector<TLegendEntry>& entries) {
  // No entries give an empty size; the font is not even set.
  if (entries.empty()) return {};
  canvas.Font = legend.Font;
  const int n = static_cast<int>(entries.size());
  int width = 0;
  for (const TLegendEntry& e : entries) width = std::max(width, canvas.TextWidth(e.Title));
  const int lineHeight = canvas.TextHeight("0");
  // Two entries, widest title 50 and line height 14 give 4+4+20+4+50 = 82 by 4+4+2×14+1×2 = 38.
  return {2 * kPadding + kSymbolWidth + kSymbolGap + width,
          2 * kPadding + n * lineHeight + (n - 1) * kLineGap};
}

void PaintLegend(TCanvas& canvas, const TChartLegend& legend, const TRect& box,
                 const std::vector<TLegendEntry>& entries) {
  canvas.Font = legend.Font;
  canvas.Pen = legend.Frame;
  canvas.Brush = legend.Brush;
  canvas.Rectangle(box);
  const int lineHeight = canvas.TextHeight("0");
  int y = box.Top + kPadding;
  for (const TLegendEntry& e : entries) {
    const int x = box.Left + kPadding;
    canvas.Brush = {e.Color, bsSolid};
    // The swatch leaves 2 pixels free above and below within its row.
    canvas.FillRect(x, y + 2, x + kSymbolWidth, y + lineHeight - 2);
    // The title is drawn without a background box; the next entry sets a solid brush for its
    // swatch again.
    canvas.Brush.Style = bsClear;
    canvas.TextOut(x + kSymbolWidth + kSymbolGap, y, e.Title);
    y += lineHeight + kLineGap;
  }
}
