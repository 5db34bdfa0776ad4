// The chart of a graph slide in the real window: what DrawGraph makes of a
// graph, the labels broken to the width of a category, the painted bars and
// their dimmed colours, the cursor and the drag that turns slides.
#include "ui/chart/chart_area.h"

#include <gtest/gtest.h>

#include "chart_fixture.h"
#include "controls/gbutton.h"
#include "support/files.h"
#include "toolkit/panel.h"
#include "toolkit/tree_view.h"
#include "ui/chart/label_wrap.h"

namespace chart_test {
namespace {

struct TItem {
  double X, Y;
  std::string Text;
  bool operator==(const TItem&) const = default;
};

std::vector<TItem> Items(const TListChartSource& s) {
  std::vector<TItem> v;
  for (const TChartDataItem& i : s.Items()) v.push_back({i.X, i.Y, i.Text});
  return v;
}

void PrintTo(const TItem& i, std::ostream* os) {
  *os << "(" << i.X << ", " << i.Y << ", \"" << i.Text << "\")";
}

TEST_F(ChartWindowTest, DrawGraphShowsNamedSeriesOverLabelledCategories) {
  struct TSeriesSeen {
    bool Active;
    std::string Title;
    std::vector<TItem> Bars;
  };
  const struct {
    const char* what;
    TGraph graph;
    std::vector<TItem> labels;
    TSeriesSeen series[3];
  } cases[] = {
      {"no series name: no bars, no labels, even with values",
       MakeGraph({"a", "b"}, {"", "", ""}, {{"1", "2"}, {"3", "4"}}),
       {},
       {{false, "", {}}, {false, "", {}}, {false, "", {}}}},
      {"labels in categories 1 and 3 only: position 1 stays empty",
       MakeGraph({"a", "", "c"}, {"S1"}, {{"1", "2", "3"}}),
       {{0, 0, "a"}, {2, 0, "c"}},
       {{true, "S1", {{0, 1, ""}, {2, 3, ""}}}, {false, "", {}}, {false, "", {}}}},
      {"only series 2 named: the labels come with it, 1 and 3 stay out",
       MakeGraph({"a", "b"}, {"", "S2", ""}, {{"9", "9"}, {"5", "6"}, {"9", "9"}}),
       {{0, 0, "a"}, {1, 0, "b"}},
       {{false, "", {}}, {true, "S2", {{0, 5, ""}, {1, 6, ""}}}, {false, "", {}}}},
      {"series 1 and 3 named: labels once, with series 1",
       MakeGraph({"a"}, {"S1", "", "S3"}, {{"1"}, {"2"}, {"3"}}),
       {{0, 0, "a"}},
       {{true, "S1", {{0, 1, ""}}}, {false, "", {}}, {true, "S3", {{0, 3, ""}}}}},
      {"a named series whose values are 0: bars of height 0",
       MakeGraph({"a", "b"}, {"S1"}, {{"0", "0"}}),
       {{0, 0, "a"}, {1, 0, "b"}},
       {{true, "S1", {{0, 0, ""}, {1, 0, ""}}}, {false, "", {}}, {false, "", {}}}},
      {"values that are not numbers: cleaned, and the whole chart drawn",
       MakeGraph({"a", "b", "c", "d"}, {"S1"}, {{"12,5 кг", "abc", "", "1e2"}}),
       {{0, 0, "a"}, {1, 0, "b"}, {2, 0, "c"}, {3, 0, "d"}},
       {{true, "S1", {{0, 12.5, ""}, {1, 0, ""}, {2, 0, ""}, {3, 100, ""}}},
        {false, "", {}},
        {false, "", {}}}},
  };
  TBarSeries* series[] = {&area_->GraphCBarSeries1, &area_->GraphCBarSeries2,
                          &area_->GraphCBarSeries3};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    area_->DrawGraph(c.graph);
    EXPECT_EQ(Items(*area_->ListChartSource), c.labels);
    const TColor colors[] = {c.graph.ColorLine1, c.graph.ColorLine2, c.graph.ColorLine3};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(series[i]->Active(), c.series[i].Active) << "series " << i + 1;
      EXPECT_EQ(Items(series[i]->ListSource()), c.series[i].Bars) << "series " << i + 1;
      if (c.series[i].Active) {
        EXPECT_EQ(series[i]->Title(), c.series[i].Title);
        EXPECT_EQ(series[i]->SeriesColor(), colors[i]);
      }
    }
  }
}

