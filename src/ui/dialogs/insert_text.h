#pragma once
// The dialog for the text block placed over the drawing board.
#include "ui/dialogs/dialog_form.h"

class TInsertTextF : public TDialogForm {
 public:
  TInsertTextF() : TDialogForm(413, 328, "Вставка текста") {}
};
