#pragma once
// The line width dialog: a width from 1 to 100 chosen with "-", "+", the wheel
// or typed digits; OK hands it back.
#include <memory>
#include <optional>
#include <string>

#include "ui/dialogs/dialog_form.h"

class TLabel;
class TEdit;
class TGButton;

inline constexpr int MINTOOLSIZE = 1;
inline constexpr int MAXTOOLSIZE = 100;

// A width held within MINTOOLSIZE..MAXTOOLSIZE.
int HoldToolSize(long long v);
// The digits of a text, everything else dropped.
std::string ToolSizeDigits(const std::string& text);
// Whether a typed character may enter the width field: digits and the
// control characters of editing keys.
bool IsToolSizeKey(const std::string& key);
// The width that a string of digits gives, held within the limits; `digits`
// must be non-empty and hold digits only.
int ToolSizeFromDigits(const std::string& digits);

class TSetToolSizeF : public TDialogForm {
 public:
  TSetToolSizeF();
  ~TSetToolSizeF() override;

  // Shows the dialog modally, opening on width Current held within the
  // limits; the chosen width on OK, nothing on cancel.
  std::optional<int> ChooseToolSize(int Current);
  // The width the next showing opens on (held within the limits then).
  void OpenOn(int Current) { start_ = Current; }

  std::unique_ptr<TLabel> ToolSizeL;
  std::unique_ptr<TEdit> ToolSizeE;  // the width lives in its Tag
  std::unique_ptr<TGButton> ToolSizeDownGB;
  std::unique_ptr<TGButton> ToolSizeUpGB;
  std::unique_ptr<TGButton> OKGB;
  std::unique_ptr<TGButton> CancelGB;

  void ToolSizeDownGBClick();
  void ToolSizeUpGBClick();
  void ToolSizeEChange();
  void ToolSizeEKeyPress(char& Key);
  void ToolSizeEMouseWheel(int WheelDelta, bool& Handled);
  void OKGBClick();
  void CancelGBClick();

  void FormShow() override;

 private:
  // Puts a width into the Tag and the field.
  void ShowToolSize(int v);
  bool changing_ = false;
  std::optional<int> start_;
};
