// The dimming layer and the simple graphic controls painted offscreen: the
// layer gives exactly round(c × 55 / 255) per channel over any colour; a
// shape fills and outlines; an image leaves out its key colour.
#include <gtest/gtest.h>

#include <cmath>

#include "toolkit/bitmap.h"
#include "toolkit/dim_layer.h"
#include "toolkit/image.h"
#include "toolkit/shape.h"

namespace {

std::uint8_t Dim(std::uint8_t v) {
  return static_cast<std::uint8_t>(std::nearbyint(v * 55.0 / 255.0));
}

TEST(DimLayer, DarkensEveryChannelExactly) {
  const TColor colours[] = {0x585800, 0xFFFFFF, 0x808000, 0xA4A400, 0x3E3E00,
                            0x030201, 0xFFFDBF, 0x646400, 0x7F8081, 0x000000};
  TBitmap b(static_cast<int>(std::size(colours)), 4);
  for (int x = 0; x < b.Width(); ++x)
    for (int y = 0; y < b.Height(); ++y) b.SetPixel(x, y, colours[x]);
  TDimLayer layer;
  layer.SetBounds(0, 0, b.Width(), b.Height());
  layer.PaintTo(b.Canvas());
  for (int x = 0; x < b.Width(); ++x) {
    const TColor c = colours[x];
    SCOPED_TRACE(x);
    EXPECT_EQ(b.Pixel(x, 2), RGBToColor(Dim(Red(c)), Dim(Green(c)), Dim(Blue(c))));
  }
}

TEST(DimLayer, CoversOnlyItsBounds) {
  TBitmap b(20, 20);
  b.Canvas().Brush.Color = clWhite;
  b.Canvas().FillRect(0, 0, 20, 20);
  TDimLayer layer;
  layer.SetBounds(0, 0, 10, 20);
  layer.PaintTo(b.Canvas());
  EXPECT_EQ(b.Pixel(9, 5), RGBToColor(55, 55, 55));
  EXPECT_EQ(b.Pixel(10, 5), clWhite);
}

TEST(Shape, FillsWithTheBrushAndOutlinesWithThePen) {
  TBitmap b(10, 10);
  TShape s;
  s.SetBounds(0, 0, 10, 10);
  s.Brush.Color = 0x585800;
  s.Pen.Color = clTeal;
  s.PaintTo(b.Canvas());
  EXPECT_EQ(b.Pixel(0, 0), clTeal);
  EXPECT_EQ(b.Pixel(9, 9), clTeal);
  EXPECT_EQ(b.Pixel(5, 5), 0x585800u);
}

TEST(Image, UnscaledCentredAndTransparentByKeyColour) {
  TImage im;
  im.SetBounds(0, 0, 10, 10);
  im.Picture().SetSize(4, 4);
  im.Picture().Canvas().Brush.Color = clWhite;
  im.Picture().Canvas().FillRect(0, 0, 4, 4);
  im.Picture().SetPixel(1, 1, clRed);
  TBitmap b(10, 10);
  b.Canvas().Brush.Color = clBlue;
  b.Canvas().FillRect(0, 0, 10, 10);
  im.PaintTo(b.Canvas());
  EXPECT_EQ(b.Pixel(0, 0), clWhite);
  EXPECT_EQ(b.Pixel(1, 1), clRed);
  EXPECT_EQ(b.Pixel(4, 4), clBlue);

  im.Center = true;
  im.Transparent = true;
  im.TransparentColor = clWhite;
  b.Canvas().FillRect(0, 0, 10, 10);
  im.PaintTo(b.Canvas());
  EXPECT_EQ(im.PictureRect(), Bounds(3, 3, 4, 4));
  EXPECT_EQ(b.Pixel(3, 3), clBlue) << "the key colour shows what lies under";
  EXPECT_EQ(b.Pixel(4, 4), clRed);

  im.Stretch = true;
  im.Proportional = true;
  im.Picture().SetSize(8, 4);
  EXPECT_EQ(im.PictureRect(), Bounds(0, 2, 10, 5));
}

// A transparent picture larger than its control, painted for part of it
// only (as a repaint of a moved neighbour asks): only that part changes, and
// it is keyed where the picture's own pixels are.
TEST(Image, TransparentPaintKeysOnlyThePartBeingPainted) {
  TImage im;
  im.SetBounds(0, 0, 20, 20);
  im.Transparent = true;
  im.TransparentColor = clFuchsia;
  im.Picture().SetSize(200, 100);
  im.Picture().Canvas().Brush.Color = clFuchsia;
  im.Picture().Canvas().FillRect(0, 0, 200, 100);
  im.Picture().Canvas().Brush.Color = clRed;
  im.Picture().Canvas().FillRect(12, 0, 14, 20);  // a red bar at x 12 and 13
  TBitmap b(20, 20);
  b.Canvas().Brush.Color = clBlue;
  b.Canvas().FillRect(0, 0, 20, 20);
  b.Canvas().SetClipRect(Rect(10, 5, 20, 15));
  im.PaintTo(b.Canvas());
  b.Canvas().ResetClip();
  EXPECT_EQ(b.Pixel(12, 5), clRed);
  EXPECT_EQ(b.Pixel(13, 14), clRed);
  EXPECT_EQ(b.Pixel(11, 10), clBlue) << "the key colour shows what lies under";
  EXPECT_EQ(b.Pixel(12, 4), clBlue) << "outside the part painted";
  EXPECT_EQ(b.Pixel(12, 15), clBlue) << "outside the part painted";
}

}  // namespace
