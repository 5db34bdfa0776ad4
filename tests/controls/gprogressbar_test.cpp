#include "controls/gprogressbar.h"

#include <gtest/gtest.h>

#include <vector>

#include "controls/render.h"

namespace {

using namespace zelmora::test;

// The program's slider: 100 x 32.
class GProgressBarTest : public testing::Test {
 protected:
  GProgressBarTest() { UseTestColours(bar); }
  TGProgressBar bar;
};

TEST_F(GProgressBarTest, StartsAsTheFormsExpect) {
  EXPECT_EQ(bar.Width(), 100);
  EXPECT_EQ(bar.Height(), 32);
  EXPECT_EQ(bar.Progress(), 0);
  TGProgressBar fresh;
  EXPECT_EQ(fresh.ColorFocusedBrush(), 0x646400u);
  EXPECT_EQ(fresh.ColorDisabledPen(), 0x808080u);
}

TEST_F(GProgressBarTest, BandAcrossTheMiddleHalfAndKnobAsTallAsTheSlider) {
  bar.SetProgress(50);
  EXPECT_EQ(bar.KnobRect(), Rect(34, 0, 66, 32));
  TBitmap bmp = Render(bar);
  EXPECT_EQ(bmp.Pixel(20, 7), kBackground);  // band from y 8 ...
  EXPECT_EQ(bmp.Pixel(20, 8), kDownPen);
  EXPECT_EQ(bmp.Pixel(20, 16), kDownBrush);
  EXPECT_EQ(bmp.Pixel(20, 23), kDownPen);  // ... to y 24
  EXPECT_EQ(bmp.Pixel(20, 24), kBackground);
  EXPECT_EQ(bmp.Pixel(0, 8), kBackground);  // round ends (16 x 16 corners)
  EXPECT_EQ(bmp.Pixel(50, 16), kNormalBrush);
  EXPECT_TRUE(Near(bmp.Pixel(50, 0), kNormalPen));  // the circle's top, smoothed
  EXPECT_EQ(bmp.Pixel(35, 2), kBackground);         // a circle, not a square

  bar.SetProgress(0);
  EXPECT_EQ(bar.KnobRect(), Rect(0, 0, 32, 32));
  bar.SetProgress(150);  // the owner may go beyond 100
  EXPECT_EQ(bar.Progress(), 150);
  EXPECT_EQ(bar.KnobRect(), Rect(102, 0, 134, 32));
  EXPECT_EQ(Render(bar).Pixel(95, 16), kDownBrush);  // the knob is off the end
  bar.SetProgress(2147483647);
  EXPECT_GT(bar.KnobRect().Left, 1000000);
  EXPECT_EQ(Render(bar).Pixel(95, 16), kDownBrush);
  bar.SetProgress(-2147483647 - 1);
  EXPECT_LT(bar.KnobRect().Right, -1000000);
  EXPECT_EQ(Render(bar).Pixel(5, 16), kDownBrush);

  bar.SetBounds(0, 0, 100, 30);  // band Round(7.5) = 8 to Round(22.5) = 22
  bar.SetProgress(25);           // knob at Round(70 * 25 / 100) = Round(17.5) = 18
  EXPECT_EQ(bar.KnobRect(), Rect(18, 0, 48, 30));
  bmp = Render(bar);
  EXPECT_EQ(bmp.Pixel(80, 7), kBackground);
  EXPECT_EQ(bmp.Pixel(80, 8), kDownPen);
  EXPECT_EQ(bmp.Pixel(80, 21), kDownPen);
  EXPECT_EQ(bmp.Pixel(80, 22), kBackground);
}

TEST_F(GProgressBarTest, PaintsItsPairs) {
  bar.SetProgress(50);
  bar.MouseMove(0, 50, 16);
  EXPECT_TRUE(bar.Focused());
  EXPECT_EQ(Render(bar).Pixel(50, 16), kFocusedBrush);
  bar.MouseLeave();
  EXPECT_EQ(Render(bar).Pixel(50, 16), kNormalBrush);
  bar.SetEnabled(false);
  TBitmap bmp = Render(bar);
  EXPECT_EQ(bmp.Pixel(50, 16), kDisabledBrush);
  EXPECT_EQ(bmp.Pixel(20, 16), kDisabledBrush);
  EXPECT_EQ(bmp.Pixel(20, 8), kDisabledPen);
}

TEST_F(GProgressBarTest, PressMovesTheKnobCentreToTheMouse) {
  struct Case {
    int x, y, expected;
    bool drag;
  };
  const Case cases[] = {
      {10, 16, 0, false},    // Round(-6 * 100 / 68) = -9, held to 0
      {90, 16, 100, false},  // Round(74 * 100 / 68) = 109, held to 100
      {50, 0, 50, false},    // the top row is not strictly inside the knob
      {50, 16, 50, true},    // inside the knob: a drag, no move
      {34, 16, 26, false},   // the knob's left edge line: Round(18 * 100 / 68) = Round(26.47)
      {67, 31, 75, false},   // Round(51 * 100 / 68) = 75
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    TGProgressBar b;
    b.SetProgress(50);
    int reported = -1;
    b.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { reported = b.Progress(); };
    b.MouseDown(mbRight, 0, c.x, c.y);
    EXPECT_EQ(b.Progress(), c.expected);
    EXPECT_EQ(reported, c.expected);  // the owner reads the new value
    EXPECT_EQ(b.Changing(), c.drag);
  }
}

TEST_F(GProgressBarTest, DragFollowsTheMouseBeyondTheEnds) {
  bar.SetProgress(50);
  bar.MouseDown(mbLeft, ssLeft, 50, 16);
  std::vector<int> seen;
  bar.OnMouseMove = [&](TObject*, TShiftState, int, int) { seen.push_back(bar.Progress()); };
  for (auto [x, y] : {std::pair{60, 16}, {60, 200}, {-40, -3}, {500, 16}, {16, 16}})
    bar.MouseMove(ssLeft, x, y);
  EXPECT_EQ(seen, (std::vector<int>{65, 65, 0, 100, 0}));
  bar.MouseUp(mbLeft, 0, 16, 16);
  EXPECT_FALSE(bar.Changing());
  bar.MouseMove(0, 90, 16);  // no longer dragging: hover only
  EXPECT_EQ(bar.Progress(), 0);
  EXPECT_FALSE(bar.Focused());
}

TEST_F(GProgressBarTest, DisabledSliderStaysButStillReports) {
  bar.SetEnabled(false);
  int downs = 0, moves = 0;
  bar.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++downs; };
  bar.OnMouseMove = [&](TObject*, TShiftState, int, int) { ++moves; };
  bar.MouseDown(mbLeft, ssLeft, 90, 16);
  bar.MouseMove(ssLeft, 90, 16);
  EXPECT_EQ(bar.Progress(), 0);
  EXPECT_FALSE(bar.Focused());
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(moves, 1);
}