TEST_F(ChartWindowTest, SeriesAreFoundByTheirNames) {
  EXPECT_EQ(area_->FindSeries("GraphCBarSeries1"), &area_->GraphCBarSeries1);
  EXPECT_EQ(area_->FindSeries("GraphCBarSeries3"), &area_->GraphCBarSeries3);
  EXPECT_EQ(area_->FindSeries("GraphCBarSeries0"), nullptr);
  EXPECT_EQ(area_->FindSeries("GraphCBarSeries4"), nullptr);
}

TEST_F(ChartWindowTest, LongLabelsBreakAtBlanksToTheWidthOfOneCategory) {
  ShowGraph(MakeGraph({"Очень длинное название первой категории", "Б", "Слово",
                       "Сверхдлиннослововкотороменетпробелов"},
                      {"S1"}, {{"1", "2", "3", "4"}}));
  TChart& c = *area_->GraphC;
  TBitmap b = Paint(600, 400);
  const int w0 = Round(c.PlotRect().Width() / 4.0);
  TBitmap scratch(1, 1);
  scratch.Canvas().Font = c.BottomAxis.LabelFont;
  auto width = [&](const std::string& s) { return scratch.Canvas().TextWidth(s); };
  ASSERT_GT(width("Очень длинное название первой категории"), 2 * w0);

  const std::string label = "Очень длинное название первой категории";
  const std::string first = c.BottomAxis.MarkText(label, 0);
  EXPECT_GT(std::count(first.begin(), first.end(), '\n'), 1) << first;
  // The chart's own label font and the width of one of its four categories.
  EXPECT_EQ(first, WrapLabel(label, w0, width));
  std::string joined;
  for (char ch : first)
    if (ch != '\n') joined += ch;
  EXPECT_EQ(joined, label);
  EXPECT_EQ(c.BottomAxis.MarkText("Б", 1), "Б");
  // A word wider than a category stands alone on its line, uncut.
  const std::string word = "Сверхдлиннослововкотороменетпробелов";
  ASSERT_GE(width(word), w0);
  EXPECT_EQ(c.BottomAxis.MarkText(word, 3), word + "\n");
}

// The colour at value v of the value axis, at x.
TColor At(const TBitmap& b, const TRect& plot, int x, double v, double top) {
  const int y = plot.Bottom - 1 - Round((plot.Height() - 1) * v / top);
  return b.Pixel(x, y);
}

TEST_F(ChartWindowTest, ThreeSeriesStandSideBySideInTheirColoursDimmedUnderTheLayer) {
  TGraph g = MakeGraph({"a"}, {"S1", "S2", "S3"}, {{"4"}, {"2"}, {"3"}});
  g.ColorLine1 = 0x0000FF;
  g.ColorLine2 = 0x00FF00;
  g.ColorLine3 = 0xFF0000;
  ShowGraph(g);
  TChart& c = *area_->GraphC;
  ASSERT_TRUE(c.Visible());

  auto check = [&](bool dimmed) {
    SCOPED_TRACE(dimmed ? "dimmed" : "normal");
    auto look = [&](TColor n) { return dimmed ? f_->Menu->Dimmed(n) : n; };
    const TBitmap b = Paint(600, 400);
    const TRect plot = c.PlotRect();
    // One category: its spacing is the plot's width, its centre the plot's.
    const double spacing = plot.Width();
    const double centre = plot.Left + spacing / 2;
    // The middle bar is probed beside the category's grid line at its centre.
    const int bar1 = Round(centre - 0.3 * spacing), bar2 = Round(centre + 0.06 * spacing),
              bar3 = Round(centre + 0.3 * spacing);
    const int gap12 = Round(centre - 0.15 * spacing), gap23 = Round(centre + 0.15 * spacing);
    const int outside = Round(centre - 0.46 * spacing);
    // Axis 0 to 4: every bar at 0.5, only the 4 and the 3 at 2.5, the 4 at 3.5.
    EXPECT_EQ(At(b, plot, bar1, 0.5, 4), look(0x0000FF));
    EXPECT_EQ(At(b, plot, bar2, 0.5, 4), look(0x00FF00));
    EXPECT_EQ(At(b, plot, bar3, 0.5, 4), look(0xFF0000));
    EXPECT_EQ(At(b, plot, bar1, 2.5, 4), look(0x0000FF));
    EXPECT_EQ(At(b, plot, bar2, 2.5, 4), look(0x585800));
    EXPECT_EQ(At(b, plot, bar3, 2.5, 4), look(0xFF0000));
    EXPECT_EQ(At(b, plot, bar1, 3.5, 4), look(0x0000FF));
    EXPECT_EQ(At(b, plot, bar3, 3.5, 4), look(0x585800));
    // Each bar is a quarter of the spacing wide: the gaps between them and
    // the space beside them show the plot's colour.
    for (int x : {gap12, gap23, outside}) EXPECT_EQ(At(b, plot, x, 0.5, 4), look(0x585800));
    EXPECT_EQ(At(b, plot, Round(centre), 3.5, 4), look(clTeal));
    // Around the plot: the chart's background and the white frame.
    EXPECT_EQ(b.Pixel(3, 3), look(0x585800));
    EXPECT_EQ(b.Pixel(plot.Left + 5, plot.Top), look(clWhite));
  };
  check(false);
  f_->Menu->MenuShow(f_->Menu->MainMenuPanel.get(), false, true);
  EXPECT_EQ(area_->GraphCBarSeries1.SeriesColor(), f_->Menu->Dimmed(0x0000FF));
  check(true);
  f_->MenuHide(false);
  check(false);
  EXPECT_EQ(f_->Chart->ChBarSeries1Color, 0x0000FFu);
  EXPECT_EQ(f_->Chart->ChBarSeries3Color, 0xFF0000u);
}

