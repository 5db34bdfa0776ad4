/*
 * TImageList keeps pictures at one fixed size, each added by Add, by AddMasked with a key colour
 * left out, or by AddPng with its alpha kept, and returns the index each one got. Draw paints one
 * picture by index at a point, greyed when its last argument is false. The tests draw onto a fresh
 * white bitmap and read single pixels, so white means untouched.
 */
#include "toolkit/image_list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A 4 x 4 picture: left half red, right half the key colour $FF00FE.
TBitmap TwoHalves() {
  TBitmap b(4, 4);
  b.Canvas().Brush.Color = clRed;
  b.Canvas().FillRect(0, 0, 2, 4);
  b.Canvas().Brush.Color = 0xFF00FE;
  b.Canvas().FillRect(2, 0, 4, 4);
  return b;
}

TBitmap WhiteCanvas() {
  TBitmap b(10, 10);
  b.Canvas().Brush.Color = clWhite;
  b.Canvas().FillRect(0, 0, 10, 10);
  return b;
}

TEST(ImageListTest, DrawsByIndexAtTheListSize) {
  TImageList list(3, 3);
  EXPECT_EQ(list.Add(TwoHalves()), 0);
  EXPECT_EQ(list.AddMasked(TwoHalves(), 0xFF00FE), 1);
  EXPECT_EQ(list.Count(), 2);
  TBitmap out = WhiteCanvas();
  // Drawn at (1, 1), the 4 x 4 picture is cut to 3 x 3: columns 1 and 2 are red, column 3 is the
  // key colour drawn as it is, since Add has no mask, and column 4 stays white.
  list.Draw(out.Canvas(), 1, 1, 0);
  EXPECT_EQ(out.Pixel(1, 1), clRed);
  EXPECT_EQ(out.Pixel(3, 3), 0xFF00FEu);
  EXPECT_EQ(out.Pixel(4, 3), clWhite);  // cut to 3 x 3

  out = WhiteCanvas();
  list.Draw(out.Canvas(), 0, 0, 1);
  EXPECT_EQ(out.Pixel(0, 0), clRed);
  EXPECT_EQ(out.Pixel(2, 2), clWhite);  // the key colour is transparent

  // -1, the count 2 and 5 are out of range and draw nothing.
  for (int bad : {-1, 2, 5}) list.Draw(out.Canvas(), 0, 5, bad);
  EXPECT_EQ(out.Pixel(0, 5), clWhite);
}

TEST(ImageListTest, GreyedLookIsALighterGrey) {
  TImageList list(4, 4);
  list.AddMasked(TwoHalves(), 0xFF00FE);
  TBitmap out = WhiteCanvas();
  list.Draw(out.Canvas(), 0, 0, 0, false);
  TColor c = out.Pixel(0, 0);
  EXPECT_EQ(Red(c), Green(c));
  EXPECT_EQ(Green(c), Blue(c));
  EXPECT_GT(Red(c), 100);  // red's brightness (about 77) lifted towards white
  EXPECT_LT(Red(c), 255);
  EXPECT_EQ(out.Pixel(3, 3), clWhite);
}

TEST(ImageListTest, PngKeepsItsTransparency) {
  // Builds a 2 x 1 PNG in memory: the left pixel opaque blue, the right one left as the cleared,
  // fully transparent surface.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2, 1);
  cairo_t* cr = cairo_create(s);
  cairo_rectangle(cr, 0, 0, 1, 1);
  cairo_set_source_rgb(cr, 0, 0, 1);
  cairo_fill(cr);
  cairo_destroy(cr);
  std::string png;
  cairo_surface_write_to_png_stream(
      s,
      [](void* closure, const unsigned char* data, unsigned int n) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), n);
        return CAIRO_STATUS_SUCCESS;
      },
      &png);
  cairo_surface_destroy(s);

  TImageList list(2, 1);
  EXPECT_EQ(list.AddPng(png.data(), png.size()), 0);
  // Bytes that are no PNG get -1 and take no index.
  EXPECT_EQ(list.AddPng("junk", 4), -1);
  EXPECT_EQ(list.Count(), 1);
  TBitmap out = WhiteCanvas();
  list.Draw(out.Canvas(), 0, 0, 0);
  EXPECT_EQ(out.Pixel(0, 0), clBlue);
  EXPECT_EQ(out.Pixel(1, 0), clWhite);
}

TEST(ImageListTest, PngWhoseBodyIsBrokenKeepsItsPlaceAndDrawsNothing) {
  // A header that promises a 2 x 1 picture, and no picture data after it.
  const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0,
                                  13,   'I', 'H', 'D', 'R',  0,    0,    0,    2, 0, 0,
                                  0,    1,   8,   6,   0,    0,    0,    0,    0, 0, 0};
  TImageList list(2, 1);
  EXPECT_EQ(list.AddPng(header, sizeof header), 0);
  EXPECT_EQ(list.AddPng(header, 20), -1);  // cut before the picture size
  EXPECT_EQ(list.Add(TwoHalves()), 1);     // the indices stay in step
  TBitmap out = WhiteCanvas();
  list.Draw(out.Canvas(), 0, 0, 0);
  // Neither the plain nor the greyed draw of the bodiless picture paints anything.
  list.Draw(out.Canvas(), 0, 0, 0, false);
  EXPECT_EQ(out.Pixel(0, 0), clWhite);
  list.Draw(out.Canvas(), 0, 1, 1);
  EXPECT_EQ(out.Pixel(0, 1), clRed);
}

}  // namespace
