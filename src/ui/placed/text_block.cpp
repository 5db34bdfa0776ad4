#include "ui/placed/text_block.h"

#include <algorithm>

#include "toolkit/bitmap.h"
#include "toolkit/canvas.h"
#include "ui/common/draw_text.h"

namespace {

template <class Canvas>
void DrawLines(Canvas& can, const std::vector<std::string>& lines, const TRect& r) {
  int h = 0;
  for (const std::string& line : lines)
    if (h < r.Height()) h += DrawText(can, line, Rect(r.Left, r.Top + h, r.Right, r.Bottom));
}

}  // namespace

void DrawTextLines(TTextMeasurer& can, const std::vector<std::string>& lines, const TRect& r) {
  DrawLines(can, lines, r);
}

void DrawTextLines(TCanvas& can, const std::vector<std::string>& lines, const TRect& r) {
  DrawLines(can, lines, r);
}

void RenderTextBlock(TBitmap& picture, int w, int h, const std::vector<std::string>& lines,
                     bool noBackground, TColor background) {
  // A block enlarged beyond its picture gets a picture as large as itself, so
  // no text is cut off.
  if (picture.Width() < w || picture.Height() < h)
    picture.SetSize(std::max(picture.Width(), w), std::max(picture.Height(), h));
  TCanvas& can = picture.Canvas();
  can.Brush.Style = bsSolid;
  can.Brush.Color = noBackground ? kTextBlockKeyColor : background;
  // Only what the block shows: the rest is filled when the block grows.
  can.FillRect(0, 0, w, h);
  // Letters without antialiasing keep the key colour out of their edges.
  can.Font.Quality = noBackground ? fqNonAntialiased : fqDefault;
  if (noBackground) can.Brush.Style = bsClear;
  DrawTextLines(can, lines, Rect(0, 0, w, h));
}
