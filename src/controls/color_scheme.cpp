/*
 * Applies one of the four colour pairs to a canvas and keeps the hover and drag flags of the
 * coloured controls and sliders in step with the mouse, repainting after each change. Leaving
 * clears the hover flag. For a slider, a release or a lost capture ends the drag, and a release
 * also re-tests hover against the dragged part.
 */
#include "controls/color_scheme.h"

void TGColoredControl::UsePair(TCanvas& canvas, TPair pair) const {
  switch (pair) {
    case TPair::Normal:
      canvas.Pen.Color = FColorNormalPen;
      canvas.Brush.Color = FColorNormalBrush;
      break;
    case TPair::Focused:
      canvas.Pen.Color = FColorFocusedPen;
      canvas.Brush.Color = FColorFocusedBrush;
      break;
    case TPair::Down:
      canvas.Pen.Color = FColorDownPen;
      canvas.Brush.Color = FColorDownBrush;
      break;
    case TPair::Disabled:
      canvas.Pen.Color = FColorDisabledPen;
      canvas.Brush.Color = FColorDisabledBrush;
      break;
  }
}

void TGColoredControl::MouseLeave() {
  TGraphicControl::MouseLeave();
  FFocused = false;
  Invalidate();
}

void TGSliderControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TGColoredControl::MouseUp(Button, Shift, X, Y);
  FChanging = false;
  // The dragged part shows whether the mouse is over it now, not how the drag
  // began.
  if (Enabled()) FFocused = StrictlyInside(HandleRect(), X, Y);
  Invalidate();
}

// A lost capture brings no mouse position, so only the drag ends and the hover flag stays as it
// was.
void TGSliderControl::CaptureLost() {
  FChanging = false;
  Invalidate();
}
