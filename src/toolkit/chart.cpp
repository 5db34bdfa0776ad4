/*
 * Paints a bar chart by first deciding a layout and then drawing from it. Paint gathers the active
 * series, puts the legend at the top right of the area inside the margins and shrinks that area by
 * it. LayOut then fixes the plot rectangle, the axis marks and the two scales, and PaintPlot and
 * PaintAxes draw only from that layout. The left edge comes from the widest value label before any
 * category label is made, and plotRect_ is stored after each step. Each series points back to its
 * chart through chart_, which AddSeries, RemoveSeries and the destructor keep in step with
 * series_.
 */
#include "toolkit/chart.h"

#include <algorithm>
#include <cmath>

#include "toolkit/chart_axis_steps.h"
#include "toolkit/chart_geometry.h"

namespace {

constexpr int kLabelGap = 2;   // between a tick and its label
constexpr int kLegendGap = 8;  // between the legend and the plot's labels
constexpr int kMaxIntervals = 7;

// Margins are not clamped: ones larger than the rectangle give an inverted one.
TRect Inset(const TRect& r, const TChartMargins& m) {
  return Rect(r.Left + m.Left, r.Top + m.Top, r.Right - m.Right, r.Bottom - m.Bottom);
}

// The value axis's marks for the values of the shown series, 0 always among
// them; a value the axis cannot place counts as 0.
TAxisSteps ValueSteps(const std::vector<TBarSeries*>& shown, int maxIntervals) {
  // Both ends start at 0, so the range always holds 0, e.g. values 3 and 8 give 0..8; whole stays
  // true only while every value is integral.
  double lo = 0, hi = 0;
  bool whole = true;
  for (const TBarSeries* s : shown)
    for (const TChartDataItem& item : s->ListSource().Items()) {
      const double y = AxisValue(item.Y);
      lo = std::min(lo, y);
      hi = std::max(hi, y);
      whole = whole && y == std::floor(y);
    }
  return ChooseAxisSteps(lo, hi, maxIntervals, whole);
}

// The smallest and largest category position of the labels and the bars.
void CategoryExtent(const TListChartSource* labels, const std::vector<TBarSeries*>& shown,
                    double& lo, double& hi) {
  // Non-finite positions are skipped, and the first finite one seeds both ends. Example: labels at
  // 1..5 and a bar at 7 give 1..7; with nothing at all the range is 0..0, a single category.
  bool any = false;
  auto take = [&](const TListChartSource& source) {
    for (const TChartDataItem& item : source.Items()) {
      if (!std::isfinite(item.X)) continue;
      lo = any ? std::min(lo, item.X) : item.X;
      hi = any ? std::max(hi, item.X) : item.X;
      any = true;
    }
  };
  if (labels) take(*labels);
  for (const TBarSeries* s : shown) take(s->ListSource());
  if (!any) lo = hi = 0;
}

// Text is measured with the canvas's current font, so the caller sets the axis's label font first,
// as LayOut does.
TChartMark MakeMark(TCanvas& canvas, const TChartAxis& axis, const std::string& text, double at) {
  TChartMark m;
  m.At = at;
  m.Lines = LabelLines(axis.MarkText(text, at));
  m.Extent = LabelExtent(canvas, m.Lines);
  return m;
}

}  // namespace

TChart::~TChart() {
  // Clears each series' link, so series that outlive the chart no longer point at it.
  for (TBarSeries* s : series_) s->chart_ = nullptr;
}

void TChart::AddSeries(TBarSeries* series) {
  // Null and a series already here are ignored; a series on another chart is moved from it.
  if (!series || series->chart_ == this) return;
  if (series->chart_) series->chart_->RemoveSeries(series);
  series_.push_back(series);
  series->chart_ = this;
  Invalidate();
}

void TChart::RemoveSeries(TBarSeries* series) {
  auto it = std::find(series_.begin(), series_.end(), series);
  if (it == series_.end()) return;
  series_.erase(it);
  series->chart_ = nullptr;
  Invalidate();
}