TEST_F(GProgressBarTest, SliderNoWiderThanHighKeepsItsPosition) {
  for (auto [w, h] : {std::pair{32, 32}, {20, 32}}) {
    SCOPED_TRACE(w);
    TGProgressBar b;
    b.SetBounds(0, 0, w, h);
    b.SetProgress(40);
    b.MouseDown(mbLeft, ssLeft, 1, 1);  // beside the knob
    EXPECT_EQ(b.Progress(), 40);
    b.MouseUp(mbLeft, 0, 1, 1);
    b.MouseDown(mbLeft, ssLeft, w / 2, h / 2);
    b.MouseMove(ssLeft, w + 50, 5);
    EXPECT_EQ(b.Progress(), 40);
    Render(b);  // still paints
  }
}

TEST_F(GProgressBarTest, ReleaseOrLostPressEndsTheDragLook) {
  bar.SetProgress(50);
  bar.MouseMove(0, 50, 16);
  bar.MouseDown(mbLeft, ssLeft, 50, 16);
  bar.MouseLeave();
  bar.MouseMove(ssLeft, 150, 16);  // dragged to 100, the pointer outside
  EXPECT_EQ(Render(bar).Pixel(84, 16), kFocusedBrush);
  bar.MouseUp(mbLeft, 0, 150, 16);
  EXPECT_EQ(Render(bar).Pixel(84, 16), kNormalBrush);

  bar.MouseDown(mbLeft, ssLeft, 84, 16);
  EXPECT_TRUE(bar.Changing());
  bar.CaptureLost();
  EXPECT_FALSE(bar.Changing());
  EXPECT_EQ(Render(bar).Pixel(84, 16), kNormalBrush);

  Counting<TGProgressBar> c;
  c.SetProgress(7);
  c.SetProgress(7);
  c.SetTagString("v");
  EXPECT_EQ(c.repaints, 1);
  c.MouseUp(mbLeft, 0, 0, 0);
  EXPECT_EQ(c.repaints, 2);
}

// A stream of mouse moves repaints the slider only when the knob's look or
// place changes.
TEST_F(GProgressBarTest, MouseMovesRepaintOnlyWhatChanged) {
  Counting<TGProgressBar> c;
  struct Step {
    int x;
    int repaints;  // after the move
  };
  c.MouseMove(0, 60, 16);  // over the band, beside the knob at 0..32
  c.MouseMove(0, 70, 16);
  EXPECT_EQ(c.repaints, 0);
  c.MouseMove(0, 16, 16);  // onto the knob: lit
  c.MouseMove(0, 17, 16);
  EXPECT_EQ(c.repaints, 1);
  c.MouseMove(0, 60, 16);  // off it again
  EXPECT_EQ(c.repaints, 2);
  c.MouseDown(mbLeft, ssLeft, 16, 16);  // a drag from the knob
  const int pressed = c.repaints;
  // 50 gives 50 percent, 84 the end; beyond it the knob stays at 100.
  for (const Step& s : {Step{50, 1}, Step{50, 1}, Step{84, 2}, Step{200, 2}, Step{300, 2}}) {
    c.MouseMove(ssLeft, s.x, 16);
    EXPECT_EQ(c.repaints - pressed, s.repaints) << "x " << s.x << ", progress " << c.Progress();
  }
  EXPECT_EQ(c.Progress(), 100);
}

}  // namespace
