// The real main window under Xvfb: start-up, modes, the menu of each kind of
// user, the side panels with the dimming layer, resizing, the quiz-interrupt
// question and closing from the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "controls/gbutton.h"
#include "datastore/slide.h"
#include "datastore/student_victorina.h"
#include "support/relaunch.h"
#include "toolkit/dim_layer.h"
#include "toolkit/guard.h"
#include "toolkit/image.h"
#include "toolkit/image_list.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/panel.h"
#include "toolkit/resources.h"
#include "toolkit/shape.h"
#include "toolkit/tree_view.h"
#include "ui/about/about_area.h"
#include "ui/dialogs/custom_dialog.h"
#include "ui/drawing/drawing_area.h"
#include "ui/layout/layout_area.h"
#include "ui/main/app_windows.h"
#include "ui/main/logic/mode_look.h"
#include "ui/main/main_form.h"
#include "ui/main_window_fixture.h"
#include "ui/menu/logic/menu_table.h"
#include "ui/menu/menu_area.h"
#include "ui/quiz/quiz_area.h"
#include "ui/results/results_area.h"

namespace fs = std::filesystem;
using namespace zelmora::test;

namespace {

// Expected colour of the client area wherever no control covers it; the dimming checks compare
// against it and against its dimmed form.
constexpr TColor kWindowColor = 0x585800;

// Each test gets an empty data root and a newly created set of windows. SetUp returns only once
// the client is viewable at 1280×1024, so the fixed pixel positions and panel geometry used below
// rely on that size.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Cleared before the windows are created, so result files written by an earlier test cannot
    // change the counts taken by ResultFiles.
    ClearDataRoot();
    windows_ = std::make_unique<TAppWindows>();
    windows_->Create();
    // MainF must be non-null once Create has run; the assert stops the test before anything
    // dereferences f_.
    f_ = MainF;
    ASSERT_NE(f_, nullptr);
    // Mapping and sizing under the X server are not immediate, so WaitFor polls until both hold;
    // reading pixels or sizes before this could see a window that is not yet laid out.
    ASSERT_TRUE(WaitFor([&] {
      return Viewable(f_->Client()) && f_->ClientWidth() == 1280 && f_->ClientHeight() == 1024;
    }));
  }
  // Destroying the windows here also covers tests that leave a panel or dialog state behind; the
  // close test resets windows_ itself, and resetting an empty pointer is harmless.
  void TearDown() override { windows_.reset(); }

  // Sets the state fields directly and calls ShowMode, bypassing the menu. Pump then handles the
  // pending events so layout and painting settle before checks. The default user of -1 leaves
  // UserType as it was.
  void EnterMode(std::int32_t mode, std::int32_t user = -1) {
    f_->State.Mode = mode;
    if (user >= 0) f_->State.UserType = user;
    f_->ShowMode();
    Pump();
  }
  // Texts of the currently visible rows in display order; the tests compare only their count.
  std::vector<std::string> MenuTexts() {
    std::vector<std::string> t;
    for (TTreeNode* n : f_->Menu->MenuTV->VisibleNodes()) t.push_back(n->Text());
    return t;
  }
  // The menu row with this text, clicked through its mouse-down handler.
  void ChooseMenuItem(const std::string& text) {
    for (TTreeNode* n : f_->Menu->MenuTV->VisibleNodes())
      if (n->Text() == text) {
        const TRect r = n->DisplayRect(false);
        f_->Menu->MenuTVMouseDown(mbLeft, 0, 20, (r.Top + r.Bottom) / 2);
        Pump();
        return;
      }
    ADD_FAILURE() << "no menu item " << text;
  }
  // Per channel round(v × 55 / 255); for example 0x80 (128) gives 27.6, which rounds to 28, and
  // 0xFF gives 55.
  static TColor Dim(TColor c) {
    auto d = [](int v) { return static_cast<std::uint8_t>(std::nearbyint(v * 55.0 / 255.0)); };
    return RGBToColor(d(Red(c)), d(Green(c)), d(Blue(c)));
  }

  // windows_ owns every application window; f_ only borrows the main form and must not be used
  // after windows_ is reset.
  std::unique_ptr<TAppWindows> windows_;
  TMainF* f_ = nullptr;
};

TEST_F(MainWindowTest, OpensFillingTheScreenInTheStartModeWithTheGuest) {
  EXPECT_EQ(f_->Caption(), "Zelmora");
  EXPECT_EQ(f_->ClientHeight(), 1024);
  EXPECT_EQ(f_->State.Mode, mNone);
  EXPECT_EQ(f_->State.UserType, utNone);
  EXPECT_EQ(f_->MenuTextL->Caption(), "ВЫБЕРИТЕ  РЕЖИМ  ЧЕРЕЗ  МЕНЮ");
  EXPECT_FALSE(f_->MenuNavigationGB->Visible());
  EXPECT_EQ(f_->Menu->UserTypeL->Caption(), "ГОСТЬ");
  EXPECT_EQ(f_->Menu->UserNameL->Caption(),
            "Авторизуйтесь для получения доступа к полному функционалу");
  EXPECT_EQ(MenuTexts().size(), 4u);
  EXPECT_FALSE(f_->Menu->ShadowBGRA->Visible());
  // Every object the modes and handlers use exists from the start.
  EXPECT_NE(f_->State.Slide, nullptr);
  EXPECT_NE(f_->State.NewSlide, nullptr);
  EXPECT_NE(f_->State.SlideGraph, nullptr);
  EXPECT_NE(f_->State.StudentVictorina, nullptr);
  EXPECT_NE(f_->State.VictorinaResults, nullptr);
  EXPECT_NE(f_->State.AudioPlayer, nullptr);
  EXPECT_EQ(f_->State.Board.PaintTool.Tool, ptBrush);
  EXPECT_EQ(f_->State.Board.PaintTool.Color, 0x403226u);
  EXPECT_EQ(f_->State.Board.PaintTool.Size, 10);
  // What the user sees: the background and the teal top bar.
  EXPECT_EQ(PixelAt(f_->Client(), 640, 500), kWindowColor);
  // Rows 55 and 65 lie either side of the bar's lower edge, so a bar that grows or shrinks past
  // either row fails one of these two checks.
  EXPECT_EQ(PixelAt(f_->Client(), 5, 55), clTeal);
  EXPECT_EQ(PixelAt(f_->Client(), 5, 65), kWindowColor);
}

