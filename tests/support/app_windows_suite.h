#pragma once
// A test suite on the program's windows, made once for all its tests as the
// program makes them: making them for every test would be slow, and a window
// system that sees windows come and go between tests is what the tests avoid.
#include <gtest/gtest.h>

#include "ui/main/app_windows.h"

namespace zelmora::test {

class AppWindowsSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    windows_ = new TAppWindows();
    windows_->Create();
  }
  static void TearDownTestSuite() {
    delete windows_;
    windows_ = nullptr;
  }

  static inline TAppWindows* windows_ = nullptr;
};

}  // namespace zelmora::test