// A graph file written outside the program with values that no bar can
// stand for: those bars are drawn as 0, every series stays, the axis fits the
// other values, and the file and the graph keep the texts as they were.
TEST_F(ChartWindowTest, ValuesBeyondWhatTheChartHoldsAreDrawnAsZero) {
  TGraph g =
      MakeGraph({"a", "b"}, {"S1", "S2", "S3"}, {{"1e308", "4"}, {"-1e308", "2"}, {"1e39", "3"}});
  g.ColorLine1 = 0x0000FF;
  g.ColorLine2 = 0x00FF00;
  g.ColorLine3 = 0xFF0000;
  ShowGraph(g);
  const std::string stored = zelmora::test::ReadBytes(f_->State.Slide->FileName + ".g");
  EXPECT_NE(stored.find("\n1e308\n"), std::string::npos);
  EXPECT_NE(stored.find("\n-1e308\n"), std::string::npos);
  EXPECT_EQ(f_->State.SlideGraph->Data, g.Data);
  TBarSeries* series[] = {&area_->GraphCBarSeries1, &area_->GraphCBarSeries2,
                          &area_->GraphCBarSeries3};
  for (TBarSeries* s : series) {
    EXPECT_TRUE(s->Active());
    ASSERT_EQ(s->Count(), 2);
    EXPECT_EQ(s->ListSource().Items()[0].Y, 0);
  }

  const TBitmap b = Paint(600, 400);
  const TRect plot = area_->GraphC->PlotRect();
  const double spacing = plot.Width() / 2.0;
  auto bar = [&](int k, double offset) {
    return Round(plot.Left + (k + 0.5) * spacing + offset * spacing);
  };
  const TColor back = 0x585800;
  // Category "a": no bar at all.
  for (double offset : {-0.3, 0.06, 0.3}) EXPECT_EQ(At(b, plot, bar(0, offset), 0.5, 4), back);
  // Category "b" on an axis from 0 to 4.
  EXPECT_EQ(At(b, plot, bar(1, -0.3), 3.5, 4), 0x0000FFu);
  EXPECT_EQ(At(b, plot, bar(1, 0.06), 1.5, 4), 0x00FF00u);
  EXPECT_EQ(At(b, plot, bar(1, 0.06), 2.5, 4), back);
  EXPECT_EQ(At(b, plot, bar(1, 0.3), 2.5, 4), 0xFF0000u);
  EXPECT_EQ(At(b, plot, bar(1, 0.3), 3.5, 4), back);
}

TEST_F(ChartWindowTest, DimmingTwiceStillRestoresTheSeriesOwnColours) {
  ShowGraph(MakeGraph({"a"}, {"S1"}, {{"1"}}));
  f_->SetShadowVisible(true);
  f_->SetShadowVisible(true);
  f_->SetShadowVisible(false);
  EXPECT_EQ(area_->GraphCBarSeries1.SeriesColor(), TGraph().ColorLine1);
  EXPECT_EQ(area_->GraphC->Color(), 0x585800u);
}