// A teacher with an ordinary name is set up first so that every mode in the table can be entered;
// each case says whether the catalog button should show, and with which hint.
TEST_F(MainWindowTest, ShowModeSetsTitleAndCatalogButtonOfEveryMode) {
  f_->State.UserType = utTeacher;
  f_->State.Teacher.TeacherName = "Петров";
  struct Case {
    std::int32_t mode;
    const char* hint;  // null: no catalog button
  };
  for (Case c :
       {Case{mPaint, nullptr}, Case{mStudentVictorina, "Каталог викторин"},
        Case{mTeacherVictorina, "Каталог викторин"}, Case{mTeacherDemonstration, "Каталог лекций"},
        Case{mTeacherVictorinaStat, nullptr}, Case{mAbout, nullptr}, Case{mNone, nullptr}}) {
    // Tags each failure with the mode number, since all cases share the same checks.
    SCOPED_TRACE(c.mode);
    EnterMode(c.mode);
    EXPECT_EQ(f_->MenuTextL->Caption(), ModeTitle(c.mode));
    EXPECT_EQ(f_->MenuNavigationGB->Visible(), c.hint != nullptr);
    if (c.hint) {
      EXPECT_EQ(f_->MenuNavigationGB->Hint(), c.hint);
    }
    EXPECT_EQ(f_->MenuTextL->Caption(), ModeTitle(c.mode));
  }
  // Entering the results mode always starts sorted by column 1 ascending.
  f_->Results->StatColumn = 4;
  f_->Results->StatSortUp = false;
  EnterMode(mTeacherVictorinaStat);
  EXPECT_EQ(f_->State.StatMode, smResults);
  EXPECT_EQ(f_->Results->StatColumn, 1);
  EXPECT_TRUE(f_->Results->StatSortUp);
  // Modes 3 and 4 end slide making and select the no-drawing tool.
  f_->State.SlideMaking = true;
  f_->State.SlideEditing = true;
  EnterMode(mTeacherDemonstration);
  EXPECT_FALSE(f_->State.SlideMaking);
  EXPECT_FALSE(f_->State.SlideEditing);
  EXPECT_EQ(f_->State.Board.PaintTool.Tool, ptManual);
  // Returning to the free board brings back the brush, so the ptManual tool from the previous step
  // does not persist across modes.
  EnterMode(mPaint);
  EXPECT_EQ(f_->State.Board.PaintTool.Tool, ptBrush);
  // A mode outside the table builds nothing after the reset.
  EnterMode(9);
  EXPECT_FALSE(f_->MenuNavigationGB->Visible());
}

TEST_F(MainWindowTest, MenuOfEachKindOfUser) {
  EnterMode(mNone, utNone);
  EXPECT_EQ(MenuTexts().size(), 4u);
  // The name "admin" is tried as a teacher; in mode mNone its menu has the same four rows as the
  // guest's.
  f_->State.Teacher.TeacherName = "admin";
  EnterMode(mNone, utTeacher);
  EXPECT_EQ(MenuTexts().size(), 4u);
  f_->State.Teacher.TeacherName = "Петров";
  EnterMode(mTeacherDemonstration, utTeacher);
  EXPECT_EQ(MenuTexts().size(), 12u);
  // A row cut off at the menu's edge shows its whole text as a tooltip.
  EXPECT_TRUE(f_->Menu->MenuTV->ToolTips);
  EnterMode(mStudentVictorina, utStudent);
  EXPECT_EQ(MenuTexts().size(), 5u);
  EXPECT_EQ(f_->Menu->MenuNodes.size(), 5u);  // the old records were freed
}

// Every command a menu row names has a handler: a misspelt action name in
// the table or in the registration would make its item do nothing.
TEST_F(MainWindowTest, EveryMenuRowsActionHasAHandler) {
  std::size_t actions = 0;
  for (std::int32_t user : {utNone, utTeacher, utStudent})
    for (const char* teacher : {"", "admin", "Петров"})
      for (std::int32_t mode : {mNone, mPaint, mStudentVictorina, mTeacherVictorina,
                                mTeacherDemonstration, mTeacherVictorinaStat, mAbout})
        for (const TMenuRow& row : MenuRows(user, teacher, mode)) {
          if (row.Action.empty()) continue;
          ++actions;
          EXPECT_EQ(f_->Menu->MenuActions.count(row.Action), 1u) << row.Text << ": " << row.Action;
        }
  // Guards against a vacuous pass: if MenuRows returned no rows with actions for every
  // combination, the loop would check nothing.
  EXPECT_GT(actions, 0u);
}