void TChart::Paint(TCanvas& Canvas) {
  TWinControl::Paint(Canvas);
  TRect area = Inset(ClientRect(), Margins);
  std::vector<TBarSeries*> shown;
  for (TBarSeries* s : series_)
    if (s->Active()) shown.push_back(s);

  if (Legend.Visible && !shown.empty()) {
    std::vector<TLegendEntry> entries;
    for (const TBarSeries* s : shown) entries.push_back({s->Title(), s->SeriesColor()});
    const TSize size = LegendSize(Canvas, Legend, entries);
    const TRect box = Bounds(area.Right - size.cx, area.Top, size.cx, size.cy);
    PaintLegend(Canvas, Legend, box, entries);
    // The plot area ends kLegendGap pixels left of the legend box.
    area.Right = box.Left - kLegendGap;
  }

  const TPlotLayout layout = LayOut(Canvas, area, shown);
  // A plot too small to hold a frame draws neither plot nor axes.
  if (layout.Plot.Width() < 2 || layout.Plot.Height() < 2) return;
  PaintPlot(Canvas, layout, shown);
  PaintAxes(Canvas, layout);
}

TChart::TPlotLayout TChart::LayOut(TCanvas& Canvas, const TRect& area,
                                   const std::vector<TBarSeries*>& shown) {
  TPlotLayout l;
  // The value axis: marks first, since their labels' width decides where the
  // plot begins.
  Canvas.Font = LeftAxis.LabelFont;
  const int valueLine = Canvas.TextHeight("0");
  // Each interval gets at least two label heights: area height 300 with 16-pixel labels gives 284
  // / 32 = 8, held to 7.
  const int intervals = std::clamp((area.Height() - valueLine) / (2 * valueLine), 1, kMaxIntervals);
  const TAxisSteps steps = ValueSteps(shown, intervals);
  int labelsWidth = 0;
  if (LeftAxis.Visible) {
    // Count intervals give Count + 1 marks, both ends included.
    for (int i = 0; i <= steps.Count; ++i) {
      l.ValueMarks.push_back(MakeMark(Canvas, LeftAxis, FormatAxisValue(steps, i), steps.Value(i)));
      labelsWidth = std::max(labelsWidth, l.ValueMarks.back().Extent.cx);
    }
  }
  l.Plot = area;
  if (LeftAxis.Visible) {
    l.Plot.Left += labelsWidth + kLabelGap + LeftAxis.TickLength;
    // Half a line of room lets the top label sit centred on the plot's top edge.
    l.Plot.Top += valueLine / 2;
  }
  plotRect_ = l.Plot;

  // The category axis: its labels may wrap to the width known by now.
  const TListChartSource* labels = BottomAxis.Source();
  int labelsHeight = 0;
  if (BottomAxis.Visible && labels) {
    Canvas.Font = BottomAxis.LabelFont;
    for (const TChartDataItem& item : labels->Items()) {
      if (!std::isfinite(item.X)) continue;
      l.CategoryMarks.push_back(MakeMark(Canvas, BottomAxis, item.Text, item.X));
      labelsHeight = std::max(labelsHeight, l.CategoryMarks.back().Extent.cy);
    }
  }
  int below = BottomAxis.Visible ? BottomAxis.TickLength + kLabelGap + labelsHeight : 0;
  // Likewise half a line below keeps the lowest value label from being cut.
  if (LeftAxis.Visible) below = std::max(below, valueLine / 2);
  l.Plot.Bottom -= below;
  plotRect_ = l.Plot;

  double xLo, xHi;
  CategoryExtent(labels, shown, xLo, xHi);
  // Example: positions 1..5 on a 500-pixel plot give 5 categories of 100 pixels each.
  l.Spacing = l.Plot.Width() / (xHi - xLo + 1);
  // Starting half a category before the first position centres every category in its slot.
  l.X = {xLo - 0.5, xHi + 0.5, double(l.Plot.Left), double(l.Plot.Right)};
  // The highest value maps to the top row and the lowest to the last row inside the plot, since
  // screen y grows downwards.
  l.Y = {steps.Lo(), steps.Hi(), double(l.Plot.Bottom - 1), double(l.Plot.Top)};
  return l;
}

