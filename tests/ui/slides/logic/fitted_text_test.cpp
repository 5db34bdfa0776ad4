// A slide text cut to the lines that fit, on fixed metrics: every character
// ("…" too) is 10 pixels wide, a line 20 high; lines break after blanks.
#include "ui/slides/logic/fitted_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int Characters(std::string_view s) {
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

class TFixedWrapper : public TLineWrapper {
 public:
  // The characters each Wrap call was given to look at, all told.
  long Looked = 0;

  TWrappedLines Wrap(std::string_view p, int width, int maxLines) override {
    TWrappedLines out;
    std::string line;
    std::size_t pos = 0;
    while (pos < p.size()) {
      // The next word with the blanks after it.
      std::size_t end = p.find(' ', pos);
      end = end == std::string_view::npos ? p.size() : p.find_first_not_of(' ', end);
      if (end == std::string_view::npos) end = p.size();
      const std::string_view word = p.substr(pos, end - pos);
      std::string_view bare = word;
      while (!bare.empty() && bare.back() == ' ') bare.remove_suffix(1);
      Looked += Characters(word);
      if (!line.empty() && (Characters(line) + Characters(bare)) * 10 > width) {
        out.Lines.push_back(line);
        line.clear();
        if (static_cast<int>(out.Lines.size()) == maxLines) {
          out.More = true;
          return out;
        }
      }
      line += word;
      pos = end;
    }
    out.Lines.push_back(line);
    return out;
  }
  int TextWidth(const std::string& s) override { return Characters(s) * 10; }
  int LineHeight() override { return 20; }
};

TEST(FittedText, CutsToTheLinesThatFitAndEndsWithAnEllipsis) {
  struct Case {
    const char* text;
    int width, height;
    const char* shown;
  } cases[] = {
      // All of it fits: unchanged.
      {"aaa bbb ccc", 110, 20, "aaa bbb ccc"},
      {"aaa bbb ccc", 70, 40, "aaa bbb ccc"},
      {"", 100, 20, ""},
      // Two lines fit of three; the last shown line ends with "…".
      {"aaa bbb ccc", 40, 40, "aaa bbb…"},
      // A line with no room for "…" is shortened by whole characters.
      {"aaa bbbb ccc", 40, 40, "aaa bbb…"},
      // Less than one line of height still shows one line.
      {"aaa bbb", 40, 5, "aaa…"},
      // Paragraphs share the lines: a short one takes what it needs.
      {"aaa bbb ccc ddd\nA. x\nB. y", 40, 80, "aaa bbb…\nA. x\nB. y"},
      {"aaa bbb\nA. x1 x2 x3 x4\nB. y", 50, 100, "aaa bbb\nA. x1 x2 x…\nB. y"},
      // Two long paragraphs split the lines evenly, the spare one to the first.
      {"a b c d e\n1 2 3 4 5", 20, 100, "a b c…\n1 2…"},
      // More paragraphs than lines: one line each, the last ends with "…".
      {"one\ntwo\nthree\nfour", 100, 40, "one\ntwo…"},
      {"Вопрос длинный\nA. да", 80, 40, "Вопрос…\nA. да"},
  };
  for (const Case& c : cases) {
    TFixedWrapper w;
    EXPECT_EQ(FittedText(w, c.text, c.width, c.height), c.shown)
        << c.text << " in " << c.width << " x " << c.height;
  }
}

TEST(FittedText, LooksOnlyAtTheStartOfAHugeText) {
  std::string huge;
  while (huge.size() < 2'000'000) huge += "слово ";
  TFixedWrapper w;
  const std::string shown = FittedText(w, huge + "\nA. да\nB. нет", 300, 200);
  EXPECT_LT(w.Looked, 1000);
  // Eight lines for the text, one for each answer line.
  std::string expected;
  for (int i = 0; i < 7; ++i) expected += "слово слово слово слово слово ";
  expected += "слово слово слово слово слово…\nA. да\nB. нет";
  EXPECT_EQ(shown, expected);
}

}  // namespace
