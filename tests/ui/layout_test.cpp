/*
 * Checks the layout formulas from ui/layout.h against worked numbers, the drawn tool, menu and
 * music box pictures, and the same formulas applied to the real main window. The formula tests
 * call free functions and need no window. Each window test gets fresh application windows from a
 * fixture that waits for a 1280 x 1024 client. It then sets State.Mode or State.SlideEditing,
 * calls the main form's show and position methods, and reads back bounds, visibility, hints and
 * painted pixels. The order matters in every window test: first the state, then the layout call,
 * then the reads, because the layout methods place controls from the current state.
 */
#include "ui/layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "toolkit/bitmap.h"
#include "toolkit/image_list.h"
#include "ui/state.h"
#include "ui/tool_pictures.h"

namespace {

TEST(LayoutAnswerButtons, CentredWithAGapAfterEachButton) {
  struct Case {
    int barWidth;
    int count;
    std::vector<int> lefts;
  } cases[] = {
      {1000, 3, {440, 480, 520}},
      {1280, 5, {540, 580, 620, 660, 700}},
      // 1001 - 120 = 881, half 440.5 goes to 440; 1003 gives 441.5, which goes to 442.
      {1001, 3, {440, 480, 520}},
      {1003, 3, {442, 482, 522}},
      {1000, 1, {480}},
      {1000, 0, {}},
  };
  // Lefts come from centring count * 40 pixels in the bar, with halves going to the even
  // neighbour, then stepping 40. For example (1280 - 200) / 2 = 540 for five buttons.
  for (const auto& c : cases)
    EXPECT_EQ(VariantButtonLefts(c.barWidth, c.count, 30), c.lefts)
        << c.barWidth << " wide, " << c.count << " buttons";
}

TEST(LayoutToolColumn, LosesTheQuizBarHeightWhenTheBarShows) {
  // The column is the client height less the 60 pixel top bar, and 50 less again once the quiz bar
  // shows.
  EXPECT_EQ(ToolColumnBounds(700, false), Bounds(0, 60, 60, 640));
  EXPECT_EQ(ToolColumnBounds(700, true), Bounds(0, 60, 60, 590));
  EXPECT_EQ(ToolColumnBounds(1000, false), Bounds(0, 60, 60, 940));
}

// Returns -1 for a button that is not in the stack; no real slot uses -1.
int TopOf(const std::vector<TToolSlot>& slots, TToolButton b) {
  for (const auto& s : slots)
    if (s.Button == b) return s.Top;
  return -1;
}

TEST(LayoutToolStacks, PaintStackTopsWithAndWithoutTheManualButton) {
  const auto plain = ToolStackSlots(tsPaint, false);
  ASSERT_EQ(plain.size(), 17u);
  EXPECT_EQ(TopOf(plain, tbPaintManual), -1);
  EXPECT_EQ(TopOf(plain, tbPaintNew), 70);
  EXPECT_EQ(TopOf(plain, tbPaintUndo), 209);
  EXPECT_EQ(TopOf(plain, tbPaintBrush), 249);
  // Seven steps of 33 below the brush plus a 40 gap give 520.
  EXPECT_EQ(TopOf(plain, tbPaintColor), 249 + 7 * 33 + 40);
  EXPECT_EQ(TopOf(plain, tbPaintText), 626);

  const auto manual = ToolStackSlots(tsPaint, true);
  ASSERT_EQ(manual.size(), 18u);
  EXPECT_EQ(TopOf(manual, tbPaintManual), 249);
  // Every button from the brush on stands 33 lower; those above it stay.
  for (const auto& s : plain) {
    // The manual button takes 249, so every slot from there down drops by 33.
    const int shift = s.Top >= 249 ? 33 : 0;
    EXPECT_EQ(TopOf(manual, s.Button), s.Top + shift) << ToolButtonInfo(s.Button).Name;
  }
}

TEST(LayoutToolStacks, ShortStacksInOrder) {
  struct Case {
    TToolStack stack;
    std::vector<TToolSlot> slots;
  } cases[] = {
      {tsMusic, {{tbMusic, 70}, {tbSave, 103}}},
      {tsGraph, {{tbGraph, 70}, {tbSave, 103}, {tbPrint, 136}}},
      {tsStat, {{tbResult, 70}, {tbSave, 103}, {tbPrint, 136}}},
      {tsResult, {{tbStat, 70}, {tbSave, 103}, {tbPrint, 136}, {tbResultDelete, 169}}},
  };
  // Each stack starts at 70 and steps 33, with the order and tops compared as whole lists.
  for (const auto& c : cases) EXPECT_EQ(ToolStackSlots(c.stack, false), c.slots) << c.stack;
}

TEST(LayoutToolStacks, ManualButtonOnlyWhileBrowsingSlides) {
  struct Case {
    int mode;
    bool making, editing, manual;
  } cases[] = {
      {mPaint, false, false, false},
      {mTeacherDemonstration, false, false, true},
      {mTeacherDemonstration, true, false, false},
      {mTeacherVictorina, false, true, false},
      {mTeacherVictorina, false, false, true},
      {mStudentVictorina, false, false, true},
      {mStudentVictorina, true, false, true},
  };
  // Here the manual button is missing in mPaint and while making or editing a teacher's slide;
  // quiz taking keeps it.
  for (const auto& c : cases)
    EXPECT_EQ(PaintStackHasManual(c.mode, c.making, c.editing), c.manual)
        << c.mode << c.making << c.editing;
}

TEST(LayoutToolButtons, HintsPicturesAndLatching) {
  EXPECT_EQ(ToolButtonInfo(tbPaintBrush).Hint, "Инструмент \"кисть\"");
  EXPECT_EQ(ToolButtonInfo(tbPaintVector).Hint, "Интрумент \"стрелка\"");
  EXPECT_EQ(ToolButtonInfo(tbPaintFillEllipse).Hint, "Инструмент \"эллипс с заливкой\"");
  EXPECT_EQ(ToolButtonInfo(tbPaintNewPic).Hint, "Очистить и создать на основе файла изображения");
  EXPECT_EQ(ToolButtonInfo(tbStat).Hint, "Статистика по результатам викторин");
  EXPECT_EQ(ToolButtonInfo(tbMusic).ImageIndex, 20);
  EXPECT_EQ(ToolButtonInfo(tbPaintColor).ImageIndex, -1);
  // The control name from the table is copied into a std::string so that the comparison is by
  // text.
  EXPECT_EQ(std::string(ToolButtonInfo(tbResultDelete).Name), "ToolResultDeleteGB");

  std::set<std::string> names;
  int latching = 0;
  for (int i = 0; i < kToolButtonCount; ++i) {
    const auto& info = ToolButtonInfo(static_cast<TToolButton>(i));
    names.insert(info.Name);
    // The bool Latching adds 1 for each latching entry.
    latching += info.Latching;
  }
  // 23 distinct names means no two table entries share a control name.
  EXPECT_EQ(names.size(), 23u);
  // The manual button, the eight drawing tools, the picture and the text tool.
  EXPECT_EQ(latching, 11);
}

TEST(LayoutTopBar, MenuButtonAtTheRightAndTitleBetween) {
  // Menu button at 1000 - 10 - 40 = 950. The title starts 60 in and stops 10 short of it: 880
  // wide.
  const auto p = TopBarPlaces(1000, 40, 40, 40);
  EXPECT_EQ(p.MenuP, Bounds(0, 0, 1000, 60));
  EXPECT_EQ(p.MenuNavigationGB, (TPoint{10, 10}));
  EXPECT_EQ(p.MenuGB, (TPoint{950, 10}));
  EXPECT_EQ(p.MenuTextL, Bounds(60, 10, 880, 40));
}

TEST(LayoutContentArea, ByModeAndVisibleParts) {
  struct Case {
    TContentArea area;
    int mode, W, H, S, X;
    TRect expected;
  } cases[] = {
      // Quiz taking: full width less 10 each side, 10 above the quiz bar.
      {caPaintFrame, mStudentVictorina, 1000, 700, 30, 0, Bounds(10, 100, 980, 540)},
      {caChart, mStudentVictorina, 1000, 700, 30, 0, Bounds(10, 95, 980, 540)},
      {caMusicBox, mStudentVictorina, 1000, 700, 30, 30, Bounds(10, 100, 980, 510)},
      // The free board fills everything right of the tool column and below the top bar.
      {caPaintFrame, mPaint, 1000, 700, 30, 30, Bounds(60, 60, 940, 640)},
      {caChart, mPaint, 1000, 700, 30, 0, Bounds(120, 95, 820, 590)},
      // Editing modes leave room for the side buttons; a visible text takes its height.
      {caPaintFrame, mTeacherDemonstration, 1280, 700, 30, 0, Bounds(120, 100, 1100, 590)},
      {caPaintFrame, mTeacherDemonstration, 1280, 700, 30, 30, Bounds(120, 100, 1100, 560)},
      {caChart, mTeacherVictorina, 1280, 700, 30, 30, Bounds(120, 95, 1100, 560)},
      {caMusicBox, mTeacherVictorina, 1280, 700, 24, 0, Bounds(120, 94, 1100, 596)},
  };
  // A paint frame top of 60 + S + 10 and a height of H - top - 10 - X give 590 with no text, and
  // 560 with a 30 pixel text.
  for (const auto& c : cases)
    EXPECT_EQ(ContentBounds(c.area, c.mode, c.W, c.H, c.S, c.X), c.expected)
        << "area " << c.area << " mode " << c.mode << " X " << c.X;
}

TEST(LayoutMusicBox, ControlsAlongTheBottomAndPlayButtonCentred) {
  // The volume bar sits 57 above the box's bottom, at 604. The position bar spans 145 to 1070. The
  // play button starts half the spare space in: 475 and 205.
  const auto p = MusicBoxPlaces(Bounds(120, 100, 1100, 561), 32, 32, 15);
  EXPECT_EQ(p.MusicVolumeGPB, Bounds(120 + 1100 - 125, 100 + 561 - 57, 100, 32));
  EXPECT_EQ(p.MusicPositionGPB, Bounds(145, 604, 925, 32));
  // (1100 - 150) div 2 = 475, (561 - 150) div 2 = 205 (cut towards zero).
  EXPECT_EQ(p.MusicPlayGB, Bounds(595, 305, 150, 150));
  EXPECT_EQ(p.MusicTimeL, (TPoint{145, 604 - 25}));

  // A box lower than the button puts it above the box: div cuts towards zero.
  EXPECT_EQ(MusicBoxPlaces(Bounds(0, 0, 100, 49), 32, 32, 15).MusicPlayGB,
            Bounds(-25, -50, 150, 150));
}

TEST(LayoutQuizBar, AlongTheBottom) {
  // The bar fills the bottom 50 rows; the Next button ends 10 in from the right: 1000 - 10 - 300 =
  // 690.
  const auto p = QuizBarPlaces(1000, 700, 300);
  EXPECT_EQ(p.VictorinaP, Bounds(0, 650, 1000, 50));
  EXPECT_EQ(p.VictorinaTimerGB, (TPoint{10, 660}));
  EXPECT_EQ(p.VictorinaNextGB, (TPoint{690, 660}));
}

TEST(LayoutSideButtons, CentredInTheAreaBelowTheTopBar) {
  // The area below the top bar, less the button height, is halved: (700 - 60 - 40) / 2 = 300. Quiz
  // taking also drops 50, giving 275.
  EXPECT_EQ(NavButtonTop(mTeacherDemonstration, 700, 40), 60 + 300);
  EXPECT_EQ(NavButtonTop(mStudentVictorina, 700, 40), 60 + 275);
  EXPECT_EQ(NavButtonTop(mTeacherVictorina, 701, 40), 60 + 300);
  EXPECT_EQ(NavLeftButtonLeft(), 70);
  EXPECT_EQ(NavRightButtonLeft(1000, 40), 950);
}

TEST(LayoutResults, CaptionAndGridFillTheRest) {
  // The grid starts 10 below the 20 pixel caption at 70, so at 100, and ends 10 above the bottom.
  const auto p = StatPlaces(1000, 700, 20);
  EXPECT_EQ(p.StatL, Bounds(60, 70, 930, 20));
  EXPECT_EQ(p.StatSG, Bounds(60, 100, 930, 590));
}

TEST(LayoutEditButtons, CentredOverTheLabelAndRowsAfterTheCaption) {
  // Half of 200 - 30 is 85, so the left is 185; a 30 pixel button over a 20 pixel label starts 5
  // left of it.
  EXPECT_EQ(CentredLeft(100, 200, 30), 185);
  EXPECT_EQ(CentredLeft(100, 201, 30), 186);  // 185.5 to the even neighbour
  EXPECT_EQ(CentredLeft(100, 203, 30), 186);  // 186.5 likewise
  EXPECT_EQ(CentredLeft(0, 20, 30), -5);
  // The row begins 3 after 10 + 100 and steps by 32 + 3.
  EXPECT_EQ(RowLefts(10, 100, {32, 32, 32, 32}), (std::vector<int>{113, 148, 183, 218}));
  EXPECT_TRUE(RowLefts(10, 100, {}).empty());
}

}  // namespace

