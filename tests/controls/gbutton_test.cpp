/*
 * Unit tests for TGButton on its own, with no window. Each test builds a button, drives it through
 * its setters and mouse handlers (MouseEnter, MouseDown, MouseUp, CaptureLost), renders it
 * offscreen with Render and checks chosen pixels against the colour pairs from UseTestColours or
 * the defaults. StripedList builds picture lists whose pixels tell which picture and which column
 * they came from. BoxOf finds where one colour was painted. Together these let a single pixel show
 * how a picture or caption was placed. Counting<TGButton> counts repaints, so setters can be
 * checked to repaint only when a value really changes.
 */
#include "controls/gbutton.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "controls/render.h"

namespace {

using namespace zelmora::test;

// Pins what a button has before any setter runs, so forms that rely on these defaults keep their
// look.
TEST(GButtonTest, StartsAsTheFormsExpect) {
  TGButton b;
  EXPECT_EQ(b.Width(), 32);
  EXPECT_EQ(b.Height(), 32);
  EXPECT_EQ(b.Radius(), 16);
  EXPECT_EQ(b.Font().Color, clWhite);
  EXPECT_EQ(b.Font().Style, fsBold);
  EXPECT_EQ(b.ImageIndex(), -1);
  EXPECT_FALSE(b.Down());
  EXPECT_FALSE(b.DownFixing());
  EXPECT_EQ(b.ColorNormalBrush(), 0xA4A400u);
  EXPECT_EQ(b.ColorNormalPen(), 0xA4A400u);
  EXPECT_EQ(b.ColorFocusedBrush(), 0x646400u);
  EXPECT_EQ(b.ColorFocusedPen(), 0x646400u);
  EXPECT_EQ(b.ColorDownBrush(), 0x3E3E00u);
  EXPECT_EQ(b.ColorDownPen(), 0x3E3E00u);
  EXPECT_EQ(b.ColorDisabledBrush(), 0xC0C0C0u);
  EXPECT_EQ(b.ColorDisabledPen(), 0x808080u);
}

// One row of the state table: a label for SCOPED_TRACE, a setup that puts a fresh button into the
// state, and the brush and pen expected.
struct StateCase {
  const char* name;
  std::function<void(TGButton&)> setup;
  TColor brush, pen;
};

// Hover wins over a latched Down, a Down that is not latching shows nothing, and disabled wins
// over everything. An enter that arrives while disabled is not remembered, so re-enabling shows
// the normal pair.
TEST(GButtonTest, PaintsThePairOfItsState) {
  const StateCase cases[] = {
      {"normal", [](TGButton&) {}, kNormalBrush, kNormalPen},
      {"hover", [](TGButton& b) { b.MouseEnter(); }, kFocusedBrush, kFocusedPen},
      {"pressed", [](TGButton& b) { b.MouseDown(mbLeft, ssLeft, 5, 5); }, kDownBrush, kDownPen},
      {"pressed under the mouse",
       [](TGButton& b) {
         b.MouseEnter();
         b.MouseDown(mbLeft, ssLeft, 5, 5);
       },
       kDownBrush, kDownPen},
      {"released",
       [](TGButton& b) {
         b.MouseDown(mbLeft, ssLeft, 5, 5);
         b.MouseUp(mbLeft, 0, 5, 5);
       },
       kNormalBrush, kNormalPen},
      {"latched",
       [](TGButton& b) {
         b.SetDownFixing(true);
         b.SetDown(true);
       },
       kDownBrush, kDownPen},
      {"latched under the mouse",
       [](TGButton& b) {
         b.SetDownFixing(true);
         b.SetDown(true);
         b.MouseEnter();
       },
       kFocusedBrush, kFocusedPen},
      {"latched, mouse gone",
       [](TGButton& b) {
         b.SetDownFixing(true);
         b.SetDown(true);
         b.MouseEnter();
         b.MouseLeave();
       },
       kDownBrush, kDownPen},
      {"down but not latching", [](TGButton& b) { b.SetDown(true); }, kNormalBrush, kNormalPen},
      {"down but not latching, hover",
       [](TGButton& b) {
         b.SetDown(true);
         b.MouseEnter();
       },
       kFocusedBrush, kFocusedPen},
      {"disabled", [](TGButton& b) { b.SetEnabled(false); }, kDisabledBrush, kDisabledPen},
      {"disabled while hovered and pressed",
       [](TGButton& b) {
         b.MouseEnter();
         b.MouseDown(mbLeft, ssLeft, 5, 5);
         b.SetEnabled(false);
       },
       kDisabledBrush, kDisabledPen},
      {"re-enabled under the mouse",
       [](TGButton& b) {
         b.MouseEnter();
         b.SetEnabled(false);
         b.SetEnabled(true);
       },
       kFocusedBrush, kFocusedPen},
      {"entered while disabled",
       [](TGButton& b) {
         b.SetEnabled(false);
         b.MouseEnter();
         b.SetEnabled(true);
       },
       kNormalBrush, kNormalPen},
  };
  // A fresh 40 x 30 button per case keeps states from leaking between rows. (20, 15) is the centre
  // and so the brush. (20, 0) and (39, 15) sit mid-way along the top and right edges, clear of the
  // 10-pixel corners, so they are the pen.
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.name);
    TGButton b;
    b.SetBounds(0, 0, 40, 30);
    b.SetRadius(10);
    UseTestColours(b);
    c.setup(b);
    TBitmap bmp = Render(b);
    EXPECT_EQ(bmp.Pixel(20, 15), c.brush);
    EXPECT_EQ(bmp.Pixel(20, 0), c.pen);
    EXPECT_EQ(bmp.Pixel(39, 15), c.pen);
  }
}

