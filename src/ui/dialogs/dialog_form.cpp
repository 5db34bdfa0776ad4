/*
 * Gives every dialog window its shared frame and the factories for its controls. The base form
 * sets a dialog style, a teal ground and the Segoe UI font at a fixed client size, and its paint
 * draws a one-pixel black border. Each factory creates a control, parents it, places it at the
 * given rectangle, applies the common look and hands ownership to the caller.
 */
#include "ui/dialogs/dialog_form.h"

#include "controls/gbutton.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "ui/palette.h"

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
  // The brush is hollow so the border rectangle leaves the client area unpainted.
  Canvas.Brush.Style = bsClear;
  Canvas.Rectangle(0, 0, ClientWidth(), ClientHeight());
}

std::unique_ptr<TGButton> MakeDialogButton(TWinControl& parent, const std::string& text,
                                           const TRect& r, const std::string& hint) {
  auto b = std::make_unique<TGButton>();
  b->SetParent(&parent);
  b->SetBoundsRect(r);
  b->SetText(text);
  if (!hint.empty()) b->SetHint(hint);
  return b;
}

std::unique_ptr<TLabel> MakeDialogHeading(TWinControl& parent, const std::string& text,
                                          const TRect& r) {
  auto l = std::make_unique<TLabel>();
  l->SetParent(&parent);
  l->SetBoundsRect(r);
  l->Alignment = taCenter;
  l->Font().Color = clWhite;
  l->Font().Style = fsBold;
  l->SetCaption(text);
  return l;
}

std::unique_ptr<TEdit> MakeDialogEdit(TWinControl& parent, const TRect& r) {
  auto e = std::make_unique<TEdit>();
  e->SetParent(&parent);
  e->SetBoundsRect(r);
  e->SetColor(kPanelColor);
  e->Font().Color = clWhite;
  e->Font().Style = fsBold;
  e->ApplyLook();
  return e;
}

std::unique_ptr<TMemo> MakeDialogMemo(TWinControl& parent, const TRect& r) {
  auto m = std::make_unique<TMemo>();
  m->SetParent(&parent);
  m->SetBoundsRect(r);
  m->SetColor(kPanelColor);
  // The font is copied, changed and set back whole, not edited in place as in the other factories.
  TFont font = m->Font();
  font.Color = clWhite;
  m->SetFont(font);
  return m;
}
