#pragma once
// A bar chart: a windowed control (so it lies above a dimming layer of its
// parent) that draws up to any number of bar series over categories.
//
// Inside the outer margins the legend stands at the top right; the plot area,
// framed, has a value axis at its left whose readable steps come from the
// data (always including 0) and a category axis at its bottom whose marks and
// labels come from the axis's list source. A category's position x takes one
// category spacing of the width, the positions from the smallest x to the
// largest of the labels and bars being spread over the plot; a position with
// nothing stays empty. Painting goes through TCanvas only, so the chart paints
// into a bitmap (PaintTo) as it does on screen.
#include <vector>

#include "toolkit/chart_axis.h"
#include "toolkit/chart_bar_series.h"
#include "toolkit/chart_geometry.h"
#include "toolkit/chart_legend.h"
#include "toolkit/control.h"

struct TChartMargins {
  int Left = 4, Top = 4, Right = 4, Bottom = 4;
};

class TChart : public TWinControl {
 public:
  ~TChart() override;

  // The look: change any of these, then call Invalidate(). Color() is the
  // control's background around the plot area.
  TColor BackColor = clWhite;   // the plot area
  TPen Frame;                   // around the plot area; psClear for none
  TChartMargins Margins;        // between the control's edges and what it draws
  TChartLegend Legend;          // lists the active series by title
  TChartAxis LeftAxis{this};    // the value axis
  TChartAxis BottomAxis{this};  // the category axis

  // Series are owned by the caller and drawn in the order added; a series
  // leaves its chart when it is destroyed.
  void AddSeries(TBarSeries* series);
  void RemoveSeries(TBarSeries* series);
  int SeriesCount() const { return static_cast<int>(series_.size()); }
  TBarSeries* Series(int index) const { return series_.at(index); }

  // The plot area of the last paint (frame included), in the control's
  // coordinates. Its left and right are already final when the bottom axis's
  // label event runs, so the event may divide the width among the labels.
  TRect PlotRect() const { return plotRect_; }

 protected:
  void Paint(TCanvas& Canvas) override;

 private:
  // Where the plot, the marks and the bars go, decided before anything of the
  // plot is painted.
  struct TPlotLayout {
    TRect Plot;
    std::vector<TChartMark> ValueMarks, CategoryMarks;
    TChartScale X, Y;
    double Spacing = 1;  // pixels per category
    int XPixel(double x) const { return Round(X.ToPixel(x)); }
    int YPixel(double y) const { return Round(Y.ToPixel(y)); }
  };
  TPlotLayout LayOut(TCanvas& Canvas, const TRect& area, const std::vector<TBarSeries*>& shown);
  void PaintPlot(TCanvas& Canvas, const TPlotLayout& layout, const std::vector<TBarSeries*>& shown);
  void PaintAxes(TCanvas& Canvas, const TPlotLayout& layout);

  std::vector<TBarSeries*> series_;
  TRect plotRect_;
};
