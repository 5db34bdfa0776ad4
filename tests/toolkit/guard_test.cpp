/*
 * Guarded runs a callable, returns true if it finishes and false if it throws, and hands the
 * exception's text to the reporter installed with SetErrorReporter. The fixture installs a
 * reporter that collects those texts and puts the previous one back on destruction. The tests
 * cover standard and non-standard throws, an EUserError whose detail goes to stderr, throws from a
 * click handler, and the default reporter's message box, which a timer answers.
 */
#include "toolkit/guard.h"

#include <glibmm/main.h>
#include <gtest/gtest.h>
#include <gtkmm/messagedialog.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/window_host.h"

namespace {

using zelmora::test::WindowHost;

class GuardTest : public testing::Test {
 protected:
  GuardTest() {
    // SetErrorReporter returns the reporter it replaces, which the destructor puts back.
    old = SetErrorReporter([this](const std::string& m) { reported.push_back(m); });
  }
  ~GuardTest() override { SetErrorReporter(old); }
  TErrorReporter old;
  std::vector<std::string> reported;
};

TEST_F(GuardTest, ReportsTheTextOfAnyExceptionAndGoesOn) {
  EXPECT_TRUE(Guarded([] {}));
  EXPECT_FALSE(Guarded([] { throw std::runtime_error("Файл не найден"); }));
  EXPECT_FALSE(Guarded([] { throw 42; }));
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[0], "Файл не найден");
  EXPECT_FALSE(reported[1].empty());
}

TEST_F(GuardTest, UserErrorShowsItsTextAndLogsItsDetail) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Guarded([] { throw EUserError("Файл \"a.jpg\" поврежден", "/tmp/x/a.jpg: bad"); }));
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(reported, (std::vector<std::string>{"Файл \"a.jpg\" поврежден"}));
  EXPECT_NE(log.find("/tmp/x/a.jpg: bad"), std::string::npos) << log;
}

TEST_F(GuardTest, ExceptionInAnEventHandlerDoesNotStopTheNextEvent) {
  WindowHost host(100, 60);
  int clicks = 0;
  host.Client.OnClick = [&](TObject*) {
    ++clicks;
    throw std::runtime_error("сбой");
  };
  // The second click still arrives and is counted, so the first throw stopped inside the handler.
  host.Click(10, 10);
  host.Click(10, 10);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(reported, (std::vector<std::string>{"сбой", "сбой"}));
}

TEST(GuardDefaultTest, ShowsAnErrorBoxWithTheText) {
  // The test runner's own reporter set aside: the program's default one.
  const TErrorReporter runner = SetErrorReporter({});
  std::string shown;
  // Answer the box once it is up.
  sigc::connection poll = Glib::signal_timeout().connect(
      [&] {
        for (Gtk::Window* w : Gtk::Window::list_toplevels()) {
          auto* box = dynamic_cast<Gtk::MessageDialog*>(w);
          if (box && box->get_visible()) {
            shown = box->property_text().get_value();
            box->response(Gtk::RESPONSE_OK);
            return false;
          }
        }
        return true;
      },
      20);
  EXPECT_FALSE(Guarded([] { throw std::runtime_error("Ошибка записи"); }));
  poll.disconnect();
  SetErrorReporter(runner);
  EXPECT_EQ(shown, "Ошибка записи");
}

}  // namespace