// The setter stores the raw value. Painting clamps it and writes it back: 100 on a 30 x 30 button
// becomes 30 and stays 30 after growing to 60 x 60. Likewise -5 becomes 0, giving square corners
// whose corner pixels are pen.
TEST(GButtonTest, RadiusIsClampedWhenPaintedAndTheClampedValueKept) {
  TGButton b;
  b.SetBounds(0, 0, 30, 30);
  UseTestColours(b);
  b.SetRadius(100);
  EXPECT_EQ(b.Radius(), 100);  // the setter does not clamp
  TBitmap round = Render(b);
  EXPECT_EQ(b.Radius(), 30);
  EXPECT_EQ(round.Pixel(0, 0), kBackground);  // fully round
  EXPECT_EQ(round.Pixel(3, 3), kBackground);
  b.SetBounds(0, 0, 60, 60);  // growing keeps the clamped value
  Render(b);
  EXPECT_EQ(b.Radius(), 30);

  b.SetRadius(-5);
  TBitmap square = Render(b);
  EXPECT_EQ(b.Radius(), 0);
  EXPECT_EQ(square.Pixel(0, 0), kNormalPen);
  EXPECT_EQ(square.Pixel(59, 59), kNormalPen);
}

// A list of three pictures, each W x H with column x coloured RGB(x * 5, 0, 40 + index).
std::unique_ptr<TImageList> StripedList(int w, int h) {
  // Column x gets red x * 5 and picture i gets blue 40 + i, so a pixel's blue names the picture
  // and its red the column.
  auto list = std::make_unique<TImageList>(w, h);
  for (int i = 0; i < 3; ++i) {
    TBitmap pic(w, h);
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) pic.SetPixel(x, y, RGBToColor(x * 5, 0, 40 + i));
    list->Add(pic);
  }
  return list;
}

// With the radius at 0 there are no rounded corners, so every sampled pixel is inside the face.
TEST(GButtonTest, PictureIsCentredWithDivisionTowardZero) {
  TGButton b;
  b.SetBounds(0, 0, 31, 31);
  b.SetRadius(0);
  auto small = StripedList(20, 20), large = StripedList(40, 40);

  b.SetImages(small.get());
  b.SetImageIndex(2);
  TBitmap bmp = Render(b);
  // (31 - 20) div 2 = 5
  EXPECT_EQ(bmp.Pixel(5, 5), RGBToColor(0, 0, 42));
  EXPECT_EQ(bmp.Pixel(24, 24), RGBToColor(95, 0, 42));
  EXPECT_EQ(bmp.Pixel(4, 15), b.ColorNormalBrush());
  EXPECT_EQ(bmp.Pixel(25, 15), b.ColorNormalBrush());

  // (31 - 40) div 2 = -4 (not -5): column 0 shows the picture's column 4.
  b.SetImages(large.get());
  bmp = Render(b);
  // Column 30 is picture column 34, so its red is 170.
  EXPECT_EQ(bmp.Pixel(0, 15), RGBToColor(20, 0, 42));
  EXPECT_EQ(bmp.Pixel(30, 15), RGBToColor(170, 0, 42));
}

