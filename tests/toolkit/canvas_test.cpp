/*
 * Tests TCanvas drawing on a TBitmap and TBitmap's own copying, resizing, swapping and PNG
 * loading, checking results pixel by pixel. The fixture gives each test a 40 x 30 white bitmap
 * with a black pen and a red brush, so a pixel's colour shows whether the pen (black), the brush
 * (red) or nothing (white) painted it. Right and bottom edges are exclusive throughout.
 */
#include "toolkit/canvas.h"

#include <gtest/gtest.h>

#include "toolkit/bitmap.h"

namespace {

// A white bitmap with a black one-pixel pen and a red brush.
class CanvasTest : public testing::Test {
 protected:
  // The white fill comes first because a new bitmap is black; the red brush is set after it, so
  // red only ever means the test's own fill.
  CanvasTest() : bmp(40, 30) {
    bmp.Canvas().Brush.Color = clWhite;
    bmp.Canvas().FillRect(0, 0, 40, 30);
    bmp.Canvas().Pen.Color = clBlack;
    bmp.Canvas().Brush.Color = clRed;
  }
  TCanvas& c() { return bmp.Canvas(); }
  TBitmap bmp;
};

TEST_F(CanvasTest, DefaultsAreOnePixelBlackPenAndSolidWhiteBrush) {
  TBitmap fresh(4, 4);
  EXPECT_EQ(fresh.Canvas().Pen.Width, 1);
  EXPECT_EQ(fresh.Canvas().Pen.Color, clBlack);
  EXPECT_EQ(fresh.Canvas().Brush.Style, bsSolid);
  EXPECT_EQ(fresh.Canvas().Brush.Color, clWhite);
}

// Rectangle(2, 3, 12, 10) covers columns 2..11 and rows 3..9: the one-pixel outline lies on those
// edge columns and rows, and the brush fills columns 3..10, rows 4..8.
TEST_F(CanvasTest, RectangleOutlinesInsideItsAreaAndFillsWithBrush) {
  c().Rectangle(2, 3, 12, 10);
  EXPECT_EQ(bmp.Pixel(2, 3), clBlack);
  EXPECT_EQ(bmp.Pixel(11, 9), clBlack);
  EXPECT_EQ(bmp.Pixel(6, 3), clBlack);
  EXPECT_EQ(bmp.Pixel(11, 6), clBlack);
  EXPECT_EQ(bmp.Pixel(3, 4), clRed);
  EXPECT_EQ(bmp.Pixel(10, 8), clRed);
  // Right and bottom are exclusive.
  EXPECT_EQ(bmp.Pixel(12, 6), clWhite);
  EXPECT_EQ(bmp.Pixel(6, 10), clWhite);
  EXPECT_EQ(bmp.Pixel(1, 2), clWhite);
}

// A 3-pixel pen on the 20 x 20 square blackens columns 0..2, all inside the square; the clear
// brush leaves column 3 white.
TEST_F(CanvasTest, WidePenStaysInsideAndClearBrushKeepsTheInside) {
  c().Pen.Width = 3;
  c().Brush.Style = bsClear;
  c().Rectangle(0, 0, 20, 20);
  EXPECT_EQ(bmp.Pixel(0, 0), clBlack);
  EXPECT_EQ(bmp.Pixel(2, 10), clBlack);
  EXPECT_EQ(bmp.Pixel(19, 19), clBlack);
  EXPECT_EQ(bmp.Pixel(3, 10), clWhite);
  EXPECT_EQ(bmp.Pixel(20, 10), clWhite);
}

// Rect(5, 5, 8, 7) fills columns 5..7 and rows 5..6; (5, 5) being red shows no outline is drawn.
// With a clear brush the blue fill changes nothing.
TEST_F(CanvasTest, FillRectUsesBrushOnlyAndNothingWhenClear) {
  c().FillRect(Rect(5, 5, 8, 7));
  EXPECT_EQ(bmp.Pixel(5, 5), clRed);
  EXPECT_EQ(bmp.Pixel(7, 6), clRed);
  EXPECT_EQ(bmp.Pixel(8, 6), clWhite);
  c().Brush.Style = bsClear;
  c().Brush.Color = clBlue;
  c().FillRect(Rect(5, 5, 8, 7));
  EXPECT_EQ(bmp.Pixel(6, 6), clRed);
}

// Corner arguments are the corner ellipse's full width and height: 30 on a 30 x 30 box gives
// radius 15, so (15, 0) is the top of the circle and (3, 3) lies outside it. With 10 the radius is
// 5 and the corner arc centres on (5, 5), so (3, 3), about 2.8 from it, is filled blue.
TEST_F(CanvasTest, RoundRectCornerArgumentsAreTheFullCornerEllipse) {
  // 30 x 30 with a 30-pixel corner ellipse is a circle: corners stay empty.
  c().RoundRect(0, 0, 30, 30, 30, 30);
  EXPECT_EQ(bmp.Pixel(0, 0), clWhite);
  EXPECT_EQ(bmp.Pixel(3, 3), clWhite);
  EXPECT_EQ(bmp.Pixel(15, 0), clBlack);
  EXPECT_EQ(bmp.Pixel(0, 15), clBlack);
  EXPECT_EQ(bmp.Pixel(15, 15), clRed);

  // A 10-pixel ellipse rounds only 5 pixels of each corner.
  c().Brush.Color = clBlue;
  c().RoundRect(0, 0, 30, 30, 10, 10);
  EXPECT_EQ(bmp.Pixel(0, 0), clWhite);
  EXPECT_EQ(bmp.Pixel(5, 0), clBlack);
  EXPECT_EQ(bmp.Pixel(0, 5), clBlack);
  EXPECT_EQ(bmp.Pixel(3, 3), clBlue);

  // No corner: square.
  c().RoundRect(0, 0, 30, 30, 0, 0);
  EXPECT_EQ(bmp.Pixel(0, 0), clBlack);
}

// The ellipse of box (0, 0, 30, 20) has its centre at (15, 10) and touches the box at row 0 and
// column 29; column 30 is outside the box.
TEST_F(CanvasTest, EllipseIsInscribed) {
  c().Ellipse(0, 0, 30, 20);
  EXPECT_EQ(bmp.Pixel(15, 10), clRed);
  EXPECT_EQ(bmp.Pixel(15, 0), clBlack);
  EXPECT_EQ(bmp.Pixel(29, 10), clBlack);
  EXPECT_EQ(bmp.Pixel(1, 1), clWhite);
  EXPECT_EQ(bmp.Pixel(30, 10), clWhite);
}

// The pen ends at (12, 5) after LineTo. A 5-pixel pen centred on row 20 covers rows 18..22. The
// triangle's slanted side runs along y = x + 10, so (8, 13) is inside and (2, 17) outside.
TEST_F(CanvasTest, LinesAndPolygons) {
  c().MoveTo(2, 5);
  c().LineTo(12, 5);
  for (int x = 2; x < 12; ++x) EXPECT_EQ(bmp.Pixel(x, 5), clBlack) << x;
  EXPECT_EQ(bmp.Pixel(6, 4), clWhite);
  EXPECT_EQ(bmp.Pixel(6, 6), clWhite);
  EXPECT_EQ(c().PenPos, Point(12, 5));

  c().Pen.Width = 5;
  c().Line(20, 20, 30, 20);
  EXPECT_EQ(bmp.Pixel(25, 18), clBlack);
  EXPECT_EQ(bmp.Pixel(25, 22), clBlack);
  EXPECT_EQ(bmp.Pixel(25, 24), clWhite);

  c().Pen.Width = 1;
  c().Brush.Color = clLime;
  c().Polygon({{0, 10}, {10, 10}, {10, 20}});
  EXPECT_EQ(bmp.Pixel(8, 13), clLime);
  EXPECT_EQ(bmp.Pixel(2, 17), clWhite);
}

// With a solid brush the text box gets the red brush around the blue glyph, and the count checks
// both inside the box TextExtent gives; with a clear brush the box's corner stays white.
TEST_F(CanvasTest, TextOutFillsItsBoxWithASolidBrushOnly) {
  c().Font.Color = clBlue;
  c().Font.Size = 14;
  TSize size = c().TextExtent("Ш");
  ASSERT_GT(size.cx, 0);
  ASSERT_GT(size.cy, 0);
  c().TextOut(2, 2, "Ш");
  int red = 0, blue = 0;
  for (int y = 2; y < 2 + size.cy; ++y)
    for (int x = 2; x < 2 + size.cx; ++x) {
      red += bmp.Pixel(x, y) == clRed;
      blue += bmp.Pixel(x, y) == clBlue;
    }
  EXPECT_GT(red, 0);
  EXPECT_GT(blue, 0);
  EXPECT_EQ(bmp.Pixel(2 + size.cx, 2), clWhite);

  c().Brush.Style = bsClear;
  c().TextOut(20, 2, "Ш");
  EXPECT_EQ(bmp.Pixel(20, 2), clWhite);
}

// "dp" reaches both above and below the baseline, so its height exceeds the size of 24; the empty
// text has zero width.
TEST_F(CanvasTest, TextMetricsFollowTheFont) {
  c().Font.Size = 12;
  int normal = c().TextWidth("Слайд слайд");
  c().Font.Style = fsBold;
  int bold = c().TextWidth("Слайд слайд");
  EXPECT_GT(bold, normal);
  c().Font.Size = 24;
  EXPECT_GT(c().TextHeight("dp"), 24);
  EXPECT_EQ(c().TextWidth(""), 0);
  // Line breaks do not start a new line: the text stays one line high.
  EXPECT_EQ(c().TextHeight("a\nb"), c().TextHeight("ab"));
}

// The text is far wider than the 6-pixel rectangle: some ink falls inside it, nothing outside, and
// no pixel is yellow although the brush is solid.
TEST_F(CanvasTest, TextRectCutsTheTextAtTheRectangle) {
  c().Font.Color = clBlack;
  c().Font.Size = 20;
  c().Brush.Color = clYellow;
  c().TextRect(Rect(0, 0, 6, 30), 0, 0, "WWWW");
  int ink = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 6; ++x) {
      ink += bmp.Pixel(x, y) != clWhite;
      ASSERT_NE(bmp.Pixel(x, y), clYellow);  // the brush fills nothing
    }
    for (int x = 6; x < 40; ++x) ASSERT_EQ(bmp.Pixel(x, y), clWhite) << x << "," << y;
  }
  EXPECT_GT(ink, 0);
}

