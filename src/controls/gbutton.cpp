#include "controls/gbutton.h"

#include <algorithm>

TGButton::TGButton() {
  SetBounds(0, 0, 32, 32);
  FRadius = std::min(Width(), Height()) / 2;
  Font().Color = clWhite;
  Font().Style = fsBold;
}

void TGButton::Paint(TCanvas& Canvas) {
  TPair pair = !Enabled()               ? TPair::Disabled
               : FClick                 ? TPair::Down
               : FFocused               ? TPair::Focused
               : (FDownFixing && FDown) ? TPair::Down
                                        : TPair::Normal;
  UsePair(Canvas, pair);

  // The clamped radius is kept, so Radius reads it after the first paint.
  const int side = std::min(Width(), Height());
  FRadius = std::clamp(FRadius, 0, side);
  Canvas.Antialias = true;
  Canvas.RoundRect(0, 0, Width(), Height(), FRadius, FRadius);
  Canvas.Antialias = false;

  const TImageList* list = nullptr;
  bool greyed = false;
  auto holds = [this](const TImageList* l) {
    return l && FImageIndex >= 0 && FImageIndex < l->Count();
  };
  if (!Enabled() && holds(FImagesDisabled)) {
    list = FImagesDisabled;
  } else if (holds(FImages)) {
    list = FImages;
    greyed = !Enabled();
  }
  if (list) {
    // Integer division cuts toward zero, also for a picture larger than the button.
    list->Draw(Canvas, (Width() - list->Width()) / 2, (Height() - list->Height()) / 2, FImageIndex,
               !greyed);
  }

  if (!FText.empty()) {
    if (!Enabled()) Canvas.Font.Color = FColorDisabledPen;
    TSize size = Canvas.TextExtent(FText);
    // The caption lies over the picture without hiding it.
    Canvas.Brush.Style = bsClear;
    Canvas.TextOut((Width() - size.cx) / 2, (Height() - size.cy) / 2, FText);
  }
}

void TGButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TGColoredControl::MouseDown(Button, Shift, X, Y);
  if (Enabled()) {
    // Any mouse button toggles a latching button; only the left one clicks.
    if (FDownFixing) FDown = !FDown;
    FClick = true;
  }
  Invalidate();
}

void TGButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TGColoredControl::MouseUp(Button, Shift, X, Y);
  FClick = false;
  Invalidate();
}

void TGButton::MouseEnter() {
  TGColoredControl::MouseEnter();
  if (Enabled()) FFocused = true;
  Invalidate();
}

void TGButton::CaptureLost() {
  FClick = false;
  Invalidate();
}
