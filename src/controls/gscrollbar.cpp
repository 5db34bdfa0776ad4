/*
 * Keeps Position within 0..Max and maps it to the gripper's place along the bar's length, for
 * either orientation. GripRect gives the one geometry that painting and both mouse handlers use. A
 * press beside the gripper jumps Position. A press inside it records a start point, and each move
 * during the drag turns the pixels moved since that point into whole positions. Setters clamp and
 * repaint.
 */
#include "controls/gscrollbar.h"

#include <algorithm>
#include <cstdint>

TGScrollBar::TGScrollBar() {
  SetBounds(0, 0, 15, 100);
}

int TGScrollBar::Hold(std::int64_t position) const {
  return static_cast<int>(std::clamp<std::int64_t>(position, 0, FMax));
}

void TGScrollBar::SetGripPersent(int v) {
  if (v == FGripPersent) return;
  FGripPersent = std::clamp(v, 10, 100);
  Invalidate();
}

void TGScrollBar::SetMax(int v) {
  if (v == FMax) return;
  FMax = std::max(0, v);
  if (FPosition > FMax) FPosition = FMax;
  Invalidate();
}

void TGScrollBar::SetPosition(int v) {
  if (v == FPosition) return;
  FPosition = std::clamp(v, 0, FMax);
  Invalidate();
}

TRect TGScrollBar::GripRect() const {
  // With Max 0 there is nowhere to move, so the gripper fills the whole bar.
  if (FMax == 0) return ClientRect();
  const int L = Length();
  // Length 100 with GripPersent 80 gives g = 80; Position 2 of Max 4 gives s = round(20 * 2 / 4) =
  // 10, so the gripper spans 10..90.
  const int g = Round(std::int64_t(L) * FGripPersent / 100.0);
  const int s = Round(std::int64_t(L - g) * FPosition / double(FMax));
  return Vertical() ? Rect(0, s, Width(), s + g) : Rect(s, 0, s + g, Height());
}

void TGScrollBar::Paint(TCanvas& Canvas) {
  Canvas.Antialias = true;
  UsePair(Canvas, Enabled() ? TPair::Down : TPair::Disabled);
  const int m = std::min(Width(), Height());
  Canvas.RoundRect(0, 0, Width(), Height(), m, m);

  UsePair(Canvas, HandlePair());
  const TRect g = GripRect();
  const int gm = std::min(g.Width(), g.Height());
  Canvas.RoundRect(g.Left, g.Top, g.Right, g.Bottom, gm, gm);
}

void TGScrollBar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Enabled()) {
    const TRect g = GripRect();
    if (StrictlyInside(g, X, Y)) {
      FChanging = true;
      FStartPoint = {X, Y};
    } else {
      FChanging = false;
      const int c = Along(X, Y), L = Length();
      const int n = Vertical() ? g.Top : g.Left, f = Vertical() ? g.Bottom : g.Right;
      // Before the gripper the track stands for the positions 0..Position,
      // after it for Position..Max, in proportion.
      if (c < n && FPosition > 0) {
        // Gripper starting at n = 40 with Position 4: a press at c = 20 gives 20 / (40 / 4) = 2.
        FPosition = Round(c / (double(n) / FPosition));
      } else if (c > f && FPosition < FMax) {
        // Length 100, gripper ending at f = 60, Position 1, Max 4: a press at c = 90 adds round(30
        // / (40 / 3)) = 2, giving 3.
        FPosition = Hold(std::int64_t(FPosition) +
                         Round((c - f) / (double(L - f) / (std::int64_t(FMax) - FPosition))));
      }
      FPosition = std::clamp(FPosition, 0, FMax);
    }
  }
  TGColoredControl::MouseDown(Button, Shift, X, Y);
  Invalidate();
}

void TGScrollBar::MouseMove(TShiftState Shift, int X, int Y) {
  const bool focused = FFocused;
  const int position = FPosition;
  if (Enabled()) {
    const TRect g = GripRect();
    if (!FChanging) {
      FFocused = StrictlyInside(g, X, Y);
    } else {
      const int c = Along(X, Y), L = Length();
      const int d = c - Along(FStartPoint.X, FStartPoint.Y);
      const int e = Vertical() ? g.Height() : g.Width();
      int step = 0;
      // A pointer outside 0..Length moves nothing. Length 100, gripper 80 and Max 4 make 5 pixels
      // per position, so d = 3 gives round(0.6) = 1.
      if (c >= 0 && c <= L && FMax != 0 && L - e != 0) step = Round(d / (double(L - e) / FMax));
      // Small moves add up until they make more than half a position.
      if (step != 0) {
        FPosition = Hold(std::int64_t(FPosition) + step);
        FStartPoint = {X, Y};
      }
    }
  }
  TGColoredControl::MouseMove(Shift, X, Y);
  // Moves come in streams: repaint only when the gripper's place or look changed.
  if (FFocused != focused || FPosition != position) Invalidate();
}
