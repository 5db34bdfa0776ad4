#include "ui/drawing/drawing_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr TColor kInk = 0x403226;
constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kBlack = 0x000000;

std::vector<TColor> Pixels(const TBitmap& b) {
  std::vector<TColor> px;
  px.reserve(static_cast<std::size_t>(b.Width()) * b.Height());
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) px.push_back(b.Pixel(x, y));
  return px;
}

int CountInColumn(const TBitmap& b, int x, TColor c) {
  int n = 0;
  for (int y = 0; y < b.Height(); ++y) n += b.Pixel(x, y) == c;
  return n;
}

int CountInRow(const TBitmap& b, int y, TColor c) {
  int n = 0;
  for (int x = 0; x < b.Width(); ++x) n += b.Pixel(x, y) == c;
  return n;
}

// A cleared white board of 200 × 200 with the default tool record.
class DrawingBoardTest : public ::testing::Test {
 protected:
  void SetUp() override { board_.DrawClear(bmp_, 200, 200); }

  // Mouse down at `from`, moves through `path`, mouse up.
  void Drag(int tool, TPoint from, std::vector<TPoint> path) {
    board_.PaintTool.Tool = tool;
    board_.StartStroke(bmp_, from);
    for (TPoint p : path) board_.PaintMouseMove(bmp_, p);
    board_.EndStroke();
  }

  void FillBoard(TColor c) {
    bmp_.Canvas().Brush.Style = bsSolid;
    bmp_.Canvas().Brush.Color = c;
    bmp_.Canvas().FillRect(0, 0, bmp_.Width(), bmp_.Height());
  }

  TDrawingBoard board_;
  TBitmap bmp_;
};

TEST(ArrowHead, BarbsTruncatedTowardZeroInEveryDirection) {
  struct Case {
    TPoint from, to;
    int size;
    std::set<std::pair<int, int>> barbs;
  };
  const std::vector<Case> cases = {
      {{0, 0}, {100, 100}, 10, {{50, 100}, {100, 50}}},
      // Horizontal to the right: 50·cos 45° = 35.35 becomes 35.
      {{0, 50}, {100, 50}, 10, {{65, 15}, {65, 85}}},
      {{100, 50}, {0, 50}, 10, {{35, 15}, {35, 85}}},
      // Straight up and down: the same head turned by 90 degrees.
      {{50, 100}, {50, 0}, 10, {{15, 35}, {85, 35}}},
      {{50, 0}, {50, 100}, 10, {{15, 65}, {85, 65}}},
      // Up and to the left: offsets truncated toward zero, not floored.
      {{100, 100}, {0, 0}, 10, {{0, 50}, {50, 0}}},
      {{0, 0}, {10, 0}, 1, {{7, -3}, {7, 3}}},
  };
  for (const Case& c : cases) {
    TPoint b1, b2;
    ASSERT_TRUE(ArrowHeadBarbs(c.from, c.to, c.size, b1, b2));
    std::set<std::pair<int, int>> got{{b1.X, b1.Y}, {b2.X, b2.Y}};
    EXPECT_EQ(got, c.barbs) << "arrow to " << c.to.X << "," << c.to.Y;
  }
  TPoint b1, b2;
  EXPECT_FALSE(ArrowHeadBarbs({40, 40}, {40, 40}, 10, b1, b2));
}

TEST(PenWidthWheel, GrowsByDeltaDiv90WithinOneTo200) {
  struct Case {
    int size, delta, expected;
  };
  const Case cases[] = {
      {10, 120, 11}, {10, 60, 10},    {10, -60, 10},    {10, -120, 9}, {10, 240, 12},
      {1, -120, 1},  {200, 120, 200}, {195, 1200, 200}, {5, -1200, 1}, {150, 90, 151},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WheelPenWidth(c.size, c.delta), c.expected) << c.size << " " << c.delta;
}

