// The layout formulas applied to the real main window under Xvfb (client
// 1280 x 1024), and the pictures of the tool and side buttons.
#include <gtest/gtest.h>
#include <algorithm>

#include <set>

#include "controls/gbutton.h"
#include "controls/gprogressbar.h"
#include "support/relaunch.h"
#include "toolkit/bitmap.h"
#include "toolkit/image.h"
#include "toolkit/image_list.h"
#include "toolkit/label.h"
#include "toolkit/shape.h"
#include "ui/catalog/catalog_area.h"
#include "ui/common/tool_pictures.h"
#include "ui/drawing/drawing_area.h"
#include "ui/layout/layout_area.h"
#include "ui/layout/logic/layout.h"
#include "ui/main/app_windows.h"
#include "ui/main/main_form.h"
#include "ui/main_window_fixture.h"
#include "ui/menu/menu_area.h"
#include "ui/music_box/music_box_area.h"
#include "ui/quiz/quiz_area.h"

namespace {

// Each picture shows white strokes over whatever lies below it; the ground stays visible.
void ExpectPictures(void (*fill)(TImageList&), int size, int count, std::set<int> empty) {
  // The list is made at the picture size, so each index draws whole onto a bitmap of the same
  // size, without scaling.
  TImageList list(size, size);
  fill(list);
  // ASSERT stops the helper on a wrong count, before Draw is asked for an index the list lacks.
  ASSERT_EQ(list.Count(), count);
  for (int i = 0; i < count; ++i) {
    TBitmap bmp(size, size);
    // The teal fill is the ground: any pixel the picture leaves untouched reads back as teal.
    bmp.Canvas().Brush.Color = clTeal;
    bmp.Canvas().FillRect(Rect(0, 0, size, size));
    list.Draw(bmp.Canvas(), 0, 0, i);
    int white = 0, ground = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        // A pixel counts only on an exact colour match, so blended edge pixels are neither white
        // nor ground.
        white += bmp.Pixel(x, y) == clWhite;
        ground += bmp.Pixel(x, y) == clTeal;
      }
    // A blank index must leave every pixel teal, for example all 400 of a 20 pixel square.
    if (empty.count(i)) {
      EXPECT_EQ(ground, size * size) << i;
    } else {
      // Other pictures need more than 10 white pixels and more than a quarter of the square still
      // teal (more than 100 of 400 at size 20), so an opaque background fails.
      EXPECT_GT(white, 10) << i;
      EXPECT_GT(ground, size * size / 4) << i;
    }
  }
}

TEST(LayoutPictures, ToolAndSideButtonPicturesAreDrawnOnATransparentGround) {
  // 23 tool pictures of 20 pixels where 0 and 19 are blank, 6 menu pictures of 25 pixels, and 3
  // music box pictures of 110 pixels.
  ExpectPictures(AddToolButtonPictures, 20, 23, {0, 19});
  ExpectPictures(AddMenuButtonPictures, 25, 6, {});
  ExpectPictures(AddMusicBoxPictures, 110, 3, {});
}

}  // namespace