TEST(GButtonTest, MissingPictureStillDrawsTheCaption) {
  auto list = StripedList(20, 20);
  // -1, 3 and 5 all fall outside a list of three pictures. The button keeps its default colours,
  // so the caption is white.
  for (int index : {-1, 3, 5}) {
    SCOPED_TRACE(index);
    TGButton b;
    b.SetBounds(0, 0, 40, 40);
    b.SetImages(list.get());
    b.SetImageIndex(index);
    b.SetText("W");
    TBitmap bmp = Render(b);
    int white = 0, striped = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) {
        white += bmp.Pixel(x, y) == clWhite;
        // Counts pixels with blue 40, which only picture 0 of the list has.
        striped += Blue(bmp.Pixel(x, y)) == 40;
      }
    EXPECT_GT(white, 0);  // the caption, white bold by default
    EXPECT_EQ(striped, 0);
  }
}

// The box of pixels of one colour; empty when there is none.
TRect BoxOf(const TBitmap& bmp, TColor c) {
  // Starts inverted so the first match sets all four sides. Right and Bottom are exclusive (x +
  // 1). With no match, Left stays at or past Right.
  TRect r{bmp.Width(), bmp.Height(), 0, 0};
  for (int y = 0; y < bmp.Height(); ++y)
    for (int x = 0; x < bmp.Width(); ++x)
      if (bmp.Pixel(x, y) == c) {
        r.Left = std::min(r.Left, x);
        r.Top = std::min(r.Top, y);
        r.Right = std::max(r.Right, x + 1);
        r.Bottom = std::max(r.Bottom, y + 1);
      }
  return r;
}

TEST(GButtonTest, CaptionIsCentredOnOneLineOverThePicture) {
  TGButton b;
  b.SetBounds(0, 0, 120, 40);
  b.Font().Size = 16;
  b.SetText("ДАЛЕЕ");
  // Measures the caption with the button's own font on a scratch bitmap, giving the box the
  // centred caption must fit in.
  TBitmap measure(1, 1);
  measure.Canvas().Font = b.Font();
  TSize size = measure.Canvas().TextExtent("ДАЛЕЕ");
  TBitmap bmp = Render(b);
  TRect ink = BoxOf(bmp, clWhite);
  ASSERT_FALSE(ink.IsEmpty());
  const int x0 = (120 - size.cx) / 2, y0 = (40 - size.cy) / 2;
  EXPECT_GE(ink.Left, x0);
  EXPECT_LE(ink.Right, x0 + size.cx);
  EXPECT_GE(ink.Top, y0);
  EXPECT_LE(ink.Bottom, y0 + size.cy);
  // Roughly balanced left and right.
  EXPECT_NEAR(ink.Left, 120 - ink.Right, 4);

  // Over a picture the caption does not blank the picture around its letters.
  auto list = StripedList(110, 30);
  b.SetImages(list.get());
  b.SetImageIndex(0);
  bmp = Render(b);
  EXPECT_FALSE(BoxOf(bmp, clWhite).IsEmpty());
  // The 110 x 30 picture is centred at (120 - 110) / 2 = 5, so the caption's box corner still
  // shows picture column x0 - 5.
  EXPECT_EQ(bmp.Pixel(x0, y0), RGBToColor((x0 - 5) * 5, 0, 40));
}

TEST(GButtonTest, DisabledLook) {
  auto normal = StripedList(20, 20), disabled = StripedList(20, 20);
  TGButton b;
  b.SetBounds(0, 0, 40, 40);
  UseTestColours(b);
  b.SetImages(normal.get());
  b.SetImageIndex(1);
  b.SetText("W");
  b.SetEnabled(false);

  // Without a disabled list: the normal picture, greyed.
  TBitmap bmp = Render(b);
  // The 20-pixel picture sits at (40 - 20) / 2 = 10, so x 11 is picture column 1. Greyed means all
  // three channels are equal.
  TColor px = bmp.Pixel(11, 11);  // picture column 1
  EXPECT_EQ(Red(px), Green(px));
  EXPECT_EQ(Green(px), Blue(px));
  EXPECT_FALSE(BoxOf(bmp, kDisabledPen).IsEmpty());  // the caption's colour
  EXPECT_TRUE(BoxOf(bmp, clWhite).IsEmpty());
  EXPECT_EQ(bmp.Pixel(20, 2), kDisabledBrush);

  // With one: its picture, not greyed.
  b.SetImagesDisabled(disabled.get());
  bmp = Render(b);
  // Column 1 of picture 1 in the disabled list: red 5, blue 41.
  EXPECT_EQ(bmp.Pixel(11, 11), RGBToColor(5, 0, 41));

  // A disabled list without that index falls back to the greyed normal one.
  b.SetImageIndex(2);
  // Nothing is added, so this list has no picture 2.
  TImageList shortList(20, 20);
  b.SetImagesDisabled(&shortList);
  bmp = Render(b);
  px = bmp.Pixel(11, 11);
  EXPECT_EQ(Red(px), Blue(px));
}

