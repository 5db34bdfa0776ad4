#include <gtest/gtest.h>
#include <gtkmm/main.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/relaunch.h"
#include "toolkit/guard.h"

int main(int argc, char** argv) {
  zelmora::test::RelaunchInPrivateFolder(argc, argv);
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
  int rc = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(zelmora::test::PrivateFolder(), ec);
  return rc;
}