TEST_F(MainWindowTest, MenuOpensOverADimmedWindowAndTheLayerClosesIt) {
  // The bar's colour is sampled rather than written as a constant; it is compared dimmed while the
  // menu is open and restored after it closes.
  const TColor bar = PixelAt(f_->Client(), 5, 30);
  f_->Menu->MenuGBClick();
  Pump();
  ASSERT_TRUE(f_->Menu->MainMenuPanel->Visible());
  EXPECT_TRUE(f_->Menu->ShadowBGRA->Visible());
  EXPECT_EQ(f_->Menu->MenuPanel, f_->Menu->MainMenuPanel.get());
  // The main menu is 300 px wide and anchored to the right edge, so at a width of 1280 it starts
  // at 980.
  EXPECT_EQ(f_->Menu->MainMenuPanel->Left(), 1280 - 300);
  EXPECT_EQ(f_->Menu->MainMenuPanel->Height(), 1024);
  EXPECT_EQ(f_->Menu->MainMenuPanel->Tag, 1);
  // Dimmed to exactly round(c × 55 / 255) per channel; the panel stays bright.
  EXPECT_EQ(PixelAt(f_->Client(), 640, 500), Dim(kWindowColor));
  EXPECT_EQ(PixelAt(f_->Client(), 5, 30), Dim(bar));
  // x 1277 falls inside the panel, which lies above the layer, so it keeps its undimmed teal.
  EXPECT_EQ(PixelAt(f_->Client(), 1280 - 3, 1000), clTeal);
  EXPECT_EQ(f_->Menu->UserTypeL->Caption(), "ГОСТЬ");

  // A click on the dark layer closes the menu.
  ClickAt(f_->Client(), 100, 500);
  EXPECT_FALSE(f_->Menu->MainMenuPanel->Visible());
  EXPECT_FALSE(f_->Menu->ShadowBGRA->Visible());
  EXPECT_EQ(f_->Menu->MenuPanel, nullptr);
  EXPECT_EQ(PixelAt(f_->Client(), 640, 500), kWindowColor);
  EXPECT_EQ(PixelAt(f_->Client(), 5, 30), bar);
}

TEST_F(MainWindowTest, MenuItemSwitchesModeAndBackButtonCloses) {
  f_->Menu->MenuGBClick();
  // (16, 16) is measured within the panel's top strip, not the client area.
  ClickAt(*f_->Menu->MainMenuTopP, 16, 16);  // the back button
  EXPECT_FALSE(f_->Menu->MainMenuPanel->Visible());
  EXPECT_FALSE(f_->Menu->ShadowBGRA->Visible());

  f_->Menu->MenuGBClick();
  ChooseMenuItem("Доска для свободного рисования");
  EXPECT_FALSE(f_->Menu->MainMenuPanel->Visible());
  EXPECT_FALSE(f_->Menu->ShadowBGRA->Visible());
  EXPECT_EQ(f_->State.Mode, mPaint);
  EXPECT_EQ(f_->MenuTextL->Caption(), "ДОСКА  ДЛЯ  СВОБОДНОГО  РИСОВАНИЯ");

  // A click between rows or below the last one does nothing.
  f_->Menu->MenuGBClick();
  // The selection follows the mouse.
  TTreeNode* second = f_->Menu->MenuTV->VisibleNodes()[1];
  const TRect r2 = second->DisplayRect(false);
  // Moving to the middle of the second row selects it without any click.
  f_->Menu->MenuTVMouseMove(0, 20, (r2.Top + r2.Bottom) / 2);
  EXPECT_EQ(f_->Menu->MenuTV->Selected(), second);
  const TRect last = f_->Menu->MenuTV->VisibleNodes().back()->DisplayRect(false);
  // Ten pixels below the last row is outside every row's rect.
  f_->Menu->MenuTVMouseDown(mbLeft, 0, 20, last.Bottom + 10);
  f_->Menu->MenuTVMouseDown(mbLeft, 0, 20, last.Top);  // on the edge: not inside
  // The menu is still open and the mode still mPaint, which shows that neither of the two clicks
  // above acted.
  EXPECT_TRUE(f_->Menu->MainMenuPanel->Visible());
  EXPECT_EQ(f_->State.Mode, mPaint);
  // Closes the menu through its back handler so the test ends with no panel open.
  f_->Menu->MainMemuBackGBClick();
}

TEST_F(MainWindowTest, EndingTheStudentsWorkKeepsHisDataUntilTheNextLogin) {
  f_->State.Student = TStudent{"Маша", "1", "5А"};
  EnterMode(mStudentVictorina, utStudent);
  f_->ShowUser();
  EXPECT_EQ(f_->Menu->UserTypeL->Caption(), "УЧЕНИК");
  // The caption holds the name, an empty line, then the third and the second field of the
  // TStudent, in that order.
  EXPECT_EQ(f_->Menu->UserNameL->Caption(), "Маша\n\n5А\n1");
  f_->Menu->MenuGBClick();
  ChooseMenuItem("Завершить работу ученика");
  EXPECT_EQ(f_->State.Mode, mNone);
  EXPECT_EQ(f_->State.UserType, utNone);
  EXPECT_EQ(f_->Menu->UserTypeL->Caption(), "ГОСТЬ");
  EXPECT_EQ(MenuTexts().size(), 4u);
  // Logging out resets the user type and the menu but leaves State.Student as it was.
  EXPECT_EQ(f_->State.Student.StudentName, "Маша");
}

