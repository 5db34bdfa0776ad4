// The window manager's request to close the main window (its title bar's
// button, Alt+F4), sent as a real delete event through GDK's dispatch: with a
// slide in hand it asks «Отменить изменения?» as «Закрыть программу» does.
// «Нет» keeps the window and the slide; «Да», and a request with no slide in
// hand, end the program. The program's end is watched in a child process that
// runs this same test with the real windows and the real event loop.
#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "datastore/slide.h"
#include "toolkit/dim_layer.h"
#include "toolkit/image.h"
#include "toolkit/jpeg.h"
#include "toolkit/process.h"
#include "ui/authoring/authoring_fixture.h"
#include "ui/drawing/drawing_area.h"

using namespace zelmora::test;

namespace {

constexpr const char* kQuestion = "Отменить изменения?";
const std::string kMadeName = "Новый демонстрационный слайд";
// Set in the child process that runs a case's own window to its end.
constexpr const char* kChildMark = "ZELMORA_WINDOW_CLOSE_CHILD";
// The child's word that the program's event loop has returned.
constexpr const char* kLoopEnded = "window close: the event loop ended";

enum class THand { None, Browsing, Making, Editing };

class WindowCloseTest : public AuthoringTest {
 protected:
  void TearDown() override {
    // A close that was not asked about hid the window: show it again for the
    // cases that follow in this process.
    if (!f_->Visible()) f_->Show();
    AuthoringTest::TearDown();
  }

  GdkWindow* MainGdkWindow() { return f_->Window().get_window()->gobj(); }

  // The window manager's close request, queued for GDK's normal dispatch.
  void QueueCloseRequest() {
    GdkEvent* e = NewEvent(GDK_DELETE, MainGdkWindow());
    gdk_event_put(e);
    gdk_event_free(e);
  }

  // Lecture editing in topic T with the slide in hand that `hand` names; a
  // slide made or edited has a stroke drawn on it.
  void Take(THand hand) {
    if (hand == THand::None) return;
    if (hand != THand::Making) {
      TSlide s;
      s.ClearAndSetType(stDemonstration);
      s.TypeInteraktiv = tiImage;
      s.SaveToFile(kAuthor, "T", "", "Старый", s.GetExtension());
    }
    fs::create_directories(catalog_ + "/T");
    Enter(mTeacherDemonstration);
    SelectTopic("T");
    if (hand == THand::Making) {
      Make(0);
      ASSERT_TRUE(f_->State.SlideMaking);
    } else {
      SelectSlide("Старый");
      ASSERT_EQ(f_->State.Slide->Name, "Старый");
    }
    if (hand == THand::Editing) {
      Press(*f_->Layout->ListEditGB);
      ASSERT_TRUE(f_->State.SlideEditing);
    }
    if (hand == THand::Making || hand == THand::Editing) Stroke();
  }

  // The window is up, and the slide in hand as the user sees it: the stroke
  // on the undimmed board, the save and cancel buttons beside it.
  void ExpectWindowWithSlideInHand(bool editing) {
    EXPECT_TRUE(f_->Visible());
    EXPECT_TRUE(gdk_window_is_viewable(MainGdkWindow()));
    ExpectSlideInHand(editing);
  }

  // A close request answered «Нет»: nothing ends.
  void RefuseClose(bool editing) {
    DialogAnswer no(kQuestion, std::nullopt, false);
    QueueCloseRequest();
    Pump();
    Settle();
    EXPECT_TRUE(no.Done()) << "the close request asked nothing";
    ExpectWindowWithSlideInHand(editing);
  }

