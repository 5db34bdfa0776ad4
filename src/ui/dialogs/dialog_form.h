#pragma once
// The look that every dialog window of the program shares: no title bar,
// teal client area with a one-pixel black frame, centred on the screen,
// shown modally over the main window.
#include <memory>
#include <string>

#include "toolkit/form.h"

class TEdit;
class TGButton;
class TLabel;
class TMemo;

class TDialogForm : public TForm {
 public:
  TDialogForm(int width, int height, const std::string& caption = "");

 protected:
  void FormPaint(TCanvas& Canvas) override;
};

// A dialog's rounded button with its caption and hint, at r of parent.
std::unique_ptr<TGButton> MakeDialogButton(TWinControl& parent, const std::string& text,
                                           const TRect& r, const std::string& hint = "");
// A dialog's heading: white, bold, centred, at r of parent.
std::unique_ptr<TLabel> MakeDialogHeading(TWinControl& parent, const std::string& text,
                                          const TRect& r);
// A dialog's one-line field: white bold text on the panel colour, at r of parent.
std::unique_ptr<TEdit> MakeDialogEdit(TWinControl& parent, const TRect& r);
// A dialog's text field: white text on the panel colour, at r of parent.
std::unique_ptr<TMemo> MakeDialogMemo(TWinControl& parent, const TRect& r);
