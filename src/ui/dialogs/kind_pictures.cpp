/*
 * Draws the three kind pictures into an image list as 32 by 32 bitmaps, in the order their rows
 * use as image indices. AddPicture prepares every bitmap the same way: filled with the rows'
 * colour, antialiased, with a white pen of width 2. It then lets a drawing lambda add the glyph.
 */
#include "ui/dialogs/kind_pictures.h"

#include <functional>

#include "toolkit/bitmap.h"
#include "toolkit/canvas.h"
#include "toolkit/image_list.h"
#include "ui/common/slide_kind_glyphs.h"

namespace {

void AddPicture(TImageList& list, TColor background, const std::function<void(TCanvas&)>& draw) {
  TBitmap bmp(kKindPictureSize, kKindPictureSize);
  TCanvas& c = bmp.Canvas();
  c.Brush.Color = background;
  c.Brush.Style = bsSolid;
  c.FillRect(0, 0, kKindPictureSize, kKindPictureSize);
  c.Antialias = true;
  c.Pen.Color = clWhite;
  c.Pen.Width = 2;
  draw(c);
  // Marks the bitmap's pixels as changed before the list takes it.
  bmp.Changed();
  list.Add(bmp);
}

}  // namespace

void AddKindPictures(TImageList& list, TColor background) {
  // A framed picture: a sun over two hills.
  AddPicture(list, background, [](TCanvas& c) {
    // A hollow brush for the frame lets the background show inside; the sun and hills that follow
    // are drawn filled, with pen and brush in matching colours.
    c.Brush.Style = bsClear;
    c.Rectangle(3, 5, 29, 27);
    c.Brush.Style = bsSolid;
    c.Brush.Color = 0x00D0FF;
    c.Pen.Color = 0x00D0FF;
    c.Ellipse(19, 8, 25, 14);
    c.Brush.Color = 0x60E060;
    c.Pen.Color = 0x60E060;
    c.Polygon({Point(5, 25), Point(12, 14), Point(18, 25)});
    c.Polygon({Point(13, 25), Point(21, 17), Point(27, 25)});
  });
  // Three bars over an axis.
  AddPicture(list, background, [](TCanvas& c) {
    // Bars of heights 12, 20 and 8 rise from BarBase 26, 7 pixels apart starting at x 8.
    DrawBarsGlyph(c, {.AxisX = 4,
                      .AxisTop = 3,
                      .AxisRight = 29,
                      .Baseline = 28,
                      .BarLeft = 8,
                      .BarStep = 7,
                      .BarWidth = 5,
                      .BarBase = 26,
                      .Heights = {12, 20, 8}});
  });
  // Two beamed notes.
  AddPicture(list, background, [](TCanvas& c) {
    DrawNotesGlyph(c, {.FirstHead = Rect(5, 21, 13, 28),
                       .SecondHead = Rect(18, 18, 26, 25),
                       .Stems = {Point(12, 24), Point(12, 6), Point(25, 3), Point(25, 21)},
                       .HeadPenWidth = 2,
                       .StemPenWidth = 2});
  });
}
