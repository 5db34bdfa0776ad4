#include "ui/common/draw_text.h"

#include <cstdint>

#include "toolkit/bitmap.h"
#include "toolkit/canvas.h"

int LayOutChunks(const std::string& str, int width,
                 const std::function<int(const std::string&)>& measure,
                 const std::function<void(const std::string& chunk, int line, int x)>& place) {
  int s = width;
  int k = 0;
  std::string chunk;

  auto put = [&] {
    const int w = measure(chunk);
    if (w < s) {
      place(chunk, k, width - s);
      s -= w;
    } else if (s == width) {
      // Alone on its line and still too wide: it keeps the line to itself.
      place(chunk, k, 0);
      ++k;
    } else {
      ++k;
      place(chunk, k, 0);
      s = width - w;
    }
    chunk.clear();
  };

  // A blank byte never occurs inside a multi-byte UTF-8 sequence, so cutting after each blank
  // byte cuts after each blank character.
  for (std::size_t i = 0; i < str.size(); ++i) {
    chunk.push_back(str[i]);
    if (str[i] == ' ' || i + 1 == str.size()) put();
  }
  return k;
}

int DrawText(TTextMeasurer& can, const std::string& str, const TRect& Rct) {
  const int th = can.TextHeight("dp");
  // A chunk too wide for the rectangle is drawn cut off at its right edge.
  const int k = LayOutChunks(
      str, Rct.Right - Rct.Left, [&](const std::string& c) { return can.TextWidth(c); },
      [&](const std::string& c, int line, int x) {
        can.TextRect(Rct, Rct.Left + x, Rct.Top + line * th, c);
      });
  return (k + 1) * th;
}

namespace {

class TCanvasMeasurer : public TTextMeasurer {
 public:
  explicit TCanvasMeasurer(TCanvas& canvas) : canvas_(canvas) {}
  int TextWidth(const std::string& s) override { return canvas_.TextWidth(s); }
  int TextHeight(const std::string& s) override { return canvas_.TextHeight(s); }
  void TextRect(const TRect& clip, int x, int y, const std::string& s) override {
    canvas_.TextRect(clip, x, y, s);
  }

 private:
  TCanvas& canvas_;
};

}  // namespace

int DrawText(TCanvas& can, const std::string& str, const TRect& Rct) {
  TCanvasMeasurer m(can);
  return DrawText(m, str, Rct);
}

TSize FitToProportions(TSize target, TSize source) {
  const double aD = static_cast<double>(target.cx) / target.cy;
  const double aS = static_cast<double>(source.cx) / source.cy;
  if (aD < aS) {
    const std::int64_t p = std::int64_t{target.cx} * source.cy;
    return {target.cx, Round(static_cast<double>(p) / source.cx)};
  }
  const std::int64_t p = std::int64_t{target.cy} * source.cx;
  return {Round(static_cast<double>(p) / source.cy), target.cy};
}

void DrawBitmap(TBitmap& DstBitmap, const TBitmap& srcBitmap, bool resize) {
  // An empty picture has no proportions to keep and nothing to stretch.
  if (DstBitmap.Empty() || srcBitmap.Empty()) return;
  if (resize) {
    const TSize fit = FitToProportions({DstBitmap.Width(), DstBitmap.Height()},
                                       {srcBitmap.Width(), srcBitmap.Height()});
    DstBitmap.SetSize(fit.cx, fit.cy);
  }
  DstBitmap.Canvas().StretchDraw(TRect{0, 0, DstBitmap.Width(), DstBitmap.Height()}, srcBitmap);
}
