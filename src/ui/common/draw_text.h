#pragma once
// Wrapped paragraphs and fitted pictures, shared by the catalog rows, memo line counting, placed
// text blocks, printed grids and the drawing board.

#include <functional>
#include <string>

#include "toolkit/types.h"

class TCanvas;
class TBitmap;

// What DrawText needs from a canvas: its current font's metrics and one line of text drawn
// clipped. The canvas adapter is the real one; tests put fixed metrics in its place.
class TTextMeasurer {
 public:
  virtual ~TTextMeasurer() = default;
  virtual int TextWidth(const std::string& s) = 0;
  virtual int TextHeight(const std::string& s) = 0;
  // Draws s on one line with its top left at (x, y), nothing outside clip, background untouched.
  virtual void TextRect(const TRect& clip, int x, int y, const std::string& s) = 0;
};

// The wrapping rule of DrawText, for whoever lays a paragraph out by it. str is cut into chunks,
// each ending after a blank or at the last character; with s the space left on the line (starting
// at width): a chunk narrower than s joins the line; a chunk no narrower than a whole empty line
// stands alone on it and closes it; any other chunk opens the next line. place gets each chunk with
// its line (from 0) and its left offset. Returns the line open at the end: the last chunk's, or
// the one after it when the last chunk closed its line.
int LayOutChunks(const std::string& str, int width,
                 const std::function<int(const std::string&)>& measure,
                 const std::function<void(const std::string& chunk, int line, int x)>& place);

// Draws one paragraph into Rct, wrapping at blanks without ever splitting a word; a word wider
// than Rct is cut off at its right edge. Returns the number of lines times the height of "dp",
// also counting lines that fall below Rct.
int DrawText(TTextMeasurer& can, const std::string& str, const TRect& Rct);
int DrawText(TCanvas& can, const std::string& str, const TRect& Rct);

// The largest size of the source's proportions that fits into the target with one side kept.
TSize FitToProportions(TSize target, TSize source);

// Stretches the whole source onto the whole target; with resize the target first takes the
// source's proportions (FitToProportions), so the picture is not distorted. Nothing happens when
// either bitmap is empty.
void DrawBitmap(TBitmap& DstBitmap, const TBitmap& srcBitmap, bool resize);