namespace {

using zelmora::test::PixelAt;
using zelmora::test::Pump;
using zelmora::test::WaitFor;

// Builds the real application windows afresh for each test and exposes the main form as f_.
class LayoutWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clearing the data root first keeps files saved by an earlier test out of what the new
    // windows load.
    zelmora::test::ClearDataRoot();
    windows_ = std::make_unique<TAppWindows>();
    windows_->Create();
    // MainF is the global main form made by Create. windows_ owns the windows, and f_ only points
    // at the form.
    f_ = MainF;
    // Every bound and pixel below assumes a 1280 x 1024 client, so the test stops here if the
    // window never shows at that size.
    ASSERT_TRUE(WaitFor([&] {
      return zelmora::test::Viewable(f_->Client()) && f_->ClientWidth() == 1280 &&
             f_->ClientHeight() == 1024;
    }));
  }
  // Resetting windows_ destroys the windows, so the next SetUp builds its own.
  void TearDown() override { windows_.reset(); }

  // Names of the visible tool buttons, in button index order.
  std::vector<std::string> ShownToolButtons() {
    std::vector<std::string> names;
    for (int i = 0; i < kToolButtonCount; ++i)
      if (f_->Layout->ToolButton(i)->Visible())
        names.push_back(ToolButtonInfo(TToolButton(i)).Name);
    return names;
  }

  // The column shows exactly the stack's buttons, each at its slot: the
  // positions themselves are the formulas' (tested in logic/layout_test.cpp).
  void ExpectStack(TToolStack stack, bool manual) {
    // Names are gathered in slot order and sorted below, so the final check compares sets rather
    // than orders.
    std::vector<std::string> expected;
    for (const TToolSlot& slot : ToolStackSlots(stack, manual)) {
      const TGButton* b = f_->Layout->ToolButton(slot.Button);
      const std::string name = ToolButtonInfo(slot.Button).Name;
      expected.push_back(name);
      EXPECT_EQ(b->Top(), slot.Top) << name;
      EXPECT_EQ(b->Left(), kToolButtonLeft) << name;
    }
    std::vector<std::string> shown = ShownToolButtons();
    std::sort(expected.begin(), expected.end());
    std::sort(shown.begin(), shown.end());
    // Equal sorted lists also catch a visible button that has no slot, such as one left over from
    // an earlier stack.
    EXPECT_EQ(shown, expected);
  }

  std::unique_ptr<TAppWindows> windows_;
  TMainF* f_ = nullptr;
};

TEST_F(LayoutWindowTest, FreeBoardStacksTheDrawingToolsOverTheColumn) {
  // mPaint is the free board. ShowMode lays it out, and Pump lets the resulting paints run before
  // pixels are read.
  f_->State.Mode = mPaint;
  f_->ShowMode();
  Pump();
  EXPECT_TRUE(f_->ToolsP->Visible());
  // The column starts under the 60 pixel top bar and runs to the bottom: 1024 - 60 = 964.
  EXPECT_EQ(f_->ToolsP->BoundsRect(), Bounds(0, 60, 60, 964));
  ExpectStack(tsPaint, false);
  EXPECT_EQ(f_->Layout->ToolPaintNewGB->BoundsRect().Width(), kToolButtonSize);
  // Each button is made from its table entry.
  for (int i = 0; i < kToolButtonCount; ++i) {
    const TToolButtonInfo& info = ToolButtonInfo(TToolButton(i));
    const TGButton* b = f_->Layout->ToolButton(i);
    // The colour button is not built from the table. The layout hands back the form's own
    // ToolPaintColorGB, so only its identity is checked.
    if (i == tbPaintColor) {
      EXPECT_EQ(b, f_->ToolPaintColorGB.get());
      continue;
    }
    // Each other button's name, hint, latching (DownFixing) and picture index must equal its table
    // entry.
    EXPECT_EQ(b->Name, info.Name);
    EXPECT_EQ(b->Hint(), info.Hint) << info.Name;
    EXPECT_EQ(b->DownFixing(), info.Latching) << info.Name;
    EXPECT_EQ(b->ImageIndex(), info.ImageIndex) << info.Name;
  }

  // The buttons lie over the column, which shows between them.
  EXPECT_EQ(PixelAt(f_->Client(), 20, 240), f_->ToolsP->Brush.Color);
  // y = 1000 lies far below the text tool's slot at 626, so only the column can show there.
  EXPECT_EQ(PixelAt(f_->Client(), 31, 1000), f_->ToolsP->Brush.Color);
  // (20, 85) falls inside the new-picture button, whose slot starts at 70. The pixel may hit its
  // fill or its outline, so either colour passes.
  const TColor button = PixelAt(f_->Client(), 20, 85);
  EXPECT_NE(button, f_->ToolsP->Brush.Color);
  EXPECT_TRUE(button == f_->Layout->ToolPaintNewGB->ColorNormalBrush() ||
              button == f_->Layout->ToolPaintNewGB->ColorNormalPen());

  // Leaving the mode hides the column and every button.
  f_->State.Mode = mNone;
  // mNone with ShowMode must hide the column and every button of every stack.
  f_->ShowMode();
  EXPECT_FALSE(f_->ToolsP->Visible());
  EXPECT_TRUE(ShownToolButtons().empty());
}