TEST_F(ChartWindowTest, AGraphShownUnderTheLayerComesOutDimmed) {
  ShowGraph(MakeGraph({"a"}, {"S1"}, {{"1"}}));
  f_->SetShadowVisible(true);
  TGraph g = MakeGraph({"b"}, {"S2"}, {{"2"}});
  g.ColorLine1 = 0x0000FF;
  ShowGraph(g);
  EXPECT_EQ(area_->GraphCBarSeries1.SeriesColor(), f_->Menu->Dimmed(0x0000FF));
  EXPECT_EQ(area_->GraphC->BackColor, f_->Menu->Dimmed(0x585800));
  f_->SetShadowVisible(false);
  EXPECT_EQ(area_->GraphCBarSeries1.SeriesColor(), 0x0000FFu);
  EXPECT_EQ(area_->GraphC->BackColor, 0x585800u);
}

TEST_F(ChartWindowTest, OnScreenTheChartShowsItsBarsAndTheArrowCursorUnderTheLayer) {
  TGraph g = MakeGraph({"a"}, {"S1"}, {{"5"}});
  g.ColorLine1 = 0x0000FF;
  ShowGraph(g);
  TChart& c = *area_->GraphC;
  ASSERT_TRUE(WaitFor([&] { return Viewable(c); }));
  // The bar stands in the middle of the chart, from the bottom of its plot.
  TColor bar = clNone;
  const TRect plot = c.PlotRect();
  const int x = Round(plot.Left + plot.Width() * 0.2);
  ASSERT_TRUE(WaitFor([&] {
    bar = PixelAt(c, x, plot.Bottom - 5);
    return bar == 0x0000FFu;
  })) << std::hex
      << bar;

  c.MouseMove(0, 20, 20);
  EXPECT_EQ(c.Cursor(), crHandPoint);
  f_->Menu->MenuShow(f_->Menu->MainMenuPanel.get(), false, true);
  c.MouseMove(0, 21, 20);
  EXPECT_EQ(c.Cursor(), crArrow);
  EXPECT_TRUE(
      WaitFor([&] { return PixelAt(c, x, plot.Bottom - 5) == f_->Menu->Dimmed(0x0000FF); }));
  f_->MenuHide(false);
  c.MouseMove(0, 22, 20);
  EXPECT_EQ(c.Cursor(), crHandPoint);
}

class ChartDragTest : public ChartWindowTest {
 protected:
  void SetUp() override {
    ChartWindowTest::SetUp();
    for (const char* name : {"a", "b", "c"})
      SaveGraphSlide(name, MakeGraph({"x"}, {name}, {{"1"}}));
    f_->State.Mode = mTeacherDemonstration;
    f_->ShowMode();
    ASSERT_TRUE(WaitFor([&] { return Shown() == "a" && area_->GraphC->Visible(); }));
    ASSERT_TRUE(WaitFor([&] { return Viewable(*area_->GraphC); }));
  }
  std::string Shown() { return f_->State.Slide->Name; }
  // A press and a release of the left button over the chart, as GDK sends them.
  void Drag(int fromX, int toX) {
    GdkWindow* w = GdkOf(*area_->GraphC);
    PutButton(w, GDK_BUTTON_PRESS, fromX, 100);
    PutButton(w, GDK_BUTTON_RELEASE, toX, 130);
    Pump();
  }
};

TEST_F(ChartDragTest, EightyPixelsTurnTheSlideSeventyNineDoNot) {
  Drag(300, 221);
  Pump();
  EXPECT_EQ(Shown(), "a");
  Drag(300, 220);
  ASSERT_TRUE(WaitFor([&] { return Shown() == "b"; })) << Shown();
  Drag(300, 379);
  Pump();
  EXPECT_EQ(Shown(), "b");
  Drag(300, 380);
  ASSERT_TRUE(WaitFor([&] { return Shown() == "a"; })) << Shown();
  // At the first slide a drag back changes nothing.
  Drag(100, 400);
  Pump();
  EXPECT_EQ(Shown(), "a");
  EXPECT_FALSE(f_->State.Board.SlidingFlag);
}

TEST_F(ChartDragTest, APressOnTheChartClosesTheOpenPanelAndDragsDoNothingWhileEditing) {
  f_->Menu->MenuShow(f_->Menu->MainMenuPanel.get(), false, true);
  ASSERT_TRUE(f_->Menu->ShadowBGRA->Visible());
  Drag(300, 300);
  EXPECT_FALSE(f_->Menu->ShadowBGRA->Visible());
  EXPECT_FALSE(f_->Menu->MainMenuPanel->Visible());

  f_->State.SlideEditing = true;
  Drag(300, 100);
  Pump();
  EXPECT_EQ(Shown(), "a");
  f_->State.SlideEditing = false;
}

}  // namespace
}  // namespace chart_test
