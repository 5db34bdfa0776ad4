#pragma once
// The top bar, the tool column, the side buttons, the results caption and the content frames: the
// area's hooks into the window's mode switch and resize handler. The area's controls and handlers
// are still members of TMainF (defined in this folder); the hooks reach them there.
#include <cstdint>

#include "ui/main/area.h"

class TMainF;

class TLayoutArea : public TArea {
 public:
  explicit TLayoutArea(TMainF& f) : F(f) {}
  void HideForMode() override;
  void EnterMode(std::int32_t Mode) override;
  void Place() override;

 private:
  TMainF& F;
};
