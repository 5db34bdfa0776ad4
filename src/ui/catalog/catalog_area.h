#pragma once
// The catalog of lectures and quizzes: the area's hooks into the window's mode switch and resize
// handler. The area's controls and handlers are still members of TMainF (defined in this folder);
// the hooks reach them there.
#include <cstdint>

#include "ui/main/area.h"

class TMainF;

class TCatalogArea : public TArea {
 public:
  explicit TCatalogArea(TMainF& f) : F(f) {}
  void EnterMode(std::int32_t Mode) override;

 private:
  TMainF& F;
};