TEST_F(MainWindowTest, ItemOfTheShownModeOnlyClosesTheMenu) {
  f_->State.Teacher.TeacherName = "Петров";
  EnterMode(mTeacherDemonstration, utTeacher);
  // Keeps a raw pointer to the first menu record; if the menu were rebuilt that record would be
  // replaced and the pointers would differ.
  auto* before = f_->Menu->MenuNodes.front().get();
  f_->Menu->MenuGBClick();
  ChooseMenuItem("Управление лекциями");
  EXPECT_FALSE(f_->Menu->MainMenuPanel->Visible());
  EXPECT_EQ(f_->State.Mode, mTeacherDemonstration);
  EXPECT_EQ(f_->Menu->MenuNodes.front().get(), before) << "the menu was rebuilt";
}

TEST_F(MainWindowTest, CatalogPanelOpensAtTheLeftUnlessASlideIsMade) {
  f_->State.Teacher.TeacherName = "Петров";
  EnterMode(mTeacherDemonstration, utTeacher);
  // While a slide is being made, the catalog button's handler does nothing: neither the panel nor
  // the layer appear.
  f_->State.SlideMaking = true;
  f_->Menu->MenuNavigationGBClick();
  EXPECT_FALSE(f_->Menu->NavidationMenuPanel->Visible());
  EXPECT_FALSE(f_->Menu->ShadowBGRA->Visible());
  f_->State.SlideMaking = false;
  f_->Menu->MenuNavigationGBClick();
  Pump();
  ASSERT_TRUE(f_->Menu->NavidationMenuPanel->Visible());
  // Unlike the main menu, the catalog panel is anchored at the left edge, and its Tag differs from
  // the main menu's.
  EXPECT_EQ(f_->Menu->NavidationMenuPanel->Left(), 0);
  EXPECT_EQ(f_->Menu->NavidationMenuPanel->Tag, 0);
  // x 900 is right of the catalog panel, so that point shows the dimmed background.
  EXPECT_EQ(PixelAt(f_->Client(), 900, 500), Dim(kWindowColor));
  // The panel lies above the layer: its own teal or its lists' colour.
  const TColor panel = PixelAt(f_->Client(), 200, 1000);
  EXPECT_TRUE(panel == clTeal || panel == 0x646400) << std::hex << panel;
  ClickAt(f_->Client(), 900, 500);
  EXPECT_FALSE(f_->Menu->NavidationMenuPanel->Visible());
  EXPECT_FALSE(f_->Menu->ShadowBGRA->Visible());
}

TEST_F(MainWindowTest, OpenSidePanelKeepsItsEdgeAndFullHeightOnResize) {
  f_->Menu->MenuGBClick();
  Pump();
  f_->Window().resize(1100, 800);
  ASSERT_TRUE(WaitFor([&] { return f_->ClientWidth() == 1100 && f_->ClientHeight() == 800; }));
  // With the panel 300 px wide and anchored right: 1100 − 300 = 800, and its height follows the
  // new client height of 800.
  EXPECT_EQ(f_->Menu->MainMenuPanel->Left(), 800);
  EXPECT_EQ(f_->Menu->MainMenuPanel->Height(), 800);
  EXPECT_EQ(f_->Menu->ShadowBGRA->Width(), 1100);
  EXPECT_EQ(f_->Menu->ShadowBGRA->Height(), 800);
  // The menu button keeps its offset from the right edge: 1100 − 40 − 10 = 1050.
  EXPECT_EQ(f_->MenuGB->Left(), 1100 - 40 - 10);
  // Closes the main menu before the catalog panel is opened, so only one side panel is open during
  // the second resize.
  f_->MenuHide(false);
  f_->Menu->MenuNavigationGBClick();  // mode 0: the button is hidden, but the handler works
  f_->Window().resize(1280, 1024);
  ASSERT_TRUE(WaitFor([&] { return f_->ClientWidth() == 1280 && f_->ClientHeight() == 1024; }));
  EXPECT_EQ(f_->Menu->NavidationMenuPanel->Left(), 0);
  EXPECT_EQ(f_->Menu->NavidationMenuPanel->Height(), 1024);
  f_->MenuHide(false);
}

TEST_F(MainWindowTest, ResizeActsOnlyOnARealChangeOfSize) {
  f_->Menu->MenuGBClick();
  // Something moved the panel; a re-layout without a change of size must not
  // touch it.
  f_->Menu->MainMenuPanel->SetLeft(10);
  // FormResize is called directly while the window is still 1280×1024, so the handler sees no
  // change of size.
  f_->FormResize();
  EXPECT_EQ(f_->Menu->MainMenuPanel->Left(), 10);
  f_->MenuHide(false);
}

TEST_F(MainWindowTest, ResizingInTheQuizModeWithoutAnAttemptRedrawsNothing) {
  // No attempt is marked as begun here, unlike in QuizInterruptTest, so the resize handler finds
  // the quiz mode with no attempt running.
  EnterMode(mStudentVictorina, utStudent);
  f_->Window().resize(1000, 700);
  EXPECT_TRUE(WaitFor([&] { return f_->ClientWidth() == 1000; }));
  EXPECT_EQ(f_->State.Mode, mStudentVictorina);
  f_->Window().resize(1280, 1024);
  EXPECT_TRUE(WaitFor([&] { return f_->ClientWidth() == 1280; }));
}

