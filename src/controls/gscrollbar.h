#pragma once
// The pill-shaped scroll bar: a rounded track with a rounded gripper whose
// length is GripPersent percent of the track. A press beside the gripper jumps
// towards it, a press inside starts a drag; the owner reads Position in its
// OnMouseDown and OnMouseMove handlers, which run after the bar's own change.
#include <cstdint>

#include "controls/color_scheme.h"

enum TGScrollBarOrientation { sboHorizontal = 0, sboVertical = 1 };

class TGScrollBar : public TGSliderControl {
 public:
  TGScrollBar();

  // 10..100.
  int GripPersent() const { return FGripPersent; }
  void SetGripPersent(int v);
  // Not below 0; lowers Position to it.
  int Max() const { return FMax; }
  void SetMax(int v);
  // 0..Max.
  int Position() const { return FPosition; }
  void SetPosition(int v);
  TGScrollBarOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TGScrollBarOrientation v) { Store(FOrientation, v); }

  // The gripper in the bar's coordinates, from the current size and values.
  TRect GripRect() const;

  void Paint(TCanvas& Canvas) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;

 protected:
  TRect HandleRect() const override { return GripRect(); }

 private:
  bool Vertical() const { return FOrientation == sboVertical; }
  int Length() const { return Vertical() ? Height() : Width(); }
  int Along(int x, int y) const { return Vertical() ? y : x; }
  // Within 0..Max.
  int Hold(std::int64_t position) const;

  TPoint FStartPoint;
  int FGripPersent = 80;
  int FMax = 4;
  TGScrollBarOrientation FOrientation = sboVertical;
  int FPosition = 0;
};