void TChart::PaintPlot(TCanvas& Canvas, const TPlotLayout& l,
                       const std::vector<TBarSeries*>& shown) {
  const TRect& plot = l.Plot;
  Canvas.Brush = {BackColor, bsSolid};
  Canvas.FillRect(plot);

  // Grid lines are drawn before the bars, so the bars cover them.
  Canvas.Pen = LeftAxis.Grid;
  for (const TChartMark& m : l.ValueMarks) {
    const int y = l.YPixel(m.At);
    Canvas.Line(plot.Left, y, plot.Right, y);
  }
  Canvas.Pen = BottomAxis.Grid;
  for (const TChartMark& m : l.CategoryMarks) {
    const int x = l.XPixel(m.At);
    Canvas.Line(x, plot.Top, x, plot.Bottom);
  }

  // The clip is undone by this own save/restore, not ResetClip, so the caller's clip is kept.
  cairo_save(Canvas.Handle());
  Canvas.SetClipRect(plot);
  const int zero = l.YPixel(0);
  for (const TBarSeries* s : shown) {
    Canvas.Brush = {s->SeriesColor(), bsSolid};
    for (const TChartDataItem& item : s->ListSource().Items()) {
      // A value the axis cannot place stands for 0: no bar.
      const double value = AxisValue(item.Y);
      if (!std::isfinite(item.X) || value == 0) continue;
      const TBarSpan span =
          BarSpan(l.X.ToPixel(item.X), l.Spacing, s->BarWidthPercent(), s->BarOffsetPercent());
      const int y = l.YPixel(value);
      // Upwards from the zero line, or downwards from just below it.
      if (value >= 0)
        Canvas.FillRect(span.Left, y, span.Right, zero);
      else
        Canvas.FillRect(span.Left, zero + 1, span.Right, y + 1);
    }
  }
  cairo_restore(Canvas.Handle());

  // The frame comes last, over the bars, with a clear brush so only its outline is drawn.
  Canvas.Pen = Frame;
  Canvas.Brush.Style = bsClear;
  Canvas.Rectangle(plot);
}

void TChart::PaintAxes(TCanvas& Canvas, const TPlotLayout& l) {
  const TRect& plot = l.Plot;
  // Only the colour is given, so ticks use the default one-pixel solid pen.
  Canvas.Pen = {LeftAxis.TickColor};
  Canvas.Font = LeftAxis.LabelFont;
  const int labelsRight = plot.Left - LeftAxis.TickLength - kLabelGap;
  for (const TChartMark& m : l.ValueMarks) {
    const int y = l.YPixel(m.At);
    if (LeftAxis.TickLength > 0) Canvas.Line(plot.Left - LeftAxis.TickLength, y, plot.Left, y);
    // The label is raised by half its height, e.g. 16 pixels high at a tick y of 100 puts its top
    // at 92.
    DrawLabelLines(Canvas, labelsRight - (m.Extent.cx + 1) / 2, y - m.Extent.cy / 2, m.Lines);
  }
  Canvas.Pen = {BottomAxis.TickColor};
  Canvas.Font = BottomAxis.LabelFont;
  for (const TChartMark& m : l.CategoryMarks) {
    const int x = l.XPixel(m.At);
    if (BottomAxis.TickLength > 0)
      Canvas.Line(x, plot.Bottom, x, plot.Bottom + BottomAxis.TickLength);
    // Category labels start one gap below the tick's end.
    DrawLabelLines(Canvas, x, plot.Bottom + BottomAxis.TickLength + kLabelGap, m.Lines);
  }
}
