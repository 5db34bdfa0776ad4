/*
 * Pure geometry for placed pictures and text: the zone under the pointer and its cursor, starting
 * bounds centred in a frame, moves and resizes by drag, and text sizes held between MINTEXTSIZE
 * and MAXTEXTSIZE.
 */
#include "ui/placed/logic/placed_geometry.h"

#include <algorithm>
#include <cstdint>

// Each margin band is kZoneMargin wide inside the W × H object; a pointer in none of them is the
// centre.
std::int32_t ZoneAt(int X, int Y, int W, int H) {
  const bool left = X<kZoneMargin, right = X> W - kZoneMargin;
  const bool top = Y<kZoneMargin, bottom = Y> H - kZoneMargin;
  // Corners first, in this order: an object narrower than two margins
  // resolves its overlapping zones the same way every time.
  if (left && top) return posLT;
  if (right && bottom) return posRB;
  if (right && top) return posRT;
  if (left && bottom) return posLB;
  if (left) return posL;
  if (right) return posR;
  if (top) return posT;
  if (bottom) return posB;
  return posCenter;
}

TCursor ZoneCursor(std::int32_t zone) {
  switch (zone) {
    case posLT:
    case posRB:
      return crSizeNWSE;
    case posRT:
    case posLB:
      return crSizeNESW;
    case posT:
    case posB:
      return crSizeNS;
    case posL:
    case posR:
      return crSizeWE;
    case posCenter:
      return crSizeAll;
    default:
      return crDefault;
  }
}

TRect StartingPictureBounds(const TRect& frame, int pW, int pH) {
  const std::int64_t PW = frame.Width(), PH = frame.Height();
  if (PW <= 0 || PH <= 0 || pW <= 0 || pH <= 0) return Bounds(frame.Left, frame.Top, 0, 0);
  int w, h;
  // The picture takes half the frame on the side that limits it, keeping its aspect. Frame
  // 800×400, picture 300×100: 2 < 3, so w = 400, h = 133, and it sits at offset 200, 133.
  if (static_cast<double>(PW) / PH >= static_cast<double>(pW) / pH) {
    h = static_cast<int>(PH / 2);
    w = Round(static_cast<double>(std::int64_t{h} * pW) / pH);
  } else {
    w = static_cast<int>(PW / 2);
    h = Round(static_cast<double>(std::int64_t{w} * pH) / pW);
  }
  return Bounds(frame.Left + static_cast<int>((PW - w) / 2),
                frame.Top + static_cast<int>((PH - h) / 2), w, h);
}

TRect StartingTextBounds(TPoint board, int bw, int bh) {
  // Half the board's size, centred; odd sizes lose a pixel to integer division.
  const int w = bw / 2, h = bh / 2;
  return Bounds(board.X + (bw - w) / 2, board.Y + (bh - h) / 2, w, h);
}

TRect DragPlaced(std::int32_t zone, const TRect& bounds, TPoint pointer, TPoint startPos,
                 TPoint startSize) {
  const int dx = pointer.X - startPos.X, dy = pointer.Y - startPos.Y;
  int left = bounds.Left, top = bounds.Top, w = bounds.Width(), h = bounds.Height();
  if (zone == posCenter) return Bounds(left + dx, top + dy, w, h);
  const bool leftEdge = zone == posL || zone == posLT || zone == posLB;
  const bool rightEdge = zone == posR || zone == posRT || zone == posRB;
  const bool topEdge = zone == posT || zone == posLT || zone == posRT;
  const bool bottomEdge = zone == posB || zone == posLB || zone == posRB;
  // The left and top edges follow the pointer from step to step; the right
  // and bottom ones are measured from where the drag began.
  if (leftEdge && w - dx > kMinPlacedSide) {
    left += dx;
    w -= dx;
  }
  // Each edge moves only while the side it changes stays above kMinPlacedSide; otherwise that edge
  // stays where it was.
  if (rightEdge && startSize.X + dx > kMinPlacedSide) w = startSize.X + dx;
  if (topEdge && h - dy > kMinPlacedSide) {
    top += dy;
    h -= dy;
  }
  if (bottomEdge && startSize.Y + dy > kMinPlacedSide) h = startSize.Y + dy;
  return Bounds(left, top, w, h);
}

int HoldTextSize(long long v) {
  return static_cast<int>(std::clamp<long long>(v, MINTEXTSIZE, MAXTEXTSIZE));
}

int WheelTextSize(int size, int wheelDelta) {
  // Each 90 of wheel delta is one step, truncated toward zero: a delta of 120 adds 1, −120
  // subtracts 1.
  return HoldTextSize(static_cast<long long>(size) + wheelDelta / 90);
}

std::optional<int> TextSizeOfText(const std::string& text) {
  if (text.empty()) return std::nullopt;
  long long v = 0;
  for (char c : text) {
    // Any sign, space or other non-digit gives no size.
    if (c < '0' || c > '9') return std::nullopt;
    // Held as it grows, so a long pasted number cannot overflow.
    v = std::min<long long>(v * 10 + (c - '0'), MAXTEXTSIZE + 1);
  }
  return HoldTextSize(v);
}

int TextSizePixels(int points) {
  // Points to pixels at 96 per inch: 12 pt gives 16 px, 11 pt gives 14.67, rounded to 15.
  return Round(points * 96.0 / 72.0);
}
