// A picture control in a real window: its pixels reach the screen unchanged
// (through the kept shared-memory upload), and changed parts of its picture
// go to the screen at once unless another control lies over them.
#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "toolkit/image.h"
#include "toolkit/shape.h"
#include "window_host.h"

using zelmora::test::WindowHost;

namespace {

// A colour for every pixel of the test picture, none of them white.
TColor Pattern(int x, int y, int salt) {
  return RGBToColor(static_cast<std::uint8_t>(x * 3 + salt), static_cast<std::uint8_t>(y * 5),
                    static_cast<std::uint8_t>(x ^ y ^ 0x40));
}

class ImageWindowTest : public testing::Test {
 protected:
  static constexpr int kLeft = 30, kTop = 20, kW = 200, kH = 150;

  ImageWindowTest() : host(300, 200) {
    image.Picture().SetSize(kW, kH);
    Fill(Rect(0, 0, kW, kH), 0);
    image.SetBounds(kLeft, kTop, kW, kH);
    image.SetParent(&host.Client);
    host.Pump();
  }

  void Fill(const TRect& r, int salt) {
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) image.Picture().SetPixel(x, y, Pattern(x, y, salt));
  }

  // The window's pixels over r (window coordinates), as they are now: pending
  // repaints are not handled first.
  std::vector<TColor> Screen(const TRect& r) {
    return zelmora::test::AreaAsItStands(host.Gdk(), r);
  }

  // The picture's pixels over r (picture coordinates).
  std::vector<TColor> Picture(const TRect& r) {
    std::vector<TColor> out;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) out.push_back(image.Picture().Pixel(x, y));
    return out;
  }

  TRect OnScreen(const TRect& r) {
    return Bounds(r.Left + kLeft, r.Top + kTop, r.Width(), r.Height());
  }

  bool RepaintPending() {
    GdkRegion* pending = gdk_window_get_update_area(host.Gdk());
    if (!pending) return false;
    // Taken away by the call: put it back for the loop to handle.
    gdk_window_invalidate_region(host.Gdk(), pending, FALSE);
    gdk_region_destroy(pending);
    return true;
  }

  WindowHost host;
  TImage image;
};

TEST_F(ImageWindowTest, PictureShowsPixelForPixelOverItsParent) {
  host.Client.Invalidate();
  host.Pump();
  gdk_window_process_all_updates();
  const TRect whole = Rect(0, 0, kW, kH);
  EXPECT_EQ(Screen(OnScreen(whole)), Picture(whole));
  EXPECT_EQ(host.PixelAt(kLeft - 1, kTop), clWhite);
  EXPECT_EQ(host.PixelAt(kLeft + kW, kTop + kH - 1), clWhite);
}

TEST_F(ImageWindowTest, ChangedPartsGoToTheScreenAtOnceAndNothingElse) {
  // Many rounds, so that the upload buffer comes round again several times.
  const TRect parts[] = {Rect(10, 10, 60, 20), Rect(150, 100, 200, 150)};
  for (int round = 1; round <= 60; ++round) {
    Fill(Rect(0, 0, kW, kH), round);
    image.RepaintPicture({parts[0], parts[1]});
    EXPECT_FALSE(RepaintPending()) << "round " << round;
    for (const TRect& p : parts) EXPECT_EQ(Screen(OnScreen(p)), Picture(p)) << "round " << round;
  }
  // Outside the parts the screen still shows the first picture.
  const TRect untouched = Rect(80, 40, 120, 90);
  std::vector<TColor> first;
  for (int y = untouched.Top; y < untouched.Bottom; ++y)
    for (int x = untouched.Left; x < untouched.Right; ++x) first.push_back(Pattern(x, y, 0));
  EXPECT_EQ(Screen(OnScreen(untouched)), first);
}

TEST_F(ImageWindowTest, AControlOverTheChangedPartsStaysOnTop) {
  TShape cover;
  cover.Brush.Color = clRed;
  cover.Pen.Style = psClear;
  cover.SetBounds(kLeft + 40, kTop + 40, 30, 30);
  cover.SetParent(&host.Client);
  host.Pump();
  gdk_window_process_all_updates();
  Fill(Rect(0, 0, kW, kH), 9);
  const TRect part = Rect(20, 20, 100, 100);
  image.RepaintPicture({part});
  EXPECT_TRUE(RepaintPending());
  host.Pump();
  gdk_window_process_all_updates();
  EXPECT_EQ(host.PixelAt(kLeft + 50, kTop + 50), clRed);
  EXPECT_EQ(host.PixelAt(kLeft + 30, kTop + 30), Pattern(30, 30, 9));
  EXPECT_EQ(host.PixelAt(kLeft + 90, kTop + 90), Pattern(90, 90, 9));
}

TEST_F(ImageWindowTest, TransparentPictureRepaintsThroughItsParent) {
  image.Transparent = true;
  image.TransparentColor = Pattern(5, 5, 3);
  Fill(Rect(0, 0, kW, kH), 3);
  image.RepaintPicture({Rect(0, 0, 20, 20)});
  EXPECT_TRUE(RepaintPending());
  host.Pump();
  gdk_window_process_all_updates();
  EXPECT_EQ(host.PixelAt(kLeft + 5, kTop + 5), clWhite);  // the key colour lets the parent show
  EXPECT_EQ(host.PixelAt(kLeft + 6, kTop + 5), Pattern(6, 5, 3));
}

}  // namespace