namespace {

// Each picture shows white strokes over whatever lies below it; the ground stays visible.
void ExpectPictures(void (*fill)(TImageList&), int size, int count, std::set<int> empty) {
  // The list is made at the picture size, so each index draws whole onto the same-sized bitmap.
  TImageList list(size, size);
  fill(list);
  ASSERT_EQ(list.Count(), count);
  for (int i = 0; i < count; ++i) {
    TBitmap bmp(size, size);
    bmp.Canvas().Brush.Color = clTeal;
    // The teal fill is the ground: a pixel the picture leaves alone reads back teal.
    bmp.Canvas().FillRect(Rect(0, 0, size, size));
    list.Draw(bmp.Canvas(), 0, 0, i);
    int white = 0, ground = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        // Only exact matches count, so blended edge pixels are neither white nor ground.
        white += bmp.Pixel(x, y) == clWhite;
        ground += bmp.Pixel(x, y) == clTeal;
      }
    // A blank index must leave every pixel teal, for example all 400 at size 20. Other pictures
    // need more than 10 white pixels and more than a quarter still teal, so an opaque picture
    // fails.
    if (empty.count(i)) {
      EXPECT_EQ(ground, size * size) << i;
    } else {
      EXPECT_GT(white, 10) << i;
      EXPECT_GT(ground, size * size / 4) << i;
    }
  }
}

