#include "ui/placed/placed_image.h"

#include <cairo.h>

#include "ui/common/draw_text.h"

namespace {

// Scales the whole of src onto the whole of dst with the given filter.
void Scale(TBitmap& dst, const TBitmap& src, cairo_filter_t filter) {
  cairo_t* cr = cairo_create(dst.Surface());
  cairo_scale(cr, static_cast<double>(dst.Width()) / src.Width(),
              static_cast<double>(dst.Height()) / src.Height());
  cairo_set_source_surface(cr, src.Surface(), 0, 0);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(cairo_get_source(cr), filter);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(dst.Surface());
}

}  // namespace

void TPlacedImage::PictureChanged() {
  levels_.clear();
  shown_ = TBitmap();
  Invalidate();
}

const TBitmap& TPlacedImage::Level(int width) {
  const TBitmap& picture = Picture();
  if (levels_.empty()) {
    const TSize size = FitToProportions({kPlacedWorkingSide, kPlacedWorkingSide},
                                        {picture.Width(), picture.Height()});
    if (size.cx >= picture.Width()) return picture;
    levels_.emplace_back(size.cx, size.cy);
    Scale(levels_.back(), picture, CAIRO_FILTER_GOOD);
  }
  // Halved copies down to the smallest that is still at least as wide as
  // asked: from it a smooth scaling needs no more than a fast filter.
  while (levels_.back().Width() / 2 >= width && levels_.back().Height() >= 2) {
    const TBitmap& last = levels_.back();
    TBitmap half(last.Width() / 2, last.Height() / 2);
    Scale(half, last, CAIRO_FILTER_GOOD);
    levels_.push_back(std::move(half));
  }
  for (auto it = levels_.rbegin(); it != levels_.rend(); ++it)
    if (it->Width() >= width) return *it;
  return levels_.front();
}

void TPlacedImage::Paint(TCanvas& Canvas) {
  if (!Stretch || Transparent || Picture().Empty()) {
    TImage::Paint(Canvas);
  } else if (const TRect r = PictureRect(); !r.IsEmpty()) {
    if (shown_.Width() != r.Width() || shown_.Height() != r.Height()) {
      shown_.SetSize(r.Width(), r.Height());
      Scale(shown_, Level(r.Width()), CAIRO_FILTER_BILINEAR);
    }
    Canvas.Draw(r.Left, r.Top, shown_);
  }
  if (OnPaint) OnPaint(this, Canvas);
}
