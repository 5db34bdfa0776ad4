// Where new placed objects stand, the zones under the pointer, drag steps and
// the text size's limits.
#include "ui/placed/logic/placed_geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(PlacedGeometry, StartingPictureIsHalfTheFrameAlongItsRelativelyLargerSideAndCentred) {
  struct Case {
    TRect frame;
    int pW, pH;
    TRect expected;
  };
  const Case cases[] = {
      {Bounds(0, 0, 800, 600), 400, 200, Bounds(200, 200, 400, 200)},
      {Bounds(0, 0, 800, 600), 200, 400, Bounds(325, 150, 150, 300)},
      {Bounds(0, 0, 600, 800), 400, 200, Bounds(150, 325, 300, 150)},
      {Bounds(0, 0, 600, 800), 200, 400, Bounds(200, 200, 200, 400)},
      // Equal proportions take half the height.
      {Bounds(10, 20, 800, 600), 1600, 1200, Bounds(210, 170, 400, 300)},
      // Odd sizes: div drops the remainder, the other side is rounded, a half to even.
      {Bounds(100, 50, 801, 601), 3, 2, Bounds(300, 217, 400, 267)},
      {Bounds(0, 0, 802, 600), 2, 1, Bounds(200, 200, 401, 200)},
  };
  for (const Case& c : cases) {
    const TRect r = StartingPictureBounds(c.frame, c.pW, c.pH);
    EXPECT_EQ(r, c.expected) << c.frame.Width() << "x" << c.frame.Height() << " " << c.pW << "x"
                             << c.pH << ": " << r.Left << "," << r.Top << " " << r.Width() << "x"
                             << r.Height();
  }
}

TEST(PlacedGeometry, StartingTextIsHalfTheBoardInItsMiddle) {
  EXPECT_EQ(StartingTextBounds({60, 90}, 800, 600), Bounds(60 + 200, 90 + 150, 400, 300));
  EXPECT_EQ(StartingTextBounds({0, 0}, 801, 601), Bounds(200, 150, 400, 300));
}

TEST(PlacedGeometry, ZonesUnderThePointerAndTheirCursors) {
  constexpr int W = 200, H = 100;
  struct Case {
    int X, Y;
    std::int32_t zone;
    TCursor cursor;
  };
  const Case cases[] = {
      {5, 5, posLT, crSizeNWSE},
      {W - 5, H - 5, posRB, crSizeNWSE},
      {W - 5, 5, posRT, crSizeNESW},
      {5, H - 5, posLB, crSizeNESW},
      {5, H / 2, posL, crSizeWE},
      {W - 5, H / 2, posR, crSizeWE},
      {W / 2, 5, posT, crSizeNS},
      {W / 2, H - 5, posB, crSizeNS},
      {W - 15, H - 15, posCenter, crSizeAll},  // the right and bottom margins start above
      {15, 15, posCenter, crSizeAll},          // the left and top ones end below 15
      {14, 50, posL, crSizeWE},
      {W - 14, 50, posR, crSizeWE},
      {50, 14, posT, crSizeNS},
      {50, H - 14, posB, crSizeNS},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZoneAt(c.X, c.Y, W, H), c.zone) << c.X << "," << c.Y;
    EXPECT_EQ(ZoneCursor(c.zone), c.cursor) << c.X << "," << c.Y;
  }
  EXPECT_EQ(ZoneCursor(posNone), crDefault);
}

// One drag step: grabbed in this zone at start, the pointer now at pointer,
// both in the object's own pixels.
struct DragCase {
  std::int32_t zone;
  TPoint start, pointer;
  TRect expected;
};

