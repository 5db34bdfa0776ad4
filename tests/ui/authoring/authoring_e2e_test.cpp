// A teacher's slides made end to end through the real handlers: a graph
// slide filled in the graph constructor, and a picture slide with a text
// block placed on the board, each saved and read back from its files.
#include <cstdlib>
#include <functional>

#include "datastore/graph.h"
#include "datastore/slide.h"
#include "toolkit/bitmap.h"
#include "toolkit/edit.h"
#include "toolkit/image.h"
#include "toolkit/jpeg.h"
#include "toolkit/memo.h"
#include "toolkit/string_grid.h"
#include "ui/authoring/authoring_fixture.h"
#include "ui/chart/chart_area.h"
#include "ui/chart/chart_fixture.h"
#include "ui/dialogs/graph_constructor.h"
#include "ui/dialogs/insert_text.h"
#include "ui/drawing/drawing_area.h"
#include "ui/layout/layout_area.h"
#include "ui/placed/placed_area.h"
#include "ui/placed/placed_image.h"

using namespace zelmora::test;

namespace {

// Rows in the slide-kind list passed to Make; the tests check the resulting TypeInteraktiv for
// each.
constexpr int kGraphRow = 1, kPictureRow = 0;

class AuthoringEndToEndTest : public AuthoringTest {
 protected:
  // A new slide of the kind's row in topic "T", being made.
  void MakeInTopic(int row) {
    // The topic folder must exist in the catalog before SelectTopic can find "T".
    fs::create_directories(catalog_ + "/T");
    Enter(mTeacherDemonstration);
    SelectTopic("T");
    Make(row);
    ASSERT_TRUE(f_->State.SlideMaking);
  }
  TSlide& NewSlide() { return *f_->State.NewSlide; }

  // Places a text block through the text button, as the teacher does.
  void PlaceText(const std::string& text) {
    TInsertTextF& d = *InsertTextF;
    // The answer fills the dialog once it is visible; Done() is asserted straight after the click,
    // so it runs before ToolPaintTextGBClick returns.
    WhenReady answer([&] { return d.Visible(); },
                     [&] {
                       d.TextM->SetText(text);
                       d.TextSizeE->SetText("40");
                       d.TransparentGB->SetDown(true);
                       d.OKGBClick();
                     });
    f_->Placed->ToolPaintTextGBClick();
    ASSERT_TRUE(answer.Done());
    ASSERT_TRUE(f_->Placed->InsertTextI->Visible());
    Pump();
  }
  // Converts the placed block to paint-box coordinates by subtracting the board's offset, so the
  // rect indexes pixels of the board picture.
  TRect TextOnBoard() {
    const TPlacedImage& t = *f_->Placed->InsertTextI;
    const TImage& b = *f_->Drawing->PaintBox;
    return Bounds(t.Left() - b.Left(), t.Top() - b.Top(), t.Width(), t.Height());
  }
};

// Sum of absolute channel differences, from 0 (same colour) to 765 (black against white).
int Gap(TColor a, TColor b) {
  return std::abs(int(Red(a)) - int(Red(b))) + std::abs(int(Green(a)) - int(Green(b))) +
         std::abs(int(Blue(a)) - int(Blue(b)));
}

TEST_F(AuthoringEndToEndTest, GraphSlideFilledInTheConstructorIsSavedCleanAndCharted) {
  MakeInTopic(kGraphRow);
  ASSERT_EQ(NewSlide().TypeInteraktiv, tiGraph);
  TGButton& tool = *f_->Layout->ToolGraphGB;
  ASSERT_TRUE(tool.Visible());

  TGraphConstructorF& d = *GraphConstructorF;
  TStringGrid& grid = *d.GraphSG;
  auto type = [&](int col, int row, const std::string& text) {
    chart_test::TypeInCell(grid, col, row, text);
  };
  const TColor chosen = 0x1020C0;
  bool opened = false;
  // The callback waits until the constructor is modal and shown before typing into its grid.
  WhenReady inside([&] { return d.Modal() && Viewable(d.Client()); },
                   [&] {
                     opened = true;
                     type(0, 1, "Янв");
                     type(0, 2, "Фев");
                     type(0, 3, "Мар");
                     type(1, 0, "Продажи");
                     type(1, 1, "7");
                     type(1, 2, "много");
                     type(1, 3, "");
                     // Answers the colour dialog that the click on ColorLine1 opens, returning
                     // chosen.
                     ColorDialogAnswer colour(chosen, true);
                     ClickAt(*d.ColorLine1, 20, 10);
                     ClickAt(d.Client(), d.OKGB->Left() + d.OKGB->Width() / 2, d.OKGB->Top() + 10);
                   });
  ClickAt(f_->Client(), tool.Left() + tool.Width() / 2, tool.Top() + tool.Height() / 2);
  // Waits until the callback has run and the modal loop has ended.
  ASSERT_TRUE(WaitFor([&] { return inside.Done() && !d.Modal(); }));
  ASSERT_TRUE(opened);

  Press(*f_->Layout->SlideSaveGB);
  EXPECT_FALSE(f_->State.SlideMaking);
  EXPECT_EQ(errors_, std::vector<std::string>{});
  ASSERT_TRUE(fs::exists(NewSlide().FileName + ".g")) << NewSlide().FileName;
  TGraph g;
  g.LoadFromFile(NewSlide().FileName + ".g");
  // Grid cell (col, row) is stored at Data[col + 1][row + 1]: (0, 1) "Янв" lands at Data[1][2],
  // and (1, 0) "Продажи" at Data[2][1].
  EXPECT_EQ(g.Data[1][2], "Янв");
  EXPECT_EQ(g.Data[1][4], "Мар");
  EXPECT_EQ(g.Data[2][1], "Продажи");
  EXPECT_EQ(g.Data[2][2], "7");
  // What is no number, and a blank cell, are stored as nought.
  EXPECT_EQ(g.Data[2][3], "0");
  EXPECT_EQ(g.Data[2][4], "0");
  EXPECT_EQ(g.ColorLine1, chosen);
  // Only the first line's colour was picked; the second keeps TGraph's default.
  EXPECT_EQ(g.ColorLine2, TGraph().ColorLine2);

  // The chart shows the saved slide's bars in the new colour.
  TChartArea& chart = *f_->Chart;
  ASSERT_TRUE(chart.GraphCBarSeries1.Active());
  EXPECT_FALSE(chart.GraphCBarSeries2.Active());
  // Three months give three bars: 7, then 0 for the non-numeric entry.
  ASSERT_EQ(chart.GraphCBarSeries1.ListSource().Count(), 3);
  EXPECT_EQ(chart.GraphCBarSeries1.ListSource().Item(0).Y, 7);
  EXPECT_EQ(chart.GraphCBarSeries1.ListSource().Item(1).Y, 0);
  EXPECT_EQ(chart.GraphCBarSeries1.SeriesColor(), chosen);
  TChart& c = *chart.GraphC;
  TBitmap b(c.Width(), c.Height());
  c.PaintTo(b.Canvas());
  int bar = 0;
  // Only bars drawn in the picked colour match it exactly; over 100 such pixels shows they are
  // painted.
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) bar += b.Pixel(x, y) == chosen;
  EXPECT_GT(bar, 100);
}

