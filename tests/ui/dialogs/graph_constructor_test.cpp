// The graph constructor over a shown graph slide, answered from its own
// modal loop: the grid turned on its side, Cancel, OK with its cleaned
// values and the corner cell, the swatches and the colour dialog, and the
// chart's colours once the dialog's dimming has ended.
#include "ui/dialogs/graph_constructor.h"
#include "ui/layout/layout_area.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "controls/gbutton.h"
#include "toolkit/edit.h"
#include "toolkit/panel.h"
#include "toolkit/string_grid.h"
#include "ui/chart/chart_fixture.h"

namespace chart_test {
namespace {

class GraphConstructorTest : public ChartWindowTest {
 protected:
  TGraphConstructorF& D() { return *GraphConstructorF; }
  TStringGrid& Grid() { return *D().GraphSG; }

  // Presses the tool button as the user does and runs act inside the open
  // dialog; act ends by pressing OK or Cancel.
  void OpenConstructor(const std::function<void()>& act) {
    f_->Layout->ToolGraphButtonsShow();
    TGButton& b = *f_->Layout->ToolGraphGB;
    ASSERT_TRUE(b.Visible());
    bool dimmed = false;
    WhenReady inside([&] { return D().Modal() && Viewable(D().Client()); },
                     [&] {
                       dimmed = f_->Menu->ShadowBGRA->Visible();
                       act();
                     });
    ClickAt(f_->Client(), b.Left() + b.Width() / 2, b.Top() + b.Height() / 2);
    ASSERT_TRUE(WaitFor([&] { return inside.Done() && !D().Modal(); }));
    EXPECT_TRUE(dimmed);
    EXPECT_FALSE(f_->Menu->ShadowBGRA->Visible());
  }
  void Press(TGButton& b) { ClickAt(D().Client(), b.Left() + b.Width() / 2, b.Top() + 10); }
  void Type(int col, int row, const std::string& text) { TypeInCell(Grid(), col, row, text); }
  std::vector<std::string> Column(int c) {
    std::vector<std::string> v;
    for (int r = 0; r < 10; ++r) v.push_back(Grid().Cells(c, r));
    return v;
  }
};

TEST_F(GraphConstructorTest, CancelKeepsGraphAndChartAndTheNextOpeningShowsTheGraphAgain) {
  const TGraph g = MakeGraph({"a", "", "c"}, {"S1", "", "S3"}, {{"1", "", "3"}, {}, {"7"}});
  ShowGraph(g);
  std::vector<std::string> labels, first, third;
  OpenConstructor([&] {
    labels = Column(0);
    first = Column(1);
    third = Column(3);
    Type(1, 1, "99");
    Type(0, 2, "b");
    Type(2, 0, "S2");
    D().ColorLine1->SetColor(clRed);
    Press(*D().CancelGB);
  });
  // Turned on its side: a column per graph row, a grid row per graph column.
  EXPECT_EQ(labels, (std::vector<std::string>{"", "a", "", "c", "", "", "", "", "", ""}));
  EXPECT_EQ(first, (std::vector<std::string>{"S1", "1", "", "3", "", "", "", "", "", ""}));
  EXPECT_EQ(third, (std::vector<std::string>{"S3", "7", "", "", "", "", "", "", "", ""}));

  EXPECT_EQ(f_->State.SlideGraph->Data, g.Data);
  EXPECT_EQ(f_->State.SlideGraph->ColorLine1, g.ColorLine1);
  EXPECT_EQ(area_->GraphCBarSeries1.SeriesColor(), g.ColorLine1);
  EXPECT_FALSE(area_->GraphCBarSeries2.Active());
  EXPECT_EQ(area_->ListChartSource->Count(), 2);
  EXPECT_EQ(area_->GraphCBarSeries1.ListSource().Item(0).Y, 1);

  TColor swatch = clNone;
  OpenConstructor([&] {
    first = Column(1);
    labels = Column(0);
    swatch = D().ColorLine1->Color();
    Press(*D().CancelGB);
  });
  EXPECT_EQ(swatch, g.ColorLine1);
  EXPECT_EQ(first[1], "1");
  EXPECT_EQ(labels[2], "");
  EXPECT_EQ(Grid().Cells(2, 0), "");
}

TEST_F(GraphConstructorTest, OkCleansEveryValueDropsTheCornerAndTheChartKeepsTheNewColours) {
  ShowGraph(TGraph());  // a new graph slide: nothing named, nothing shown
  ASSERT_EQ(area_->ListChartSource->Count(), 0);
  const TColor chosen = 0x263240;
  TColor start = clNone;
  OpenConstructor([&] {
    Type(0, 0, "угол");
    Type(0, 1, "Янв");
    Type(0, 3, "Мар");
    Type(2, 0, "Выручка");
    Type(2, 1, "12,5 кг");
    Type(1, 1, "abc");
    ColorDialogAnswer colour(chosen, true);
    ClickAt(*D().ColorLine2, 20, 10);
    start = colour.Preset;
    EXPECT_EQ(D().ColorLine2->Color(), chosen);
    Press(*D().OKGB);
  });
  // The colour dialog opened on the swatch's colour, green.
  EXPECT_EQ(start, TGraph().ColorLine2);

  const TGraph& g = *f_->State.SlideGraph;
  EXPECT_EQ(g.Data[1][1], "");
  EXPECT_EQ(g.Data[1][2], "Янв");
  EXPECT_EQ(g.Data[3][1], "Выручка");
  EXPECT_EQ(g.Data[3][2], "12.5");
  // Every value cell is a number, named series or not.
  for (int i = 2; i <= 4; ++i)
    for (int j = 2; j <= 10; ++j)
      if (i != 3 || j != 2) {
        EXPECT_EQ(g.Data[i][j], "0") << i << ", " << j;
      }
  EXPECT_EQ(g.ColorLine1, TGraph().ColorLine1);
  EXPECT_EQ(g.ColorLine2, chosen);
  EXPECT_EQ(g.ColorLine3, TGraph().ColorLine3);

  // The chart shows it: labels and bars at 0 and 2, only series 2, and the
  // new colour now that the dimming has ended, and after the next one.
  ASSERT_EQ(area_->ListChartSource->Count(), 2);
  EXPECT_EQ(area_->ListChartSource->Item(1).X, 2);
  EXPECT_FALSE(area_->GraphCBarSeries1.Active());
  ASSERT_TRUE(area_->GraphCBarSeries2.Active());
  EXPECT_EQ(area_->GraphCBarSeries2.ListSource().Item(0).Y, 12.5);
  EXPECT_EQ(area_->GraphCBarSeries2.ListSource().Item(1).Y, 0);
  EXPECT_EQ(area_->GraphCBarSeries2.SeriesColor(), chosen);
  EXPECT_EQ(f_->Chart->ChBarSeries2Color, chosen);
  f_->Menu->MenuShow(f_->Menu->MainMenuPanel.get(), false, true);
  EXPECT_EQ(area_->GraphCBarSeries2.SeriesColor(), f_->Menu->Dimmed(chosen));
  f_->MenuHide(false);
  EXPECT_EQ(area_->GraphCBarSeries2.SeriesColor(), chosen);

  // Opened again, the corner stays empty and the cleaned values show.
  std::string corner = "?", value;
  OpenConstructor([&] {
    corner = Grid().Cells(0, 0);
    value = Grid().Cells(2, 1);
    Press(*D().CancelGB);
  });
  EXPECT_EQ(corner, "");
  EXPECT_EQ(value, "12.5");
}

TEST_F(GraphConstructorTest, WhileTheSlideIsEditedItsNewGraphOutlivesShowingItAgain) {
  ShowGraph(MakeGraph({"a"}, {"S1"}, {{"1"}}));
  TSlide& slide = *f_->State.Slide;
  f_->State.SlideEditing = true;
  f_->ShowSlide(&slide);
  OpenConstructor([&] {
    Type(1, 1, "5");
    Press(*D().OKGB);
  });
  ASSERT_EQ(f_->State.SlideGraph->Data[2][2], "5");
  // A resize shows the slide again: the teacher's graph stays for the save.
  f_->ShowSlide(&slide);
  EXPECT_EQ(f_->State.SlideGraph->Data[2][2], "5");
  EXPECT_EQ(area_->GraphCBarSeries1.ListSource().Item(0).Y, 5);
  // Once the editing is over the slide shows its stored graph again.
  f_->State.SlideEditing = false;
  f_->ShowSlide(&slide);
  EXPECT_EQ(f_->State.SlideGraph->Data[2][2], "1");
  EXPECT_EQ(area_->GraphCBarSeries1.ListSource().Item(0).Y, 1);
  // Editing it anew starts from the file, not from the earlier edit.
  f_->State.SlideEditing = true;
  f_->ShowSlide(&slide);
  EXPECT_EQ(f_->State.SlideGraph->Data[2][2], "1");
  f_->State.SlideEditing = false;
}

TEST_F(GraphConstructorTest, LabelAndNameCellsStandOutFromTheValueCells) {
  TStringGrid& sg = Grid();
  TBitmap b(sg.Width(), sg.Height());
  sg.PaintTo(b.Canvas());
  const int w = 150, h = sg.DefaultRowHeight();
  ASSERT_EQ(h, 22);
  auto inside = [&](int c, int r) { return b.Pixel(c * w + w - 12, r * h + h - 6); };
  EXPECT_EQ(inside(0, 0), 0x646400u);
  EXPECT_EQ(inside(0, 5), 0x646400u);
  EXPECT_EQ(inside(2, 0), 0x646400u);
  EXPECT_EQ(inside(1, 1), 0x3E3E00u);
  EXPECT_EQ(inside(3, 9), 0x3E3E00u);
  // Dotted teal lines between the cells.
  int teal = 0, other = 0;
  for (int y = h + 1; y < 2 * h - 1; ++y) (b.Pixel(2 * w - 1, y) == clTeal ? teal : other)++;
  EXPECT_GT(teal, 5);
  EXPECT_GT(other, 5);
}

}  // namespace
}  // namespace chart_test
