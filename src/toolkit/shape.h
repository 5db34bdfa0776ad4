#pragma once
// A filled rectangle with a one-pixel outline, painted by its parent.
#include "toolkit/control.h"

class TShape : public TGraphicControl {
 public:
  TPen Pen;
  TBrush Brush;
  void Paint(TCanvas& Canvas) override;
};
