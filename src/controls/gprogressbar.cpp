#include "controls/gprogressbar.h"

#include <algorithm>
#include <cstdint>

TGProgressBar::TGProgressBar() {
  SetBounds(0, 0, 100, 32);
}

TRect TGProgressBar::KnobRect() const {
  // Any Progress the owner sets gives a knob, however far off the track, but
  // within the coordinates Cairo can draw.
  const int k =
      std::clamp(Round(std::int64_t(Width() - Height()) * FProgress / 100.0), -(1 << 20), 1 << 20);
  return Rect(k, 0, k + Height(), Height());
}

void TGProgressBar::Paint(TCanvas& Canvas) {
  Canvas.Antialias = true;
  UsePair(Canvas, Enabled() ? TPair::Down : TPair::Disabled);
  const int top = Round(Height() / 4.0), bottom = Round(3 * Height() / 4.0);
  const int band = bottom - top;
  Canvas.RoundRect(0, top, Width(), bottom, band, band);

  UsePair(Canvas, HandlePair());
  Canvas.Ellipse(KnobRect());
}

void TGProgressBar::FollowMouse(int x) {
  const int travel = Width() - Height();
  // A slider no wider than high has no travel: the knob stays where it is.
  if (travel <= 0) return;
  FProgress = std::clamp(Round(std::int64_t(x - Height() / 2) * 100 / double(travel)), 0, 100);
}

void TGProgressBar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Enabled()) {
    if (StrictlyInside(KnobRect(), X, Y)) {
      FChanging = true;
    } else {
      FChanging = false;
      FollowMouse(X);
    }
  }
  TGColoredControl::MouseDown(Button, Shift, X, Y);
  Invalidate();
}

void TGProgressBar::MouseMove(TShiftState Shift, int X, int Y) {
  const bool focused = FFocused;
  const int progress = FProgress;
  if (Enabled()) {
    if (!FChanging) {
      FFocused = StrictlyInside(KnobRect(), X, Y);
    } else {
      FollowMouse(X);
    }
  }
  TGColoredControl::MouseMove(Shift, X, Y);
  // Moves come in streams: repaint only when the knob's place or look changed.
  if (FFocused != focused || FProgress != progress) Invalidate();
}