TEST_F(AuthoringEndToEndTest, TextCommittedOnAPictureSlideIsInTheSavedJpegWhereItWas) {
  MakeInTopic(kPictureRow);
  ASSERT_EQ(NewSlide().TypeInteraktiv, tiImage);
  PlaceText("ЖЖЖ ШШШ");
  const TRect r = TextOnBoard();
  TImage& board = *f_->Drawing->PaintBox;
  // A press followed by a double-click commits the text into the board, so the block is hidden and
  // the picture holds the letters.
  f_->Drawing->PaintBoxMouseDown(&board, mbLeft, 0, 5, 5);  // the first press of a double-click
  f_->Placed->PaintBoxDblClick(&board);
  ASSERT_FALSE(f_->Placed->InsertTextI->Visible());
  const TBitmap drawn = board.Picture();

  {
    // NothingAsked counts dialogs shown; with the text already committed, saving must ask nothing.
    NothingAsked none;
    Press(*f_->Layout->SlideSaveGB);
    EXPECT_EQ(none.Count, 0);
  }
  EXPECT_FALSE(f_->State.SlideMaking);
  const std::string jpg = NewSlide().FileName + ".jpg";
  ASSERT_TRUE(fs::exists(jpg)) << jpg;
  TBitmap saved;
  JpegLoadFromFile(jpg, saved);
  ASSERT_EQ(saved.Width(), drawn.Width());
  ASSERT_EQ(saved.Height(), drawn.Height());
  int letters = 0, lettersKept = 0, inkOutside = 0;
  for (int y = 0; y < drawn.Height(); ++y)
    for (int x = 0; x < drawn.Width(); ++x) {
      // A pixel whose channels sum below 300 counts as dark ink of the letters.
      const bool ink =
          Red(drawn.Pixel(x, y)) + Green(drawn.Pixel(x, y)) + Blue(drawn.Pixel(x, y)) < 300;
      if (r.Contains(x, y)) {
        if (!ink) continue;
        ++letters;
        lettersKept += Gap(saved.Pixel(x, y), drawn.Pixel(x, y)) < 150;
      } else {
        // Outside the block, any saved pixel more than 300 from white would be ink that was not
        // drawn there.
        inkOutside += !White(saved.Pixel(x, y)) && Gap(saved.Pixel(x, y), 0xFFFFFF) > 300;
      }
    }
  EXPECT_GT(letters, 200);
  // JPEG blurs the letters' edges; their bodies stay dark where they were.
  EXPECT_GT(lettersKept, letters * 8 / 10);
  EXPECT_EQ(inkOutside, 0);
}

// "Да" drops the block, "Нет" draws it into the board: either way before the
// picture is written.
TEST_F(AuthoringEndToEndTest, SavingWhileATextBlockIsShownAsksToDropItFirst) {
  // Runs once per answer; the end of each pass removes the topic and resets the mode so the next
  // starts from nothing.
  for (const bool drop : {true, false}) {
    SCOPED_TRACE(drop ? "Да" : "Нет");
    MakeInTopic(kPictureRow);
    PlaceText("ЖЖЖ ШШШ");
    const TRect r = TextOnBoard();
    {
      // Answers the question shown while a text block is placed, with drop as the choice.
      DialogAnswer answer("Отменить вставку объекта?", std::nullopt, drop);
      Press(*f_->Layout->SlideSaveGB);
      EXPECT_TRUE(answer.Done());
    }
    EXPECT_FALSE(f_->Placed->InsertTextI->Visible());
    ASSERT_FALSE(f_->State.SlideMaking);
    TBitmap saved;
    JpegLoadFromFile(NewSlide().FileName + ".jpg", saved);
    int dark = 0;
    // Counts dark pixels of the saved JPEG inside where the block stood: none if dropped, the
    // letters if drawn.
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) dark += Gap(saved.Pixel(x, y), 0xFFFFFF) > 300;
    if (drop) {
      EXPECT_EQ(dark, 0);
    } else {
      EXPECT_GT(dark, 200);
    }
    fs::remove_all(catalog_ + "/T");
    f_->State.Mode = mNone;
    f_->ShowMode();
  }
}

}  // namespace
