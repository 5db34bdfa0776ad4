// The three controls on a real window, driven by GDK events.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "controls/gbutton.h"
#include "controls/gprogressbar.h"
#include "controls/gscrollbar.h"
#include "controls/render.h"
#include "toolkit/window_host.h"

namespace {

using namespace zelmora::test;

// A 300 x 200 teal window with a 60 x 40 button at (20, 20), a vertical bar
// 15 x 100 at (100, 20) and a 100 x 32 slider at (150, 20).
class ControlsWindowTest : public testing::Test {
 protected:
  ControlsWindowTest() : host(300, 200) {
    host.Client.SetColor(clTeal);
    UseTestColours(button);
    button.SetBounds(20, 20, 60, 40);
    button.SetRadius(10);
    button.SetParent(&host.Client);
    button.OnClick = [this](TObject*) {
      ++clicks;
      downInClick = button.Down();
      pressedInClick = button.Pressed();
    };
    UseTestColours(bar);
    bar.SetLeft(100);
    bar.SetTop(20);
    bar.SetParent(&host.Client);
    UseTestColours(slider);
    slider.SetLeft(150);
    slider.SetTop(20);
    slider.SetParent(&host.Client);
    host.Pump();
  }
  TColor Face() { return host.PixelAt(50, 40); }

  WindowHost host;
  TGButton button;
  TGScrollBar bar;
  TGProgressBar slider;
  int clicks = 0;
  bool downInClick = false, pressedInClick = false;
};

TEST_F(ControlsWindowTest, ButtonFollowsHoverPressAndRelease) {
  EXPECT_EQ(Face(), kNormalBrush);
  host.Move(50, 40);
  EXPECT_EQ(Face(), kFocusedBrush);
  host.Press(50, 40);
  EXPECT_EQ(Face(), kDownBrush);
  host.Release(50, 40);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(pressedInClick);  // the click comes before the button's own release
  EXPECT_EQ(Face(), kFocusedBrush);
  host.Move(5, 5);
  EXPECT_EQ(Face(), kNormalBrush);
  host.Leave();
  EXPECT_EQ(Face(), kNormalBrush);
}

TEST_F(ControlsWindowTest, LatchingButtonTogglesOnPressesOnlyLeftClicks) {
  button.SetDownFixing(true);
  host.Move(50, 40);
  host.Click(50, 40);
  EXPECT_TRUE(downInClick);  // already toggled by the press
  EXPECT_TRUE(button.Down());
  host.Press(50, 40, 3);
  host.Release(50, 40, 3);
  EXPECT_FALSE(button.Down());
  EXPECT_EQ(clicks, 1);
  host.Press(50, 40, 3);
  host.Release(50, 40, 3);
  host.Move(5, 5);
  EXPECT_TRUE(button.Down());
  EXPECT_EQ(Face(), kDownBrush);  // latched, mouse gone
}

TEST_F(ControlsWindowTest, DoubleClickTogglesALatchingButtonTwice) {
  button.SetDownFixing(true);
  host.Move(50, 40);
  host.Click(50, 40);
  host.Press(50, 40);
  host.DoublePress(50, 40);
  host.Release(50, 40);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(button.Down());
}

TEST_F(ControlsWindowTest, PressHeldWhileThePointerLeavesGivesNoClick) {
  host.Move(50, 40);
  host.Press(50, 40);
  host.Move(200, 150);
  EXPECT_EQ(Face(), kDownBrush);  // still pressed, no longer hovered
  host.Release(200, 150);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Face(), kNormalBrush);
}

TEST_F(ControlsWindowTest, ButtonHiddenWhilePressedComesBackUnpressed) {
  host.Move(50, 40);
  host.Press(50, 40);
  button.Hide();
  EXPECT_EQ(Face(), clTeal);
  host.Release(50, 40);
  host.Move(5, 5);
  button.Show();
  EXPECT_FALSE(button.Pressed());
  EXPECT_EQ(Face(), kNormalBrush);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsWindowTest, ScrollBarDragOutsideTheBarAndRelease) {
  std::vector<int> seen;
  bar.OnMouseMove = [&](TObject*, TShiftState, int, int) { seen.push_back(bar.Position()); };
  host.Move(107, 70);  // over the gripper (y 0..80 of the bar)
  EXPECT_EQ(host.PixelAt(107, 60), kFocusedBrush);
  host.Press(107, 70);
  host.Move(140, 80);   // right of the bar, 10 lower: 2 positions
  host.Move(140, 300);  // below the window: beyond the bar's end, nothing
  EXPECT_EQ(bar.Position(), 2);
  EXPECT_EQ(seen.back(), 2);
  EXPECT_EQ(host.PixelAt(107, 60), kFocusedBrush);  // dragged look
  host.Release(140, 300);
  EXPECT_EQ(host.PixelAt(107, 60), kNormalBrush);
  // A press beside the gripper jumps.
  host.Move(107, 25);
  host.Click(107, 25);
  EXPECT_EQ(bar.Position(), 1);  // Round(5 / (10 / 2))
}

