#pragma once
// The dialog for the text of a slide and a quiz question's answer variants.
#include "ui/dialogs/dialog_form.h"

class TSlideTextAndVariantsF : public TDialogForm {
 public:
  TSlideTextAndVariantsF() : TDialogForm(428, 414) {}
};
