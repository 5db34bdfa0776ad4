// A form's close query: the window manager's close request (a delete event
// through GDK's dispatch) and Close() both ask it first; a refusal keeps the
// form shown and its main loop running, a consent closes it as before.
#include <gdk/gdk.h>
#include <glibmm/main.h>
#include <gtest/gtest.h>
#include <gtkmm/main.h>

#include "support/screen.h"
#include "toolkit/form.h"

using namespace zelmora::test;

namespace {

struct TCloseWay {
  const char* Name;
  bool ByWindowManager;  // a delete event, else Close()
};
void PrintTo(const TCloseWay& way, std::ostream* out) {
  *out << way.Name;
}

class FormCloseQuery : public testing::TestWithParam<TCloseWay> {
 protected:
  void SetUp() override {
    Pump();
    form_.SetClientSize(200, 120);
    form_.OnClose = [this](TObject*) { ++closed_; };
    form_.OnCloseQuery = [this](TObject* sender, bool& CanClose) {
      EXPECT_EQ(sender, &form_);
      ++asked_;
      CanClose = allow_;
    };
    form_.Show();
    ASSERT_TRUE(WaitFor([&] { return Viewable(); }));
  }
  void TearDown() override {
    form_.OnCloseQuery = nullptr;
    form_.Hide();
    Pump();
  }

  bool Viewable() {
    auto w = form_.Window().get_window();
    return w && gdk_window_is_viewable(w->gobj());
  }
  void RequestClose() {
    if (!GetParam().ByWindowManager) {
      form_.Close();
      return;
    }
    GdkEvent* e = NewEvent(GDK_DELETE, form_.Window().get_window()->gobj());
    gdk_event_put(e);
    gdk_event_free(e);
  }

  TForm form_;
  bool allow_ = false;
  int asked_ = 0, closed_ = 0;
};

TEST_P(FormCloseQuery, ARefusalKeepsTheFormAndAConsentClosesIt) {
  RequestClose();
  Pump();
  EXPECT_EQ(asked_, 1);
  EXPECT_EQ(closed_, 0);
  EXPECT_TRUE(form_.Visible());
  EXPECT_TRUE(Viewable());

  allow_ = true;
  RequestClose();
  Pump();
  EXPECT_EQ(asked_, 2);
  EXPECT_EQ(closed_, 1);
  EXPECT_FALSE(form_.Visible());
  EXPECT_FALSE(Viewable());
}

// The main form's close ends the program's loop only once the query agrees.
TEST_P(FormCloseQuery, TheMainFormsLoopRunsOnUntilTheQueryAgrees) {
  form_.SetMainForm();
  int answers = 0;
  // From inside the loop: a refused request, then one agreed to.
  sigc::connection ask = Glib::signal_timeout().connect(
      [&] {
        allow_ = ++answers == 2;
        RequestClose();
        return answers < 2;
      },
      20);
  // A loop that the refusal ended would stop before the second request.
  sigc::connection limit = Glib::signal_timeout().connect(
      [] {
        Gtk::Main::quit();
        return false;
      },
      20000);
  Gtk::Main::run();
  ask.disconnect();
  limit.disconnect();
  EXPECT_EQ(answers, 2);
  EXPECT_EQ(asked_, 2);
  EXPECT_EQ(closed_, 1);
  EXPECT_FALSE(form_.Visible());
}

INSTANTIATE_TEST_SUITE_P(Ways, FormCloseQuery,
                         testing::Values(TCloseWay{"WindowManager", true},
                                         TCloseWay{"Close", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