TEST(LayoutPictures, ToolAndSideButtonPicturesAreDrawnOnATransparentGround) {
  // 23 tool pictures of 20 pixels, blank at indices 0 and 19; 6 menu pictures of 25; 3 music box
  // pictures of 110.
  ExpectPictures(AddToolButtonPictures, 20, 23, {0, 19});
  ExpectPictures(AddMenuButtonPictures, 25, 6, {});
  ExpectPictures(AddMusicBoxPictures, 110, 3, {});
}

}  // namespace

// ---------------------------------------------------------------------------
// The formulas applied to the real main window under Xvfb (client 1280 x 1024).

#include "controls/gbutton.h"
#include "controls/gprogressbar.h"
#include "main_window_fixture.h"
#include "support/relaunch.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/shape.h"
#include "ui/app_windows.h"
#include "ui/main_form.h"

namespace {

using zelmora::test::PixelAt;
using zelmora::test::Pump;
using zelmora::test::WaitFor;

class LayoutWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Wiping the data root keeps files saved by earlier tests out of what the new windows load.
    zelmora::test::ClearDataRoot();
    windows_ = std::make_unique<TAppWindows>();
    windows_->Create();
    // MainF is the global main form made by Create; windows_ owns the windows, and f_ only points
    // at the form.
    f_ = MainF;
    // Every expected bound and pixel assumes this client size, so the test ends here if the window
    // never reaches it.
    ASSERT_TRUE(WaitFor([&] {
      return zelmora::test::Viewable(f_->Client()) && f_->ClientWidth() == 1280 &&
             f_->ClientHeight() == 1024;
    }));
  }
  // Destroying the windows here lets each test start from new ones.
  void TearDown() override { windows_.reset(); }

  // Visible tool buttons in button index order, not in stack order.
  std::vector<std::string> ShownToolButtons() {
    std::vector<std::string> names;
    for (int i = 0; i < kToolButtonCount; ++i)
      if (f_->ToolButton(i)->Visible()) names.push_back(ToolButtonInfo(TToolButton(i)).Name);
    return names;
  }

  std::unique_ptr<TAppWindows> windows_;
  TMainF* f_ = nullptr;
};

