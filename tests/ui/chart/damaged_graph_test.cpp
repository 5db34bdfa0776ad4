// A graph slide whose graph file fails part way (a colour line that does not
// convert), clicked in the real slide list after a good graph slide: the
// error box is answered, and the chart on screen shows what was read of the
// damaged file (never the bars of the slide before), dimmed under the open
// catalog panel; edited and saved, the graph file holds just that.
#include <gtest/gtest.h>

#include <sstream>

#include "chart_fixture.h"
#include "controls/gbutton.h"
#include "datastore/test_files.h"
#include "support/files.h"
#include "toolkit/panel.h"
#include "toolkit/tree_view.h"
#include "ui/catalog/catalog_area.h"
#include "ui/error_box_watch.h"
#include "ui/layout/layout_area.h"

namespace chart_test {
namespace {

// g with these series colours.
TGraph InColours(TGraph g, TColor c1, TColor c2, TColor c3) {
  g.ColorLine1 = c1;
  g.ColorLine2 = c2;
  g.ColorLine3 = c3;
  return g;
}

// Three categories; every bar of the good slide stands at 4, the top of the
// value axis, in colours of its own.
TGraph GoodGraph() {
  return InColours(MakeGraph({"a", "b", "c"}, {"G1", "G2", "G3"},
                             {{"4", "4", "4"}, {"4", "4", "4"}, {"4", "4", "4"}}),
                   0x0000FF, 0x00FF00, 0xFF0000);
}

// The damaged slide's graph as it is written before one colour line is
// spoilt: its own labels, bars of 1 to 4, and colours unlike the defaults.
TGraph DamagedGraph() {
  TGraph g = InColours(MakeGraph({"x", "y", "z"}, {"D1", "D2", "D3"},
                                 {{"3", "2", "1"}, {"2", "1", "4"}, {"1", "3", "2"}}),
                       0x0080FF, 0xFF00FF, 0xFFFF00);
  g.ColorBck = 0x123456;
  return g;
}

// What a cleared graph holds after reading the damaged file up to its
// failing colour line (41 to 44): every cell, and the colours before it.
TGraph ReadUpTo(int failingLine) {
  const TGraph file = DamagedGraph();
  TGraph g;
  g.Data = file.Data;
  TColor* colors[] = {&g.ColorLine1, &g.ColorLine2, &g.ColorLine3, &g.ColorBck};
  const TColor read[] = {file.ColorLine1, file.ColorLine2, file.ColorLine3, file.ColorBck};
  for (int line = 41; line < failingLine; ++line) *colors[line - 41] = read[line - 41];
  return g;
}

class DamagedGraphTest : public ChartWindowTest {
 protected:
  void TearDown() override {
    f_->State.SlideEditing = false;
    ChartWindowTest::TearDown();
  }

  // Lecture editing entered anew: the first slide of the topic is shown.
  void Browse(const std::string& first) {
    f_->State.Mode = mTeacherDemonstration;
    f_->ShowMode();
    ASSERT_TRUE(WaitFor([&] {
      return f_->State.Slide->Name == first && area_->GraphC->Visible() && Viewable(*area_->GraphC);
    }));
  }

  // A real click on the row of the slide list with this text.
  void ClickSlideRow(const std::string& name) {
    TTreeView& list = *f_->Catalog->ListTV;
    for (TTreeNode* n : list.VisibleNodes())
      if (n->Text() == name) {
        const TRect r = n->DisplayRect(false);
        ClickAt(list, r.Left + r.Width() / 2, (r.Top + r.Bottom) / 2);
        return;
      }
    ADD_FAILURE() << "no row " << name;
  }

