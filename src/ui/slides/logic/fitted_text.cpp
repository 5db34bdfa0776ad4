#include "ui/slides/logic/fitted_text.h"

#include <algorithm>

#include "toolkit/ellipsis.h"

namespace {

const std::string kEllipsis = "…";

struct TParagraph {
  std::string_view Text;
  TWrappedLines Wrapped;
  int Shown = 0;
  bool Cut = false;
};

// The line, which was cut, with "…" at its end, shortened until it fits the
// width.
std::string EndedWithEllipsis(TLineWrapper& wrapper, std::string line, int width) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return EllipsizedText(line + kEllipsis, width,
                        [&](const std::string& s) { return wrapper.TextWidth(s); });
}

// The most lines each paragraph may show when every one of them gets at
// least one and none more than x, x as large as maxLines allows; lines left
// over go one each to the first paragraphs that have more.
void ShareLines(std::vector<TParagraph>& ps, int maxLines) {
  auto used = [&](int x) {
    int sum = 0;
    for (const TParagraph& p : ps) sum += std::min(static_cast<int>(p.Wrapped.Lines.size()), x);
    return sum;
  };
  int x = 1;
  while (x < maxLines && used(x + 1) <= maxLines) ++x;
  int spare = maxLines - used(x);
  for (TParagraph& p : ps) {
    const int have = static_cast<int>(p.Wrapped.Lines.size());
    p.Shown = std::min(have, x);
    if (spare > 0 && have > p.Shown) ++p.Shown, --spare;
    p.Cut = p.Shown < have || p.Wrapped.More;
  }
}

}  // namespace

std::string FittedText(TLineWrapper& wrapper, const std::string& text, int width, int height) {
  const int maxLines = std::max(1, height / std::max(1, wrapper.LineHeight()));
  // Only as many paragraphs as there are lines can show, one line each.
  std::vector<TParagraph> ps;
  bool moreParagraphs = false;
  for (std::size_t start = 0;;) {
    if (static_cast<int>(ps.size()) == maxLines) {
      moreParagraphs = true;
      break;
    }
    const std::size_t end = std::min(text.find('\n', start), text.size());
    TParagraph p;
    p.Text = std::string_view(text).substr(start, end - start);
    p.Wrapped = wrapper.Wrap(p.Text, width, maxLines);
    if (p.Wrapped.Lines.empty()) p.Wrapped.Lines.emplace_back();
    ps.push_back(std::move(p));
    if (end == text.size()) break;
    start = end + 1;
  }
  ShareLines(ps, maxLines);
  if (moreParagraphs) ps.back().Cut = true;
  if (std::none_of(ps.begin(), ps.end(), [](const TParagraph& p) { return p.Cut; })) return text;

  std::string fitted;
  for (const TParagraph& p : ps) {
    if (&p != &ps.front()) fitted += '\n';
    if (!p.Cut) {
      fitted += p.Text;
      continue;
    }
    for (int i = 0; i + 1 < p.Shown; ++i) fitted += p.Wrapped.Lines[static_cast<std::size_t>(i)];
    fitted +=
        EndedWithEllipsis(wrapper, p.Wrapped.Lines[static_cast<std::size_t>(p.Shown - 1)], width);
  }
  return fitted;
}
