#include "toolkit/text_fit.h"

#include <glib.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <string_view>

#include "toolkit/font_layout.h"

namespace {

// No character that takes room on the screen is narrower than half a pixel;
// the rest is room for zero-width ones (combining marks, joiners).
std::size_t CharsThatCanShow(int width) {
  return 2 * static_cast<std::size_t>(std::max(0, width)) + 16;
}

// The bytes of text's first `count` characters (UTF-8: a character starts at
// every byte that is not a continuation byte).
std::size_t PrefixBytes(const std::string& text, std::size_t count) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (chars++ == count) return i;
  }
  return text.size();
}

}  // namespace

std::string TextShownIn(TCanvas& Canvas, const std::string& text, int width) {
  if (width <= 0) return {};
  const std::size_t bounded = PrefixBytes(text, CharsThatCanShow(width));
  if (bounded == text.size()) return text;

  // Measured in the layout the canvas writes it with.
  PangoLayout* layout =
      NewCanvasTextLayout(Canvas.Handle(), Canvas.Font, std::string_view(text).substr(0, bounded));
  const int edge = (width + std::max(1, Canvas.Font.Size)) * PANGO_SCALE;
  int index = 0, trailing = 0;
  std::size_t cut = bounded;
  if (pango_layout_xy_to_index(layout, edge, 0, &index, &trailing)) {
    const char* at = text.data() + index;
    cut = static_cast<std::size_t>(g_utf8_next_char(at) - text.data());
  }
  g_object_unref(layout);
  return text.substr(0, std::min(cut, bounded));
}