TEST_F(LayoutWindowTest, FreeBoardStacksTheDrawingToolsOverTheColumn) {
  f_->State.Mode = mPaint;
  f_->ShowMode();
  // Pump lets pending paints run before pixels are read.
  Pump();
  EXPECT_TRUE(f_->ToolsP->Visible());
  // The column fills the height under the 60 pixel top bar: 1024 - 60 = 964.
  EXPECT_EQ(f_->ToolsP->BoundsRect(), Bounds(0, 60, 60, 964));
  // The free board has no manual button, so 17 of the buttons show.
  EXPECT_FALSE(f_->ToolPaintManualGB->Visible());
  EXPECT_EQ(ShownToolButtons().size(), 17u);
  // The first slot is at 70, 16 in from the left, 30 square.
  EXPECT_EQ(f_->ToolPaintNewGB->BoundsRect(), Bounds(16, 70, 30, 30));
  EXPECT_EQ(f_->ToolPaintUndoGB->Top(), 209);
  EXPECT_EQ(f_->ToolPaintBrushGB->Top(), 249);
  // 249 + 7 * 33 + 40 = 520.
  EXPECT_EQ(f_->ToolPaintColorGB->Top(), 520);
  EXPECT_EQ(f_->ToolPaintTextGB->Top(), 626);
  EXPECT_EQ(f_->ToolPaintVectorGB->Hint(), "Интрумент \"стрелка\"");
  EXPECT_TRUE(f_->ToolPaintBrushGB->DownFixing());

  // The buttons lie over the column, which shows between them.
  EXPECT_EQ(PixelAt(f_->Client(), 20, 240), f_->ToolsP->Brush.Color);
  // The column's colour shows at y = 240, between undo and brush. It also shows at y = 1000, far
  // below the text tool at 626.
  EXPECT_EQ(PixelAt(f_->Client(), 31, 1000), f_->ToolsP->Brush.Color);
  // (20, 85) is inside the new-picture button, which spans 70 to 100 and 16 to 46. It may hit the
  // fill or the outline.
  const TColor button = PixelAt(f_->Client(), 20, 85);
  EXPECT_NE(button, f_->ToolsP->Brush.Color);
  EXPECT_TRUE(button == f_->ToolPaintNewGB->ColorNormalBrush() ||
              button == f_->ToolPaintNewGB->ColorNormalPen());

  // Leaving the mode hides the column and every button.
  f_->State.Mode = mNone;
  // mNone must hide the column and every tool button.
  f_->ShowMode();
  EXPECT_FALSE(f_->ToolsP->Visible());
  EXPECT_TRUE(ShownToolButtons().empty());
}

