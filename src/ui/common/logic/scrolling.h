// Arithmetic of the pill scroll bars beside the catalog trees and the
// agreement text: ranges, gripper sizes, clamping and wheel steps. Pure
// functions, so tables test them without a window.
#pragma once

#include <string>
#include <vector>

// The default row height of a tree, used to count rows that fit while the
// tree is empty.
inline constexpr int kTreeDefaultRowHeight = 24;

// Wheel divisors: one notch (delta 120) moves the slide list 4 rows, the
// topic tree 1 row, the agreement text 1 line.
inline constexpr int kListWheelDivisor = 30;
inline constexpr int kTopicWheelDivisor = 120;
inline constexpr int kMemoWheelDivisor = 90;

// Rows that fit: the tree's height divided by its first row's height (the
// default row height when it has no rows), remainder dropped.
int VisibleRowCount(int treeHeight, int firstRowHeight);

// What an update puts into a bar. Position is always 0. GripPersent is only
// meaningful when SetGrip is true; otherwise the bar keeps its old value.
struct TScrollRange {
  int Max;
  int GripPersent;
  bool SetGrip;
};

// A tree: total height of the rows in display order against the tree's
// height h; rows counted in display order and rows that fit.
TScrollRange TreeScrollRange(int rowCount, int totalHeight, int treeHeight, int visibleRows);

// A memo: display lines against lines that fit.
TScrollRange MemoScrollRange(int lineCount, int totalLines, int visibleLines);

// p held to 0 .. max.
int ClampScrollPosition(int position, int max);

// The new position after a wheel turn: position - delta div divisor (the
// division drops the remainder toward zero).
int WheelScrollPosition(int position, int wheelDelta, int divisor);

// Lines of a memo that fit: height / line height, nearest whole number.
int MemoVisibleLines(int memoHeight, int lineHeight);

// Display lines of one paragraph: its drawn height / one line's height,
// nearest whole number.
int DisplayLines(int paragraphHeight, int lineHeight);

// Character index (UTF-8 characters) where line lineNumber of lines starts;
// every line counts one more for its line break, and lines past the end
// count as empty.
int LineStart(const std::vector<std::string>& lines, int lineNumber);

// One step of a memo's bar from current to a requested position.
struct TMemoScrollStep {
  bool Apply;     // false: nothing moves, not even the bar
  int Position;   // the bar's new position
  int CaretLine;  // the line of the line list the caret goes to
};
TMemoScrollStep MemoScrollStep(int requested, int current, int max, int lineCount,
                               int visibleLines);
