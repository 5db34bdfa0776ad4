// The lines of a placed text block: each a wrapped paragraph below the one
// before, none started at or below the block's bottom.
#include "ui/placed/text_block.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/fixed_measurer.h"

namespace {

TEST(TextBlock, LinesWrapAndFollowOneAnotherDownToTheBottom) {
  TFixedMeasurer m;
  // 70 pixels wide: "aa bb " fits, "cc" wraps; the block holds 30 pixels,
  // so the line that starts at 24 is drawn, the one that would start at 36 not.
  DrawTextLines(m, {"aa bb cc", "dd", "ee"}, Rect(5, 7, 75, 37));
  const std::vector<TFixedMeasurer::Draw> expected = {
      {5, 7, "aa "}, {35, 7, "bb "}, {5, 19, "cc"}, {5, 31, "dd"}};
  EXPECT_EQ(m.Draws, expected);
}

TEST(TextBlock, NoLinesDrawNothing) {
  TFixedMeasurer m;
  DrawTextLines(m, {}, Rect(0, 0, 100, 100));
  EXPECT_TRUE(m.Draws.empty());
}

}  // namespace
