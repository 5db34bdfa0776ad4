/*
 * Fills the control's own rectangle with its brush and outlines it with its pen.
 */
#include "toolkit/shape.h"

void TShape::Paint(TCanvas& Canvas) {
  Canvas.Pen = Pen;
  Canvas.Brush = Brush;
  Canvas.Rectangle(ClientRect());
}
