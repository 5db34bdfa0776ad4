#pragma once
// A bar series of a chart: a title for the legend, a colour, and its bars in a
// list source (X the category's position, Y the value). Bars are a percentage
// of the category spacing wide and may be moved by a percentage of it, so that
// several series stand side by side. Every change repaints the chart.
#include <sigc++/sigc++.h>

#include <string>

#include "toolkit/color.h"
#include "toolkit/list_chart_source.h"

class TChart;

class TBarSeries : public sigc::trackable {
 public:
  TBarSeries();
  // Leaves its chart.
  ~TBarSeries();
  TBarSeries(const TBarSeries&) = delete;
  TBarSeries& operator=(const TBarSeries&) = delete;

  std::string Name;

  // An inactive series is neither drawn nor listed in the legend.
  bool Active() const { return active_; }
  void SetActive(bool v);
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);
  TColor SeriesColor() const { return color_; }
  void SetSeriesColor(TColor c);
  double BarWidthPercent() const { return widthPercent_; }
  void SetBarWidthPercent(double v);
  double BarOffsetPercent() const { return offsetPercent_; }
  void SetBarOffsetPercent(double v);

  TListChartSource& ListSource() { return source_; }
  const TListChartSource& ListSource() const { return source_; }
  void AddXY(double X, double Y) { source_.Add(X, Y); }
  void Clear() { source_.Clear(); }
  int Count() const { return source_.Count(); }

  // The chart that shows the series (TChart::AddSeries); null for none.
  TChart* Chart() const { return chart_; }

 private:
  friend class TChart;
  void Changed();
  template <class T>
  void Set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Changed();
  }

  TListChartSource source_;
  TChart* chart_ = nullptr;
  bool active_ = true;
  std::string title_;
  TColor color_ = clRed;
  double widthPercent_ = 70;
  double offsetPercent_ = 0;
};
