/*
 * Table checks of the scroll arithmetic, with no widgets involved. Tree ranges and gripper
 * percentages come from row counts and heights, and rows that fit from the first row's height.
 * Positions are clamped, and wheel deltas give row steps. The memo checks cover its range, visible
 * lines rounded half to even, and character offsets of line starts. They also cover where a memo
 * scroll step puts the caret.
 */
#include "ui/common/logic/scrolling.h"

#include <gtest/gtest.h>

namespace {

// The case gives `totalHeight` for all rows and `treeHeight` for the visible area.
// `firstRowHeight` is used to count how many rows fit.
struct TreeCase {
  const char* name;
  int rows, totalHeight, treeHeight, firstRowHeight;
  TScrollRange want;
};

TEST(TreeScrollRange, RangeAndGripperFromRowsAndHeights) {
  const TreeCase cases[] = {
      {"ten slides of 70 in 300", 10, 700, 300, 70, {6, 43, true}},
      {"four topics fit in 226", 4, 200, 226, 50, {0, 0, false}},
      {"twelve topics, three subtopics open", 15, 750, 226, 50, {11, 30, true}},
      {"exactly full", 5, 250, 250, 50, {0, 0, false}},
      {"empty tree", 0, 0, 226, 0, {0, 0, false}},
      // Shorter than one row: nothing fits, yet the range ends at the last row.
      {"tree shorter than a row", 3, 150, 40, 50, {2, 27, true}},
  };
  for (const TreeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int fit = VisibleRowCount(c.treeHeight, c.firstRowHeight);
    const TScrollRange r = TreeScrollRange(c.rows, c.totalHeight, c.treeHeight, fit);
    EXPECT_EQ(r.Max, c.want.Max);
    EXPECT_EQ(r.SetGrip, c.want.SetGrip);
    // The percentage is compared only when a grip is wanted, so the zeros in the other cases are
    // not checked.
    if (c.want.SetGrip) {
      EXPECT_EQ(r.GripPersent, c.want.GripPersent);
    }
  }
}

TEST(TreeScrollRange, RowsThatFitUseTheDefaultHeightWhenEmpty) {
  EXPECT_EQ(VisibleRowCount(300, 70), 4);
  EXPECT_EQ(VisibleRowCount(226, 50), 4);
  EXPECT_EQ(VisibleRowCount(100, 0), 4);  // 100 div 24
}

TEST(ScrollPosition, ClampAndWheelSteps) {
  // A position is held within 0 and the range's maximum.
  EXPECT_EQ(ClampScrollPosition(-5, 6), 0);
  EXPECT_EQ(ClampScrollPosition(9, 6), 6);
  EXPECT_EQ(ClampScrollPosition(3, 6), 3);
  // The list moves delta div 30 rows, the topic tree delta div 120, the
  // agreement text delta div 90; div drops the remainder toward zero.
  EXPECT_EQ(WheelScrollPosition(0, -120, kListWheelDivisor), 4);
  EXPECT_EQ(WheelScrollPosition(5, 60, kListWheelDivisor), 3);
  EXPECT_EQ(WheelScrollPosition(5, 60, kTopicWheelDivisor), 5);
  EXPECT_EQ(WheelScrollPosition(5, -119, kTopicWheelDivisor), 5);
  EXPECT_EQ(WheelScrollPosition(5, -120, kMemoWheelDivisor), 6);
  EXPECT_EQ(WheelScrollPosition(5, 179, kMemoWheelDivisor), 4);
}

TEST(MemoScroll, RangeLinesAndLineStarts) {
  // 40 paragraphs wrapping to 200 display lines, 20 fitting.
  const TScrollRange r = MemoScrollRange(40, 200, 20);
  // Max = 200 display lines - 20 fitting = 180, and the grip is 20 / 200 = 10%.
  EXPECT_EQ(r.Max, 180);
  EXPECT_EQ(r.GripPersent, 10);
  EXPECT_FALSE(MemoScrollRange(0, 1, 20).SetGrip);  // an empty memo
  EXPECT_EQ(MemoScrollRange(0, 1, 20).Max, 0);
  // Twenty display lines with twenty fitting leave nothing to scroll.
  EXPECT_EQ(MemoScrollRange(3, 20, 20).Max, 0);

  EXPECT_EQ(MemoVisibleLines(100, 15), 7);  // 6.67
  EXPECT_EQ(MemoVisibleLines(105, 14), 8);  // 7.5 to the even 8
  EXPECT_EQ(MemoVisibleLines(117, 18), 6);  // 6.5 to the even 6
  EXPECT_EQ(DisplayLines(45, 15), 3);

  const std::vector<std::string> lines = {"Привет", "", "ab"};
  EXPECT_EQ(LineStart(lines, 0), 0);
  // Offsets count characters, not bytes: "Привет" is six characters, plus one break.
  EXPECT_EQ(LineStart(lines, 1), 7);  // six characters and the break
  EXPECT_EQ(LineStart(lines, 2), 8);
  EXPECT_EQ(LineStart(lines, 3), 11);
  EXPECT_EQ(LineStart(lines, 5), 13);  // past the end: empty lines
}

TEST(MemoScroll, StepsMoveTheCaretToTheNearEdgeLine) {
  struct Case {
    const char* name;
    int requested, current, max, lines, visible;
    TMemoScrollStep want;
  };
  // Moving down puts the caret on the line just below the window (12 + 20 = 32). Moving up puts it
  // on the first shown line. A request at or past the line count moves nothing, even after it is
  // held to max.
  const Case cases[] = {
      {"down from 10 to 12", 12, 10, 180, 40, 20, {true, 12, 32}},
      {"up from 12 to 10", 10, 12, 180, 40, 20, {true, 10, 10}},
      {"no move", 10, 10, 180, 40, 20, {false, 10, 0}},
      {"at or past the line list", 40, 10, 180, 40, 20, {false, 10, 0}},
      {"held to max, then past the lines", 500, 10, 180, 40, 20, {false, 10, 0}},
      {"negative request goes to 0", -3, 5, 180, 40, 20, {true, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TMemoScrollStep s = MemoScrollStep(c.requested, c.current, c.max, c.lines, c.visible);
    EXPECT_EQ(s.Apply, c.want.Apply);
    EXPECT_EQ(s.Position, c.want.Position);
    // The caret line is compared only when the step applies.
    if (c.want.Apply) {
      EXPECT_EQ(s.CaretLine, c.want.CaretLine);
    }
  }
}

}  // namespace
