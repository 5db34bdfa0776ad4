#pragma once
// A main window of its own for a test, shown at its own client size of
// 1280 x 700 (not maximised), with the errors that reach the user collected
// instead of shown; a test that expects none checks errors_ at the end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/relaunch.h"
#include "support/screen.h"
#include "toolkit/guard.h"
#include "toolkit/resources.h"
#include "ui/main/main_form.h"

namespace zelmora::test {

class ShownMainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearDataRoot();
    previous_ = SetErrorReporter([this](const std::string& m) { errors_.push_back(m); });
    RegisterCompiledResources();
    main_ = std::make_unique<TMainF>();
    main_->FormCreate();
    main_->Show();
    ASSERT_TRUE(
        WaitFor([&] { return main_->ClientWidth() == 1280 && main_->ClientHeight() == 700; }));
  }
  void TearDown() override {
    main_.reset();
    Pump();
    SetErrorReporter(previous_);
    EXPECT_TRUE(errors_.empty()) << errors_.front();
  }
  // Logs a teacher in and enters a mode through ShowMode.
  void Enter(std::int32_t mode, const std::string& teacher) {
    main_->State.Teacher.TeacherName = teacher;
    // His position, which the login takes from the list as the window has it.
    main_->State.TeacherId =
        main_->State.Teachers ? main_->State.Teachers->GetIdByName(teacher) : -1;
    main_->State.UserType = utTeacher;
    main_->State.Mode = mode;
    main_->ShowMode();
    Pump();
  }

  std::unique_ptr<TMainF> main_;
  std::vector<std::string> errors_;
  TErrorReporter previous_;
};

}  // namespace zelmora::test
