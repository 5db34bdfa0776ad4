#include "toolkit/ellipsis.h"

#include <glib.h>

std::string EllipsizedText(const std::string& text, int width,
                           const std::function<int(const std::string&)>& widthOf) {
  if (widthOf(text) <= width) return text;
  static const std::string kEllipsis = "…";
  // The width grows with the length: halve the range of character counts.
  const char* begin = text.c_str();
  const glong chars = g_utf8_strlen(begin, static_cast<gssize>(text.size()));
  auto prefix = [&](glong n) {
    std::string p(begin, static_cast<std::size_t>(g_utf8_offset_to_pointer(begin, n) - begin));
    while (!p.empty() && p.back() == ' ') p.pop_back();
    return p;
  };
  glong lo = 0, hi = chars;  // prefix(lo) + "…" fits (or lo is 0); prefix(hi) + "…" does not
  while (hi - lo > 1) {
    const glong mid = (lo + hi) / 2;
    if (widthOf(prefix(mid) + kEllipsis) <= width)
      lo = mid;
    else
      hi = mid;
  }
  return prefix(lo) + kEllipsis;
}
