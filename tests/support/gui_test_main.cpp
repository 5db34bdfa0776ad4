#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtkmm/main.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/relaunch.h"
#include "support/sanitizer_options.h"
#include "toolkit/guard.h"

namespace {

// A test that leaves a modal loop waiting for an answer that never comes
// would sit there until CTest's limit and say nothing of where. A test case
// takes seconds; after a minute the watchdog fails it by name and cancels the
// dialogs still open, so that the loop ends; if the test still has not ended
// half a minute later, it stops the program.
class Watchdog : public testing::EmptyTestEventListener {
 public:
  static constexpr std::chrono::seconds kFail{60};
  static constexpr std::chrono::seconds kStop{90};

  Watchdog() { g_timeout_add_seconds(1, &Watchdog::Check, this); }
  void OnTestStart(const testing::TestInfo& test) override {
    name_ = std::string(test.test_suite_name()) + "." + test.name();
    start_ = std::chrono::steady_clock::now();
    running_ = true;
    failed_ = false;
  }
  void OnTestEnd(const testing::TestInfo&) override { running_ = false; }

 private:
  static gboolean Check(gpointer data) {
    auto* self = static_cast<Watchdog*>(data);
    if (!self->running_) return TRUE;
    const auto spent = std::chrono::steady_clock::now() - self->start_;
    if (spent >= kStop) {
      std::fprintf(stderr, "\n%s: still running %lld s after it began; stopped\n",
                   self->name_.c_str(), static_cast<long long>(kStop.count()));
      std::fflush(nullptr);
      std::_Exit(1);
    }
    if (spent >= kFail && !self->failed_) {
      self->failed_ = true;
      ADD_FAILURE() << self->name_ << " still running " << kFail.count()
                    << " s after it began (a modal loop waiting for an answer?); "
                       "cancelling the dialogs still open";
      GList* tops = gtk_window_list_toplevels();
      for (GList* l = tops; l; l = l->next)
        if (GTK_IS_DIALOG(l->data) && gtk_widget_get_mapped(GTK_WIDGET(l->data)))
          gtk_dialog_response(GTK_DIALOG(l->data), GTK_RESPONSE_CANCEL);
      g_list_free(tops);
    }
    return TRUE;
  }

  std::string name_;
  std::chrono::steady_clock::time_point start_;
  bool running_ = false;
  bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  zelmora::test::RelaunchInPrivateFolder(argc, argv);
  // The window system keeps what its dialogs learn (the file chooser's way
  // of showing a folder, the files used recently) in the user's folders:
  // each test process keeps its own, so that no run depends on what an
  // earlier one, or another test program running meanwhile, left there.
  const std::string own = zelmora::test::PrivateFolder();
  setenv("XDG_CONFIG_HOME", (own + "/config").c_str(), 1);
  setenv("XDG_DATA_HOME", (own + "/data").c_str(), 1);
  testing::InitGoogleTest(&argc, argv);
  // Listing tests needs no display.
  if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  Gtk::Main kit(argc, argv);
  // An error that reaches the event loop fails the test that caused it
  // instead of opening a modal error box that nobody answers. A test that
  // expects an error installs its own reporter.
  SetErrorReporter([](const std::string& message) {
    ADD_FAILURE() << "error reported to the user: " << message;
  });
  testing::UnitTest::GetInstance()->listeners().Append(new Watchdog());
  int rc = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(zelmora::test::PrivateFolder(), ec);
  return rc;
}
