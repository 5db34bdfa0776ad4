/*
 * TDrawingBoard keeps the drawing state: the tool, the stroke and drag flags, an undo copy
 * PaintPrevBitmap and the footprint of the shape drawn last; free helpers compute arrow heads,
 * wheel widths, drag direction, frame fitting and blank boards. A stroke runs StartStroke (which
 * takes the undo copy), then PaintMouseMove for each step (drawing and recording in changed_ the
 * pixels to repaint), and Undo puts the copy back. Shape tools redraw each step over the undo
 * copy, so it must be taken when the stroke starts. DrawClear marks the copy unusable, so undo
 * only works after a stroke.
 */
#include "ui/drawing/drawing_board.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

#include "ui/common/draw_text.h"
#include "ui/drawing/shape_footprint.h"

// beta points from the tip back toward the start; each barb is 5 × pen long, 45° to either side.
// Start (0,0), tip (100,0), pen 2: beta = π, length 10, barbs (93,-7) and (93,7). A zero-length
// vector has no direction and gets no head.
bool ArrowHeadBarbs(TPoint nachalo, TPoint konec, int penSize, TPoint& barb1, TPoint& barb2) {
  if (nachalo == konec) return false;
  // Worked in long double and truncated toward zero, so heads come out the same
  // pixel for pixel in every direction.
  const long double len = 5.0L * penSize;
  const long double beta = std::atan2(static_cast<long double>(nachalo.Y - konec.Y),
                                      static_cast<long double>(nachalo.X - konec.X));
  const long double quarter = std::numbers::pi_v<long double> / 4;
  auto end = [&](long double angle) {
    return TPoint{konec.X + static_cast<int>(std::trunc(len * std::cos(angle))),
                  konec.Y + static_cast<int>(std::trunc(len * std::sin(angle)))};
  };
  barb1 = end(beta + quarter);
  barb2 = end(beta - quarter);
  return true;
}

int WheelPenWidth(int size, int wheelDelta) {
  // Widened to long long so a huge delta cannot overflow before the clamp; the division truncates
  // toward zero, so -120 gives -1.
  const long long grown = static_cast<long long>(size) + wheelDelta / 90;
  return static_cast<int>(std::clamp<long long>(grown, MinWheelPenWidth, MaxWheelPenWidth));
}

int SlidingDirection(int startX, int endX) {
  const long long dX = static_cast<long long>(endX) - startX;
  // A drag of exactly SlidingDistance counts; rightward gives -1, leftward 1, anything shorter 0.
  if (dX >= SlidingDistance) return -1;
  if (-dX >= SlidingDistance) return 1;
  return 0;
}

// Only one axis is fitted, the other keeps control's edges. Frame 400×300, picture 800×400:
// 400/300 < 800/400, so h = 200 and Top = frame.Top + 50, Bottom = Top + 200. Any non-positive
// size returns control unchanged.
TRect FitBoardIntoFrame(const TRect& frame, const TRect& control, int bw, int bh) {
  const std::int64_t pw = frame.Width(), ph = frame.Height();
  TRect r = control;
  if (pw <= 0 || ph <= 0 || bw <= 0 || bh <= 0) return r;
  if (static_cast<double>(pw) / ph < static_cast<double>(bw) / bh) {
    // The frame is relatively narrower than the picture: centre it vertically.
    const double h = static_cast<double>(pw * bh) / bw;
    r.Top = frame.Top + Round((ph - h) * 0.5);
    r.Bottom = r.Top + Round(h);
  } else {
    const double w = static_cast<double>(ph * bw) / bh;
    r.Left = frame.Left + Round((pw - w) * 0.5);
    r.Right = r.Left + Round(w);
  }
  return r;
}

