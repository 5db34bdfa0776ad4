#include "ui/dialogs/kind_pictures.h"

#include <functional>

#include "toolkit/bitmap.h"
#include "toolkit/canvas.h"
#include "toolkit/image_list.h"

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
  bmp.Changed();
  list.Add(bmp);
}

}  // namespace

void AddKindPictures(TImageList& list, TColor background) {
  // A framed picture: a sun over two hills.
  AddPicture(list, background, [](TCanvas& c) {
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
    c.MoveTo(4, 3);
    c.LineTo(4, 28);
    c.LineTo(29, 28);
    const TColor colors[3] = {0x00C0FF, 0xFFC000, 0x60E060};
    const int heights[3] = {12, 20, 8};
    c.Pen.Width = 1;
    for (int i = 0; i < 3; ++i) {
      c.Brush.Color = colors[i];
      c.Pen.Color = colors[i];
      c.Rectangle(8 + i * 7, 26 - heights[i], 13 + i * 7, 27);
    }
  });
  // Two beamed notes.
  AddPicture(list, background, [](TCanvas& c) {
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    c.Ellipse(5, 21, 13, 28);
    c.Ellipse(18, 18, 26, 25);
    c.Pen.Width = 2;
    c.MoveTo(12, 24);
    c.LineTo(12, 6);
    c.LineTo(25, 3);
    c.LineTo(25, 21);
  });
}