// Unsmoothed text is drawn in its colour only, the lines of its style too:
// over a key colour nothing in between may appear.
TEST_F(CanvasTest, NonAntialiasedTextAndItsUnderlineHaveNoBlendedPixels) {
  // 0xFF00FE is the key colour: any pixel that is neither it nor black would be a blend of the
  // two. Each style includes the underline, with bold or italic added.
  for (const TFontStyles style : {fsUnderline, fsUnderline | fsBold, fsUnderline | fsItalic}) {
    SCOPED_TRACE(style);
    TBitmap b(120, 30);
    TCanvas& k = b.Canvas();
    k.Brush.Color = 0xFF00FE;
    k.FillRect(0, 0, 120, 30);
    k.Brush.Style = bsClear;
    k.Font.Size = 17;  // an underline that falls between pixel rows when smoothed
    k.Font.Color = clBlack;
    k.Font.Style = style;
    k.Font.Quality = fqNonAntialiased;
    k.TextRect(Rect(0, 0, 120, 30), 1, 1, "Ша_ш");
    int ink = 0, other = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 120; ++x) {
        ink += b.Pixel(x, y) == clBlack;
        other += b.Pixel(x, y) != clBlack && b.Pixel(x, y) != 0xFF00FEu;
      }
    EXPECT_GT(ink, 30);
    EXPECT_EQ(other, 0);
  }
}

