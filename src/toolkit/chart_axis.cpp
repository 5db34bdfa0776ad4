/*
 * Connects an axis to the list source that supplies its category marks, and splits, measures and
 * draws multi-line mark labels. SetSource swaps two signal connections, so that a change in the
 * source repaints the chart and a destroyed source is dropped through SourceGone. The free label
 * helpers all take one line's height from the canvas font.
 */
#include "toolkit/chart_axis.h"

#include <algorithm>

#include "toolkit/chart.h"

void TChartAxis::SetSource(TListChartSource* source) {
  // Setting the same source again keeps the existing connections and causes no repaint.
  if (source == source_) return;
  // Both old connections are cut before source_ changes, so an earlier source can neither repaint
  // the chart nor clear the new pointer.
  changed_.disconnect();
  gone_.disconnect();
  source_ = source;
  if (source_) {
    changed_ = source_->signal_changed().connect(sigc::mem_fun(*chart_, &TChart::Invalidate));
    gone_ = source_->signal_gone().connect(sigc::mem_fun(*this, &TChartAxis::SourceGone));
  }
  // The chart repaints even when the source becomes null, because the marks come from it.
  chart_->Invalidate();
}

void TChartAxis::SourceGone() {
  changed_.disconnect();
  gone_.disconnect();
  // Only forgets the source; unlike SetSource it does not invalidate the chart.
  source_ = nullptr;
}

std::string TChartAxis::MarkText(std::string text, double mark) const {
  // The handler edits the by-value copy; without a handler the label comes back unchanged.
  if (OnMarkToText) OnMarkToText(text, mark);
  return text;
}

std::vector<std::string> LabelLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    // For the last line find gives npos, and min turns it into the end. "a\n\nb" gives "a", "",
    // "b"; "a\n" stops when start reaches the size, so no empty line follows, and empty text gives
    // no lines.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

TSize LabelExtent(TCanvas& canvas, const std::vector<std::string>& lines) {
  TSize size;
  const int h = canvas.TextHeight("0");
  for (const std::string& line : lines) size.cx = std::max(size.cx, canvas.TextWidth(line));
  size.cy = h * static_cast<int>(lines.size());
  return size;
}

void DrawLabelLines(TCanvas& canvas, int x, int top, const std::vector<std::string>& lines) {
  const TBrushStyle style = canvas.Brush.Style;
  canvas.Brush.Style = bsClear;
  const int h = canvas.TextHeight("0");
  for (std::size_t i = 0; i < lines.size(); ++i)
    canvas.TextOut(x - canvas.TextWidth(lines[i]) / 2, top + static_cast<int>(i) * h, lines[i]);
  canvas.Brush.Style = style;
}