// Toggling happens on the press, with any mouse button, and a release leaves Down as it is. With
// latching off, presses stop toggling, but Down keeps its value.
TEST(GButtonTest, LatchingToggleOnEveryPressOfAnyButton) {
  TGButton b;
  b.SetDownFixing(true);
  b.MouseDown(mbLeft, ssLeft, 1, 1);
  EXPECT_TRUE(b.Down());
  EXPECT_TRUE(b.Pressed());
  b.MouseUp(mbLeft, 0, 1, 1);
  EXPECT_FALSE(b.Pressed());
  EXPECT_TRUE(b.Down());
  b.MouseDown(mbRight, ssRight, 1, 1);
  EXPECT_FALSE(b.Down());
  b.MouseUp(mbRight, 0, 1, 1);
  b.SetDownFixing(false);  // switching latching off keeps Down
  b.MouseDown(mbLeft, ssLeft, 1, 1);
  EXPECT_FALSE(b.Down());
  b.SetDownFixing(true);
  b.SetEnabled(false);  // a disabled button neither toggles nor presses
  b.MouseDown(mbLeft, ssLeft, 1, 1);
  EXPECT_FALSE(b.Down());
}

// CaptureLost ends the press as a release would. (16, 16) is the centre of the default 32 x 32
// button.
TEST(GButtonTest, LostPressClearsThePressedLook) {
  TGButton b;
  UseTestColours(b);
  b.MouseDown(mbLeft, ssLeft, 1, 1);
  b.CaptureLost();
  EXPECT_FALSE(b.Pressed());
  EXPECT_EQ(Render(b).Pixel(16, 16), kNormalBrush);
}

TEST(GButtonTest, SettersRepaintOnlyOnChange) {
  TImageList list(10, 10);
  // The values differ from the defaults, so the first call is a change and the second is not.
  const std::pair<const char*, std::function<void(TGButton&)>> setters[] = {
      {"Text", [](TGButton& b) { b.SetText("A"); }},
      {"Radius", [](TGButton& b) { b.SetRadius(10); }},
      {"Down", [](TGButton& b) { b.SetDown(true); }},
      {"DownFixing", [](TGButton& b) { b.SetDownFixing(true); }},
      {"ImageIndex", [](TGButton& b) { b.SetImageIndex(3); }},
      {"Images", [&](TGButton& b) { b.SetImages(&list); }},
      {"ImagesDisabled", [&](TGButton& b) { b.SetImagesDisabled(&list); }},
      {"ColorNormalBrush", [](TGButton& b) { b.SetColorNormalBrush(1); }},
      {"ColorNormalPen", [](TGButton& b) { b.SetColorNormalPen(1); }},
      {"ColorFocusedBrush", [](TGButton& b) { b.SetColorFocusedBrush(1); }},
      {"ColorFocusedPen", [](TGButton& b) { b.SetColorFocusedPen(1); }},
      {"ColorDownBrush", [](TGButton& b) { b.SetColorDownBrush(1); }},
      {"ColorDownPen", [](TGButton& b) { b.SetColorDownPen(1); }},
      {"ColorDisabledBrush", [](TGButton& b) { b.SetColorDisabledBrush(1); }},
      {"ColorDisabledPen", [](TGButton& b) { b.SetColorDisabledPen(1); }},
  };
  for (auto& [name, set] : setters) {
    SCOPED_TRACE(name);
    // A fresh counting button for each setter, so its count starts at zero.
    Counting<TGButton> b;
    set(b);
    EXPECT_EQ(b.repaints, 1);
    set(b);
    EXPECT_EQ(b.repaints, 1);
  }
  Counting<TGButton> b;
  // The tag string is not part of the look, so setting it never repaints.
  b.SetTagString("x");
  b.SetTagString("y");
  EXPECT_EQ(b.TagString(), "y");
  EXPECT_EQ(b.repaints, 0);
  b.SetText("");  // already empty
  EXPECT_EQ(b.repaints, 0);
}

}  // namespace
