#include "ui/common/draw_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/bitmap.h"
#include "toolkit/canvas.h"
#include "ui/fixed_measurer.h"

namespace {

TEST(DrawText, ChunkRulesFromATable) {
  struct Case {
    const char* name;
    std::string text;
    int width;  // of the rectangle, which starts at (5, 7)
    int height;
    std::vector<TFixedMeasurer::Draw> draws;
  } cases[] = {
      {"empty text draws nothing and takes one line", "", 100, 12, {}},
      {"two words on one line", "ab cd", 100, 12, {{5, 7, "ab "}, {35, 7, "cd"}}},
      // "ab " leaves 30, and "abc" is exactly 30: it does not fit and starts the next line.
      {"chunk exactly filling the rest of a line",
       "ab abc",
       60,
       24,
       {{5, 7, "ab "}, {5, 19, "abc"}}},
      // At the start of a line an exactly fitting chunk is drawn there and closes the line.
      {"chunk exactly filling an empty line", "abc d", 40, 24, {{5, 7, "abc "}, {5, 19, "d"}}},
      {"one word wider than the rectangle counts a second line",
       "abcdefgh",
       30,
       24,
       {{5, 7, "abcdefgh"}}},
      {"a long word after text goes down and closes its line",
       "a bcdefgh i",
       50,
       36,
       {{5, 7, "a "}, {5, 19, "bcdefgh "}, {5, 31, "i"}}},
      {"a second blank in a row is a chunk of its own",
       "a  b",
       100,
       12,
       {{5, 7, "a "}, {25, 7, " "}, {35, 7, "b"}}},
      {"trailing blank belongs to the last chunk", "ab ", 100, 12, {{5, 7, "ab "}}},
      {"characters are counted, not bytes",
       "Привет мир",
       100,
       24,
       {{5, 7, "Привет "}, {5, 19, "мир"}}},
      {"wrapping keeps going",
       "aa bb cc dd",
       70,
       24,
       {{5, 7, "aa "}, {35, 7, "bb "}, {5, 19, "cc "}, {35, 19, "dd"}}},
  };
  for (const auto& c : cases) {
    TFixedMeasurer m;
    const TRect r = Bounds(5, 7, c.width, 5);
    EXPECT_EQ(DrawText(m, c.text, r), c.height) << c.name;
    EXPECT_EQ(m.Draws, c.draws) << c.name;
    for (const auto& clip : m.Clips) EXPECT_EQ(clip, r) << c.name;
  }
}

TEST(DrawText, LinesBelowTheRectangleStillCount) {
  TFixedMeasurer m;
  // Each "a " is 20 wide in a 30-wide rectangle: one chunk per line, five lines.
  EXPECT_EQ(DrawText(m, "a a a a a", Bounds(0, 0, 30, 12)), 60);
  ASSERT_EQ(m.Draws.size(), 5u);
  EXPECT_EQ(m.Draws.back(), (TFixedMeasurer::Draw{0, 48, "a"}));
}

TEST(DrawText, MeasuresEachChunkWithItsBlank) {
  TFixedMeasurer m;
  DrawText(m, "one two ", Bounds(0, 0, 200, 20));
  EXPECT_EQ(m.Measured, (std::vector<std::string>{"one ", "two "}));
}

// The real canvas: text lands inside the rectangle only, over an unfilled background.
TEST(DrawText, OnACanvasDrawsInsideTheRectangleOnly) {
  TBitmap bmp;
  bmp.SetSize(300, 120);
  TCanvas& can = bmp.Canvas();
  can.Brush.Color = clRed;
  can.Brush.Style = bsSolid;
  can.FillRect(Rect(0, 0, 300, 120));
  // A solid brush of another colour would show if anything filled behind the text.
  can.Brush.Color = clYellow;
  can.Font.Name = "Segoe UI";
  can.Font.Size = 16;
  can.Font.Color = clBlack;
  can.Font.Quality = fqNonAntialiased;

  const TRect r = Rect(20, 20, 120, 60);
  const std::string text = "WWWWWWWWWWWWWWWWWWWWWWWW next words here that wrap";
  const int h = DrawText(can, text, r);
  const int th = can.TextHeight("dp");
  ASSERT_GT(th, 0);
  EXPECT_EQ(h % th, 0);
  // The long word takes a line of its own (and more than the rectangle's width), the rest wraps.
  EXPECT_GE(h / th, 3);

  int insideBlack = 0, outsideChanged = 0, insideOther = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 300; ++x) {
      const TColor c = bmp.Pixel(x, y);
      if (r.Contains(x, y)) {
        if (c == clBlack)
          ++insideBlack;
        else if (c != clRed)
          ++insideOther;
      } else if (c != clRed) {
        ++outsideChanged;
      }
    }
  EXPECT_GT(insideBlack, 50);
  EXPECT_EQ(outsideChanged, 0);
  EXPECT_EQ(insideOther, 0);  // nothing filled behind the text
  EXPECT_EQ(can.Brush.Style, bsSolid);
  EXPECT_EQ(can.Brush.Color, clYellow);
}