// A quiz bar or tool stack shown while a dialog dims the window (a timer of the dialog's loop
// may show the next question) stays under the dimming.
TEST_F(LayoutWindowTest, ControlsShownWhileDimmedStayDimmed) {
  f_->State.Mode = mStudentVictorina;
  // The shadow goes on before any control is shown, so each control below is first painted while
  // the window is already dimmed.
  f_->SetShadowVisible(true);
  f_->Quiz->SetVictorinaControlsVisible(true);
  f_->Quiz->SetVictorinaControlsPosition();
  f_->Quiz->Variant1GB->Show();
  f_->Quiz->SetVictorinaVariantButtonsPosition();
  f_->ToolsP->Show();
  f_->Layout->ToolPaintButtonsShow();
  // The expected dimmed colour is the control's colour blended towards black through
  // TMenuArea::BlendColors with 200.
  const auto dim = [&](TColor c) { return TMenuArea::BlendColors(c, clBlack, 200); };
  // (20, 999) is inside the timer at (10, 984, 300, 30). (625, 999) is inside the only answer
  // button, centred at (1280 - 40) / 2 = 620. (20, 85) is inside the new-picture tool.
  EXPECT_EQ(PixelAt(f_->Client(), 20, 999), dim(f_->Quiz->VictorinaTimerGB->ColorNormalBrush()));
  EXPECT_EQ(PixelAt(f_->Client(), 625, 999), dim(f_->Quiz->Variant1GB->ColorNormalBrush()));
  EXPECT_EQ(PixelAt(f_->Client(), 20, 85), dim(f_->Layout->ToolPaintNewGB->ColorNormalBrush()));
  // Once the shadow is gone the timer shows its own colour again, so the dimming was not stored in
  // the control.
  f_->SetShadowVisible(false);
  EXPECT_EQ(PixelAt(f_->Client(), 20, 999), f_->Quiz->VictorinaTimerGB->ColorNormalBrush());
}

TEST_F(LayoutWindowTest, StacksForEachScreen) {
  // Browsing slides without editing, the paint stack carries the manual button.
  f_->State.Mode = mTeacherDemonstration;
  // Each show follows ToolButtonsHide, because ExpectStack checks the whole visible set and the
  // previous stack's buttons would otherwise remain.
  f_->Layout->ToolButtonsHide();
  f_->Layout->ToolPaintButtonsShow();
  ExpectStack(tsPaint, true);

  // Editing drops the manual button. The flag is cleared at once, so the later stacks are built in
  // plain browsing state.
  f_->State.SlideEditing = true;
  f_->Layout->ToolButtonsHide();
  f_->Layout->ToolPaintButtonsShow();
  ExpectStack(tsPaint, false);
  f_->State.SlideEditing = false;

  f_->Layout->ToolButtonsHide();
  f_->Layout->ToolResultButtonsShow();
  ExpectStack(tsResult, false);

  f_->Layout->ToolButtonsHide();
  f_->Layout->ToolMusicButtonsShow();
  ExpectStack(tsMusic, false);

  // Each pair holds a pointer to a show member of TLayoutArea, called on the form's layout, and
  // the stack it must produce.
  for (auto [show, stack] : {std::pair{&TLayoutArea::ToolGraphButtonsShow, tsGraph},
                             std::pair{&TLayoutArea::ToolStatButtonsShow, tsStat},
                             std::pair{&TLayoutArea::ToolAboutButtonsShow, tsAbout}}) {
    SCOPED_TRACE(stack);
    f_->Layout->ToolButtonsHide();
    ((*f_->Layout).*show)();
    ExpectStack(stack, false);
  }
}