// The clip (10, 10, 20, 20) lets the full-size fill reach (10, 10) but not column 9 or column 20;
// after ResetClip the clip is the whole 40 x 30 bitmap again.
TEST_F(CanvasTest, ClipNarrowsUntilReset) {
  c().SetClipRect(Rect(10, 10, 20, 20));
  EXPECT_EQ(c().ClipRect(), Rect(10, 10, 20, 20));
  c().FillRect(0, 0, 40, 30);
  EXPECT_EQ(bmp.Pixel(10, 10), clRed);
  EXPECT_EQ(bmp.Pixel(9, 10), clWhite);
  EXPECT_EQ(bmp.Pixel(20, 19), clWhite);
  c().ResetClip();
  EXPECT_EQ(c().ClipRect(), Rect(0, 0, 40, 30));
  c().FillRect(0, 0, 1, 1);
  EXPECT_EQ(bmp.Pixel(0, 0), clRed);
}

// Draw puts the 2 x 2 picture at (5, 5), so (6, 6) is its yellow (1, 1). StretchDraw spreads the 3
// x 3 teal over 20 x 10 pixels, and CopyRect brings (5, 5)..(6, 6) to the destination's origin.
TEST_F(CanvasTest, DrawStretchAndCopyPictures) {
  TBitmap pic(2, 2);
  pic.SetPixel(0, 0, clRed);
  pic.SetPixel(1, 0, clLime);
  pic.SetPixel(0, 1, clBlue);
  pic.SetPixel(1, 1, clYellow);
  c().Draw(5, 5, pic);
  EXPECT_EQ(bmp.Pixel(5, 5), clRed);
  EXPECT_EQ(bmp.Pixel(6, 6), clYellow);
  EXPECT_EQ(bmp.Pixel(7, 7), clWhite);

  TBitmap solid(3, 3);
  solid.Canvas().Brush.Color = clTeal;
  solid.Canvas().FillRect(0, 0, 3, 3);
  c().StretchDraw(Rect(10, 0, 30, 10), solid);
  EXPECT_EQ(bmp.Pixel(10, 0), clTeal);
  EXPECT_EQ(bmp.Pixel(29, 9), clTeal);
  EXPECT_EQ(bmp.Pixel(30, 9), clWhite);
  EXPECT_EQ(bmp.Pixel(20, 10), clWhite);

  TBitmap dest(10, 10);
  dest.Canvas().CopyRect(Rect(0, 0, 2, 2), c(), Rect(5, 5, 7, 7));
  EXPECT_EQ(dest.Pixel(0, 0), clRed);
  EXPECT_EQ(dest.Pixel(1, 0), clLime);
  EXPECT_EQ(dest.Pixel(1, 1), clYellow);

  // Within one canvas, overlapping.
  c().CopyRect(Rect(6, 5, 8, 7), c(), Rect(5, 5, 7, 7));
  EXPECT_EQ(bmp.Pixel(6, 5), clRed);
  EXPECT_EQ(bmp.Pixel(7, 5), clLime);
}

