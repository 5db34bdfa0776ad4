#pragma once
// The quiz run: its clock, its bar and its answer buttons: the area's hooks into the window's mode
// switch and resize handler. The area's controls and handlers are still members of TMainF (defined
// in this folder); the hooks reach them there.
#include <cstdint>

#include "ui/main/area.h"

class TMainF;

class TQuizArea : public TArea {
 public:
  explicit TQuizArea(TMainF& f) : F(f) {}
  void HideForMode() override;
  void Place() override;

 private:
  TMainF& F;
};