TEST_F(LayoutWindowTest, QuizBarWithItsAnswerButtonsCentred) {
  f_->State.Mode = mStudentVictorina;
  f_->Quiz->SetVictorinaControlsVisible(true);
  f_->Quiz->SetVictorinaControlsPosition();
  f_->ToolsP->Show();
  f_->Layout->SetToolsControlsPosition();
  // The bar is 50 high at the bottom, from 1024 - 50 = 974.
  EXPECT_EQ(f_->Quiz->VictorinaP->BoundsRect(), Bounds(0, 974, 1280, 50));
  // The tool column loses the bar's height as well as the top bar's.
  EXPECT_EQ(f_->ToolsP->Height(), 1024 - 60 - 50);
  // The timer sits 10 in and 10 below the bar's top at 984. Next sits 10 in from the right: 1280 -
  // 10 - 300 = 970.
  EXPECT_EQ(f_->Quiz->VictorinaTimerGB->BoundsRect(), Bounds(10, 984, 300, 30));
  EXPECT_EQ(f_->Quiz->VictorinaNextGB->BoundsRect(), Bounds(970, 984, 300, 30));
  EXPECT_EQ(f_->Quiz->VictorinaNextGB->Text(), "ДАЛЕЕ");

  // Three filled variants, A, C and E: centred as a group of three.
  for (int i : {1, 3, 5}) f_->Quiz->VariantButton(i)->Show();
  // Only the shown buttons take places, in index order: (1280 - 3 * 40) / 2 = 580, then 620 and
  // 660.
  f_->Quiz->SetVictorinaVariantButtonsPosition();
  EXPECT_EQ(f_->Quiz->Variant1GB->BoundsRect(), Bounds(580, 984, 30, 30));
  EXPECT_EQ(f_->Quiz->Variant3GB->Left(), 620);
  EXPECT_EQ(f_->Quiz->Variant5GB->Left(), 660);
  EXPECT_EQ(f_->Quiz->Variant5GB->Text(), "E");
  EXPECT_TRUE(f_->Quiz->Variant3GB->DownFixing());

  // The timer button and the answer buttons are painted over the bar.
  EXPECT_EQ(PixelAt(f_->Client(), 400, 1000), f_->Quiz->VictorinaP->Brush.Color);
  // x = 400 above lies between the timer's right edge at 310 and the first answer at 580. x = 585
  // is inside that answer, and x = 20 is inside the timer.
  EXPECT_EQ(PixelAt(f_->Client(), 585, 999), f_->Quiz->Variant1GB->ColorNormalBrush());
  EXPECT_EQ(PixelAt(f_->Client(), 20, 999), f_->Quiz->VictorinaTimerGB->ColorNormalBrush());

  // Hiding the bar hides all five answer buttons, including the two never shown.
  f_->Quiz->SetVictorinaControlsVisible(false);
  EXPECT_FALSE(f_->Quiz->VictorinaP->Visible());
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(f_->Quiz->VariantButton(i)->Visible()) << i;
}

TEST_F(LayoutWindowTest, SideButtonsKeepTheirSideAndItsLastControl) {
  f_->State.Mode = mTeacherDemonstration;
  f_->Layout->SetNavButtons(f_->Layout->SlidePrevGB.get(), f_->Layout->SlideNextGB.get());
  // Prev sits at 70, and Next at 1280 - 10 - 40 = 1230. Both tops are 60 + (1024 - 60 - 40) / 2 =
  // 522.
  EXPECT_EQ(f_->Layout->SlidePrevGB->BoundsRect(), Bounds(70, 522, 40, 40));
  EXPECT_EQ(f_->Layout->SlideNextGB->BoundsRect(), Bounds(1230, 522, 40, 40));

  // nullptr hides Prev, but the left side still records it. The cancel button takes Next's place
  // on the right and is shown.
  f_->Layout->SetNavButtons(nullptr, f_->Layout->SlideCancelGB.get());
  EXPECT_FALSE(f_->Layout->SlidePrevGB->Visible());
  EXPECT_FALSE(f_->Layout->SlideNextGB->Visible());
  EXPECT_TRUE(f_->Layout->SlideCancelGB->Visible());
  EXPECT_EQ(f_->Layout->NavigationLeftButton, f_->Layout->SlidePrevGB.get());
  EXPECT_EQ(f_->Layout->NavigationRightButton, f_->Layout->SlideCancelGB.get());
  EXPECT_EQ(f_->Layout->SlideCancelGB->Hint(), "Отменить изменения");

  // Quiz taking leaves the quiz bar's height out of the area the buttons are centred in.
  f_->State.Mode = mStudentVictorina;
  f_->Layout->SetNavButtonsPosition();
  // Without the 50 pixel bar the area is 874 high, so the top is 60 + 437 = 497.
  EXPECT_EQ(f_->Layout->SlideCancelGB->Top(), 60 + (1024 - 60 - 50 - 40) / 2);
}

