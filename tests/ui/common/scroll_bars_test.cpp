/*
 * Runs the memo scroll helpers on a real memo and scroll bar on one panel. The same `updating`
 * flag is passed to every call. Ranges come from display lines. Scroll positions move the caret to
 * offsets that are checked against `LineStart`.
 */
#include "ui/common/scroll_bars.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/gscrollbar.h"
#include "toolkit/memo.h"
#include "toolkit/panel.h"
#include "ui/common/logic/scrolling.h"

namespace {

TEST(ScrollBars, MemoBarCountsDisplayLinesAndMovesTheCaretByLines) {
  bool updating = false;
  TPanel host;
  TMemo memo;
  TGScrollBar bar;
  memo.SetParent(&host);
  bar.SetParent(&host);
  memo.SetBounds(0, 0, 200, 100);
  bar.SetBounds(200, 0, 15, 100);
  memo.Font().Size = 12;
  UpdateMemoScrollBar(&memo, &bar, updating);
  EXPECT_EQ(bar.Max(), 0);

  std::vector<std::string> lines;
  for (int i = 0; i < 40; ++i) lines.push_back("строка " + std::to_string(i));
  memo.SetLines(lines);
  // Without wrapping, each of the 40 lines is one display line, so the range is 40 minus the
  // visible count.
  memo.SetWordWrap(false);
  const int visible = GetVisibleLinesCount(&memo);
  ASSERT_GT(visible, 2);
  UpdateMemoScrollBar(&memo, &bar, updating);
  EXPECT_EQ(bar.Max(), 40 - visible);
  EXPECT_EQ(GetTotalLinesCount(&memo), 40);

  SetMemoScrollPosition(&memo, &bar, 10, updating);
  EXPECT_EQ(bar.Position(), 10);
  EXPECT_EQ(memo.SelStart(), LineStart(lines, 10 + visible));
  SetMemoScrollPosition(&memo, &bar, 8, updating);
  EXPECT_EQ(memo.SelStart(), LineStart(lines, 8));
  EXPECT_EQ(memo.SelLength(), 0);

  // 40 paragraphs that wrap to several display lines each: the range goes
  // past the line list, and a position at or past its end moves nothing.
  memo.SetWordWrap(true);
  std::string paragraph;
  for (int i = 0; i < 30; ++i) paragraph += "слово ";
  memo.SetLines(std::vector<std::string>(40, paragraph));
  const int total = GetTotalLinesCount(&memo);
  EXPECT_GT(total, 80);
  UpdateMemoScrollBar(&memo, &bar, updating);
  EXPECT_EQ(bar.Max(), total - visible);
  EXPECT_EQ(bar.Position(), 0);
  // 45 is past the 40 paragraphs, so nothing moves even though the range now reaches further. Line
  // starts are still counted in paragraphs of `Lines()`.
  SetMemoScrollPosition(&memo, &bar, 45, updating);
  EXPECT_EQ(bar.Position(), 0);
  SetMemoScrollPosition(&memo, &bar, 2, updating);
  EXPECT_EQ(bar.Position(), 2);
  EXPECT_EQ(memo.SelStart(), LineStart(memo.Lines(), 2 + visible));
}

}  // namespace
