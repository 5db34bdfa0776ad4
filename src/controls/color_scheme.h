#pragma once
// The colour scheme shared by the owner-drawn controls: four pen/brush pairs
// (normal, under the mouse, pressed, disabled) and a free text for the owner.
#include <string>

#include "toolkit/control.h"

class TGColoredControl : public TGraphicControl {
 public:
  TColor ColorNormalBrush() const { return FColorNormalBrush; }
  TColor ColorNormalPen() const { return FColorNormalPen; }
  TColor ColorFocusedBrush() const { return FColorFocusedBrush; }
  TColor ColorFocusedPen() const { return FColorFocusedPen; }
  TColor ColorDownBrush() const { return FColorDownBrush; }
  TColor ColorDownPen() const { return FColorDownPen; }
  TColor ColorDisabledBrush() const { return FColorDisabledBrush; }
  TColor ColorDisabledPen() const { return FColorDisabledPen; }
  // Each setter stores and repaints only when the value changes.
  void SetColorNormalBrush(TColor c) { Store(FColorNormalBrush, c); }
  void SetColorNormalPen(TColor c) { Store(FColorNormalPen, c); }
  void SetColorFocusedBrush(TColor c) { Store(FColorFocusedBrush, c); }
  void SetColorFocusedPen(TColor c) { Store(FColorFocusedPen, c); }
  void SetColorDownBrush(TColor c) { Store(FColorDownBrush, c); }
  void SetColorDownPen(TColor c) { Store(FColorDownPen, c); }
  void SetColorDisabledBrush(TColor c) { Store(FColorDisabledBrush, c); }
  void SetColorDisabledPen(TColor c) { Store(FColorDisabledPen, c); }

  // Free text for the owner; setting it never repaints.
  const std::string& TagString() const { return FTagString; }
  void SetTagString(const std::string& s) { FTagString = s; }

  // The mouse is over the control (the knob or gripper, for the sliders).
  bool Focused() const { return FFocused; }

  void MouseLeave() override;

 protected:
  enum class TPair { Normal, Focused, Down, Disabled };
  // Sets the canvas pen and brush colours to one pair.
  void UsePair(TCanvas& canvas, TPair pair) const;
  // The border does not count: a press there is beside the rectangle.
  static bool StrictlyInside(const TRect& r, int x, int y) {
    return r.Left < x && x < r.Right && r.Top < y && y < r.Bottom;
  }
  template <class T>
  void Store(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Invalidate();
  }

  TColor FColorDisabledBrush = 0xC0C0C0;
  TColor FColorDisabledPen = 0x808080;
  TColor FColorDownBrush = 0x3E3E00;
  TColor FColorDownPen = 0x3E3E00;
  TColor FColorFocusedBrush = 0x646400;
  TColor FColorFocusedPen = 0x646400;
  TColor FColorNormalBrush = 0xA4A400;
  TColor FColorNormalPen = 0xA4A400;
  std::string FTagString;
  bool FFocused = false;
};

// A slider with one part the mouse drags (the progress bar's knob, the scroll
// bar's gripper): pressed inside it starts a drag that the release or a lost
// capture ends.
class TGSliderControl : public TGColoredControl {
 public:
  bool Changing() const { return FChanging; }

  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void CaptureLost() override;

 protected:
  // The dragged part in the control's coordinates.
  virtual TRect HandleRect() const = 0;
  // The colours of the dragged part: lit while the mouse is over it or drags it.
  TPair HandlePair() const {
    return !Enabled() ? TPair::Disabled : (FFocused || FChanging) ? TPair::Focused : TPair::Normal;
  }

  bool FChanging = false;
};