namespace {

// Copies the pixels of `r` that two bitmaps have in common, from src onto dst.
void CopyPixels(TBitmap& dst, const TBitmap& src, TRect r) {
  r.Left = std::max(r.Left, 0);
  r.Top = std::max(r.Top, 0);
  // Clipped to both bitmaps; rows are copied as 4 bytes per pixel.
  r.Right = std::min({r.Right, dst.Width(), src.Width()});
  r.Bottom = std::min({r.Bottom, dst.Height(), src.Height()});
  if (r.IsEmpty()) return;
  const unsigned char* from = src.Data();
  unsigned char* to = dst.Data();
  const std::size_t fs = src.Stride(), ts = dst.Stride();
  // Whole rows with equal strides lie contiguously, so one memcpy covers the band.
  if (r.Left == 0 && r.Width() == dst.Width() && fs == ts) {
    std::memcpy(to + r.Top * ts, from + r.Top * fs, ts * r.Height());
  } else {
    const std::size_t x = std::size_t(r.Left) * 4, n = std::size_t(r.Width()) * 4;
    for (int y = r.Top; y < r.Bottom; ++y) std::memcpy(to + y * ts + x, from + y * fs + x, n);
  }
  dst.Changed();
}

void CopyPixels(TBitmap& dst, const TBitmap& src) {
  CopyPixels(dst, src, Rect(0, 0, dst.Width(), dst.Height()));
}

bool IsShapeTool(int tool) {
  return tool >= ptLine && tool <= ptFillEllipse;
}

}  // namespace

void TDrawingBoard::StartStroke(const TBitmap& board, TPoint pos) {
  PaintFlag = true;
  PaintStartPos = pos;
  if (PaintTool.Tool == ptBrush || PaintTool.Tool == ptEraser) PaintBrushPosition = pos;
  MakeScreenshot(board);
  // Cleared so the first step restores nothing left from the previous stroke's shape.
  lastShape_ = TFootprint{};
}

void TDrawingBoard::StartSliding(TPoint pos) {
  SlidingFlag = true;
  SlidingStartPos = pos;
}

TRect TDrawingBoard::PaintMouseMove(TBitmap& board, TPoint pos) {
  changed_.Clear();
  TCanvas& can = board.Canvas();
  can.Antialias = false;
  can.Pen.Style = psSolid;
  const int tool = PaintTool.Tool;
  if (tool == ptBrush || tool == ptEraser) {
    can.Pen.Color = tool == ptBrush ? PaintTool.Color : PaintBackgroundColor;
    // The eraser paints the background at EraserWidth, not at the chosen pen size.
    can.Pen.Width = tool == ptBrush ? PaintTool.Size : EraserWidth;
    // A segment of no length would leave a round dot where nothing was dragged.
    const TPoint from = PaintBrushPosition;
    PaintBrushPosition = pos;
    if (pos == from) return TRect{};
    can.Line(from.X, from.Y, pos.X, pos.Y);
    // The changed region is the segment's cover widened by the pen width, for a partial repaint.
    changed_ = SegmentCover(from, pos, can.Pen.Width);
    return changed_.BoundingRect();
  }
  if (!IsShapeTool(tool)) return TRect{};

  // Each step shows the shape over the drawing as it was when the drag began.
  // Outside the shape drawn last the board still equals the undo copy, so only
  // that shape's pixels are put back (the whole board when the sizes differ),
  // except those that both shapes fill with the same colour.
  TFootprint next = ShapeFootprint(tool, PaintStartPos, pos, PaintTool.Size);
  TPixelRegion kept = lastShape_.Solid;
  // After a colour change, pixels both shapes fill still differ and must be redrawn, so nothing is
  // kept.
  if (lastColor_ != PaintTool.Color) kept.Clear();
  kept.Intersect(next.Solid);
  const bool sameSize =
      PaintPrevBitmap.Width() == board.Width() && PaintPrevBitmap.Height() == board.Height();
  if (sameSize) {
    changed_ = lastShape_.Cover;
    changed_.Subtract(kept);
    for (const TRect& r : changed_.Rects()) CopyPixels(board, PaintPrevBitmap, r);
  } else {
    // The undo copy's size no longer matches the board, so the whole board is restored and
    // reported.
    changed_.AddRectOut(Rect(0, 0, board.Width(), board.Height()));
    CopyPixels(board, PaintPrevBitmap, Rect(0, 0, board.Width(), board.Height()));
  }
  lastShape_ = TFootprint{};
  can.Brush.Style = bsClear;
  can.Pen.Color = PaintTool.Color;
  can.Pen.Width = PaintTool.Size;
  const TPoint s = PaintStartPos;
  // Start and end coincide: the old shape has been erased and nothing new is drawn.
  if (s == pos) return changed_.BoundingRect();
  switch (tool) {
    case ptLine:
      can.Line(s.X, s.Y, pos.X, pos.Y);
      break;
    case ptVector:
      can.Line(s.X, s.Y, pos.X, pos.Y);
      DrawVector(can, s, pos);
      break;
    case ptRectangle:
      can.Rectangle(s.X, s.Y, pos.X, pos.Y);
      break;
    case ptFillRectangle: {
      // Corners put in order, so a drag up or to the left fills like any other.
      can.Brush.Style = bsSolid;
      can.Brush.Color = PaintTool.Color;
      can.FillRect(std::min(s.X, pos.X), std::min(s.Y, pos.Y), std::max(s.X, pos.X),
                   std::max(s.Y, pos.Y));
      break;
    }
    case ptEllipse:
      can.Ellipse(s.X, s.Y, pos.X, pos.Y);
      break;
    case ptFillEllipse:
      can.Brush.Style = bsSolid;
      can.Brush.Color = PaintTool.Color;
      can.Ellipse(s.X, s.Y, pos.X, pos.Y);
      break;
  }
  // Filled rectangle grown from 10×10 to 12×12 in one colour: the inner 10×10 is in kept, so it is
  // neither copied back nor repainted; only the new outer strip and the old cover outside it are.
  TPixelRegion drawn = next.Cover;
  drawn.Subtract(kept);
  changed_.Add(drawn);
  lastShape_ = std::move(next);
  lastColor_ = PaintTool.Color;
  return changed_.BoundingRect();
}