TEST(SlidingDrag, EightyPixelsHorizontallyTurnASlide) {
  struct Case {
    int startX, endX, expected;
  };
  const Case cases[] = {
      {100, 179, 0}, {100, 180, -1}, {100, 500, -1}, {300, 221, 0},
      {300, 220, 1}, {300, 0, 1},    {100, 100, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SlidingDirection(c.startX, c.endX), c.expected) << c.startX << "->" << c.endX;
}

TEST(FitBoardIntoFrame, CentresAlongTheShorterAxisWithHalvesToEven) {
  const TRect frame = Bounds(60, 60, 800, 603);
  // 800 × 450 in an 800 × 603 frame: (603 − 450) / 2 = 76.5 gives 76.
  EXPECT_EQ(FitBoardIntoFrame(frame, frame, 800, 450), Bounds(60, 136, 800, 450));
  // A tall picture keeps the frame's height and is centred horizontally.
  EXPECT_EQ(FitBoardIntoFrame(frame, frame, 302, 603), Bounds(309, 60, 302, 603));
  // Exactly the frame's proportions: nothing moves.
  EXPECT_EQ(FitBoardIntoFrame(frame, frame, 800, 603), frame);
}

TEST_F(DrawingBoardTest, LoadedPictureIsFittedIntoTheFrame) {
  const TRect frame = Bounds(60, 60, 800, 603);
  board_.DrawClear(bmp_, 800, 603);
  TBitmap pic(1600, 900);
  pic.Canvas().Brush.Color = kBlack;
  pic.Canvas().FillRect(0, 0, 800, 900);
  pic.Canvas().Brush.Color = 0x0000FF;
  pic.Canvas().FillRect(800, 0, 1600, 900);

  const TRect control = board_.LoadBitmap(bmp_, pic, frame, frame);
  EXPECT_EQ(bmp_.Width(), 800);
  EXPECT_EQ(bmp_.Height(), 450);
  EXPECT_EQ(control, Bounds(60, 136, 800, 450));
  // The whole picture is shown, undistorted: its left half black, right half red.
  EXPECT_EQ(bmp_.Pixel(10, 225), kBlack);
  EXPECT_EQ(bmp_.Pixel(790, 225), 0x0000FF);
  EXPECT_EQ(bmp_.Pixel(10, 449), kBlack);

  // A tall picture keeps the frame's height: 603 × 600 / 1200 = 301.5 gives 302.
  board_.DrawClear(bmp_, 800, 603);
  TBitmap tall(600, 1200);
  EXPECT_EQ(board_.LoadBitmap(bmp_, tall, frame, frame), Bounds(309, 60, 302, 603));
  EXPECT_EQ(bmp_.Width(), 302);
  EXPECT_EQ(bmp_.Height(), 603);
}

TEST_F(DrawingBoardTest, BrushDrawsPenColourAndWidth) {
  Drag(ptBrush, {20, 100}, {{60, 100}, {180, 100}});
  EXPECT_EQ(CountInColumn(bmp_, 100, kInk), 10);
  EXPECT_EQ(CountInColumn(bmp_, 40, kInk), 10);
  EXPECT_EQ(bmp_.Pixel(100, 100), kInk);
  EXPECT_EQ(bmp_.Pixel(100, 120), kWhite);
  EXPECT_FALSE(board_.PaintFlag);
}

TEST_F(DrawingBoardTest, EveryStepReportsEveryPixelItChanged) {
  // The window repaints only the reported part: a pixel changed outside it
  // would stay stale on the screen.
  for (int tool = ptBrush; tool <= ptFillEllipse; ++tool) {
    for (int size : {1, 2, 10, 31, 150}) {
      board_.DrawClear(bmp_, 200, 200);
      Drag(ptBrush, {0, 0}, {{199, 199}});  // something for the eraser to take away
      board_.PaintTool.Size = size;
      board_.PaintTool.Tool = tool;
      board_.StartStroke(bmp_, {60, 120});
      for (TPoint p : std::vector<TPoint>{{130, 70}, {180, 190}, {10, 5}, {61, 121}, {100, 100}}) {
        const std::vector<TColor> before = Pixels(bmp_);
        const TRect dirty = board_.PaintMouseMove(bmp_, p);
        const std::vector<TColor> after = Pixels(bmp_);
        int outside = 0;
        for (int y = 0; y < 200; ++y)
          for (int x = 0; x < 200; ++x)
            outside += before[y * 200 + x] != after[y * 200 + x] && !dirty.Contains(x, y);
        EXPECT_EQ(outside, 0) << "tool " << tool << " size " << size << " to " << p.X << "," << p.Y;
      }
    }
  }
  // A brush step that goes nowhere changes nothing and reports nothing.
  board_.PaintTool.Tool = ptBrush;
  board_.StartStroke(bmp_, {130, 70});
  EXPECT_TRUE(board_.PaintMouseMove(bmp_, {130, 70}).IsEmpty());
}

TEST_F(DrawingBoardTest, EraserIsAlways30PixelsWideInTheBackgroundColour) {
  for (int size : {5, 150}) {
    board_.DrawClear(bmp_, 200, 200);
    FillBoard(kBlack);
    board_.PaintTool.Size = size;
    Drag(ptEraser, {20, 100}, {{180, 100}});
    EXPECT_EQ(CountInColumn(bmp_, 100, kWhite), 30) << "pen width " << size;
    EXPECT_EQ(bmp_.Pixel(100, 100), kWhite);
    EXPECT_EQ(bmp_.Pixel(100, 84), kBlack);
    EXPECT_EQ(bmp_.Pixel(100, 116), kBlack);
    board_.PaintBackgroundColor = 0x00FF00;
    Drag(ptEraser, {100, 20}, {{100, 180}});
    EXPECT_EQ(CountInRow(bmp_, 40, 0x00FF00), 30) << "pen width " << size;
    board_.PaintBackgroundColor = kWhite;
  }
}

TEST_F(DrawingBoardTest, ClickWithoutMovingDrawsNothingButTakesAnUndoCopy) {
  Drag(ptBrush, {10, 10}, {{190, 190}});
  const std::vector<TColor> before = Pixels(bmp_);
  for (int tool = ptBrush; tool <= ptFillEllipse; ++tool) {
    board_.PaintScreenshot = false;
    board_.StartStroke(bmp_, {100, 50});
    EXPECT_TRUE(board_.PaintFlag);
    board_.EndStroke();
    EXPECT_TRUE(board_.PaintScreenshot) << "tool " << tool;
    EXPECT_EQ(Pixels(bmp_), before) << "tool " << tool;
    // A move that comes back to the very point pressed draws nothing either.
    Drag(tool, {100, 50}, {{100, 50}});
    EXPECT_EQ(Pixels(bmp_), before) << "tool " << tool;
  }
}

TEST_F(DrawingBoardTest, UndoRestoresExactlyAndOnlyOnce) {
  Drag(ptBrush, {10, 10}, {{190, 10}});
  board_.PaintTool.Color = 0x12AB34;
  Drag(ptEllipse, {30, 30}, {{170, 150}});
  const std::vector<TColor> afterFirst = [&] {
    TDrawingBoard b;  // the first stroke alone, on a fresh board
    TBitmap bm;
    b.DrawClear(bm, 200, 200);
    b.PaintTool.Tool = ptBrush;
    b.StartStroke(bm, {10, 10});
    b.PaintMouseMove(bm, {190, 10});
    return Pixels(bm);
  }();
  ASSERT_NE(Pixels(bmp_), afterFirst);

  EXPECT_TRUE(board_.Undo(bmp_, 200, 200));
  EXPECT_EQ(Pixels(bmp_), afterFirst);
  EXPECT_FALSE(board_.PaintScreenshot);

  EXPECT_FALSE(board_.Undo(bmp_, 200, 200));
  EXPECT_EQ(Pixels(bmp_), afterFirst);

  // With no copy taken at all, undo leaves the board alone.
  TDrawingBoard fresh;
  EXPECT_FALSE(fresh.Undo(bmp_, 200, 200));
  EXPECT_EQ(Pixels(bmp_), afterFirst);
}

TEST_F(DrawingBoardTest, ClearingInvalidatesTheUndoCopy) {
  Drag(ptLine, {10, 10}, {{150, 150}});
  ASSERT_TRUE(board_.PaintScreenshot);
  board_.DrawClear(bmp_, 120, 80);
  EXPECT_FALSE(board_.PaintScreenshot);
  EXPECT_EQ(bmp_.Width(), 120);
  EXPECT_EQ(bmp_.Height(), 80);
  EXPECT_EQ(Pixels(bmp_), std::vector<TColor>(120 * 80, kWhite));
  EXPECT_FALSE(board_.Undo(bmp_, 120, 80));
}

TEST_F(DrawingBoardTest, ShapeDragShowsOnlyTheLastShapeOverTheOldDrawing) {
  Drag(ptBrush, {10, 180}, {{190, 180}});
  for (int tool = ptLine; tool <= ptFillEllipse; ++tool) {
    TDrawingBoard direct = board_;
    TBitmap expected = bmp_;
    direct.PaintTool.Tool = tool;
    direct.StartStroke(expected, {40, 40});
    direct.PaintMouseMove(expected, {120, 90});

    TBitmap dragged = bmp_;
    TDrawingBoard b = board_;
    b.PaintTool.Tool = tool;
    b.StartStroke(dragged, {40, 40});
    for (TPoint p : std::vector<TPoint>{{190, 170}, {60, 150}, {5, 5}, {120, 90}})
      b.PaintMouseMove(dragged, p);
    EXPECT_EQ(Pixels(dragged), Pixels(expected)) << "tool " << tool;
    EXPECT_NE(Pixels(dragged), Pixels(bmp_)) << "tool " << tool;
  }
}

TEST_F(DrawingBoardTest, ShapesLookTheSameInEveryDragDirection) {
  // Corner pairs of one rectangle, from each of its four corners.
  const std::pair<TPoint, TPoint> drags[] = {{{40, 50}, {150, 120}},
                                             {{150, 120}, {40, 50}},
                                             {{150, 50}, {40, 120}},
                                             {{40, 120}, {150, 50}}};
  for (int tool = ptRectangle; tool <= ptFillEllipse; ++tool) {
    std::vector<std::vector<TColor>> results;
    for (auto [from, to] : drags) {
      board_.DrawClear(bmp_, 200, 200);
      Drag(tool, from, {to});
      results.push_back(Pixels(bmp_));
    }
    for (std::size_t i = 1; i < results.size(); ++i)
      EXPECT_EQ(results[i], results[0]) << "tool " << tool << " drag " << i;
    EXPECT_NE(results[0], std::vector<TColor>(200 * 200, kWhite)) << "tool " << tool;
  }
}

TEST_F(DrawingBoardTest, FilledRectangleCoversRightAndBottomExclusiveWithoutOutline) {
  board_.PaintTool.Size = 20;
  Drag(ptFillRectangle, {40, 50}, {{150, 120}});
  EXPECT_EQ(bmp_.Pixel(40, 50), kInk);
  EXPECT_EQ(bmp_.Pixel(149, 119), kInk);
  EXPECT_EQ(bmp_.Pixel(150, 119), kWhite);
  EXPECT_EQ(bmp_.Pixel(149, 120), kWhite);
  EXPECT_EQ(bmp_.Pixel(39, 50), kWhite);
  EXPECT_EQ(CountInRow(bmp_, 80, kInk), 110);
}

TEST_F(DrawingBoardTest, OutlinedShapesLeaveTheirInsideAlone) {
  struct Case {
    int tool;
    TColor centre;
    int edgeY;  // a point of the top edge, on the centre's column
  };
  const Case cases[] = {
      {ptRectangle, kWhite, 42},
      {ptEllipse, kWhite, 44},
      {ptFillEllipse, kInk, 44},
  };
  for (const Case& c : cases) {
    board_.DrawClear(bmp_, 200, 200);
    Drag(c.tool, {40, 40}, {{160, 160}});
    EXPECT_EQ(bmp_.Pixel(100, 100), c.centre) << "tool " << c.tool;
    EXPECT_EQ(bmp_.Pixel(100, c.edgeY), kInk) << "tool " << c.tool;
  }
  // The filled ellipse last drawn: outside the ellipse, inside its box.
  EXPECT_EQ(bmp_.Pixel(45, 45), kWhite);
}

TEST_F(DrawingBoardTest, ArrowToolDrawsTheLineAndItsHead) {
  Drag(ptVector, {20, 100}, {{150, 100}});
  EXPECT_EQ(bmp_.Pixel(80, 100), kInk);
  // Barbs end 35 pixels behind the tip, 35 above and below it.
  EXPECT_EQ(bmp_.Pixel(115, 65), kInk);
  EXPECT_EQ(bmp_.Pixel(115, 135), kInk);
  EXPECT_EQ(bmp_.Pixel(130, 85), kInk);
  EXPECT_EQ(bmp_.Pixel(100, 60), kWhite);
  // The line tool has no head.
  board_.DrawClear(bmp_, 200, 200);
  Drag(ptLine, {20, 100}, {{150, 100}});
  EXPECT_EQ(bmp_.Pixel(115, 65), kWhite);
}

}  // namespace