TEST(PlacedGeometry, DragMovesFromTheCentreAndResizesByEachEdgeAndCorner) {
  const TRect b = Bounds(100, 100, 200, 150);
  const TPoint size{200, 150};
  const DragCase cases[] = {
      // The centre moves the whole object.
      {posCenter, {50, 40}, {80, 10}, Bounds(130, 70, 200, 150)},
      // Left and top: the edge follows the pointer, the opposite one stays.
      {posL, {5, 70}, {-15, 90}, Bounds(80, 100, 220, 150)},
      {posT, {100, 5}, {90, 25}, Bounds(100, 120, 200, 130)},
      // Right and bottom: the size is measured from the start of the drag.
      {posR, {195, 70}, {225, 40}, Bounds(100, 100, 230, 150)},
      {posB, {100, 145}, {60, 105}, Bounds(100, 100, 200, 110)},
      {posLT, {5, 5}, {15, -5}, Bounds(110, 90, 190, 160)},
      {posRT, {195, 5}, {205, 15}, Bounds(100, 110, 210, 140)},
      {posLB, {5, 145}, {-5, 155}, Bounds(90, 100, 210, 160)},
      {posRB, {195, 145}, {175, 165}, Bounds(100, 100, 180, 170)},
      {posNone, {50, 50}, {90, 90}, b},
  };
  for (const DragCase& c : cases)
    EXPECT_EQ(DragPlaced(c.zone, b, c.pointer, c.start, size), c.expected) << c.zone;
}

TEST(PlacedGeometry, NoDragMakesASide50PixelsOrLess) {
  const TRect b = Bounds(100, 100, 120, 80);
  const TPoint size{120, 80};
  // Each step lands exactly on 50 (refused) or on 51 (taken).
  const DragCase cases[] = {
      {posL, {5, 40}, {75, 40}, b},
      {posL, {5, 40}, {74, 40}, Bounds(169, 100, 51, 80)},
      {posR, {115, 40}, {45, 40}, b},
      {posR, {115, 40}, {46, 40}, Bounds(100, 100, 51, 80)},
      {posT, {60, 5}, {60, 35}, b},
      {posT, {60, 5}, {60, 34}, Bounds(100, 129, 120, 51)},
      {posB, {60, 75}, {60, 45}, b},
      {posB, {60, 75}, {60, 46}, Bounds(100, 100, 120, 51)},
      // A corner keeps the side that would shrink too far and moves the other.
      {posRB, {115, 75}, {200, 40}, Bounds(100, 100, 205, 80)},
      {posLT, {5, 5}, {-20, 300}, Bounds(75, 100, 145, 80)},
      {posRT, {115, 5}, {0, 29}, Bounds(100, 124, 120, 56)},
      {posLB, {5, 75}, {500, 500}, Bounds(100, 100, 120, 505)},
  };
  for (const DragCase& c : cases) {
    const TRect r = DragPlaced(c.zone, b, c.pointer, c.start, size);
    EXPECT_EQ(r, c.expected) << c.zone << " to " << c.pointer.X << "," << c.pointer.Y;
    EXPECT_GT(r.Width(), kMinPlacedSide);
    EXPECT_GT(r.Height(), kMinPlacedSide);
  }
}

TEST(PlacedGeometry, TextSizeFieldAndWheelStayWithin1To200) {
  struct Case {
    const char* text;
    std::optional<int> size;
  };
  const Case cases[] = {
      {"12", 12},
      {"0", 1},
      {"300", 200},
      {"200", 200},
      {"1", 1},
      {"007", 7},
      {"", std::nullopt},
      {"1a", std::nullopt},
      {"-5", std::nullopt},
      {" 12", std::nullopt},
      {"99999999999999999999999", 200},
  };
  for (const Case& c : cases) EXPECT_EQ(TextSizeOfText(c.text), c.size) << '"' << c.text << '"';

  EXPECT_EQ(WheelTextSize(12, 120), 13);
  EXPECT_EQ(WheelTextSize(12, -120), 11);
  EXPECT_EQ(WheelTextSize(12, 60), 12);
  EXPECT_EQ(WheelTextSize(12, -89), 12);
  EXPECT_EQ(WheelTextSize(200, 120), 200);
  EXPECT_EQ(WheelTextSize(1, -240), 1);
  EXPECT_EQ(TextSizePixels(12), 16);
  EXPECT_EQ(TextSizePixels(9), 12);
}

}  // namespace