void TDrawingBoard::DrawVector(TCanvas& can, TPoint nachalo, TPoint konec) const {
  TPoint b1, b2;
  if (!ArrowHeadBarbs(nachalo, konec, PaintTool.Size, b1, b2)) return;
  can.Line(konec.X, konec.Y, b1.X, b1.Y);
  can.Line(konec.X, konec.Y, b2.X, b2.Y);
}

void TDrawingBoard::MakeScreenshot(const TBitmap& board) {
  // The buffer is reused when sizes match; otherwise the copy takes the board's size.
  if (PaintPrevBitmap.Width() == board.Width() && PaintPrevBitmap.Height() == board.Height()) {
    CopyPixels(PaintPrevBitmap, board);
  } else {
    PaintPrevBitmap.Assign(board);
  }
  PaintScreenshot = true;
}

void TDrawingBoard::DrawClear(TBitmap& board, int w, int h) {
  PaintScreenshot = false;
  board.SetSize(w, h);
  TCanvas& can = board.Canvas();
  can.Brush.Style = bsSolid;
  can.Brush.Color = PaintBackgroundColor;
  can.FillRect(0, 0, board.Width(), board.Height());
}

bool TDrawingBoard::Undo(TBitmap& board, int w, int h) {
  if (!PaintScreenshot) return false;
  // One level only: DrawClear resets PaintScreenshot, so a second Undo returns false until the
  // next stroke.
  DrawClear(board, w, h);
  if (!PaintPrevBitmap.Empty() && !board.Empty()) DrawBitmap(board, PaintPrevBitmap, true);
  return true;
}

TRect TDrawingBoard::LoadBitmap(TBitmap& board, const TBitmap& bmp, const TRect& frame,
                                const TRect& control) const {
  // An empty bitmap or board leaves the picture untouched and the bounds as they were.
  if (bmp.Empty() || board.Empty()) return control;
  DrawBitmap(board, bmp, true);
  return FitBoardIntoFrame(frame, control, board.Width(), board.Height());
}

bool IsBlankBoard(const TBitmap& board, TColor background) {
  // The top byte of each 32-bit pixel is ignored, so only the colour is compared; a board with no
  // rows is blank.
  const std::uint32_t px = ColorToPixel(background) & 0xFFFFFF;
  const unsigned char* data = board.Data();
  for (int y = 0; y < board.Height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * board.Stride());
    for (int x = 0; x < board.Width(); ++x)
      if ((row[x] & 0xFFFFFF) != px) return false;
  }
  return true;
}
