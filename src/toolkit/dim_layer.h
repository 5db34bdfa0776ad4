#pragma once
// The dimming layer: a windowless control that darkens what lies under it
// on its parent with a colour at a given opacity. Painted by its parent like
// any graphic control, so bring it to the front to dim everything drawn
// there; windowed controls lie above it and are not dimmed.
#include <cstdint>

#include "toolkit/control.h"

class TDimLayer : public TGraphicControl {
 public:
  TDimLayer() { SetColor(clBlack); }
  std::uint8_t Opacity = 200;
  void Paint(TCanvas& Canvas) override;
};