TEST_F(LayoutWindowTest, ResultsCaptionAndSlideEditButtons) {
  f_->Layout->SetStatControlsPosition();
  f_->Layout->SetStatControlsVisible(true);
  // The caption sits 60 in, 10 below the top bar, and is 1280 - 70 = 1210 wide.
  EXPECT_EQ(f_->Layout->StatL->BoundsRect(), Bounds(60, 70, 1210, 20));
  EXPECT_EQ(f_->Layout->StatL->Caption(), "Результаты викторин");

  // Autosize is switched off so the set widths stay, and the centring works from known numbers.
  f_->SlideNameL->SetAutoSize(false);
  f_->SlideNameL->SetBounds(200, 70, 301, 24);
  f_->SlideTextAndVariantsL->SetAutoSize(false);
  f_->SlideTextAndVariantsL->SetBounds(120, 100, 40, 30);
  f_->Layout->SetSlideEditButtonsVisible(true);
  // 200 + 271 / 2 = 335.5 goes to the even 336.
  EXPECT_EQ(f_->Layout->EditSlideNameGB->BoundsRect(), Bounds(336, 70, 30, 30));
  // 120 + (40 - 30) / 2 = 125, at the label's own top.
  EXPECT_EQ(f_->Layout->EditSlideTextAndVariantsGB->BoundsRect(), Bounds(125, 100, 30, 30));
  EXPECT_TRUE(f_->Layout->EditSlideNameGB->Visible());
  f_->Layout->SetSlideEditButtonsVisible(false);
  EXPECT_FALSE(f_->Layout->EditSlideNameGB->Visible());
  EXPECT_FALSE(f_->Layout->EditSlideTextAndVariantsGB->Visible());
}

TEST_F(LayoutWindowTest, ContentAreasFollowTheModeAndTheVisibleText) {
  f_->SlideNameL->SetAutoSize(false);
  // The name label is 30 high and the text label 40. The text starts hidden, so only the name's
  // height counts at first.
  f_->SlideNameL->SetBounds(120, 60, 100, 30);
  f_->SlideTextAndVariantsL->SetAutoSize(false);
  f_->SlideTextAndVariantsL->SetBounds(120, 90, 100, 40);
  f_->SlideTextAndVariantsL->Hide();
  f_->State.Mode = mTeacherVictorina;
  f_->Layout->SetPaintBoxPosition();
  // The top is 60 + 30 + 10 = 100. Left is 120, and 60 is kept on the right, so the width is 1280
  // - 180 = 1100. The height is 1024 - 100 - 10 = 914.
  EXPECT_EQ(f_->PaintBoxP->BoundsRect(), Bounds(120, 100, 1100, 914));
  f_->SlideTextAndVariantsL->Show();
  f_->Layout->SetMusicBoxPosition();
  // The shown 40 pixel text takes its height from the box: 914 - 40 = 874.
  EXPECT_EQ(f_->MusicBoxP->BoundsRect(), Bounds(120, 100, 1100, 874));
  // The music box's controls where the formula puts them in the box.
  const TMusicBoxArea& m = *f_->MusicBox;
  // The expected places are recomputed with the formula from the live box and control heights, so
  // this checks only that the controls were placed by it.
  const TMusicBoxPlaces p = MusicBoxPlaces(f_->MusicBoxP->BoundsRect(), m.MusicVolumeGPB->Height(),
                                           m.MusicPositionGPB->Height(), m.MusicTimeL->Height());
  EXPECT_EQ(m.MusicVolumeGPB->BoundsRect(), p.MusicVolumeGPB);
  EXPECT_EQ(m.MusicPositionGPB->BoundsRect(), p.MusicPositionGPB);
  EXPECT_EQ(m.MusicPlayGB->BoundsRect(), p.MusicPlayGB);
  EXPECT_EQ(m.MusicTimeL->Left(), p.MusicTimeL.X);
  EXPECT_EQ(m.MusicTimeL->Top(), p.MusicTimeL.Y);
  f_->Layout->SetMusicBoxVisible(true);
  for (TControl* c : {static_cast<TControl*>(f_->MusicBoxP.get()),
                      static_cast<TControl*>(f_->MusicBox->MusicVolumeGPB.get()),
                      static_cast<TControl*>(f_->MusicBox->MusicPositionGPB.get()),
                      static_cast<TControl*>(f_->MusicBox->MusicPlayGB.get()),
                      static_cast<TControl*>(f_->MusicBox->MusicTimeL.get())})
    EXPECT_TRUE(c->Visible()) << c->Name;
  EXPECT_EQ(f_->MusicBox->MusicVolumeGPB->Progress(), 80);
  EXPECT_EQ(f_->MusicBox->MusicTimeL->Caption(), "00:00 / 00:00");
  // The round play button shows its play picture in the middle of the box.
  EXPECT_EQ(PixelAt(f_->Client(), 120 + 550, 100 + 437), clWhite);
  // Hiding the box must also hide its controls.
  f_->Layout->SetMusicBoxVisible(false);
  EXPECT_FALSE(f_->MusicBox->MusicPlayGB->Visible());
  EXPECT_FALSE(f_->MusicBox->MusicTimeL->Visible());

  f_->State.Mode = mPaint;
  f_->Layout->SetPaintBoxPosition();
  // In mPaint the box fills everything right of the 60 pixel column and below the top bar: 1220 x
  // 964.
  EXPECT_EQ(f_->PaintBoxP->BoundsRect(), Bounds(60, 60, 1220, 964));
  f_->Drawing->SetPaintBoxVisible(true);
  EXPECT_TRUE(f_->Drawing->PaintBox->Visible());
  f_->Drawing->SetPaintBoxVisible(false);
  EXPECT_FALSE(f_->Drawing->PaintBox->Visible());
}

