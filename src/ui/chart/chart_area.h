#pragma once
// The bar chart of a graph slide: the chart GraphC with its three series and
// the label source of its category axis, filling it from a graph, its dimmed
// look, its cursor, the drag over it that turns slides, and the tool button
// that opens the graph constructor.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "toolkit/chart.h"
#include "toolkit/list_chart_source.h"
#include "toolkit/types.h"
#include "ui/shell/area.h"

class TGButton;
class TGraph;
class TMainWindow;
class TSlide;
class TWinControl;
struct TMainState;

// What the chart needs of the other areas.
struct TChartLinks {
  // The tool column's graph button, which the area binds.
  TGButton* ToolGraphGB = nullptr;
  // A colour as it looks under the dimming layer.
  std::function<TColor(TColor)> Dimmed;
  // A horizontal drag from startX to endX ended over the chart while a
  // teacher browses: turns the slide as the side buttons do.
  std::function<void(int startX, int endX)> TurnSlideByDrag;
  // Shows the graph constructor on the graph over the dimmed window; true
  // when it was confirmed and the graph changed.
  std::function<bool(TGraph&)> EditGraph;
};

class TChartArea : public TArea {
 public:
  // The chart goes onto host, the window's client area.
  TChartArea(TMainWindow& w, TWinControl& host, TChartLinks links);
  ~TChartArea() override;
  TChartArea(const TChartArea&) = delete;
  TChartArea& operator=(const TChartArea&) = delete;

  // The series leave the chart when they go, so they are declared after it.
  std::unique_ptr<TChart> GraphC;
  std::unique_ptr<TListChartSource> ListChartSource;
  TBarSeries GraphCBarSeries1, GraphCBarSeries2, GraphCBarSeries3;
  // The series' own colours, kept while the chart shows dimmed.
  TColor ChBarSeries1Color = 0;
  TColor ChBarSeries2Color = 0;
  TColor ChBarSeries3Color = 0;

  // Shows the graph g: a series for each named row, a bar and a label for
  // each labelled category.
  void DrawGraph(const TGraph& g);
  // Loads SlideGraph from the graph file of slide (empty or missing: an
  // empty graph) and shows it. While the slide is made or edited, a graph
  // that the constructor changed for it stays instead, so that showing the
  // slide again (after a window resize) keeps the teacher's work for the save.
  void LoadSlideGraph(const std::string& GraphFile, const TSlide* slide, bool Authoring);
  // The category axis's label event: breaks the label into lines that fit
  // the width of one category.
  void GraphCAxisList1MarkToText(std::string& AText, double AMark);
  void GraphCMouseMove(TShiftState Shift, int X, int Y);
  // A horizontal drag over the chart turns slides while a teacher browses.
  void GraphCMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  void GraphCMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  // Opens the graph constructor on the slide's graph and shows the result.
  void ToolGraphGBClick();

  // Every colour of the chart dimmed under the layer (Shadow) or back to
  // normal; the series' own colours are kept in ChBarSeries1Color to
  // ChBarSeries3Color meanwhile.
  void ApplyChartLook(bool Shadow);
  // A graph slide shows the chart behind the other windowed controls, so it
  // hides nothing laid over the content area, in its normal colours.
  void SendBehindUndimmed();
  // The layer cannot cover the chart: a shown chart is recoloured.
  void ShadowChanged(bool Shadow) override;

  // A mode change ends any making or editing.
  void HideForMode() override;

  // "GraphCBarSeries1" to "GraphCBarSeries3"; null for another name.
  TBarSeries* FindSeries(const std::string& Name);

 private:
  TMainState& S();
  // The three series, first to third.
  std::array<TBarSeries*, 3> Series() {
    return {&GraphCBarSeries1, &GraphCBarSeries2, &GraphCBarSeries3};
  }

  TMainWindow& w_;
  TChartLinks links_;
  // Whether the chart shows its dimmed colours: dimming it again must not
  // take the dimmed colours for the series' own.
  bool dimmed_ = false;
  // The slide being made or edited whose graph the constructor changed.
  const TSlide* edited_for_ = nullptr;
};
