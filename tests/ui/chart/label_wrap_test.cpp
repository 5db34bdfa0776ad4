#include "ui/chart/label_wrap.h"

#include <gtest/gtest.h>

namespace {

// Ten pixels per byte.
int Fixed(const std::string& s) {
  return static_cast<int>(s.size()) * 10;
}

TEST(WrapLabel, BreaksAtBlanksAndLeavesAWideWordUncutOnItsOwnLine) {
  const struct {
    const char* text;
    int w0;
    const char* wrapped;
  } cases[] = {
      {"", 100, ""},
      {"short", 100, "short"},
      // A chunk keeps its blank; the next word that does not fit opens a line.
      {"aaaa bbbb cccc", 100, "aaaa \nbbbb cccc"},
      {"aa bb cc dd ee ff", 90, "aa bb \ncc dd \nee ff"},
      // A chunk as wide as the space left does not fit: < decides, not <=.
      {"aaaa bbbbb", 100, "aaaa \nbbbbb"},
      // A word wider than the space per category stands alone, uncut.
      {"x wwwwwwwwwwww y", 100, "x \nwwwwwwwwwwww \ny"},
      // Wider on an empty line: the line closes after it, even at the end.
      {"wwwwwwwwwwwww", 100, "wwwwwwwwwwwww\n"},
      {"wwwwwwwwwwww z", 100, "wwwwwwwwwwww \nz"},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapLabel(c.text, c.w0, Fixed), c.wrapped) << c.text;
}

}  // namespace