TEST_F(ControlsWindowTest, SliderDragBeyondItsEnds) {
  host.Move(166, 36);  // the knob at progress 0: x 150..182
  host.Press(166, 36);
  host.Move(232, 150);  // 82 of the slider: Round(66 * 100 / 68) = 97
  EXPECT_EQ(slider.Progress(), 97);
  host.Move(290, 36);
  EXPECT_EQ(slider.Progress(), 100);
  host.Move(10, 36);
  EXPECT_EQ(slider.Progress(), 0);
  host.Release(10, 36);
  host.Click(200, 36);  // 50 of the slider: Round(34 * 100 / 68)
  EXPECT_EQ(slider.Progress(), 50);
  EXPECT_EQ(host.PixelAt(200, 36), kFocusedBrush);  // released over the knob
}

// The three controls in their looks on the program's colours; with
// ZELMORA_DEMO_SHOT set the window is also saved there as a PNG to look at.
TEST(ControlsDemoTest, DemonstrationForm) {
  WindowHost host(420, 160);
  host.Client.SetColor(0x585800);
  TImageList icons(20, 20);
  TBitmap pic(20, 20);
  pic.Canvas().Brush.Color = 0xFFFDBF;
  pic.Canvas().FillRect(0, 0, 20, 20);
  pic.Canvas().Brush.Color = 0x646400;
  pic.Canvas().Ellipse(4, 4, 16, 16);
  icons.Add(pic);

  std::vector<std::unique_ptr<TGButton>> buttons;
  auto add = [&](int x, int y, int w, int h, int r) {
    buttons.push_back(std::make_unique<TGButton>());
    TGButton& b = *buttons.back();
    b.SetBounds(x, y, w, h);
    b.SetRadius(r);
    b.SetParent(&host.Client);
    return &b;
  };
  add(10, 10, 40, 40, 20)->SetImages(&icons);
  buttons.back()->SetImageIndex(0);
  add(60, 10, 30, 30, 10)->SetText("A");
  TGButton* latched = add(100, 10, 30, 30, 10);
  latched->SetText("B");
  latched->SetDownFixing(true);
  latched->SetDown(true);
  TGButton* disabled = add(140, 10, 30, 30, 10);
  disabled->SetImages(&icons);
  disabled->SetImageIndex(0);
  disabled->SetEnabled(false);
  TGButton* wide = add(10, 60, 300, 30, 10);
  wide->SetText("ДАЛЕЕ");
  TGButton* hovered = add(180, 10, 30, 30, 10);
  hovered->SetText("C");
  TGButton* circle = add(220, 10, 40, 40, 100);  // clamped to a circle
  circle->SetText("00:00");
  circle->Font().Size = 9;

  TGScrollBar bar;
  bar.SetBounds(390, 10, 15, 140);
  bar.SetPosition(2);
  bar.SetParent(&host.Client);
  TGProgressBar pos, vol;
  pos.SetBounds(10, 110, 200, 32);
  pos.SetProgress(30);
  pos.SetParent(&host.Client);
  vol.SetBounds(230, 110, 100, 32);
  vol.SetProgress(80);
  vol.SetParent(&host.Client);

  host.Move(195, 25);
  EXPECT_EQ(host.PixelAt(195, 37), hovered->ColorFocusedBrush());
  EXPECT_EQ(host.PixelAt(103, 25), latched->ColorDownBrush());
  EXPECT_EQ(host.PixelAt(141, 25), disabled->ColorDisabledBrush());
  EXPECT_EQ(host.PixelAt(20, 80), wide->ColorNormalBrush());
  EXPECT_EQ(host.PixelAt(221, 11), 0x585800u);  // the circle's corner
  EXPECT_EQ(circle->Radius(), 40);
  EXPECT_EQ(host.PixelAt(397, 15), bar.ColorDownBrush());  // track above the gripper
  EXPECT_EQ(host.PixelAt(397, 80), bar.ColorNormalBrush());
  EXPECT_EQ(host.PixelAt(180, 126), pos.ColorDownBrush());
  EXPECT_EQ(host.PixelAt(300, 126), vol.ColorNormalBrush());  // knob at Round(68 * 0.8): x 54..86

  if (const char* path = std::getenv("ZELMORA_DEMO_SHOT")) {
    GdkPixbuf* pb =
        gdk_pixbuf_get_from_drawable(nullptr, host.Gdk(), nullptr, 0, 0, 0, 0, 420, 160);
    ASSERT_NE(pb, nullptr);
    EXPECT_TRUE(gdk_pixbuf_save(pb, path, "png", nullptr, nullptr));
    g_object_unref(pb);
  }
}

}  // namespace