// After the translation by (10, 5), canvas (1, 1) is bitmap (11, 6), (-10, -5) is bitmap (0, 0),
// and (-11, 0) falls at bitmap column -1, outside, hence clNone. The inner scope ends the canvas
// before its context is destroyed.
TEST_F(CanvasTest, PixelsFollowTheCanvasCoordinates) {
  // A canvas over a translated context addresses pixels in its own coordinates.
  cairo_t* cr = cairo_create(bmp.Surface());
  cairo_translate(cr, 10, 5);
  {
    TCanvas shifted(cr);
    shifted.SetPixel(1, 1, clBlue);
    EXPECT_EQ(shifted.Pixel(1, 1), clBlue);
    EXPECT_EQ(shifted.Pixel(-10, -5), clWhite);
    EXPECT_EQ(shifted.Pixel(-11, 0), clNone);
  }
  cairo_destroy(cr);
  EXPECT_EQ(bmp.Pixel(11, 6), clBlue);
  EXPECT_EQ(bmp.Pixel(40, 0), clNone);
}

// b is its own copy, so changing it leaves a alone. SetSize keeps the canvas object and its brush,
// keeps the old pixels, and makes the added ones black. Assign copies size and pixels, which
// survive a's later resize to 0 x 0.
TEST(BitmapTest, SizeCopyAndAssign) {
  TBitmap a(3, 2);
  EXPECT_EQ(a.Pixel(0, 0), clBlack);  // new pixels are black
  a.SetPixel(2, 1, clRed);
  TBitmap b(a);
  b.SetPixel(2, 1, clBlue);
  EXPECT_EQ(a.Pixel(2, 1), clRed);
  EXPECT_EQ(b.Pixel(2, 1), clBlue);

  TCanvas* canvas = &a.Canvas();
  a.Canvas().Brush.Color = clLime;
  a.SetSize(5, 5);
  EXPECT_EQ(&a.Canvas(), canvas);
  EXPECT_EQ(a.Width(), 5);
  EXPECT_EQ(a.Height(), 5);
  EXPECT_EQ(a.Pixel(2, 1), clRed);  // kept
  EXPECT_EQ(a.Pixel(4, 4), clBlack);
  a.Canvas().FillRect(4, 4, 5, 5);  // the canvas draws on the new picture
  EXPECT_EQ(a.Pixel(4, 4), clLime);

  b.Assign(a);
  EXPECT_EQ(b.Width(), 5);
  EXPECT_EQ(b.Pixel(4, 4), clLime);
  a.SetSize(0, 0);
  EXPECT_TRUE(a.Empty());
  EXPECT_EQ(a.Pixel(0, 0), clNone);
  EXPECT_EQ(b.Pixel(2, 1), clRed);
}

