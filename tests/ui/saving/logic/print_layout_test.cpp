#include "ui/saving/logic/print_layout.h"

#include <gtest/gtest.h>

TEST(PrintLayoutTest, SlideFillsThePageWidthOrHeight) {
  struct {
    int PW, PH, BW, BH;
    TRect target;
  } cases[] = {
      {3508, 2480, 2000, 1000, Rect(0, 0, 3508, 1754)},  // wider: full width
      {3508, 2480, 1000, 1000, Rect(0, 0, 2480, 2480)},  // taller: full height
      {3508, 2480, 3508, 2480, Rect(0, 0, 3508, 2480)},  // the page's own proportions
      {1000, 500, 3, 1, Rect(0, 0, 1000, 333)},          // 333.33
      {1000, 500, 8, 1, Rect(0, 0, 1000, 125)},
      {100, 100, 200, 5, Rect(0, 0, 100, 2)},  // 2.5 goes to the even 2
      {100, 100, 200, 7, Rect(0, 0, 100, 4)},  // 3.5 goes to 4
      {100, 100, 5, 200, Rect(0, 0, 2, 100)},  // and so across
      {3508, 2480, 0, 100, Rect(0, 0, 0, 0)},  // nothing captured
  };
  for (const auto& c : cases)
    EXPECT_EQ(SlideTarget(c.PW, c.PH, c.BW, c.BH), c.target) << c.BW << "x" << c.BH;
}

TEST(PrintLayoutTest, ColumnsKeepTheirOnScreenShares) {
  EXPECT_EQ(PrintLeft(3508), 175);                    // 175.4
  EXPECT_EQ(PrintLeft(2490), 124);                    // 124.5 goes to the even 124
  EXPECT_EQ(PrintColumnWidth(200, 1000, 3508), 702);  // 701.6
  EXPECT_EQ(PrintColumnWidth(125, 1000, 3508), 438);  // 438.5 goes to 438
  EXPECT_EQ(PrintColumnWidth(100, 0, 3508), 0);
}

TEST(PrintLayoutTest, ANewPageOnlyWhenAnotherRowFollows) {
  struct {
    int Y, h, PH;
    bool more;
    TNextRow next;
  } cases[] = {
      {150, 40, 2480, true, {false, 220}},
      {2200, 40, 2480, true, {false, 2270}},   // 2480 = 2200 + 40 + 240: room left
      {2250, 40, 2480, true, {true, 50}},      // 2480 < 2490: a new page
      {2240, 40, 2480, true, {false, 2310}},   // exactly at the reserve: stays
      {2250, 40, 2480, false, {false, 2320}},  // the last row: no empty page
  };
  for (const auto& c : cases) {
    const TNextRow n = NextRow(c.Y, c.h, c.PH, c.more);
    EXPECT_EQ(n.NewPage, c.next.NewPage) << c.Y;
    EXPECT_EQ(n.Y, c.next.Y) << c.Y;
  }
}
