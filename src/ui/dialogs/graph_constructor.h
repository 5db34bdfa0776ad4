#pragma once
// The dialog for the cells and colours of a graph slide.
#include "ui/dialogs/dialog_form.h"

class TGraphConstructorF : public TDialogForm {
 public:
  TGraphConstructorF() : TDialogForm(641, 376, "Конструктор графиков") {}
};