TEST_F(MainWindowTest, ResizeKeepsTheFreeBoardsDrawingAndRedrawsTheSlideBeingMade) {
  EnterMode(mPaint, utNone);
  ASSERT_NE(f_->Drawing->PaintBox, nullptr);
  TBitmap& before = f_->Drawing->PaintBox->Picture();
  const int w0 = before.Width(), h0 = before.Height();
  // Paints a black square from (10, 10) to (50, 50) straight into the board's bitmap, leaving the
  // pixels around it as they were.
  before.Canvas().Brush.Color = clBlack;
  before.Canvas().FillRect(10, 10, 50, 50);
  ASSERT_EQ(before.Pixel(20, 20), clBlack);
  f_->Window().resize(1100, 800);
  ASSERT_TRUE(WaitFor([&] { return f_->ClientWidth() == 1100 && f_->ClientHeight() == 800; }));
  // The drawing is kept, drawn back fitted into the new frame.
  const TBitmap& after = f_->Drawing->PaintBox->Picture();
  EXPECT_EQ(f_->PaintBoxP->Width(), 1100 - 60);
  EXPECT_LE(after.Width(), f_->PaintBoxP->Width());
  EXPECT_LE(after.Height(), f_->PaintBoxP->Height());
  // Fitted with its aspect kept: the picture fills the frame in at least one dimension and does
  // not exceed it in the other.
  EXPECT_TRUE(after.Width() == f_->PaintBoxP->Width() || after.Height() == f_->PaintBoxP->Height());
  // Maps points of the old picture to the new one; for example, at a scale of 0.85, (30, 30) maps
  // to about (25, 25), inside the scaled square, while (80, 80) maps to (68, 68), outside it.
  const double sx = double(after.Width()) / w0, sy = double(after.Height()) / h0;
  EXPECT_EQ(after.Pixel(int(30 * sx), int(30 * sy)), clBlack);
  EXPECT_EQ(after.Pixel(int(80 * sx), int(80 * sy)), 0xFFFFFFu);

  // While a slide is made in lecture editing, the one redrawn is the new slide.
  f_->State.Teacher = TTeacher{"Петров", "Физика", "pw"};
  EnterMode(mTeacherDemonstration, utTeacher);
  auto setUp = [](TSlide& s, const std::string& name) {
    s.SlideType = stDemonstration;
    s.Tema = "T";
    s.Podtema = "S";
    s.Name = name;
  };
  // The two slides differ only in their names, so the caption after the redraw shows which one was
  // drawn.
  setUp(*f_->State.Slide, "Shown");
  setUp(*f_->State.NewSlide, "Made");
  f_->State.SlideMaking = true;
  f_->ShowSlide(f_->State.NewSlide.get());
  ASSERT_TRUE(f_->SlideNameL->Visible());
  // A dummy caption is put in place, so only a redraw during the resize can bring a slide name
  // back.
  f_->SlideNameL->SetCaption("stale");
  f_->Window().resize(1200, 900);
  ASSERT_TRUE(WaitFor([&] { return f_->ClientWidth() == 1200 && f_->ClientHeight() == 900; }));
  EXPECT_NE(f_->SlideNameL->Caption().find("Made"), std::string::npos) << f_->SlideNameL->Caption();
  // Browsing again, the shown slide is redrawn.
  f_->State.SlideMaking = false;
  f_->Window().resize(1280, 1024);
  ASSERT_TRUE(WaitFor([&] { return f_->ClientWidth() == 1280 && f_->ClientHeight() == 1024; }));
  EXPECT_NE(f_->SlideNameL->Caption().find("Shown"), std::string::npos)
      << f_->SlideNameL->Caption();
}

// The quiz-interrupt question, answered from the dialog's own nested loop.
class QuizInterruptTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    f_->State.Student = TStudent{"Маша", "1", "5А"};
    EnterMode(mStudentVictorina, utStudent);
    f_->State.StudentVictorina->Begining = true;
  }
  // Requires the dialog to be both visible and mapped before an answer is clicked.
  bool DialogOpen() { return CustomDialogF->Visible() && Viewable(CustomDialogF->Client()); }
  // Counts the entries in the data root's student folder; a missing folder counts as zero, which
  // is the state ClearDataRoot leaves.
  int ResultFiles() {
    const fs::path dir = fs::path(DataRoot()) / "student";
    if (!fs::exists(dir)) return 0;
    return static_cast<int>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
  }
};

TEST_F(QuizInterruptTest, NoKeepsTheAttemptAndTheMenuClosed) {
  std::string asked;
  bool dimmed = false;
  // MenuGBClick does not return until the dialog closes, so the answer has to be scheduled
  // beforehand; WhenReady runs it once the dialog is open.
  WhenReady answer([&] { return DialogOpen(); },
                   [&] {
                     asked = CustomDialogF->CaptionL->Caption();
                     // Taken while the question is open: the window is dimmed during the question,
                     // and after "No" the layer is gone again.
                     dimmed = f_->Menu->ShadowBGRA->Visible();
                     CustomDialogF->NoGBClick();
                   });
  f_->Menu->MenuGBClick();
  EXPECT_TRUE(answer.Done());
  EXPECT_EQ(asked, "Вы не завершили викторину. Прервать?");
  EXPECT_TRUE(dimmed);
  // Answering "No" keeps the attempt running, opens no menu and writes no result file.
  EXPECT_TRUE(f_->State.StudentVictorina->Begining);
  EXPECT_FALSE(f_->Menu->MainMenuPanel->Visible());
  EXPECT_FALSE(f_->Menu->ShadowBGRA->Visible());
  EXPECT_EQ(ResultFiles(), 0);
}

