#pragma once
// The dialog for the teacher picks the attachment kind of a new slide.
#include "ui/dialogs/dialog_form.h"

class TSlideSelectTypeF : public TDialogForm {
 public:
  TSlideSelectTypeF() : TDialogForm(305, 304) {}
};
