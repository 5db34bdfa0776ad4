#pragma once
// A horizontal slider over 0..100: a rounded band across the middle half of
// its height and a circular knob as tall as the control. A press beside the
// knob moves its centre there, a press inside starts a drag; the owner reads
// Progress in its OnMouseDown and OnMouseMove handlers.
#include "controls/color_scheme.h"

class TGProgressBar : public TGSliderControl {
 public:
  TGProgressBar();

  // The mouse keeps it within 0..100; the owner may set any value.
  int Progress() const { return FProgress; }
  void SetProgress(int v) { Store(FProgress, v); }

  // The knob's square in the slider's coordinates.
  TRect KnobRect() const;

  void Paint(TCanvas& Canvas) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;

 protected:
  TRect HandleRect() const override { return KnobRect(); }

 private:
  // Puts the knob's centre at x, when the knob has room to travel.
  void FollowMouse(int x);

  int FProgress = 0;
};
