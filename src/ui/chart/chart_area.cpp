/*
 * Builds the graph chart on the host with three side-by-side bar series, and with a list source
 * that supplies the category axis labels. Mouse events and the graph button are routed to the
 * area's own handlers. DrawGraph refills the series from a graph's Data grid: rows 2 to 4 hold the
 * series, and row 1 holds the category labels. ApplyChartLook switches every colour between normal
 * and dimmed, while ChBarSeries1Color to ChBarSeries3Color and dimmed_ hold the series' own
 * colours. edited_for_ ties a graph changed in the constructor to the slide being authored, so
 * that LoadSlideGraph keeps that graph instead of reloading it.
 */
#include "ui/chart/chart_area.h"

#include "controls/gbutton.h"
#include "datastore/graph.h"
#include "datastore/line_file.h"
#include "datastore/slide.h"
#include "toolkit/bitmap.h"
#include "ui/chart/label_wrap.h"
#include "ui/chart/logic/graph_value.h"
#include "ui/common/logic/error_of.h"
#include "ui/palette.h"
#include "ui/shell/window.h"

namespace {

constexpr int kChartMargin = 10;
// The three series are placed at offsets -30, 0 and +30 percent, each 25 percent wide.
constexpr double kBarWidthPercent = 25;
constexpr double kBarOffsetPercent = 30;

void StyleAxis(TChartAxis& axis) {
  axis.LabelFont.Name = "Segoe UI";
  axis.LabelFont.Style = fsBold;
}

}  // namespace

TChartArea::TChartArea(TMainWindow& w, TWinControl& host, TChartLinks links)
    : w_(w), links_(std::move(links)) {
  // Without a button in the links, nothing is bound.
  if (links_.ToolGraphGB) links_.ToolGraphGB->OnClick = [this](TObject*) { ToolGraphGBClick(); };
  GraphC = std::make_unique<TChart>();
  GraphC->Name = "GraphC";
  GraphC->SetParent(&host);
  GraphC->SetCursor(crHandPoint);
  GraphC->Margins = {kChartMargin, kChartMargin, kChartMargin, kChartMargin};
  GraphC->Legend.Visible = true;
  StyleAxis(GraphC->LeftAxis);
  StyleAxis(GraphC->BottomAxis);
  GraphC->Hide();

  ListChartSource = std::make_unique<TListChartSource>();
  // The bottom axis draws its marks and labels from ListChartSource, which DrawGraph refills.
  GraphC->BottomAxis.SetSource(ListChartSource.get());
  GraphC->BottomAxis.OnMarkToText = [this](std::string& AText, double AMark) {
    GraphCAxisList1MarkToText(AText, AMark);
  };

  const double offsets[] = {-kBarOffsetPercent, 0, kBarOffsetPercent};
  const auto series = Series();
  for (int i = 0; i < 3; ++i) {
    series[i]->Name = "GraphCBarSeries" + std::to_string(i + 1);
    series[i]->SetBarWidthPercent(kBarWidthPercent);
    series[i]->SetBarOffsetPercent(offsets[i]);
    series[i]->SetActive(false);
    GraphC->AddSeries(series[i]);
  }
  // The chart starts in the colours of a new graph.
  const TGraph defaults;
  ChBarSeries1Color = defaults.ColorLine1;
  ChBarSeries2Color = defaults.ColorLine2;
  ChBarSeries3Color = defaults.ColorLine3;
  ApplyChartLook(false);

  GraphC->OnMouseMove = [this](TObject*, TShiftState Shift, int X, int Y) {
    GraphCMouseMove(Shift, X, Y);
  };
  GraphC->OnMouseDown = [this](TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
    GraphCMouseDown(Button, Shift, X, Y);
  };
  GraphC->OnMouseUp = [this](TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
    GraphCMouseUp(Button, Shift, X, Y);
  };
}

TChartArea::~TChartArea() = default;

TMainState& TChartArea::S() {
  return w_.WorkState();
}

// A linear search over the three series, by their Name.
TBarSeries* TChartArea::FindSeries(const std::string& Name) {
  for (TBarSeries* s : Series())
    if (s->Name == Name) return s;
  return nullptr;
}

void TChartArea::DrawGraph(const TGraph& g) {
  // Everything is cleared first, so a graph with fewer named rows leaves no bars from the previous
  // one.
  ListChartSource->Clear();
  const auto series = Series();
  for (TBarSeries* s : series) {
    s->Clear();
    s->SetActive(false);
  }
  const TColor colors[] = {g.ColorLine1, g.ColorLine2, g.ColorLine3};
  // The labels come with the first named series, once.
  bool addLabels = true;
  // Rows 2 to 4 feed series 0 to 2 and columns 2 to 10 feed x positions 0 to 8. If row 2 is
  // unnamed and row 3 is named, the labels come from row 3.
  for (int i = 2; i <= 4; ++i) {
    const std::string& name = g.Data[i][1];
    if (name.empty()) continue;
    TBarSeries* s = series[static_cast<std::size_t>(i - 2)];
    s->SetActive(true);
    s->SetTitle(name);
    s->SetSeriesColor(colors[i - 2]);
    for (int j = 2; j <= 10; ++j) {
      const std::string& label = g.Data[1][j];
      // A category without a label has no bars either: its place stays empty.
      if (label.empty()) continue;
      if (addLabels) ListChartSource->Add(j - 2, 0, label);
      // A cell that cannot be read as a number still gets a bar, with the value GraphValue gives
      // it.
      s->AddXY(j - 2, GraphValue(g.Data[i][j]));
    }
    addLabels = false;
  }
}

