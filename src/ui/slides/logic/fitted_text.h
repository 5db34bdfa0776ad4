#pragma once
// A wrapped text cut to the lines that fit a height, ending with "…" where
// it was cut. Only the lines that can show are ever wrapped, so the cost does
// not grow with the length of the text.
#include <string>
#include <string_view>
#include <vector>

// The first lines of one paragraph and whether more of it follows them.
struct TWrappedLines {
  // Each line as cut from the paragraph, its trailing blanks included, so
  // that the lines put together give the start of the paragraph.
  std::vector<std::string> Lines;
  bool More = false;
};

// Wraps and measures text in the font of the label that shows it.
class TLineWrapper {
 public:
  virtual ~TLineWrapper() = default;
  // At most maxLines lines of the paragraph wrapped at width.
  virtual TWrappedLines Wrap(std::string_view paragraph, int width, int maxLines) = 0;
  virtual int TextWidth(const std::string& text) = 0;
  virtual int LineHeight() = 0;
};

// The text (paragraphs parted by line feeds) as it fits width x height: the
// text itself when all of it fits; otherwise every paragraph that shows gets
// an even share of the lines (a short one needs less and leaves the rest to
// the others), and each paragraph cut short, or followed by paragraphs that
// do not show, ends its last line with "…". One line always shows.
std::string FittedText(TLineWrapper& wrapper, const std::string& text, int width, int height);