namespace {

// Sum of the areas of the rectangles a step reported (they do not overlap).
long long ReportedArea(const TDrawingBoard& b) {
  long long n = 0;
  for (const TRect& r : b.Changed().Rects()) n += static_cast<long long>(r.Width()) * r.Height();
  return n;
}

}  // namespace

TEST_F(DrawingBoardTest, EveryStepChangesPixelsOnlyInsideItsChangedPart) {
  // The window repaints only Changed(): a pixel changed outside it would stay
  // stale on the screen. Thin boxes with wide pens and steps back over the
  // start are the hard cases.
  const std::vector<TPoint> path = {{230, 40},  {61, 280}, {10, 5},    {61, 121}, {62, 30},
                                    {250, 122}, {60, 121}, {140, 200}, {59, 119}};
  for (int tool = ptBrush; tool <= ptFillEllipse; ++tool) {
    for (int size : {1, 2, 9, 10, 31, 150}) {
      board_.DrawClear(bmp_, 300, 300);
      Drag(ptBrush, {0, 0}, {{299, 299}, {0, 299}});
      board_.PaintTool.Size = size;
      board_.PaintTool.Tool = tool;
      board_.StartStroke(bmp_, {60, 120});
      for (TPoint p : path) {
        const std::vector<TColor> before = Pixels(bmp_);
        const TRect box = board_.PaintMouseMove(bmp_, p);
        const std::vector<TColor> after = Pixels(bmp_);
        int outside = 0, outsideBox = 0;
        for (int y = 0; y < 300; ++y)
          for (int x = 0; x < 300; ++x) {
            outside +=
                before[y * 300 + x] != after[y * 300 + x] && !board_.Changed().Contains(x, y);
            outsideBox += board_.Changed().Contains(x, y) && !box.Contains(x, y);
          }
        EXPECT_EQ(outside, 0) << "tool " << tool << " size " << size << " to " << p.X << "," << p.Y;
        EXPECT_EQ(outsideBox, 0) << "tool " << tool << " size " << size;
      }
    }
  }
}