TEST_F(QuizInterruptTest, YesEndsTheAttemptOnceAndOpensTheMenu) {
  WhenReady answer([&] { return DialogOpen(); }, [&] { CustomDialogF->YesGBClick(); });
  f_->Menu->MenuGBClick();
  EXPECT_TRUE(answer.Done());
  EXPECT_FALSE(f_->State.StudentVictorina->Begining);
  // "Yes" ends the attempt, writes exactly one result file, switches to mNone, and then the menu
  // opens over the dimmed window.
  EXPECT_EQ(f_->State.Mode, mNone);
  EXPECT_TRUE(f_->Menu->MainMenuPanel->Visible());
  EXPECT_TRUE(f_->Menu->ShadowBGRA->Visible());
  EXPECT_EQ(ResultFiles(), 1);
  f_->MenuHide(false);
}

TEST_F(QuizInterruptTest, CatalogButtonYesReturnsToTheQuizCatalogWithoutOpeningIt) {
  WhenReady answer([&] { return DialogOpen(); }, [&] { CustomDialogF->YesGBClick(); });
  f_->Menu->MenuNavigationGBClick();
  EXPECT_TRUE(answer.Done());
  EXPECT_FALSE(f_->State.StudentVictorina->Begining);
  // Through the catalog button, the mode stays the student quiz and the catalog panel is not
  // opened.
  EXPECT_EQ(f_->State.Mode, mStudentVictorina);
  EXPECT_FALSE(f_->Menu->NavidationMenuPanel->Visible());
  EXPECT_FALSE(f_->Menu->ShadowBGRA->Visible());
  EXPECT_EQ(ResultFiles(), 1);
}

TEST_F(QuizInterruptTest, ResizeAfterAnInterruptFromTheCatalogButtonRedrawsNothing) {
  WhenReady answer([&] { return DialogOpen(); }, [&] { CustomDialogF->YesGBClick(); });
  f_->Menu->MenuNavigationGBClick();
  ASSERT_TRUE(answer.Done());
  ASSERT_FALSE(f_->State.StudentVictorina->Begining);
  std::vector<std::string> errors;
  // Errors reported during the resize are collected instead of going to the default reporter.
  const TErrorReporter old = SetErrorReporter([&](const std::string& m) { errors.push_back(m); });
  f_->Window().resize(1100, 800);
  const bool resized =
      WaitFor([&] { return f_->ClientWidth() == 1100 && f_->ClientHeight() == 800; });
  // Restored before the ASSERT below, so a failed assert cannot leave the collecting reporter
  // installed for later tests.
  SetErrorReporter(old);
  ASSERT_TRUE(resized);
  // No question is shown again: no quiz bar, no title, no error.
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(f_->State.Mode, mStudentVictorina);
  EXPECT_FALSE(f_->Quiz->VictorinaP->Visible());
  EXPECT_FALSE(f_->SlideNameL->Visible());
  EXPECT_EQ(ResultFiles(), 1);
}

TEST_F(QuizInterruptTest, AttemptEndedWhileTheQuestionIsOpenIsNotEndedAgain) {
  // The quiz clock runs out while the question is open: the quiz ends the
  // attempt itself (one result file); "Да" must not end it a second time.
  WhenReady answer([&] { return DialogOpen(); },
                   [&] {
                     // Simulates the quiz ending by itself while the question is open: one result
                     // file is written here, and the mode becomes mNone.
                     f_->State.StudentVictorina->EndVictorina();
                     f_->State.Mode = mNone;
                     CustomDialogF->YesGBClick();
                   });
  f_->Menu->MenuGBClick();
  EXPECT_TRUE(answer.Done());
  EXPECT_EQ(ResultFiles(), 1);
  EXPECT_TRUE(f_->Menu->MainMenuPanel->Visible());
  f_->MenuHide(false);
}

TEST_F(QuizInterruptTest, TimeOutDuringTheQuestionIsShownAfterItCloses) {
  std::vector<std::string> shown;
  // Starts as true so that only the message's own handler can make the later EXPECT_FALSE pass.
  bool menuOpenDuringMessage = true;
  auto captionIs = [&](const char* c) {
    return DialogOpen() && CustomDialogF->CaptionL->Caption() == c;
  };
  WhenReady question([&] { return captionIs("Вы не завершили викторину. Прервать?"); },
                     [&] {
                       shown.push_back(CustomDialogF->CaptionL->Caption());
                       // The quiz clock runs out now and reports it.
                       f_->State.StudentVictorina->EndVictorina();
                       f_->State.Mode = mNone;
                       // Shown while the question is still open, this message must wait and appear
                       // only after the question closes.
                       f_->CustomShowMessage("Время вышло");
                       CustomDialogF->YesGBClick();
                     });
  WhenReady message([&] { return captionIs("Время вышло"); },
                    [&] {
                      shown.push_back(CustomDialogF->CaptionL->Caption());
                      menuOpenDuringMessage = f_->Menu->MainMenuPanel->Visible();
                      CustomDialogF->NoGBClick();
                    });
  f_->Menu->MenuGBClick();
  EXPECT_EQ(shown,
            (std::vector<std::string>{"Вы не завершили викторину. Прервать?", "Время вышло"}));
  // The waiting message appears after the question closes but before the menu opens; the queue is
  // empty once it has been shown.
  EXPECT_FALSE(menuOpenDuringMessage);
  EXPECT_EQ(ResultFiles(), 1);
  EXPECT_TRUE(f_->Menu->MainMenuPanel->Visible());
  EXPECT_TRUE(f_->PendingMessages.empty());
  f_->MenuHide(false);
}

TEST_F(QuizInterruptTest, ClosingTheWindowDuringAnAttemptWritesNoResult) {
  // Destroys the windows while the attempt is marked as begun; closing this way writes no result
  // file.
  windows_.reset();
  EXPECT_EQ(ResultFiles(), 0);
}

