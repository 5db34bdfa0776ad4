/*
 * Checks how the form turns the slides of a teacher's topic: through the side buttons, through a
 * horizontal drag over the board, and only in the modes that browse a list. The fixture writes
 * lecture files and a quiz file to the data root before the form is created. Each test enters a
 * mode and waits until the state's slide changes.
 */
#include <gtest/gtest.h>
#include <gtkmm/main.h>

#include <filesystem>
#include <fstream>

#include "controls/gbutton.h"
#include "datastore/slide.h"
#include "support/relaunch.h"
#include "support/screen.h"
#include "toolkit/image.h"
#include "toolkit/tree_view.h"
#include "ui/catalog/catalog_area.h"
#include "ui/drawing/drawing_area.h"
#include "ui/layout/layout_area.h"
#include "ui/main/main_form.h"

namespace fs = std::filesystem;

namespace {

using zelmora::test::Pump;
using zelmora::test::WaitFor;

class SlideNavigation : public ::testing::Test {
 protected:
  void SetUp() override {
    zelmora::test::ClearDataRoot();
    const std::string topic = zelmora::test::DataRoot() + "/teacher/Иван/Тема";
    fs::create_directories(topic);
    // The lecture files are written out of order as c, a, b. The tests expect the list to read a,
    // b, c, and only the quiz mode to list q.
    for (const char* name : {"c.d", "a.d", "b.d", "q.v"}) std::ofstream(topic + "/" + name) << "x";
    main_ = std::make_unique<TMainF>();
    main_->FormCreate();
    Pump();
  }
  void TearDown() override {
    main_.reset();
    Pump();
  }
  void Enter(std::int32_t mode) {
    main_->State.Teacher.TeacherName = "Иван";
    main_->State.UserType = utTeacher;
    main_->State.Mode = mode;
    main_->ShowMode();
    Pump();
  }
  // The side buttons as the user and the board's drag press them.
  void Press(TGButton& b) {
    // Calls the handler directly, the same path a real press takes.
    b.OnClick(&b);
    Pump();
  }
  std::string Shown() { return main_->State.Slide->Name; }

  std::unique_ptr<TMainF> main_;
};

TEST_F(SlideNavigation, NextAndPreviousWalkTheListAndStopAtItsEnds) {
  Enter(mTeacherDemonstration);
  TMainF& m = *main_;
  // The first listed slide is shown on entry, without any click.
  ASSERT_TRUE(WaitFor([&] { return Shown() == "a"; }));

  struct Step {
    bool next;
    const char* shown;
  };
  // The repeated last step in each direction shows that the list stops at its ends and does not
  // wrap.
  for (const Step& step : {Step{true, "b"}, Step{true, "c"}, Step{true, "c"}, Step{false, "b"},
                           Step{false, "a"}, Step{false, "a"}}) {
    Press(step.next ? *m.Layout->SlideNextGB : *m.Layout->SlidePrevGB);
    ASSERT_TRUE(WaitFor([&] { return Shown() == step.shown; }))
        << (step.next ? "next" : "previous") << " should show " << step.shown << ", shows "
        << Shown();
    EXPECT_EQ(m.Catalog->ListTV->Selected()->Text(), step.shown);
  }
}

TEST_F(SlideNavigation, DraggingOverTheBoardTurnsToTheNextAndBackToThePreviousSlide) {
  Enter(mTeacherDemonstration);
  TMainF& m = *main_;
  ASSERT_TRUE(WaitFor([&] { return Shown() == "a"; }));
  ASSERT_EQ(m.State.Board.PaintTool.Tool, ptManual);
  auto drag = [&](int fromX, int toX) {
    m.Drawing->PaintBoxMouseDown(m.Drawing->PaintBox.get(), mbLeft, 0, fromX, 200);
    m.Drawing->PaintBoxMouseMove(m.Drawing->PaintBox.get(), 0, toX, 200);
    m.Drawing->PaintBoxMouseUp(m.Drawing->PaintBox.get(), mbLeft, 0, toX, 200);
    Pump();
  };
  // The threshold is 80 pixels: a drag of 79 does nothing, and 80 in either direction turns one
  // slide.
  drag(400, 320);  // 80 pixels to the left: forward
  ASSERT_TRUE(WaitFor([&] { return Shown() == "b"; })) << Shown();
  drag(300, 379);  // 79 pixels: nothing
  EXPECT_EQ(Shown(), "b");
  drag(300, 380);  // 80 pixels to the right: back
  ASSERT_TRUE(WaitFor([&] { return Shown() == "a"; })) << Shown();
}

TEST_F(SlideNavigation, QuizEditingTurnsQuestionsAndOtherModesTurnNothing) {
  Enter(mTeacherVictorina);
  TMainF& m = *main_;
  ASSERT_TRUE(WaitFor([&] { return Shown() == "q"; }));
  // The quiz list holds only q, so Next stays on it.
  Press(*m.Layout->SlideNextGB);  // the only question: nowhere to go
  EXPECT_EQ(Shown(), "q");

  Enter(mTeacherDemonstration);
  ASSERT_TRUE(WaitFor([&] { return Shown() == "a"; }));
  // The mode changes without ShowMode, so the list stays filled and only the mode check stops the
  // press.
  m.State.Mode = mPaint;  // the list stays filled, but this mode does not browse it
  Press(*m.Layout->SlideNextGB);
  EXPECT_EQ(m.Catalog->ListTV->Selected()->Text(), "a");
  EXPECT_EQ(Shown(), "a");
}

}  // namespace