// A quiz bar or tool stack shown while a dialog dims the window (a timer of the dialog's loop
// may show the next question) stays under the dimming.
TEST_F(LayoutWindowTest, ControlsShownWhileDimmedStayDimmed) {
  f_->State.Mode = mStudentVictorina;
  // The shadow goes on before anything is shown, so each control below is first painted while
  // dimmed.
  f_->SetShadowVisible(true);
  f_->SetVictorinaControlsVisible(true);
  f_->SetVictorinaControlsPosition();
  f_->Variant1GB->Show();
  f_->SetVictorinaVariantButtonsPosition();
  f_->ToolsP->Show();
  f_->ToolPaintButtonsShow();
  // The expected dimmed colour is the control's own colour blended towards black with 200.
  const auto dim = [&](TColor c) { return TMainF::BlendColors(c, clBlack, 200); };
  // The timer spans (10, 984, 300, 30). The lone answer button is centred at (1280 - 40) / 2 =
  // 620, so x = 625 falls inside it.
  EXPECT_EQ(PixelAt(f_->Client(), 20, 999), dim(f_->VictorinaTimerGB->ColorNormalBrush()));
  EXPECT_EQ(PixelAt(f_->Client(), 625, 999), dim(f_->Variant1GB->ColorNormalBrush()));
  EXPECT_EQ(PixelAt(f_->Client(), 20, 85), dim(f_->ToolPaintNewGB->ColorNormalBrush()));
  // Once the shadow is gone the timer shows its own colour, so the dimming was never stored in the
  // control.
  f_->SetShadowVisible(false);
  EXPECT_EQ(PixelAt(f_->Client(), 20, 999), f_->VictorinaTimerGB->ColorNormalBrush());
}

