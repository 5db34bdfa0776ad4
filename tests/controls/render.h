#pragma once
// Test helpers: paint a control alone on an offscreen picture, and count its
// repaint requests.
#include "toolkit/bitmap.h"
#include "toolkit/control.h"

namespace zelmora::test {

// A background no control paints by default.
constexpr TColor kBackground = 0x102030;

// The control painted over a background of bg, in its own size.
inline TBitmap Render(TControl& c, TColor bg = kBackground) {
  TBitmap bmp(c.Width(), c.Height());
  bmp.Canvas().Brush.Color = bg;
  bmp.Canvas().FillRect(0, 0, c.Width(), c.Height());
  c.PaintTo(bmp.Canvas());
  return bmp;
}

// Colours that differ by at most tol in each channel (edges of smoothed curves).
inline bool Near(TColor a, TColor b, int tol = 8) {
  auto d = [](int x, int y) { return x > y ? x - y : y - x; };
  return d(Red(a), Red(b)) <= tol && d(Green(a), Green(b)) <= tol && d(Blue(a), Blue(b)) <= tol;
}

template <class Control>
class Counting : public Control {
 public:
  void Invalidate() override {
    ++repaints;
    Control::Invalidate();
  }
  int repaints = 0;
};

// Distinct colours for the four pairs, so a pixel tells the pair apart.
constexpr TColor kNormalBrush = 0x0000A0, kNormalPen = 0x0000F0;
constexpr TColor kFocusedBrush = 0x00A000, kFocusedPen = 0x00F000;
constexpr TColor kDownBrush = 0xA00000, kDownPen = 0xF00000;
constexpr TColor kDisabledBrush = 0xA0A0A0, kDisabledPen = 0x505050;

template <class Control>
void UseTestColours(Control& c) {
  c.SetColorNormalBrush(kNormalBrush);
  c.SetColorNormalPen(kNormalPen);
  c.SetColorFocusedBrush(kFocusedBrush);
  c.SetColorFocusedPen(kFocusedPen);
  c.SetColorDownBrush(kDownBrush);
  c.SetColorDownPen(kDownPen);
  c.SetColorDisabledBrush(kDisabledBrush);
  c.SetColorDisabledPen(kDisabledPen);
}

}  // namespace zelmora::test
