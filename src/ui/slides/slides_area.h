#pragma once
// The shown slide: its title, text, edit buttons and side buttons: the area's hooks into the
// window's mode switch and resize handler. The area's controls and handlers are still members of
// TMainF (defined in this folder); the hooks reach them there.
#include <cstdint>

#include "ui/main/area.h"

class TMainF;

class TSlidesArea : public TArea {
 public:
  explicit TSlidesArea(TMainF& f) : F(f) {}
  void HideForMode() override;
  void EnterMode(std::int32_t Mode) override;
  void Place() override;

 private:
  TMainF& F;
};