TEST_F(LayoutWindowTest, StacksForEachScreen) {
  f_->State.Mode = mTeacherDemonstration;
  // The previous stack is hidden before each show, so the visible set below belongs only to the
  // new stack.
  f_->ToolButtonsHide();
  f_->ToolPaintButtonsShow();
  // In plain browsing the manual button takes 249 and pushes the brush to 249 + 33 = 282, so 18
  // show.
  EXPECT_EQ(f_->ToolPaintManualGB->Top(), 249);
  EXPECT_EQ(f_->ToolPaintBrushGB->Top(), 282);
  EXPECT_EQ(ShownToolButtons().size(), 18u);

  // While editing, the stack drops the manual button; the flag is reset at once for the later
  // stacks.
  f_->State.SlideEditing = true;
  f_->ToolButtonsHide();
  f_->ToolPaintButtonsShow();
  EXPECT_FALSE(f_->ToolPaintManualGB->Visible());
  f_->State.SlideEditing = false;

  f_->ToolButtonsHide();
  f_->ToolResultButtonsShow();
  // Index order differs from slot order: the statistics button is last here but first in its stack
  // at 70.
  EXPECT_EQ(ShownToolButtons(), (std::vector<std::string>{"ToolSaveGB", "ToolPrintGB",
                                                          "ToolResultDeleteGB", "ToolStatGB"}));
  // The fourth slot: 70 + 3 * 33 = 169.
  EXPECT_EQ(f_->ToolResultDeleteGB->Top(), 169);

  f_->ToolButtonsHide();
  f_->ToolMusicButtonsShow();
  EXPECT_EQ(ShownToolButtons(), (std::vector<std::string>{"ToolSaveGB", "ToolMusicGB"}));
  // Save is the second slot, under the music button: 70 + 33.
  EXPECT_EQ(f_->ToolSaveGB->Top(), 103);
}

TEST_F(LayoutWindowTest, QuizBarWithItsAnswerButtonsCentred) {
  f_->State.Mode = mStudentVictorina;
  f_->SetVictorinaControlsVisible(true);
  f_->SetVictorinaControlsPosition();
  f_->ToolsP->Show();
  // The column is placed after the bar is shown, so it can subtract the bar's 50.
  f_->SetToolsControlsPosition();
  // The bar fills the bottom 50 rows from 1024 - 50 = 974. The timer sits 10 in and 10 down; Next
  // ends 10 from the right at 970 + 300 = 1270.
  EXPECT_EQ(f_->VictorinaP->BoundsRect(), Bounds(0, 974, 1280, 50));
  EXPECT_EQ(f_->ToolsP->Height(), 1024 - 60 - 50);
  EXPECT_EQ(f_->VictorinaTimerGB->BoundsRect(), Bounds(10, 984, 300, 30));
  EXPECT_EQ(f_->VictorinaNextGB->BoundsRect(), Bounds(970, 984, 300, 30));
  EXPECT_EQ(f_->VictorinaNextGB->Text(), "ДАЛЕЕ");

  // Three filled variants, A, C and E: centred as a group of three.
  for (int i : {1, 3, 5}) f_->VariantButton(i)->Show();
  // Only the three shown buttons take places, in index order: (1280 - 120) / 2 = 580, then 620 and
  // 660.
  f_->SetVictorinaVariantButtonsPosition();
  EXPECT_EQ(f_->Variant1GB->BoundsRect(), Bounds(580, 984, 30, 30));
  EXPECT_EQ(f_->Variant3GB->Left(), 620);
  EXPECT_EQ(f_->Variant5GB->Left(), 660);
  EXPECT_EQ(f_->Variant5GB->Text(), "E");
  EXPECT_TRUE(f_->Variant3GB->DownFixing());

  // The timer button and the answer buttons are painted over the bar.
  EXPECT_EQ(PixelAt(f_->Client(), 400, 1000), f_->VictorinaP->Brush.Color);
  // x = 400 lies between the timer's right edge at 310 and the first answer at 580. x = 585 is
  // inside that answer, and x = 20 is inside the timer.
  EXPECT_EQ(PixelAt(f_->Client(), 585, 999), f_->Variant1GB->ColorNormalBrush());
  EXPECT_EQ(PixelAt(f_->Client(), 20, 999), f_->VictorinaTimerGB->ColorNormalBrush());

  // Hiding the bar hides all five answer buttons, including the two that were never shown.
  f_->SetVictorinaControlsVisible(false);
  EXPECT_FALSE(f_->VictorinaP->Visible());
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(f_->VariantButton(i)->Visible()) << i;
}

