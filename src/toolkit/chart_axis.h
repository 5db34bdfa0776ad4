#pragma once
// An axis of a chart: its look (grid lines across the plot, ticks, labels),
// the label event, and for the category axis the source of its marks.
#include <sigc++/sigc++.h>

#include <functional>
#include <string>
#include <vector>

#include "toolkit/canvas.h"
#include "toolkit/list_chart_source.h"

class TChart;

// Called with each mark's label before it is measured and drawn, on every
// paint; AText may be replaced (line feeds break it into lines). AMark is
// the mark's position on the axis.
using TChartMarkToTextEvent = std::function<void(std::string& AText, double AMark)>;

class TChartAxis : public sigc::trackable {
 public:
  explicit TChartAxis(TChart* chart) : chart_(chart) {}
  TChartAxis(const TChartAxis&) = delete;
  TChartAxis& operator=(const TChartAxis&) = delete;

  // Change these, then Invalidate() the chart.
  bool Visible = true;
  TPen Grid{clSilver};  // lines across the plot at the marks; psClear for none
  TColor TickColor = clBlack;
  int TickLength = 4;
  TFont LabelFont;  // the labels are drawn in its colour on a clear background

  // The category axis takes its marks from a source: each item's X is a mark,
  // its Text the label. The chart repaints when the source changes and forgets
  // it when it is destroyed. Null for none.
  TListChartSource* Source() const { return source_; }
  void SetSource(TListChartSource* source);

  TChartMarkToTextEvent OnMarkToText;

  // The label of a mark after the label event.
  std::string MarkText(std::string text, double mark) const;

 private:
  void SourceGone();

  TChart* chart_;
  TListChartSource* source_ = nullptr;
  sigc::connection changed_, gone_;
};

// A mark of an axis with its label, measured in the axis's label font.
struct TChartMark {
  double At = 0;
  std::vector<std::string> Lines;
  TSize Extent;
};

// A label's lines: split at line feeds, a line feed at the very end adding no
// empty line.
std::vector<std::string> LabelLines(const std::string& text);
// The size of those lines in the canvas font, one line height each.
TSize LabelExtent(TCanvas& canvas, const std::vector<std::string>& lines);
// Draws the lines on a clear background, each centred on x, the first at top.
void DrawLabelLines(TCanvas& canvas, int x, int top, const std::vector<std::string>& lines);
