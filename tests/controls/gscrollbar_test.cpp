#include "controls/gscrollbar.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "controls/render.h"

namespace {

using namespace zelmora::test;

// The bar of the examples: vertical, 15 x 100, GripPersent 80, Max 4.
class GScrollBarTest : public testing::Test {
 protected:
  GScrollBarTest() { UseTestColours(bar); }
  void Press(int x, int y, TMouseButton b = mbLeft) { bar.MouseDown(b, 0, x, y); }
  void Move(int x, int y) { bar.MouseMove(ssLeft, x, y); }
  void Release(int x, int y) { bar.MouseUp(mbLeft, 0, x, y); }
  TGScrollBar bar;
};

TEST_F(GScrollBarTest, StartsAsTheFormsExpect) {
  TGScrollBar fresh;
  EXPECT_EQ(fresh.Width(), 15);
  EXPECT_EQ(fresh.Height(), 100);
  EXPECT_EQ(fresh.Orientation(), sboVertical);
  EXPECT_EQ(fresh.GripPersent(), 80);
  EXPECT_EQ(fresh.Max(), 4);
  EXPECT_EQ(fresh.Position(), 0);
  EXPECT_EQ(fresh.ColorDownBrush(), 0x3E3E00u);
  EXPECT_EQ(fresh.ColorNormalBrush(), 0xA4A400u);
}

TEST_F(GScrollBarTest, SettersClampTheirValues) {
  bar.SetGripPersent(5);
  EXPECT_EQ(bar.GripPersent(), 10);
  bar.SetGripPersent(150);
  EXPECT_EQ(bar.GripPersent(), 100);
  bar.SetPosition(9);
  EXPECT_EQ(bar.Position(), 4);
  bar.SetPosition(-2);
  EXPECT_EQ(bar.Position(), 0);
  bar.SetPosition(3);
  bar.SetMax(2);
  EXPECT_EQ(bar.Position(), 2);
  bar.SetMax(-3);
  EXPECT_EQ(bar.Max(), 0);
  EXPECT_EQ(bar.Position(), 0);
}

TEST_F(GScrollBarTest, SettersRepaintOnlyOnChange) {
  Counting<TGScrollBar> c;
  c.SetGripPersent(80);
  c.SetMax(4);
  c.SetPosition(0);
  c.SetOrientation(sboVertical);
  c.SetTagString("t");
  EXPECT_EQ(c.repaints, 0);
  c.SetPosition(2);
  c.SetMax(6);
  c.SetGripPersent(50);
  c.SetOrientation(sboHorizontal);
  c.SetColorFocusedPen(1);
  EXPECT_EQ(c.repaints, 5);
  c.SetPosition(9);  // clamped to 6
  c.SetPosition(6);  // equals the stored, clamped value
  EXPECT_EQ(c.repaints, 6);
  EXPECT_EQ(c.Orientation(), sboHorizontal);
  EXPECT_EQ(c.Width(), 15);  // only the form designer resizes on a new orientation
}

TEST_F(GScrollBarTest, GripperGeometry) {
  EXPECT_EQ(bar.GripRect(), Rect(0, 0, 15, 80));
  bar.SetPosition(2);
  EXPECT_EQ(bar.GripRect(), Rect(0, 10, 15, 90));
  bar.SetPosition(4);
  EXPECT_EQ(bar.GripRect(), Rect(0, 20, 15, 100));
  bar.SetGripPersent(33);  // 33 of 100, start Round(67 * 1 / 4) = Round(16.75)
  bar.SetPosition(1);
  EXPECT_EQ(bar.GripRect(), Rect(0, 17, 15, 50));
  bar.SetHeight(50);  // g = Round(16.5) = 16 (half to even); s = Round(34 / 4) = Round(8.5) = 8
  EXPECT_EQ(bar.GripRect(), Rect(0, 8, 15, 24));
  bar.SetMax(0);
  EXPECT_EQ(bar.GripRect(), Rect(0, 0, 15, 50));

  TGScrollBar h;
  h.SetOrientation(sboHorizontal);
  h.SetBounds(0, 0, 100, 15);
  h.SetPosition(2);
  EXPECT_EQ(h.GripRect(), Rect(10, 0, 90, 15));
}

TEST_F(GScrollBarTest, PaintsTrackAndGripperInTheirPairs) {
  bar.SetPosition(2);  // gripper 10..90
  TBitmap bmp = Render(bar);
  EXPECT_EQ(bmp.Pixel(7, 5), kDownBrush);  // track before the gripper
  EXPECT_EQ(bmp.Pixel(7, 95), kDownBrush);
  EXPECT_EQ(bmp.Pixel(7, 15), kNormalBrush);
  EXPECT_EQ(bmp.Pixel(7, 85), kNormalBrush);
  EXPECT_EQ(bmp.Pixel(0, 50), kNormalPen);
  EXPECT_EQ(bmp.Pixel(0, 0), kBackground);  // round ends

  Move(7, 50);  // hover
  EXPECT_EQ(Render(bar).Pixel(7, 50), kFocusedBrush);
  bar.MouseLeave();
  EXPECT_EQ(Render(bar).Pixel(7, 50), kNormalBrush);

  bar.SetEnabled(false);
  bmp = Render(bar);
  EXPECT_EQ(bmp.Pixel(7, 5), kDisabledBrush);
  EXPECT_EQ(bmp.Pixel(7, 50), kDisabledBrush);
  EXPECT_EQ(bmp.Pixel(0, 50), kDisabledPen);
}

TEST_F(GScrollBarTest, PressBesideTheGripperJumpsInProportion) {
  struct Case {
    int position, max, grip, pressY, expected;
  };
  const Case cases[] = {
      {0, 4, 80, 90, 2},                      // 0 + Round(10 / (20 / 4))
      {2, 4, 80, 5, 1},                       // Round(5 / (10 / 2))
      {2, 4, 80, 99, 4},                      // 2 + Round(9 / (10 / 2)) = 2 + Round(1.8)
      {2, 4, 80, 0, 0},   {0, 4, 80, 80, 0},  // on the gripper's far edge line: nothing
      {2, 4, 80, 10, 2},                      // on its near edge line
      {0, 0, 80, 90, 0},                      // Max 0: the gripper is the track
      {2, 4, 100, 50, 2},                     // the gripper fills the track: on it, a drag
      {4, 4, 80, 5, 1},                       // Round(5 / (20 / 4)) = 1
      {0, 10, 10, 95, 9},                     // 0 + Round(85 / (90 / 10)) = Round(9.44)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "position " << c.position << " press " << c.pressY);
    TGScrollBar b;
    b.SetMax(c.max);
    b.SetGripPersent(c.grip);
    b.SetPosition(c.position);
    b.MouseDown(mbLeft, 0, 7, c.pressY);
    b.MouseUp(mbLeft, 0, 7, c.pressY);
    EXPECT_EQ(b.Position(), c.expected);
  }
}

TEST_F(GScrollBarTest, HorizontalBarUsesXAndAnyMouseButton) {
  TGScrollBar h;
  h.SetOrientation(sboHorizontal);
  h.SetBounds(0, 0, 100, 15);
  h.MouseDown(mbRight, 0, 90, 7);
  EXPECT_EQ(h.Position(), 2);
  h.MouseUp(mbRight, 0, 90, 7);
  h.MouseDown(mbMiddle, 0, 5, 7);
  EXPECT_EQ(h.Position(), 1);
  h.MouseUp(mbMiddle, 0, 5, 7);
  // A press at y 90 would jump a vertical bar; this one only looks at X.
  h.MouseDown(mbLeft, 0, 50, 14);
  EXPECT_EQ(h.Position(), 1);
}

TEST_F(GScrollBarTest, DragAddsStepsOfHalfAPositionOrMore) {
  Press(7, 50);
  EXPECT_TRUE(bar.Changing());
  EXPECT_EQ(bar.Position(), 0);
  struct Step {
    int y, expected;
  };
  const Step steps[] = {
      {53, 1},   // Round(3 / 5)
      {55, 1},   // Round(2 / 5) = 0 from 53
      {56, 2},   // Round(3 / 5) from 53
      {58, 2},   // Round(2 / 5) from 56
      {58, 2},   // nothing moved
      {-5, 2},   // above the bar: nothing
      {105, 2},  // below: nothing
      {100, 4},  // Round(44 / 5) = 9, held to Max
      {40, 0},   // Round(-60 / 5) = -12, held to 0
  };
  for (const Step& s : steps) {
    Move(7, s.y);
    EXPECT_EQ(bar.Position(), s.expected) << "y " << s.y;
  }
  Release(7, 40);
  EXPECT_FALSE(bar.Changing());
  Move(7, 90);  // no longer dragging
  EXPECT_EQ(bar.Position(), 0);
}

TEST_F(GScrollBarTest, HalfAStepIsNoStep) {
  bar.SetMax(2);  // step size (100 - 80) / 2 = 10
  Press(7, 40);
  Move(7, 45);  // Round(0.5) = 0
  EXPECT_EQ(bar.Position(), 0);
  Move(7, 55);  // Round(1.5) = 2 from 40
  EXPECT_EQ(bar.Position(), 2);
}

// With nothing to scroll, or a gripper as long as the track, no press and no
// drag moves the position: the step size is then zero or undefined.
TEST_F(GScrollBarTest, GripperThatFillsTheTrackCannotBeMoved) {
  struct Case {
    int max, grip, position;
  };
  const Case cases[] = {{0, 80, 0}, {4, 100, 0}, {4, 100, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "max " << c.max << " grip " << c.grip);
    TGScrollBar b;
    b.SetMax(c.max);
    b.SetGripPersent(c.grip);
    b.SetPosition(c.position);
    EXPECT_EQ(b.GripRect(), Rect(0, 0, 15, 100));
    b.MouseDown(mbLeft, ssLeft, 7, 50);
    EXPECT_TRUE(b.Changing());
    for (int y : {0, 99, 100, 51, 20}) b.MouseMove(ssLeft, 7, y);
    EXPECT_EQ(b.Position(), c.position);
    b.MouseUp(mbLeft, 0, 7, 20);
    // On the gripper's border lines: neither a drag nor a jump.
    for (auto [x, y] : {std::pair{7, 0}, {0, 50}}) {
      b.MouseDown(mbLeft, ssLeft, x, y);
      EXPECT_FALSE(b.Changing());
      b.MouseUp(mbLeft, 0, x, y);
    }
    EXPECT_EQ(b.Position(), c.position);
  }
}

TEST_F(GScrollBarTest, HugeRangesStayInRange) {
  bar.SetMax(2147483647);
  bar.SetGripPersent(10);
  Press(7, 99);  // after the gripper: 89 of its 90 pixels
  EXPECT_EQ(bar.Position(), Round(89 / (90 / 2147483647.0)));
  Release(7, 99);
  Press(7, 95);  // on the gripper, now at y 89..99
  Move(7, 0);
  EXPECT_EQ(bar.Position(), 0);
  Move(7, 100);
  EXPECT_EQ(bar.Position(), 2147483647);
}

TEST_F(GScrollBarTest, PressOnTheGripperEdgeIsNotADrag) {
  Press(0, 50);  // x 0 is not strictly inside
  EXPECT_FALSE(bar.Changing());
  Move(0, 70);
  EXPECT_EQ(bar.Position(), 0);
}

TEST_F(GScrollBarTest, OwnerEventsSeeTheNewPositionAndFireEvenWhenDisabled) {
  std::vector<int> seen;
  bar.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
    seen.push_back(bar.Position());
  };
  bar.OnMouseMove = [&](TObject*, TShiftState, int, int) { seen.push_back(100 + bar.Position()); };
  Press(7, 90);
  Move(7, 20);  // not a drag: a plain move still reports
  bar.SetEnabled(false);
  Press(7, 5);
  Move(7, 50);
  EXPECT_EQ(seen, (std::vector<int>{2, 102, 2, 102}));
}