  // The first probe of the chart on screen that differs from the bars of
  // g's last category (dimmed or not) on a value axis from 0 to 4; empty
  // when they all match. The last category lies right of the catalog panel.
  std::string LastCategoryDiffers(const TGraph& g, bool dimmed) {
    TChart& c = *area_->GraphC;
    const TRect plot = c.PlotRect();
    const double spacing = plot.Width() / 3.0;
    const double centre = plot.Left + 2.5 * spacing;
    if (c.Left() + centre - 0.45 * spacing <= f_->Menu->NavidationMenuPanel->Width())
      return "the bars lie under the catalog panel";
    const double offsets[] = {-0.3, 0.06, 0.3};
    const TColor colors[] = {g.ColorLine1, g.ColorLine2, g.ColorLine3};
    for (int i = 0; i < 3; ++i) {
      const double value = std::stod(g.Data[i + 2][4]);
      const int x = Round(centre + offsets[i] * spacing);
      for (double level : {0.5, 1.5, 2.5, 3.5}) {
        const int y = plot.Bottom - 1 - Round((plot.Height() - 1) * level / 4);
        const TColor normal = value > level ? colors[i] : TColor(0x585800);
        const TColor want = dimmed ? f_->Menu->Dimmed(normal) : normal;
        const TColor seen = PixelAt(c, x, y);
        if (seen != want) {
          std::ostringstream why;
          why << std::hex << "series " << i + 1 << " at " << level << ": 0x" << seen
              << " instead of 0x" << want;
          return why.str();
        }
      }
    }
    return "";
  }
  // Waits until the chart shows g's last category; the last mismatch when it
  // does not come to pass.
  std::string Shows(const TGraph& g, bool dimmed) {
    std::string why;
    WaitFor([&] {
      why = LastCategoryDiffers(g, dimmed);
      return why.empty();
    });
    return why;
  }
};

TEST_F(DamagedGraphTest, TheChartShowsWhatWasReadDimmedUnderThePanelAndTheSaveWritesIt) {
  const struct {
    int line;  // the colour line that does not convert
    const char* text;
  } cases[] = {{41, "$zz"}, {42, "не цвет"}, {43, ""}, {44, "clНет"}};
  SaveGraphSlide("Готовый", GoodGraph());
  ErrorBoxWatch boxes;
  std::size_t opened = 0;
  auto& s = f_->State;
  for (const auto& c : cases) {
    SCOPED_TRACE("line " + std::to_string(c.line) + " \"" + c.text + "\"");
    const std::string file = SaveGraphSlide("Повреждённый", DamagedGraph()).FileName + ".g";
    ReplaceLine(file, static_cast<std::size_t>(c.line - 1), c.text);
    const TGraph expected = ReadUpTo(c.line);
    const std::string expectedFile = PrivateFolder() + "/expected.g";
    expected.SaveToFile(expectedFile);

    Browse("Готовый");
    ASSERT_EQ(Shows(GoodGraph(), false), "");
    ClickMiddle(*f_->MenuNavigationGB);
    ASSERT_TRUE(f_->Menu->NavidationMenuPanel->Visible());
    ASSERT_EQ(Shows(GoodGraph(), true), "");

    // The damaged slide clicked under the open panel: one box, then its bars
    // as read, dimmed like the rest.
    ClickSlideRow("Повреждённый");
    ASSERT_TRUE(boxes.ShownAndClosed(++opened)) << boxes.Texts.size() << " boxes";
    EXPECT_NE(boxes.Texts.back().find("Повреждённый.d.g"), std::string::npos) << boxes.Texts.back();
    ASSERT_EQ(s.Slide->Name, "Повреждённый");
    EXPECT_TRUE(f_->Menu->NavidationMenuPanel->Visible());
    EXPECT_EQ(s.SlideGraph->Data, expected.Data);
    EXPECT_EQ(Shows(expected, true), "");
    // Closed and opened again by the real buttons.
    ClickMiddle(*f_->Menu->NavigationMenuBackGB);
    ASSERT_FALSE(f_->Menu->NavidationMenuPanel->Visible());
    EXPECT_EQ(Shows(expected, false), "");
    ClickMiddle(*f_->MenuNavigationGB);
    ASSERT_TRUE(f_->Menu->NavidationMenuPanel->Visible());
    EXPECT_EQ(Shows(expected, true), "");

    // Edited (the box once more) and saved: the file holds what was shown.
    ClickMiddle(*f_->Layout->ListEditGB);
    ASSERT_TRUE(boxes.ShownAndClosed(++opened)) << boxes.Texts.size() << " boxes";
    ASSERT_TRUE(s.SlideEditing);
    EXPECT_EQ(Shows(expected, false), "");
    ClickMiddle(*f_->Layout->SlideSaveGB);
    ASSERT_TRUE(WaitFor([&] { return !s.SlideEditing; }));
    EXPECT_EQ(ReadBytes(file), ReadBytes(expectedFile));
    EXPECT_EQ(Shows(expected, false), "");
  }
  Pump();
  EXPECT_EQ(boxes.Texts.size(), opened);
  EXPECT_EQ(boxes.MostOpen, 1u);
}

}  // namespace
}  // namespace chart_test
