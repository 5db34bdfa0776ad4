/*
 * Holds the width rules as free functions, together with the dialog that applies them. The width
 * lives in the edit's Tag. Every path that changes it, the buttons, the wheel, typing and opening,
 * goes through HoldToolSize and ShowToolSize, so the Tag and the field agree. changing_ keeps
 * ToolSizeEChange from reacting to the text that ShowToolSize writes.
 */
#include "ui/dialogs/set_tool_size.h"

#include <algorithm>

#include "controls/gbutton.h"
#include "toolkit/edit.h"
#include "toolkit/guard.h"
#include "toolkit/label.h"
#include "ui/palette.h"

int HoldToolSize(long long v) {
  return static_cast<int>(std::clamp<long long>(v, MINTOOLSIZE, MAXTOOLSIZE));
}

std::string ToolSizeDigits(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

int ToolSizeFromDigits(const std::string& digits) {
  long long v = 0;
  for (char c : digits) {
    // Example: "99999" stops at 999, which is above 100, and gives 100 without reading further
    // digits.
    v = v * 10 + (c - '0');
    if (v > MAXTOOLSIZE) return MAXTOOLSIZE;  // no overflow on a long pasted number
  }
  return HoldToolSize(v);
}

bool IsToolSizeKey(const std::string& key) {
  if (key.size() != 1) return false;
  const unsigned char c = static_cast<unsigned char>(key[0]);
  // A multi-byte UTF-8 character is refused; the single bytes below 0x20 and 0x7F are the editing
  // keys.
  return (c >= '0' && c <= '9') || c < 0x20 || c == 0x7F;
}

TSetToolSizeF::TSetToolSizeF() : TDialogForm(300, 142, "Выбор толщины линий") {
  TWinControl& client = Client();

  ToolSizeL = MakeDialogHeading(client, "Толщина линий", Bounds(1, 12, 298, 24));

  ToolSizeE = MakeDialogEdit(client, Bounds(120, 48, 60, 24));
  ToolSizeE->SetMaxLength(3);
  ToolSizeE->SetAlignment(taCenter);
  ToolSizeE->Tag = MINTOOLSIZE;
  ToolSizeE->OnChange = [this](TObject*) { ToolSizeEChange(); };
  ToolSizeE->OnKeyPress = [this](TObject*, char& Key) { ToolSizeEKeyPress(Key); };
  // Digits only: any other typed character is swallowed; editing keys
  // (backspace, delete) come as control characters and pass.
  ToolSizeE->OnUTF8KeyPress = [](TObject*, std::string& key) {
    if (!IsToolSizeKey(key)) key.clear();
  };
  // The wheel turns over the text field inside the edit control: take it there.
  ToolSizeE->Entry().signal_scroll_event().connect(
      [this](GdkEventScroll* e) {
        // Each notch counts as a delta of 120, which ToolSizeEMouseWheel divides by 90 to get a
        // step of one; other directions give 0.
        const int delta = e->direction == GDK_SCROLL_UP     ? 120
                          : e->direction == GDK_SCROLL_DOWN ? -120
                                                            : 0;
        // Returning true in every case keeps the entry from handling the scroll itself; connecting
        // with false runs this handler before the default one.
        if (delta == 0) return true;
        Guarded([&] {
          bool handled = false;
          ToolSizeEMouseWheel(delta, handled);
        });
        return true;
      },
      false);

  ToolSizeDownGB = MakeDialogButton(client, "-", Bounds(90, 48, 24, 24));
  ToolSizeDownGB->OnClick = [this](TObject*) { ToolSizeDownGBClick(); };
  ToolSizeUpGB = MakeDialogButton(client, "+", Bounds(186, 48, 24, 24));
  ToolSizeUpGB->OnClick = [this](TObject*) { ToolSizeUpGBClick(); };
  OKGB = MakeDialogButton(client, "ОК", Bounds(40, 96, 100, 30));
  OKGB->OnClick = [this](TObject*) { OKGBClick(); };
  CancelGB = MakeDialogButton(client, "Отмена", Bounds(160, 96, 100, 30));
  CancelGB->OnClick = [this](TObject*) { CancelGBClick(); };
}

TSetToolSizeF::~TSetToolSizeF() = default;

void TSetToolSizeF::ShowToolSize(int v) {
  ToolSizeE->Tag = v;
  const std::string text = std::to_string(v);
  // Rewritten only on a difference, so typing a valid width leaves the caret alone.
  if (ToolSizeE->Text() != text) ToolSizeE->SetText(text);
}

std::optional<int> TSetToolSizeF::ChooseToolSize(int Current) {
  OpenOn(Current);
  if (ShowModal() != mrOk) return std::nullopt;
  return static_cast<int>(ToolSizeE->Tag);
}

void TSetToolSizeF::FormShow() {
  // A width above 100, reached by the wheel over the width button, opens as 100.
  ShowToolSize(HoldToolSize(start_ ? *start_ : ToolSizeE->Tag));
  ToolSizeE->SetFocus();
}

void TSetToolSizeF::ToolSizeDownGBClick() {
  ShowToolSize(HoldToolSize(ToolSizeE->Tag - 1));
}

void TSetToolSizeF::ToolSizeUpGBClick() {
  ShowToolSize(HoldToolSize(ToolSizeE->Tag + 1));
}

void TSetToolSizeF::ToolSizeEChange() {
  if (changing_) return;
  // Set before any SetText below, so the change events those writes cause return at once.
  changing_ = true;
  // Pasted text may hold anything: keep its digits and ignore the rest.
  const std::string text = ToolSizeE->Text();
  const std::string digits = ToolSizeDigits(text);
  if (digits.empty()) {
    // Text with no digits is emptied; the Tag keeps its last width, which OK then returns.
    if (!text.empty()) ToolSizeE->SetText("");
  } else {
    // Leading zeros drop: "007" is shown as 7.
    ShowToolSize(ToolSizeFromDigits(digits));
  }
  changing_ = false;
}

void TSetToolSizeF::ToolSizeEKeyPress(char& Key) {
  // Enter is consumed and accepts the dialog just as OK does.
  if (Key == 13) {
    Key = 0;
    OKGBClick();
  }
}

void TSetToolSizeF::ToolSizeEMouseWheel(int WheelDelta, bool& Handled) {
  // In integer division 120 / 90 is 1 and -120 / 90 is -1, so each notch moves the width by one;
  // the long long sum is clamped before the cast.
  ShowToolSize(HoldToolSize(static_cast<long long>(ToolSizeE->Tag) + WheelDelta / 90));
  Handled = true;
}

void TSetToolSizeF::OKGBClick() {
  SetModalResult(mrOk);
}

void TSetToolSizeF::CancelGBClick() {
  SetModalResult(mrCancel);
}
