/*
 * Relaunches the test program from its private folder, runs the tests there, then deletes that
 * folder and returns the tests' result.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/relaunch.h"
#include "support/sanitizer_options.h"

int main(int argc, char** argv) {
  zelmora::test::RelaunchInPrivateFolder(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  int rc = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(zelmora::test::PrivateFolder(), ec);
  return rc;
}