TEST_F(LayoutWindowTest, SideButtonsKeepTheirSideAndItsLastControl) {
  f_->State.Mode = mTeacherDemonstration;
  // Prev at 70 and Next at 1280 - 10 - 40 = 1230. Both tops are 60 + (1024 - 60 - 40) / 2 = 522.
  f_->SetNavButtons(f_->SlidePrevGB.get(), f_->SlideNextGB.get());
  EXPECT_EQ(f_->SlidePrevGB->BoundsRect(), Bounds(70, 522, 40, 40));
  EXPECT_EQ(f_->SlideNextGB->BoundsRect(), Bounds(1230, 522, 40, 40));

  // nullptr hides Prev, but the left side still records it. The cancel button replaces Next on the
  // right and is shown.
  f_->SetNavButtons(nullptr, f_->SlideCancelGB.get());
  EXPECT_FALSE(f_->SlidePrevGB->Visible());
  EXPECT_FALSE(f_->SlideNextGB->Visible());
  EXPECT_TRUE(f_->SlideCancelGB->Visible());
  EXPECT_EQ(f_->State.NavigationLeftButton, f_->SlidePrevGB.get());
  EXPECT_EQ(f_->State.NavigationRightButton, f_->SlideCancelGB.get());
  EXPECT_EQ(f_->SlideCancelGB->Hint(), "Отменить изменения");

  // Quiz taking leaves the quiz bar's height out of the area the buttons are centred in.
  f_->State.Mode = mStudentVictorina;
  // The area loses the 50 pixel bar, so the top is 60 + 874 / 2 = 497.
  f_->SetNavButtonsPosition();
  EXPECT_EQ(f_->SlideCancelGB->Top(), 60 + (1024 - 60 - 50 - 40) / 2);
}

TEST_F(LayoutWindowTest, ResultsCaptionAndSlideEditButtons) {
  f_->SetStatControlsPosition();
  f_->SetStatControlsVisible(true);
  // The caption sits 60 in, 10 below the top bar, and is 1280 - 70 wide.
  EXPECT_EQ(f_->StatL->BoundsRect(), Bounds(60, 70, 1210, 20));
  EXPECT_EQ(f_->StatL->Caption(), "Результаты викторин");

  // Autosize is switched off so the set widths stay, and the centring works from known numbers.
  f_->SlideNameL->SetAutoSize(false);
  f_->SlideNameL->SetBounds(200, 70, 301, 24);
  f_->SlideTextAndVariantsL->SetAutoSize(false);
  f_->SlideTextAndVariantsL->SetBounds(120, 100, 40, 30);
  f_->SetSlideEditButtonsVisible(true);
  // 200 + 271 / 2 = 335.5 goes to the even 336.
  EXPECT_EQ(f_->EditSlideNameGB->BoundsRect(), Bounds(336, 70, 30, 30));
  // 120 + (40 - 30) / 2 = 125, at the label's own top.
  EXPECT_EQ(f_->EditSlideTextAndVariantsGB->BoundsRect(), Bounds(125, 100, 30, 30));
  EXPECT_TRUE(f_->EditSlideNameGB->Visible());
  f_->SetSlideEditButtonsVisible(false);
  EXPECT_FALSE(f_->EditSlideNameGB->Visible());
  EXPECT_FALSE(f_->EditSlideTextAndVariantsGB->Visible());
}