TEST(FitToProportions, KeepsOneSideAndRoundsHalfToEven) {
  struct Case {
    TSize target, source, expected;
  } cases[] = {
      {{200, 100}, {100, 100}, {100, 100}},  // wider target: height kept
      {{100, 200}, {100, 100}, {100, 100}},  // taller target: width kept
      {{200, 100}, {400, 200}, {200, 100}},  // equal proportions: height kept, width recomputed
      {{5, 10}, {2, 1}, {5, 2}},             // 2.5 goes to 2
      {{7, 10}, {2, 1}, {7, 4}},             // 3.5 goes to 4
      {{10, 5}, {1, 2}, {2, 5}},             // 2.5 goes to 2 on the other side
      {{640, 480}, {1920, 1080}, {640, 360}},
      // Products beyond 32 bits: 50000 * 50000 / 60000 = 41666.67.
      {{100000, 50000}, {50000, 60000}, {41667, 50000}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FitToProportions(c.target, c.source), c.expected)
        << c.target.cx << "x" << c.target.cy << " <- " << c.source.cx << "x" << c.source.cy;
}

// A source whose left half is red and right half blue.
TBitmap HalvesSource() {
  TBitmap src;
  src.SetSize(100, 100);
  src.Canvas().Brush.Color = clRed;
  src.Canvas().FillRect(Rect(0, 0, 50, 100));
  src.Canvas().Brush.Color = clBlue;
  src.Canvas().FillRect(Rect(50, 0, 100, 100));
  return src;
}

TEST(DrawBitmap, StretchesOrFitsTheWholeSource) {
  const TBitmap src = HalvesSource();
  struct Case {
    int w, h;
    bool resize;
    int expectW, expectH;
  } cases[] = {
      {200, 100, false, 200, 100},
      {200, 100, true, 100, 100},
      {100, 200, true, 100, 100},
      {100, 200, false, 100, 200},
  };
  for (const auto& c : cases) {
    TBitmap dst;
    dst.SetSize(c.w, c.h);
    DrawBitmap(dst, src, c.resize);
    ASSERT_EQ(dst.Width(), c.expectW);
    ASSERT_EQ(dst.Height(), c.expectH);
    const int half = c.expectW / 2;
    // Away from the seam each half shows its own colour across the whole target.
    for (int y : {2, c.expectH / 2, c.expectH - 3}) {
      EXPECT_EQ(dst.Pixel(2, y), clRed) << c.w << "x" << c.h;
      EXPECT_EQ(dst.Pixel(half - 5, y), clRed) << c.w << "x" << c.h;
      EXPECT_EQ(dst.Pixel(half + 5, y), clBlue) << c.w << "x" << c.h;
      EXPECT_EQ(dst.Pixel(c.expectW - 3, y), clBlue) << c.w << "x" << c.h;
    }
  }
}

TEST(DrawBitmap, AnEmptyBitmapOnEitherSideChangesNothing) {
  const TBitmap src = HalvesSource();
  TBitmap empty;
  TBitmap dst(40, 20);
  dst.Canvas().Brush.Color = clLime;
  dst.Canvas().FillRect(Rect(0, 0, 40, 20));
  DrawBitmap(dst, empty, true);
  EXPECT_EQ(dst.Width(), 40);
  EXPECT_EQ(dst.Height(), 20);
  EXPECT_EQ(dst.Pixel(5, 5), clLime);
  DrawBitmap(empty, src, true);
  EXPECT_TRUE(empty.Empty());
}

}  // namespace
