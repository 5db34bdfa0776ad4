#include "ui/drawing/drawing_board.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

#include "ui/drawing/draw_text.h"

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
  const long long grown = static_cast<long long>(size) + wheelDelta / 90;
  return static_cast<int>(std::clamp<long long>(grown, MinWheelPenWidth, MaxWheelPenWidth));
}

int SlidingDirection(int startX, int endX) {
  const long long dX = static_cast<long long>(endX) - startX;
  if (dX >= SlidingDistance) return -1;
  if (-dX >= SlidingDistance) return 1;
  return 0;
}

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
  r.Right = std::min({r.Right, dst.Width(), src.Width()});
  r.Bottom = std::min({r.Bottom, dst.Height(), src.Height()});
  if (r.IsEmpty()) return;
  const unsigned char* from = src.Data();
  unsigned char* to = dst.Data();
  const std::size_t fs = src.Stride(), ts = dst.Stride();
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

// The smallest rectangle holding both; an empty one adds nothing.
TRect Union(const TRect& a, const TRect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return Rect(std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
              std::max(a.Bottom, b.Bottom));
}

// Pixels within `margin` of the box of two points.
TRect Around(TPoint a, TPoint b, int margin) {
  return Rect(std::min(a.X, b.X) - margin, std::min(a.Y, b.Y) - margin,
              std::max(a.X, b.X) + margin + 1, std::max(a.Y, b.Y) + margin + 1);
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
  shapeBounds_ = TRect{};
}

void TDrawingBoard::StartSliding(TPoint pos) {
  SlidingFlag = true;
  SlidingStartPos = pos;
}

TRect TDrawingBoard::PaintMouseMove(TBitmap& board, TPoint pos) {
  TCanvas& can = board.Canvas();
  can.Antialias = false;
  can.Pen.Style = psSolid;
  const int tool = PaintTool.Tool;
  if (tool == ptBrush || tool == ptEraser) {
    can.Pen.Color = tool == ptBrush ? PaintTool.Color : PaintBackgroundColor;
    can.Pen.Width = tool == ptBrush ? PaintTool.Size : EraserWidth;
    // A segment of no length would leave a round dot where nothing was dragged.
    const TPoint from = PaintBrushPosition;
    PaintBrushPosition = pos;
    if (pos == from) return TRect{};
    can.Line(from.X, from.Y, pos.X, pos.Y);
    return Around(from, pos, can.Pen.Width / 2 + 2);
  }
  if (!IsShapeTool(tool)) return TRect{};

  // Each step shows the shape over the drawing as it was when the drag began.
  // Outside the shape drawn last the board still equals the undo copy, so only
  // that shape's place is put back (the whole board when the sizes differ).
  const bool sameSize =
      PaintPrevBitmap.Width() == board.Width() && PaintPrevBitmap.Height() == board.Height();
  TRect changed = sameSize ? shapeBounds_ : Rect(0, 0, board.Width(), board.Height());
  CopyPixels(board, PaintPrevBitmap, changed);
  shapeBounds_ = TRect{};
  can.Brush.Style = bsClear;
  can.Pen.Color = PaintTool.Color;
  can.Pen.Width = PaintTool.Size;
  const TPoint s = PaintStartPos;
  if (s == pos) return changed;
  const int margin = PaintTool.Size / 2 + 2;
  TRect drawn = Around(s, pos, margin);
  switch (tool) {
    case ptLine:
      can.Line(s.X, s.Y, pos.X, pos.Y);
      break;
    case ptVector: {
      can.Line(s.X, s.Y, pos.X, pos.Y);
      DrawVector(can, s, pos);
      TPoint b1, b2;
      ArrowHeadBarbs(s, pos, PaintTool.Size, b1, b2);
      drawn = Union(drawn, Union(Around(pos, b1, margin), Around(pos, b2, margin)));
      break;
    }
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
  shapeBounds_ = drawn;
  return Union(changed, drawn);
}

void TDrawingBoard::DrawVector(TCanvas& can, TPoint nachalo, TPoint konec) const {
  TPoint b1, b2;
  if (!ArrowHeadBarbs(nachalo, konec, PaintTool.Size, b1, b2)) return;
  can.Line(konec.X, konec.Y, b1.X, b1.Y);
  can.Line(konec.X, konec.Y, b2.X, b2.Y);
}

void TDrawingBoard::MakeScreenshot(const TBitmap& board) {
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
  DrawClear(board, w, h);
  if (!PaintPrevBitmap.Empty() && !board.Empty()) DrawBitmap(board, PaintPrevBitmap, true);
  return true;
}

TRect TDrawingBoard::LoadBitmap(TBitmap& board, const TBitmap& bmp, const TRect& frame,
                                const TRect& control) const {
  if (bmp.Empty() || board.Empty()) return control;
  DrawBitmap(board, bmp, true);
  return FitBoardIntoFrame(frame, control, board.Width(), board.Height());
}
