/*
 * Places and paints the image's bitmap. PictureRect decides where it lands, and both painting
 * paths use that rectangle. An opaque picture is stretch-drawn whole. A transparent one is built
 * pixel by pixel into an alpha surface covering only the visible, clipped part, with key-colour
 * pixels zeroed. RepaintPicture maps changed picture rectangles into the parent's coordinates,
 * paints them at once when it can and otherwise invalidates them.
 */
#include "toolkit/image.h"

#include <algorithm>

TRect TImage::PictureRect() const {
  int w = picture_.Width(), h = picture_.Height();
  if (Stretch && w > 0 && h > 0) {
    if (Proportional) {
      // The smaller ratio keeps the whole picture inside; e.g. 200x100 in a 100x100 control gives
      // k = min(0.5, 1.0) = 0.5, so 100x50, and with Center y = 25.
      const double k = std::min(double(Width()) / w, double(Height()) / h);
      w = Round(w * k);
      h = Round(h * k);
    } else {
      w = Width();
      h = Height();
    }
  }
  int x = 0, y = 0;
  if (Center) {
    // A picture larger than the control gets negative offsets and is cut evenly on both sides.
    x = (Width() - w) / 2;
    y = (Height() - h) / 2;
  }
  return Bounds(x, y, w, h);
}

void TImage::RepaintPicture(const std::vector<TRect>& parts) {
  if (!Parent() || !Visible() || parts.empty()) return;
  const TRect at = PictureRect();
  // A scaled picture's pixels no longer match the changed parts one to one.
  if (at.Width() != picture_.Width() || at.Height() != picture_.Height()) {
    // Scaled: a changed pixel may reach its neighbours.
    Invalidate();
    return;
  }
  std::vector<TRect> rects;
  rects.reserve(parts.size());
  for (const TRect& p : parts) {
    // Each part is shifted by the picture's offset and clipped to both the picture's rectangle and
    // the control's area.
    TRect r = Rect(std::max({p.Left + at.Left, at.Left, 0}), std::max({p.Top + at.Top, at.Top, 0}),
                   std::min({p.Right + at.Left, at.Right, Width()}),
                   std::min({p.Bottom + at.Top, at.Bottom, Height()}));
    if (r.IsEmpty()) continue;
    // Shifted by the control's Left and Top into the parent's coordinates for the parent calls
    // below.
    rects.push_back(Bounds(r.Left + Left(), r.Top + Top(), r.Width(), r.Height()));
  }
  // The picture's pixels cover these parts whole: without transparency they
  // can go to the screen at once, as a drawing under the mouse should.
  if (!Transparent && Parent()->PaintChildNow(this, rects)) return;
  // Reached for a transparent image, or when PaintChildNow returns false.
  Parent()->InvalidateRegion(rects);
}

void TImage::Paint(TCanvas& Canvas) {
  if (picture_.Empty()) return;
  const TRect r = PictureRect();
  if (!Transparent) {
    Canvas.StretchDraw(r, picture_);
    return;
  }
  // Key-colour transparency, keyed on every paint: only the part of the
  // picture that is seen and being painted goes through an alpha surface.
  TBitmap scaled;
  const TBitmap* source = &picture_;
  // A scaled copy makes the source's pixels line up one to one with r.
  if (r.Width() != picture_.Width() || r.Height() != picture_.Height()) {
    scaled.SetSize(r.Width(), r.Height());
    scaled.Canvas().StretchDraw(Rect(0, 0, r.Width(), r.Height()), picture_);
    source = &scaled;
  }
  const TRect clip = Canvas.ClipRect();
  // Only the part of r inside the control and inside the current clip is keyed.
  const TRect part =
      Rect(std::max({r.Left, 0, clip.Left}), std::max({r.Top, 0, clip.Top}),
           std::min({r.Right, Width(), clip.Right}), std::min({r.Bottom, Height(), clip.Bottom}));
  if (part.IsEmpty()) return;
  cairo_surface_t* mask =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, part.Width(), part.Height());
  // Flushed before its data is written directly; mark_dirty afterwards tells Cairo the pixels
  // changed.
  cairo_surface_flush(mask);
  unsigned char* data = cairo_image_surface_get_data(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  const TColor key = ColorToRGB(TransparentColor);
  const unsigned char* from = source->Data();
  for (int y = 0; y < part.Height(); ++y) {
    // part is in control coordinates and source in r's; e.g. r.Left = -10 with part.Left = 0
    // starts at source column 10.
    auto* in =
        reinterpret_cast<const std::uint32_t*>(from + (part.Top - r.Top + y) * source->Stride()) +
        (part.Left - r.Left);
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < part.Width(); ++x) {
      const TColor c = PixelToColor(in[x]);
      // A zero word is a fully transparent pixel.
      row[x] = c == key ? 0u : ColorToPixel(c);
    }
  }
  cairo_surface_mark_dirty(mask);
  cairo_t* cr = Canvas.Handle();
  // Save and restore keep the canvas's own source unchanged for later drawing.
  cairo_save(cr);
  cairo_set_source_surface(cr, mask, part.Left, part.Top);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(mask);
}