void TChartArea::LoadSlideGraph(const std::string& GraphFile, const TSlide* slide, bool Authoring) {
  TGraph& g = *S().SlideGraph;
  std::exception_ptr readError;
  // The graph is kept only while authoring the slide whose graph the constructor changed. Any
  // other slide or mode clears the link and reads the file again.
  if (!(Authoring && edited_for_ == slide)) {
    edited_for_ = nullptr;
    g.Clear();
    // A file that fails part way keeps in the graph what was read before the
    // failing line: the chart shows just that, never the graph shown before,
    // so what a save writes is what was on screen.
    readError = ErrorOf([&] {
      if (!GraphFile.empty() && FileExists(GraphFile)) g.LoadFromFile(GraphFile);
    });
  }
  DrawGraph(g);
  // The error is raised only after the partly read graph has been drawn.
  if (readError) std::rethrow_exception(readError);
}

void TChartArea::HideForMode() {
  edited_for_ = nullptr;
}

void TChartArea::GraphCAxisList1MarkToText(std::string& AText, double) {
  const TListChartSource* labels = GraphC->BottomAxis.Source();
  if (!labels || labels->Count() == 0) return;
  // One category's share of the plot width: a plot 450 wide with 9 labels gives 50 per line.
  const int w0 = Round(static_cast<double>(GraphC->PlotRect().Width()) / labels->Count());
  // A 1 x 1 scratch bitmap supplies a canvas that measures text in the axis label font.
  TBitmap scratch(1, 1);
  scratch.Canvas().Font = GraphC->BottomAxis.LabelFont;
  AText = WrapLabel(AText, w0, [&](const std::string& s) { return scratch.Canvas().TextWidth(s); });
}

void TChartArea::GraphCMouseMove(TShiftState, int, int) {
  // The arrow shows while the shadow layer is up, because a press then closes the menu instead of
  // starting a drag.
  GraphC->SetCursor(w_.ShadowVisible() ? crArrow : crHandPoint);
}

void TChartArea::GraphCMouseDown(TMouseButton, TShiftState, int X, int Y) {
  if (w_.ShadowVisible()) w_.MenuHide(ShadowAnimated);
  // Sliding starts even when the press has just closed the menu.
  S().Board.StartSliding({X, Y});
}

void TChartArea::GraphCMouseUp(TMouseButton, TShiftState, int X, int) {
  auto& s = S();
  if (!s.Board.SlidingFlag) return;
  // A drag turns the slide only while a teacher browses, and never while a slide is being made or
  // edited. The flag is cleared in every case.
  if (TeacherBrowsesSlides(s.Mode) && !s.SlideMaking && !s.SlideEditing)
    links_.TurnSlideByDrag(s.Board.SlidingStartPos.X, X);
  s.Board.SlidingFlag = false;
}

void TChartArea::ToolGraphGBClick() {
  auto& s = S();
  // A cancelled constructor changes nothing.
  if (!links_.EditGraph(*s.SlideGraph)) return;
  if (s.SlideMaking || s.SlideEditing)
    edited_for_ = s.SlideMaking ? s.NewSlide.get() : s.Slide.get();
  // The dimming of the dialog has ended: the chart takes the new colours as
  // its own, and a later dimming keeps them.
  DrawGraph(*s.SlideGraph);
  // DrawGraph has just applied the graph's colours. Storing them as the kept colours lets
  // ApplyChartLook(dimmed_) redraw them dimmed if the layer is still up, without taking dimmed
  // colours for the series' own.
  ChBarSeries1Color = s.SlideGraph->ColorLine1;
  ChBarSeries2Color = s.SlideGraph->ColorLine2;
  ChBarSeries3Color = s.SlideGraph->ColorLine3;
  ApplyChartLook(dimmed_);
}

void TChartArea::SendBehindUndimmed() {
  GraphC->SendToBack();
  ApplyChartLook(false);
}

void TChartArea::ShadowChanged(bool Shadow) {
  // A hidden chart is left as it is; SendBehindUndimmed resets its look when it is shown.
  if (GraphC->Visible()) ApplyChartLook(Shadow);
}

void TChartArea::ApplyChartLook(bool Shadow) {
  const auto series = Series();
  TColor* kept[] = {&ChBarSeries1Color, &ChBarSeries2Color, &ChBarSeries3Color};
  // The series' colours are captured only on the change from normal to dimmed. Dimming twice would
  // otherwise store colours that are already dimmed.
  if (Shadow && !dimmed_)
    for (int i = 0; i < 3; ++i) *kept[i] = series[i]->SeriesColor();
  dimmed_ = Shadow;
  auto look = [&](TColor normal) { return Shadow ? links_.Dimmed(normal) : normal; };

  TChart& c = *GraphC;
  c.SetColor(look(kWindowColor));
  c.BackColor = look(kWindowColor);
  c.Frame.Color = look(clWhite);
  for (TChartAxis* axis : {&c.LeftAxis, &c.BottomAxis}) {
    axis->TickColor = look(clWhite);
    axis->Grid.Color = look(clTeal);
    axis->LabelFont.Color = look(clWhite);
  }
  c.Legend.Brush.Color = look(kWindowColor);
  c.Legend.Font.Color = look(clWhite);
  c.Legend.Frame.Color = look(clWhite);
  for (int i = 0; i < 3; ++i) series[i]->SetSeriesColor(look(*kept[i]));
  c.Invalidate();
}
