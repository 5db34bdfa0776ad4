#include "ui/dialogs/dialog_form.h"

#include "controls/gbutton.h"
#include "toolkit/label.h"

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

std::unique_ptr<TGButton> MakeDialogButton(TWinControl& parent, const std::string& text,
                                           const TRect& r, const std::string& hint) {
  auto b = std::make_unique<TGButton>();
  b->SetParent(&parent);
  b->SetBounds(r.Left, r.Top, r.Width(), r.Height());
  b->SetText(text);
  if (!hint.empty()) b->SetHint(hint);
  return b;
}

std::unique_ptr<TLabel> MakeDialogHeading(TWinControl& parent, const std::string& text,
                                          const TRect& r) {
  auto l = std::make_unique<TLabel>();
  l->SetParent(&parent);
  l->SetBounds(r.Left, r.Top, r.Width(), r.Height());
  l->Alignment = taCenter;
  l->Font().Color = clWhite;
  l->Font().Style = fsBold;
  l->SetCaption(text);
  return l;
}