TEST_F(QuizInterruptTest, ASecondQuestionWhileOneIsOpenIsRefused) {
  int inner = -1;
  WhenReady answer([&] { return DialogOpen(); },
                   [&] {
                     // Asked while the outer dialog is open, the second question returns mrCancel
                     // at once instead of being shown.
                     inner = f_->CustomMessageDlg("Другой вопрос");
                     CustomDialogF->NoGBClick();
                   });
  // The outer call returns the "No" that its scheduled handler clicked.
  EXPECT_EQ(f_->CustomMessageDlg("Вопрос"), mrNo);
  EXPECT_EQ(inner, mrCancel);
  f_->State.StudentVictorina->Begining = false;
}

TEST_F(MainWindowTest, CloseProgramFromTheMenuEndsTheLoopAndFreesTheState) {
  // A non-empty bitmap is put in place first, so that Empty() after closing shows it was released.
  f_->State.Board.PaintPrevBitmap = TBitmap(10, 10);
  bool ran = false;
  // The condition is always true, so the choice runs as soon as Run's event loop handles it.
  WhenReady choose([] { return true; },
                   [&] {
                     ran = true;
                     f_->Menu->MenuGBClick();
                     ChooseMenuItem("Закрыть программу");
                   });
  windows_->Run();  // returns once the main window is closed
  EXPECT_TRUE(ran);
  EXPECT_FALSE(f_->Visible());
  // After the loop ends, every pointer held in the state has been reset and the menu records have
  // been cleared.
  EXPECT_EQ(f_->State.AudioPlayer, nullptr);
  EXPECT_EQ(f_->State.Teachers, nullptr);
  EXPECT_EQ(f_->State.Students, nullptr);
  EXPECT_EQ(f_->State.Slide, nullptr);
  EXPECT_EQ(f_->State.NewSlide, nullptr);
  EXPECT_EQ(f_->State.StudentVictorina, nullptr);
  EXPECT_EQ(f_->State.VictorinaResults, nullptr);
  EXPECT_EQ(f_->State.SlideGraph, nullptr);
  EXPECT_TRUE(f_->State.Board.PaintPrevBitmap.Empty());
  EXPECT_TRUE(f_->Menu->MenuNodes.empty());
}

TEST_F(MainWindowTest, ProfileItemKeepsTheModeAndOpensTheProfileDialog) {
  f_->State.Teacher = TTeacher{"Петров", "Физика", "pw"};
  EnterMode(mTeacherDemonstration, utTeacher);
  // The first menu record is kept to confirm below that opening the profile dialog does not
  // rebuild the menu.
  auto* before = f_->Menu->MenuNodes.front().get();
  std::string caption;
  WhenReady cancel([] { return CustomDialogF->Visible() && Viewable(CustomDialogF->Client()); },
                   [&] {
                     caption = CustomDialogF->CaptionL->Caption();
                     // Cancels the profile dialog; the mode, the menu records and the layer must
                     // all be as they were before the item was chosen.
                     CustomDialogF->NoGBClick();
                   });
  f_->Menu->MenuGBClick();
  ChooseMenuItem("Редактирование профиля");
  EXPECT_TRUE(cancel.Done());
  EXPECT_FALSE(caption.empty());
  EXPECT_EQ(f_->State.Mode, mTeacherDemonstration);
  EXPECT_EQ(f_->Menu->MenuNodes.front().get(), before) << "the menu was rebuilt";
  EXPECT_FALSE(f_->Menu->ShadowBGRA->Visible());
}

TEST_F(MainWindowTest, LoginItemSwitchesToTheStartScreenBeforeItsDialog) {
  EnterMode(mPaint, utNone);
  std::int32_t modeWhileAsked = -1;
  WhenReady cancel([] { return CustomDialogF->Visible() && Viewable(CustomDialogF->Client()); },
                   [&] {
                     // Recorded while the dialog is open: the mode is already mNone at that point,
                     // before the login is even answered.
                     modeWhileAsked = f_->State.Mode;
                     CustomDialogF->NoGBClick();
                   });
  f_->Menu->MenuGBClick();
  ChooseMenuItem("Авторизация ученика");
  EXPECT_TRUE(cancel.Done());
  EXPECT_EQ(modeWhileAsked, mNone);
  EXPECT_EQ(f_->State.Mode, mNone);
  EXPECT_EQ(f_->State.UserType, utNone);
}

TEST_F(MainWindowTest, DimmingRecoloursTheGridColoursAndTheMemoAndRestoresThem) {
  // The agreement text of the information screen, shown here by itself.
  TMemo& memo = *f_->About->AgreementM;
  memo.SetBounds(100, 100, 300, 200);
  memo.SetColor(0x3E3E00);
  memo.Show();
  // Dimmed grid colours equal Dim() of the normal ones: 0xFF gives 55, 0x80 gives 28, 0x3E gives
  // 13 and 0xA4 gives 35. The two 0x80 bytes of 0x808000 become the green and blue 28s, with red
  // staying 0.
  f_->Results->ApplyStatGridLook(true);
  EXPECT_EQ(f_->State.SGFontColor, RGBToColor(55, 55, 55));
  EXPECT_EQ(f_->State.SGHeaderColor, RGBToColor(0, 28, 28));
  EXPECT_EQ(f_->State.SGColor, RGBToColor(0, 13, 13));
  EXPECT_EQ(f_->State.SGSelectColor, RGBToColor(0, 35, 35));
  f_->Results->ApplyStatGridLook(false);
  EXPECT_EQ(f_->State.SGFontColor, 0xFFFFFFu);
  EXPECT_EQ(f_->State.SGColor, 0x3E3E00u);
  EXPECT_EQ(f_->State.SGHeaderColor, 0x808000u);
  EXPECT_EQ(f_->State.SGSelectColor, 0xA4A400u);

  f_->Menu->MenuGBClick();
  // The memo's colour 0x3E3E00 dims to the same (0, 13, 13) as the grid colour, and its font dims
  // to 55 in each channel.
  EXPECT_EQ(memo.Color(), RGBToColor(0, 13, 13));
  EXPECT_EQ(memo.Font().Color, RGBToColor(55, 55, 55));
  f_->MenuHide(false);
  // Closing the menu restores both colours exactly.
  EXPECT_EQ(memo.Color(), 0x3E3E00u);
  EXPECT_EQ(memo.Font().Color, 0xFFFFFFu);
  // A hidden memo is left alone.
  memo.Hide();
  f_->Menu->MenuGBClick();
  EXPECT_EQ(memo.Color(), 0x3E3E00u);
  f_->MenuHide(false);
}