TEST_F(GScrollBarTest, ReleaseOrLostPressEndsTheDragAndItsLook) {
  Move(7, 50);
  Press(7, 50);
  bar.MouseLeave();  // the pointer left while dragging: still the dragged look
  EXPECT_EQ(Render(bar).Pixel(7, 40), kFocusedBrush);
  Counting<TGScrollBar> c;
  c.MouseDown(mbLeft, 0, 7, 50);
  int before = c.repaints;
  c.MouseUp(mbLeft, 0, 30, 50);  // released outside
  EXPECT_GT(c.repaints, before);
  Release(30, 50);
  EXPECT_EQ(Render(bar).Pixel(7, 40), kNormalBrush);

  Press(7, 50);
  bar.CaptureLost();
  EXPECT_FALSE(bar.Changing());
  EXPECT_EQ(Render(bar).Pixel(7, 40), kNormalBrush);
}

// A stream of mouse moves repaints the bar only when the gripper's look or
// place changes.
TEST_F(GScrollBarTest, MouseMovesRepaintOnlyWhatChanged) {
  Counting<TGScrollBar> c;
  struct Step {
    int y;
    int repaints;  // since the first move
  };
  // Hovering: beside the gripper (0..80), onto it, within it, off it.
  const Step hover[] = {{90, 0}, {95, 0}, {50, 1}, {51, 1}, {90, 2}};
  for (const Step& s : hover) {
    c.MouseMove(0, 7, s.y);
    EXPECT_EQ(c.repaints, s.repaints) << "hover y " << s.y;
  }
  c.MouseDown(mbLeft, ssLeft, 7, 50);
  const int pressed = c.repaints;
  // Dragging: positions 1, 1, 2, 2, 2, 4, 4 as in the step test above.
  const Step drag[] = {{53, 1}, {55, 1}, {56, 2}, {58, 2}, {-5, 2}, {100, 3}, {105, 3}};
  for (const Step& s : drag) {
    c.MouseMove(ssLeft, 7, s.y);
    EXPECT_EQ(c.repaints - pressed, s.repaints)
        << "drag y " << s.y << ", position " << c.Position();
  }
  EXPECT_EQ(c.Position(), 4);
}

}  // namespace
