#pragma once
// The arithmetic of a picture or text block placed over the drawing board:
// where a new one stands, which zone of it lies under the pointer, how a drag
// moves or resizes it, and the limits of the text size. Pure functions.
#include <cstdint>
#include <optional>
#include <string>

#include "toolkit/types.h"

// Zones of a placed object under the mouse.
constexpr std::int32_t posNone = 0;
constexpr std::int32_t posLT = 1;
constexpr std::int32_t posT = 2;
constexpr std::int32_t posRT = 3;
constexpr std::int32_t posL = 4;
constexpr std::int32_t posR = 5;
constexpr std::int32_t posLB = 6;
constexpr std::int32_t posB = 7;
constexpr std::int32_t posRB = 8;
constexpr std::int32_t posCenter = 9;

// Width of the edge zones that resize an object.
inline constexpr int kZoneMargin = 15;
// A side of a placed object is always longer than this.
inline constexpr int kMinPlacedSide = 50;

// Font sizes of a text block, in points.
inline constexpr int MINTEXTSIZE = 1;
inline constexpr int MAXTEXTSIZE = 200;

// The zone at (X, Y) of an object of W x H pixels.
std::int32_t ZoneAt(int X, int Y, int W, int H);
// The cursor that shows a zone.
TCursor ZoneCursor(std::int32_t zone);

// A new picture of pW x pH in a frame: half the frame along the side where
// the picture is relatively larger, the picture's proportions, centred.
TRect StartingPictureBounds(const TRect& frame, int pW, int pH);
// A new text block over a board whose control stands at `board` and whose
// bitmap is bw x bh: half the bitmap each way, in the middle of the board.
TRect StartingTextBounds(TPoint board, int bw, int bh);

// The object's bounds after a drag step in `zone`: (X, Y) is the pointer in
// the object's current coordinates, startPos the pointer and startSize the
// object's width and height when the drag began. A step that would make a
// side kMinPlacedSide or less leaves that side as it is.
TRect DragPlaced(std::int32_t zone, const TRect& bounds, TPoint pointer, TPoint startPos,
                 TPoint startSize);

// A text size held within MINTEXTSIZE..MAXTEXTSIZE.
int HoldTextSize(long long v);
// The size after a wheel turn of `wheelDelta` (120 a notch) over the size field.
int WheelTextSize(int size, int wheelDelta);
// The size that the size field's text gives: held within the limits when the
// text is all digits, nothing for an empty text or one with anything else.
std::optional<int> TextSizeOfText(const std::string& text);
// Pixels of the em of a font of `points`, on the usual 96-dpi screen.
int TextSizePixels(int points);
