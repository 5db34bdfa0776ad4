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
