/*
 * Turns the line numbers from LayOutChunks into line feeds: before each chunk, feeds are added up
 * to its line, and a final feed follows a last chunk that closed its line.
 */
#include "ui/chart/label_wrap.h"

#include "ui/common/draw_text.h"

std::string WrapLabel(const std::string& text, int w0,
                      const std::function<int(const std::string&)>& measure) {
  std::string result;
  int line = 0;
  auto breakTo = [&](int k) {
    for (; line < k; ++line) result += '\n';
  };
  const int last = LayOutChunks(text, w0, measure, [&](const std::string& chunk, int k, int) {
    breakTo(k);
    result += chunk;
  });
  breakTo(last);
  return result;
}