TEST_F(LayoutWindowTest, CatalogEditRowsFollowTheirHeadings) {
  f_->Catalog->CreateCatalogControls();  // the catalog makes its headings when first filled
  // Every expected place below comes from these two headings, so the test cannot go on without
  // them.
  ASSERT_TRUE(f_->Catalog->TreeViewL && f_->Catalog->ListL);
  // Each row starts 3 past its heading's right edge and steps 35 (32 wide plus 3): 10 + 80 + 3 =
  // 93, then 128, 163 and 198.
  f_->Catalog->TreeViewL->SetBounds(10, 50, 80, 32);
  f_->Catalog->ListL->SetBounds(10, 400, 100, 32);
  f_->Layout->SetTreeViewButtonsVisible(true);
  f_->Layout->SetListButtonsVisible(false);
  EXPECT_EQ(f_->Layout->TreeViewAddTemaGB->BoundsRect(), Bounds(93, 50, 32, 32));
  EXPECT_EQ(f_->Layout->TreeViewAddPodtemaGB->Left(), 128);
  EXPECT_EQ(f_->Layout->TreeViewDeleteGB->Left(), 163);
  EXPECT_EQ(f_->Layout->TreeViewEditGB->BoundsRect(), Bounds(198, 50, 32, 32));
  EXPECT_TRUE(f_->Layout->TreeViewEditGB->Visible());
  EXPECT_EQ(f_->Layout->TreeViewAddPodtemaGB->Hint(), "Создать подтему для выбранной темы");
  // Placed also while hidden.
  EXPECT_FALSE(f_->Layout->ListAddGB->Visible());
  // The list heading ends at 110, so its row starts at 113. 183 is the third slot, 113 + 2 * 35.
  EXPECT_EQ(f_->Layout->ListAddGB->BoundsRect(), Bounds(113, 400, 32, 32));
  EXPECT_EQ(f_->Layout->ListEditGB->Left(), 183);
  // A shared parent puts the buttons and the heading in one coordinate origin.
  EXPECT_EQ(f_->Layout->ListEditGB->Parent(), f_->Catalog->ListL->Parent());
}

}  // namespace
