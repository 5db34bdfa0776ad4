// The drawing board's own logic, kept apart from the window so that it can be
// driven and checked on a plain bitmap: tools, strokes and shapes, the one-step
// undo copy, clearing, fitting a loaded picture into the board's frame, and the
// small arithmetic of the pen width and the slide-turning drag.
#pragma once

#include <cstdint>

#include "toolkit/bitmap.h"
#include "toolkit/color.h"
#include "toolkit/pixel_region.h"
#include "toolkit/types.h"
#include "ui/drawing/shape_footprint.h"

// Drawing tools (TPaintTool.Tool).
enum : std::int32_t {
  ptManual = 0,  // no drawing: a horizontal drag turns slides
  ptBrush = 1,
  ptEraser = 2,
  ptLine = 3,
  ptVector = 4,  // arrow
  ptRectangle = 5,
  ptFillRectangle = 6,
  ptEllipse = 7,
  ptFillEllipse = 8,
};

struct TPaintTool {
  std::int32_t Tool = ptBrush;
  TColor Color = 0x403226;
  std::int32_t Size = 10;  // pen width in pixels
};

inline constexpr int EraserWidth = 30;
// Pen widths reachable by the wheel over the width button.
inline constexpr int MinWheelPenWidth = 1;
inline constexpr int MaxWheelPenWidth = 200;
// Horizontal distance a drag must cover to turn a slide.
inline constexpr int SlidingDistance = 80;

// The two barb ends of an arrow head drawn at `konec` for an arrow that starts at
// `nachalo`, with barbs of length 5 × `penSize`. Returns false (no head) when the
// two points coincide.
bool ArrowHeadBarbs(TPoint nachalo, TPoint konec, int penSize, TPoint& barb1, TPoint& barb2);

// Pen width after a wheel turn of `wheelDelta` (120 a notch) over the width button.
int WheelPenWidth(int size, int wheelDelta);

// The slide-turning drag: -1 turns to the previous slide (a drag to the right),
// +1 to the next one (a drag to the left), 0 turns nothing.
int SlidingDirection(int startX, int endX);

// Bounds of the board control (now at `control`) fitted and centred into `frame`
// for a board bitmap of bw × bh pixels: only the axis along which the picture is
// smaller than the frame changes.
TRect FitBoardIntoFrame(const TRect& frame, const TRect& control, int bw, int bh);

// True when every pixel of the board is the background colour: nothing is
// drawn on it.
bool IsBlankBoard(const TBitmap& board, TColor background);

class TDrawingBoard {
 public:
  // The board's part of the working state.
  TPaintTool PaintTool;
  TColor PaintBackgroundColor = 0xFFFFFF;
  bool PaintFlag = false;
  TPoint PaintStartPos{0, 0};
  TPoint PaintBrushPosition{0, 0};
  TBitmap PaintPrevBitmap;  // the undo copy
  bool PaintScreenshot = false;
  bool SlidingFlag = false;
  TPoint SlidingStartPos{0, 0};

  // A stroke or shape begins at `pos` on `board`: nothing is drawn yet, the undo
  // copy is taken.
  void StartStroke(const TBitmap& board, TPoint pos);
  // One step of the stroke or shape in progress (only while PaintFlag). Returns
  // the box of the part of the board that may have changed; Changed() holds
  // that part itself.
  TRect PaintMouseMove(TBitmap& board, TPoint pos);
  const TPixelRegion& Changed() const { return changed_; }
  void EndStroke() { PaintFlag = false; }

  void StartSliding(TPoint pos);

  // Takes the undo copy of the whole board.
  void MakeScreenshot(const TBitmap& board);
  // Gives the board the size w × h and fills it with the background colour; the
  // undo copy becomes invalid.
  void DrawClear(TBitmap& board, int w, int h);
  // Puts the undo copy back onto a board of w × h (the board control's size) and
  // invalidates it. Returns false, changing nothing, when there is no valid copy.
  bool Undo(TBitmap& board, int w, int h);

  // Puts `bmp` onto the board, the board taking the largest size of the picture's
  // proportions that fits into its current size, and returns the board control's
  // new bounds (now `control`), fitted and centred into `frame`.
  TRect LoadBitmap(TBitmap& board, const TBitmap& bmp, const TRect& frame,
                   const TRect& control) const;

  // Draws the head of an arrow from `nachalo` to `konec` with the canvas's pen.
  void DrawVector(TCanvas& can, TPoint nachalo, TPoint konec) const;

 private:
  // Where the shape of the last step was drawn: all that differs from the undo copy.
  TFootprint lastShape_;
  TColor lastColor_ = clNone;
  TPixelRegion changed_;
};