TEST_F(MainWindowTest, PicturesOfTheMenuAndTheUserPanelAreCompiledIn) {
  // Checks the count and picture width of both image lists.
  EXPECT_EQ(f_->Menu->GMenuIL->Count(), 20);
  EXPECT_EQ(f_->Menu->GMenuIL->Width(), 20);
  EXPECT_EQ(f_->Menu->UsersIL->Count(), 3);
  EXPECT_EQ(f_->Menu->UsersIL->Width(), 80);
  // The guest's picture: a grey head on the panel's dark teal.
  const TBitmap& pic = f_->Menu->UserI->Picture();
  ASSERT_EQ(pic.Width(), 80);
  EXPECT_EQ(pic.Pixel(2, 2), 0x646400u);
  EXPECT_EQ(pic.Pixel(40, 16), RGBToColor(0xC0, 0xC0, 0xC0));
}

// How many rows of a button's picture hold a light pixel: a plus reaches far
// up and down, a minus is one short bar.
int LightRowsOfPicture(TGButton& b) {
  TBitmap bmp(b.Width(), b.Height());
  b.PaintTo(bmp.Canvas());
  const int left = (b.Width() - 20) / 2, top = (b.Height() - 20) / 2;
  int rows = 0;
  for (int y = top; y < top + 20; ++y) {
    bool light = false;
    for (int x = left; x < left + 20; ++x) {
      const TColor c = bmp.Pixel(x, y);
      light = light || (Red(c) > 200 && Green(c) > 200 && Blue(c) > 200);
    }
    // Counts a row once, however many light pixels it holds.
    rows += light;
  }
  return rows;
}

TEST_F(MainWindowTest, CatalogAddButtonsShowAPlusAndDeleteButtonsAMinus) {
  // A plus spans at least 10 of the 20 rows.
  for (TGButton* add : {f_->Layout->TreeViewAddTemaGB.get(), f_->Layout->TreeViewAddPodtemaGB.get(),
                        f_->Layout->ListAddGB.get()})
    EXPECT_GE(LightRowsOfPicture(*add), 10) << add->Hint();
  for (TGButton* del : {f_->Layout->TreeViewDeleteGB.get(), f_->Layout->ListDeleteGB.get()}) {
    // A minus spans only one to three rows.
    const int rows = LightRowsOfPicture(*del);
    EXPECT_GE(rows, 1) << del->Hint();
    EXPECT_LE(rows, 3) << del->Hint();
  }
}

TEST(AgreementText, IsACompiledInTextWithCrLfLines) {
  // Registers the compiled-in resources before the lookup; FindResource returns an empty optional
  // when a name is missing.
  RegisterCompiledResources();
  auto text = FindResource("AgreementText", "TXT");
  ASSERT_TRUE(text.has_value());
  const std::string t(*text);
  EXPECT_GT(t.size(), 4000u);
  EXPECT_LT(t.size(), 5000u);
  // g_utf8_validate is GLib's check that the whole byte range is valid UTF-8.
  EXPECT_TRUE(g_utf8_validate(t.data(), static_cast<gssize>(t.size()), nullptr));
  int lines = 0, empty = 0;
  std::size_t start = 0;
  for (std::size_t at; (at = t.find('\n', start)) != std::string::npos; start = at + 1) {
    // Makes sure t[at − 1] below never reads before the string.
    ASSERT_GT(at, 0u);
    EXPECT_EQ(t[at - 1], '\r') << "a line feed without its carriage return";
    ++lines;
    // A line holding only its CR has its LF at start + 1, so at − 1 == start marks an empty line.
    if (at - 1 == start) ++empty;
  }
  // start ends at the size only when the text ends with a line feed, leaving nothing after the
  // last CR LF.
  EXPECT_EQ(start, t.size()) << "the last line ends with CR LF too";
  // Line for line the text of resources/agreement.txt.
  std::ifstream in(std::string(ZELMORA_RESOURCES_DIR) + "/agreement.txt", std::ios::binary);
  ASSERT_TRUE(in.is_open());
  std::string expected, line;
  int fileLines = 0, fileEmpty = 0;
  // getline drops each LF, and the loop appends CR LF to every line, so the file on disk with LF
  // endings must match the resource byte for byte.
  while (std::getline(in, line)) {
    expected += line + "\r\n";
    ++fileLines;
    fileEmpty += line.empty();
  }
  EXPECT_EQ(t, expected);
  EXPECT_EQ(lines, fileLines);
  EXPECT_EQ(empty, fileEmpty);
  EXPECT_NE(t.find("Zelmora"), std::string::npos);
}

}  // namespace
