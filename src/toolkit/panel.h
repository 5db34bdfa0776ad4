#pragma once
// A plain windowed container filled with its colour (no bevel).
#include "toolkit/control.h"

class TPanel : public TWinControl {
 public:
  TPanel() { SetColor(clBtnFace); }
};
