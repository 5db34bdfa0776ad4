#pragma once
// Dims the main window for as long as it lives, when asked to: a dialog shown
// over the window is shown inside one.
#include "ui/shell/window.h"

class TDimmed {
 public:
  TDimmed(TMainWindow& w, bool on) : w_(w), on_(on) {
    if (on_) w_.SetShadowVisible(true);
  }
  ~TDimmed() {
    if (on_) w_.SetShadowVisible(false);
  }
  TDimmed(const TDimmed&) = delete;
  TDimmed& operator=(const TDimmed&) = delete;

 private:
  TMainWindow& w_;
  bool on_;
};