TEST_F(DrawingBoardTest, ShapeThinnerThanThePenLeavesNothingBehindWhenDraggedOn) {
  // A box narrower than the pen is drawn the pen's full width wide: that ink
  // goes again when the drag moves on.
  for (int tool : {ptRectangle, ptEllipse}) {
    board_.DrawClear(bmp_, 200, 200);
    TDrawingBoard direct = board_;
    TBitmap expected = bmp_;
    direct.PaintTool.Tool = tool;
    direct.PaintTool.Size = 31;
    direct.StartStroke(expected, {50, 50});
    direct.PaintMouseMove(expected, {120, 100});

    board_.PaintTool.Size = 31;
    Drag(tool, {50, 50}, {{51, 160}, {120, 100}});
    EXPECT_EQ(Pixels(bmp_), Pixels(expected)) << "tool " << tool;
  }
}

TEST_F(DrawingBoardTest, OutlineAndSlidingShapeStepsRepaintAFractionOfTheirBox) {
  // On a full-HD board: a step of a large outline changes its old and new
  // outline, a filled shape the strips between the old and the new one.
  struct Case {
    int tool;
    double share;  // of the box of both shapes
  } cases[] = {{ptLine, 0.08},    {ptVector, 0.08},        {ptRectangle, 0.12},
               {ptEllipse, 0.15}, {ptFillRectangle, 0.12}, {ptFillEllipse, 0.2}};
  for (const Case& c : cases) {
    board_.DrawClear(bmp_, 1920, 1080);
    board_.PaintTool.Tool = c.tool;
    board_.StartStroke(bmp_, {200, 150});
    board_.PaintMouseMove(bmp_, {1500, 900});
    const TRect box = board_.PaintMouseMove(bmp_, {1530, 880});
    const double boxArea = static_cast<double>(box.Width()) * box.Height();
    EXPECT_GT(ReportedArea(board_), 0) << "tool " << c.tool;
    EXPECT_LT(ReportedArea(board_), c.share * boxArea) << "tool " << c.tool;
  }
}

TEST(BlankBoard, OnlyABoardAllInTheBackgroundColourIsBlank) {
  EXPECT_TRUE(IsBlankBoard(TBitmap(), clWhite));
  TBitmap b(40, 30);
  b.Canvas().Brush.Color = 0x00FF00;
  b.Canvas().FillRect(0, 0, 40, 30);
  EXPECT_TRUE(IsBlankBoard(b, 0x00FF00));
  EXPECT_FALSE(IsBlankBoard(b, clWhite));
  b.SetPixel(39, 29, 0x00FE00);
  EXPECT_FALSE(IsBlankBoard(b, 0x00FF00));
}
