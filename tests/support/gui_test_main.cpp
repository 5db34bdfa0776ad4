#include <gtest/gtest.h>
#include <gtkmm/main.h>

#include <cstdlib>
#include <filesystem>

#include "support/relaunch.h"

int main(int argc, char** argv) {
  zelmora::test::RelaunchInPrivateFolder(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  // Listing tests needs no display.
  if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  Gtk::Main kit(argc, argv);
  int rc = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(zelmora::test::PrivateFolder(), ec);
  return rc;
}
