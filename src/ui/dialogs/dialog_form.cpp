#include "ui/dialogs/dialog_form.h"

TDialogForm::TDialogForm(int width, int height, const std::string& caption) {
  SetDialogStyle();
  SetCaption(caption);
  SetColor(clTeal);
  Font().Name = "Segoe UI";
  SetClientSize(width, height);
}

void TDialogForm::FormPaint(TCanvas& Canvas) {
  Canvas.Pen.Color = clBlack;
  Canvas.Pen.Width = 1;
  Canvas.Brush.Style = bsClear;
  Canvas.Rectangle(0, 0, ClientWidth(), ClientHeight());
}
