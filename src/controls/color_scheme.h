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

 protected:
  enum class TPair { Normal, Focused, Down, Disabled };
  // Sets the canvas pen and brush colours to one pair.
  void UsePair(TCanvas& canvas, TPair pair) const;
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
};
