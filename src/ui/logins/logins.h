#pragma once
// Logging in and keeping the teachers' and students' profiles. The steps live apart from the
// window: they talk to it only through TLoginUi, so they can be driven without a display.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/shell/state.h"

// The built-in teacher profile's password; the profile itself is named AdminName.
inline constexpr const char* AdminPassword = "zelmora1";

// What the logins need from the main window.
struct TLoginUi {
  // The styled input dialog: true and the typed values in AValues on OK, false on cancel.
  std::function<bool(const std::string& ACaption, const std::vector<std::string>& APrompts,
                     std::vector<std::string>& AValues, const std::vector<bool>& APasswords)>
      InputQuery;
  // The window system's plain message box.
  std::function<void(const std::string&)> ShowMessage;
  std::function<void()> ShowUser;
  std::function<void()> ShowMode;
};

class TLogins {
 public:
  TLogins(TMainState& state, TLoginUi ui) : state_(state), ui_(std::move(ui)) {}

  void ShowStudentAddDlg();
  void ShowStudentLoginDlg();
  void ShowStudentEditDlg();
  void ShowTeacherLoginDlg();
  void ShowTeacherAddDlg();
  void ShowTeacherEditDlg();

 private:
  // Shows the dialog; false when it was cancelled. The values come back without line breaks.
  bool Ask(const std::string& caption, const std::vector<std::string>& prompts,
           std::vector<std::string>& values, const std::vector<bool>& passwords);

  // True when the list change was made; otherwise shows why not: alreadyListed
  // or notListed (a change that can meet neither passes "").
  bool Applied(TListChange change, const std::string& alreadyListed, const std::string& notListed);

  TMainState& state_;
  TLoginUi ui_;
};