TEST_F(LayoutWindowTest, ContentAreasFollowTheModeAndTheVisibleText) {
  f_->SlideNameL->SetAutoSize(false);
  f_->SlideNameL->SetBounds(120, 60, 100, 30);
  f_->SlideTextAndVariantsL->SetAutoSize(false);
  f_->SlideTextAndVariantsL->SetBounds(120, 90, 100, 40);
  // The text label starts hidden, so only the 30 pixel name label is counted at first.
  f_->SlideTextAndVariantsL->Hide();
  f_->State.Mode = mTeacherVictorina;
  f_->SetPaintBoxPosition();
  // The top is 60 + 30 + 10 = 100. Left is 120, and 60 is kept on the right, so the width is 1280
  // - 180 = 1100. The height is 1024 - 100 - 10 = 914.
  EXPECT_EQ(f_->PaintBoxP->BoundsRect(), Bounds(120, 100, 1100, 914));
  f_->SlideTextAndVariantsL->Show();
  f_->SetMusicBoxPosition();
  // The shown 40 pixel text takes its height away: 914 - 40 = 874.
  EXPECT_EQ(f_->MusicBoxP->BoundsRect(), Bounds(120, 100, 1100, 874));
  // The music box's controls along its bottom, the play button in its middle.
  EXPECT_EQ(f_->MusicVolumeGPB->BoundsRect(), Bounds(120 + 1100 - 125, 100 + 874 - 57, 100, 32));
  // The position bar shares that top and runs from 145 to 25 before the volume bar.
  EXPECT_EQ(f_->MusicPositionGPB->BoundsRect(), Bounds(145, 917, 925, 32));
  // Half the spare space: (1100 - 150) / 2 = 475 and (874 - 150) / 2 = 362.
  EXPECT_EQ(f_->MusicPlayGB->BoundsRect(), Bounds(120 + 475, 100 + 362, 150, 150));
  EXPECT_EQ(f_->MusicTimeL->Left(), 145);
  // The time label sits its own height plus 10 above the position bar.
  EXPECT_EQ(f_->MusicTimeL->Top(), 917 - f_->MusicTimeL->Height() - 10);
  f_->SetMusicBoxVisible(true);
  for (TControl* c : {static_cast<TControl*>(f_->MusicBoxP.get()),
                      static_cast<TControl*>(f_->MusicVolumeGPB.get()),
                      static_cast<TControl*>(f_->MusicPositionGPB.get()),
                      static_cast<TControl*>(f_->MusicPlayGB.get()),
                      static_cast<TControl*>(f_->MusicTimeL.get())})
    EXPECT_TRUE(c->Visible()) << c->Name;
  EXPECT_EQ(f_->MusicVolumeGPB->Progress(), 80);
  EXPECT_EQ(f_->MusicTimeL->Caption(), "00:00 / 00:00");
  // The round play button shows its play picture in the middle of the box.
  EXPECT_EQ(PixelAt(f_->Client(), 120 + 550, 100 + 437), clWhite);
  // (670, 537) is the box's centre, inside the 150 pixel play button that spans 462 to 612
  // vertically.
  f_->SetMusicBoxVisible(false);
  EXPECT_FALSE(f_->MusicPlayGB->Visible());
  EXPECT_FALSE(f_->MusicTimeL->Visible());

  f_->State.Mode = mPaint;
  f_->SetPaintBoxPosition();
  // In mPaint the box fills all the space right of the 60 pixel column and below the top bar: 1220
  // x 964.
  EXPECT_EQ(f_->PaintBoxP->BoundsRect(), Bounds(60, 60, 1220, 964));
  f_->SetPaintBoxVisible(true);
  EXPECT_TRUE(f_->PaintBox->Visible());
  f_->SetPaintBoxVisible(false);
  EXPECT_FALSE(f_->PaintBox->Visible());
}

TEST_F(LayoutWindowTest, CatalogEditRowsFollowTheirHeadings) {
  f_->CreateCatalogControls();  // the catalog makes its headings when first filled
  // Every expected place below comes from these two headings, so the test cannot go on without
  // them.
  ASSERT_TRUE(f_->TreeViewL && f_->ListL);
  // Each row starts 3 past its heading's right edge and steps 35 (32 wide plus 3): 10 + 80 + 3 =
  // 93, then 128, 163 and 198.
  f_->TreeViewL->SetBounds(10, 50, 80, 32);
  f_->ListL->SetBounds(10, 400, 100, 32);
  f_->SetTreeViewButtonsVisible(true);
  f_->SetListButtonsVisible(false);
  EXPECT_EQ(f_->TreeViewAddTemaGB->BoundsRect(), Bounds(93, 50, 32, 32));
  EXPECT_EQ(f_->TreeViewAddPodtemaGB->Left(), 128);
  EXPECT_EQ(f_->TreeViewDeleteGB->Left(), 163);
  EXPECT_EQ(f_->TreeViewEditGB->BoundsRect(), Bounds(198, 50, 32, 32));
  EXPECT_TRUE(f_->TreeViewEditGB->Visible());
  EXPECT_EQ(f_->TreeViewAddPodtemaGB->Hint(), "Создать подтему для выбранной темы");
  // Placed also while hidden.
  EXPECT_FALSE(f_->ListAddGB->Visible());
  // The list heading ends at 110, so its row starts at 113. 183 is the third slot, 113 + 2 * 35.
  EXPECT_EQ(f_->ListAddGB->BoundsRect(), Bounds(113, 400, 32, 32));
  EXPECT_EQ(f_->ListEditGB->Left(), 183);
  // A shared parent means the buttons and heading use one coordinate origin.
  EXPECT_EQ(f_->ListEditGB->Parent(), f_->ListL->Parent());
}

}  // namespace
