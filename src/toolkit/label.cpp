#include "toolkit/label.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "toolkit/font_layout.h"

namespace {

// A layout of the whole caption (line feeds start new lines), wrapped at
// blanks within width when width > 0; the caller unrefs it.
PangoLayout* CaptionLayout(cairo_t* cr, const TFont& font, const std::string& text, int width) {
  PangoLayout* layout = NewFontLayout(cr, font, LabelAntialias(font));
  if (width > 0) {
    pango_layout_set_width(layout, width * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  }
  pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  return layout;
}

// Measuring needs a context but no window: one tiny image surface serves
// every measurement of the run.
cairo_t* ScratchContext() {
  static cairo_t* cr = [] {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* c = cairo_create(s);
    cairo_surface_destroy(s);  // the context holds it
    return c;
  }();
  return cr;
}

// Sizes already measured: labels are set up field by field, and shown again
// and again with the same texts. Kept small; the text is part of the key.
using TMeasureKey = std::tuple<std::string, int, unsigned, int, int, std::string>;
std::map<TMeasureKey, TSize>& Measured() {
  static std::map<TMeasureKey, TSize> sizes;
  return sizes;
}
constexpr std::size_t kMaxMeasured = 1024;

}  // namespace

TLabel::TLabel() {
  SetColor(clNone);
}

void TLabel::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  AdjustSize();
  Invalidate();
}

void TLabel::SetWordWrap(bool on) {
  word_wrap_ = on;
  AdjustSize();
  Invalidate();
}

void TLabel::SetAutoSize(bool on) {
  auto_size_ = on;
  AdjustSize();
}

void TLabel::SetMaxWidth(int w) {
  max_width_ = w;
  AdjustSize();
}

namespace {

TSize MeasureCaption(const TFont& f, const std::string& caption, int width) {
  TMeasureKey key{f.Name, f.Size, f.Style, f.Quality, width, caption};
  auto& measured = Measured();
  if (auto it = measured.find(key); it != measured.end()) return it->second;
  PangoLayout* layout = CaptionLayout(ScratchContext(), f, caption.empty() ? " " : caption, width);
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  g_object_unref(layout);
  const TSize size{caption.empty() ? 0 : logical.width, logical.height};
  if (measured.size() >= kMaxMeasured) measured.clear();
  measured.emplace(std::move(key), size);
  return size;
}

}  // namespace

TSize TLabel::TextSize(int width) const {
  return MeasureCaption(Font(), caption_, width);
}

TSize TLabel::TextSizeOf(const std::string& text, int width) const {
  return MeasureCaption(Font(), text, width);
}

std::vector<std::string> TLabel::WrappedLines(std::string_view paragraph, int width, int maxLines,
                                              bool& more) const {
  more = false;
  PangoLayout* layout = CaptionLayout(ScratchContext(), Font(), std::string(), width);
  // A start of the paragraph, four times longer each round, until it wraps
  // into more lines than wanted or is the whole paragraph.
  std::size_t take = std::min<std::size_t>(paragraph.size(), 4096);
  int count = 0;
  for (;;) {
    while (take < paragraph.size() && (static_cast<unsigned char>(paragraph[take]) & 0xC0) == 0x80)
      ++take;
    pango_layout_set_text(layout, paragraph.data(), static_cast<int>(take));
    count = pango_layout_get_line_count(layout);
    if (count > maxLines || take == paragraph.size()) break;
    // A last line wider than the width is a word running past the edge, cut
    // off there: nothing more of it can show.
    PangoRectangle logical;
    pango_layout_line_get_pixel_extents(pango_layout_get_line_readonly(layout, count - 1), nullptr,
                                        &logical);
    if (logical.width > width) {
      more = true;
      break;
    }
    take = std::min(paragraph.size(), take * 4);
  }
  more = more || count > maxLines;
  // The layout's own copy of the text, which the line indices refer to.
  const char* text = pango_layout_get_text(layout);
  std::vector<std::string> lines;
  for (int i = 0; i < std::min(count, maxLines); ++i) {
    const PangoLayoutLine* line = pango_layout_get_line_readonly(layout, i);
    lines.emplace_back(text + line->start_index, static_cast<std::size_t>(line->length));
  }
  g_object_unref(layout);
  return lines;
}

void TLabel::AdjustSize() {
  if (!auto_size_) return;
  // Wraps within the widest allowed; narrower text keeps its own width.
  const int limit = word_wrap_ ? (max_width_ > 0 ? max_width_ : Width()) : 0;
  if (!Visible()) {
    // Measured when first needed: at start-up most hidden labels are not.
    deferredFont_ = Font();
    deferredLimit_ = limit;
    DeferSize();
    return;
  }
  ApplySize(Font(), limit);
}

void TLabel::SettleSize() {
  if (auto_size_) ApplySize(deferredFont_, deferredLimit_);
}

void TLabel::ApplySize(const TFont& font, int limit) {
  const TSize s = MeasureCaption(font, caption_, limit);
  if (word_wrap_) {
    SetBounds(Left(), Top(), std::min(limit > 0 ? limit : s.cx, std::max(s.cx, 1)), s.cy);
  } else {
    SetBounds(Left(), Top(), s.cx, s.cy);
  }
}

void TLabel::Paint(TCanvas& Canvas) {
  if (!Transparent && Color() != clNone) {
    Canvas.Brush.Color = Color();
    Canvas.Brush.Style = bsSolid;
    Canvas.FillRect(ClientRect());
  }
  if (caption_.empty()) return;
  cairo_t* cr = Canvas.Handle();
  PangoLayout* layout = CaptionLayout(cr, Font(), caption_, word_wrap_ ? Width() : 0);
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  int x = 0;
  if (Alignment == taCenter) x = (Width() - logical.width) / 2;
  if (Alignment == taRightJustify) x = Width() - logical.width;
  if (word_wrap_) {
    // Wrapped lines align inside the layout itself.
    x = 0;
    pango_layout_set_alignment(layout, Alignment == taCenter         ? PANGO_ALIGN_CENTER
                                       : Alignment == taRightJustify ? PANGO_ALIGN_RIGHT
                                                                     : PANGO_ALIGN_LEFT);
  }
  int y = 0;
  if (Layout == tlCenter) y = (Height() - logical.height) / 2;
  if (Layout == tlBottom) y = Height() - logical.height;
  const TRGBDouble c = ColorToCairo(Font().Color);
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, Width(), Height());
  cairo_clip(cr);
  cairo_set_source_rgb(cr, c.R, c.G, c.B);
  cairo_move_to(cr, word_wrap_ ? 0 : x - logical.x, y);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
  g_object_unref(layout);
}
