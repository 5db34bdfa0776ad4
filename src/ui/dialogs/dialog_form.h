#pragma once
// The look that every dialog window of the program shares: no title bar,
// teal client area with a one-pixel black frame, centred on the screen,
// shown modally over the main window.
#include <string>

#include "toolkit/form.h"

class TDialogForm : public TForm {
 public:
  TDialogForm(int width, int height, const std::string& caption = "");

 protected:
  void FormPaint(TCanvas& Canvas) override;
};
