/*
 * Pure scroll-bar arithmetic that the scroll bar code feeds with measured sizes and counts.
 */
#include "ui/common/logic/scrolling.h"

#include <algorithm>

#include "toolkit/types.h"

int VisibleRowCount(int treeHeight, int firstRowHeight) {
  // An empty tree, whose first row height is 0, counts rows with the default height instead.
  const int row = firstRowHeight > 0 ? firstRowHeight : kTreeDefaultRowHeight;
  return treeHeight / row;
}

TScrollRange TreeScrollRange(int rowCount, int totalHeight, int treeHeight, int visibleRows) {
  // An empty list, or one that fits, gets no range and leaves the grip as it was.
  if (rowCount == 0 || totalHeight <= treeHeight) return {0, 0, false};
  // At least one row counts as fitting: a tree shorter than one row would
  // otherwise get a range that ends past its last row.
  const int max = std::max(0, rowCount - std::max(visibleRows, 1));
  // For 30 rows with 10 fitting, 600 high in a tree 240 high: Max is 20 and the grip is 40
  // percent.
  return {max, Round(static_cast<double>(treeHeight) * 100 / totalHeight), true};
}

TScrollRange MemoScrollRange(int lineCount, int totalLines, int visibleLines) {
  if (lineCount == 0 || totalLines <= visibleLines) return {0, 0, false};
  // For 50 lines with 10 fitting: Max is 40 and the grip is 20 percent.
  return {totalLines - visibleLines, Round(static_cast<double>(visibleLines) * 100 / totalLines),
          true};
}

int ClampScrollPosition(int position, int max) {
  if (position < 0) return 0;
  if (position > max) return max;
  return position;
}

int WheelScrollPosition(int position, int wheelDelta, int divisor) {
  // One notch (delta 120) with divisor 30 moves up 4; a negative delta moves down.
  return position - wheelDelta / divisor;
}

int MemoVisibleLines(int memoHeight, int lineHeight) {
  if (lineHeight <= 0) return 0;
  return Round(static_cast<double>(memoHeight) / lineHeight);
}

int DisplayLines(int paragraphHeight, int lineHeight) {
  if (lineHeight <= 0) return 1;
  return Round(static_cast<double>(paragraphHeight) / lineHeight);
}

namespace {

int Utf8Length(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

int LineStart(const std::vector<std::string>& lines, int lineNumber) {
  int start = 0;
  for (int i = 0; i < lineNumber; ++i)
    start += (i < static_cast<int>(lines.size()) ? Utf8Length(lines[i]) : 0) + 1;
  return start;
}

TMemoScrollStep MemoScrollStep(int requested, int current, int max, int lineCount,
                               int visibleLines) {
  const int p = ClampScrollPosition(requested, max);
  const int d = p - current;
  if (d == 0 || lineCount <= p) return {false, current, 0};
  // Moving up puts the caret on the new top line p. Moving down puts it visibleLines below p, so
  // the memo scrolls until that line shows.
  return {true, p, d < 0 ? p : p + visibleLines};
}