  // Saves the slide in hand with a click on its save button; the picture
  // stored holds the stroke.
  void SaveAndExpectStored(const std::string& name) {
    ClickMiddle(*f_->Layout->SlideSaveGB);
    Settle();
    EXPECT_FALSE(f_->State.SlideMaking);
    EXPECT_FALSE(f_->State.SlideEditing);
    const std::string file = catalog_ + "/T/" + name + ".d";
    EXPECT_TRUE(fs::exists(file));
    ExpectStroke(file);
  }
};

TEST_F(WindowCloseTest, NoToTheCloseRequestKeepsTheWindowAndTheSlideInHandToSave) {
  for (const bool editing : {false, true}) {
    SCOPED_TRACE(editing ? "editing" : "making");
    ClearDataRoot();
    Take(editing ? THand::Editing : THand::Making);
    RefuseClose(editing);
    SaveAndExpectStored(editing ? "Старый" : kMadeName);
  }
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

// One way of closing the window, watched to the program's end.
struct TCloseRow {
  const char* Name;
  THand Hand;
  // The answer to «Отменить изменения?»; none when nothing may be asked.
  std::optional<bool> Yes;
  // A first request answered «Нет» and the slide saved before the last one.
  bool SaveFirst = false;
};
void PrintTo(const TCloseRow& row, std::ostream* out) {
  *out << row.Name;
}

class WindowCloseEndTest : public WindowCloseTest, public testing::WithParamInterface<TCloseRow> {
 protected:
  // This case again in a child process, on this display and data root.
  // Returns what it printed; `status` gets its exit status, -1 when it had
  // to be stopped.
  std::string RunInChild(int& status) {
    const testing::TestInfo* self = testing::UnitTest::GetInstance()->current_test_info();
    TProcess child;
    child.Executable = "/proc/self/exe";
    child.Parameters = {std::string("--gtest_filter=") + self->test_suite_name() + "." +
                        self->name()};
    child.PipeOutput = true;
    setenv(kChildMark, "1", 1);
    child.Execute();
    unsetenv(kChildMark);
    // Within the watchdog's minute, start-up included.
    const bool ended = WaitFor([&] { return !child.Running(); }, std::chrono::seconds(45));
    if (!ended) child.Terminate();
    status = ended ? child.ExitStatus() : -1;
    return child.ReadOutput();
  }

  // In the child: the slide taken in hand, the close request handed to the
  // program's own event loop, and what ended checked; then the process ends
  // with the outcome, 0 when every check held.
  [[noreturn]] void CloseInChild() {
    const TCloseRow& row = GetParam();
    const bool making = row.Hand == THand::Making;
    Take(row.Hand);
    if (row.SaveFirst) {
      RefuseClose(false);
      SaveAndExpectStored(kMadeName);
    }
    {
      std::optional<DialogAnswer> answer;
      std::optional<NothingAsked> nothing;
      if (row.Yes)
        answer.emplace(kQuestion, std::nullopt, *row.Yes);
      else
        nothing.emplace();
      QueueCloseRequest();
      windows_->Run();  // as the program body runs it: returns once the window closed
      std::printf("%s\n", kLoopEnded);
      if (answer) {
        EXPECT_TRUE(answer->Done()) << "the close request asked nothing";
      }
      if (nothing) {
        EXPECT_EQ(nothing->Count, 0) << "the close request asked";
      }
    }
    EXPECT_FALSE(f_->Visible());
    // Ended as the program ends: the window's state is freed.
    EXPECT_EQ(f_->State.Slide, nullptr);
    // A slide let go is not stored; the edited one keeps its stored form.
    if (making && !row.SaveFirst) {
      EXPECT_FALSE(fs::exists(catalog_ + "/T/" + kMadeName + ".d"));
    }
    if (row.Hand == THand::Editing) {
      EXPECT_FALSE(fs::exists(catalog_ + "/T/Старый.d.jpg"));
    }
    EXPECT_EQ(errors_, std::vector<std::string>{});
    std::fflush(nullptr);
    std::_Exit(HasFailure() ? 1 : 0);
  }
};

TEST_P(WindowCloseEndTest, TheCloseRequestEndsTheProgram) {
  if (std::getenv(kChildMark)) CloseInChild();
  int status = 0;
  const std::string out = RunInChild(status);
  EXPECT_EQ(status, 0) << (status < 0 ? "the program did not end\n" : "") << out;
  EXPECT_NE(out.find(kLoopEnded), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(
    Closing, WindowCloseEndTest,
    testing::Values(TCloseRow{"YesWhileMaking", THand::Making, true},
                    TCloseRow{"YesWhileEditing", THand::Editing, true},
                    TCloseRow{"SavedAfterNoThenClosed", THand::Making, std::nullopt, true},
                    TCloseRow{"GuestAtStart", THand::None, std::nullopt},
                    TCloseRow{"TeacherBrowsing", THand::Browsing, std::nullopt}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