// The pictures change hands; each canvas stays with its bitmap, with its
// settings, and draws on the picture its bitmap now holds.
TEST(BitmapTest, SwapExchangesThePicturesAndKeepsTheCanvases) {
  // Swapping a bitmap with itself changes nothing.
  TBitmap a(3, 2), b(4, 4);
  a.SetPixel(0, 0, clRed);
  b.SetPixel(0, 0, clBlue);
  TCanvas* canvasA = &a.Canvas();
  a.Canvas().Brush.Color = clLime;
  b.Canvas().Brush.Color = clYellow;
  a.Swap(b);
  EXPECT_EQ(a.Width(), 4);
  EXPECT_EQ(b.Width(), 3);
  EXPECT_EQ(a.Pixel(0, 0), clBlue);
  EXPECT_EQ(b.Pixel(0, 0), clRed);
  EXPECT_EQ(&a.Canvas(), canvasA);
  a.Canvas().FillRect(3, 3, 4, 4);
  b.Canvas().FillRect(2, 1, 3, 2);
  EXPECT_EQ(a.Pixel(3, 3), clLime);
  EXPECT_EQ(b.Pixel(2, 1), clYellow);
  a.Swap(a);
  EXPECT_EQ(a.Pixel(3, 3), clLime);
}

// sizeof junk counts the terminating zero, 10 bytes; the failed load keeps the 2 x 2 size.
TEST(BitmapTest, BadPngLeavesThePictureAlone) {
  TBitmap a(2, 2);
  const char junk[] = "not a png";
  EXPECT_FALSE(a.LoadFromPngData(junk, sizeof junk));
  EXPECT_EQ(a.Width(), 2);
}

}  // namespace
