/*
 * Fills the control's whole area with its Color at Opacity over what the parent has painted,
 * through a one-pixel ARGB32 surface whose pixel is written by hand and repeated.
 */
#include "toolkit/dim_layer.h"

void TDimLayer::Paint(TCanvas& Canvas) {
  // A one-pixel premultiplied source keeps the alpha exactly Opacity/255, so
  // each channel becomes exactly round(c × (255 − Opacity) / 255) over black.
  cairo_surface_t* src = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  // The pixel is written straight into the surface memory, so cairo is flushed first and told of
  // the write by mark_dirty afterwards.
  cairo_surface_flush(src);
  const TColor c = ColorToRGB(Color());
  // Rounds to nearest: with Opacity 200 a channel of 100 gives (100·200+127)/255 = 78.
  auto premul = [this](std::uint8_t v) { return std::uint32_t((v * Opacity + 127) / 255); };
  *reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(src)) =
      (std::uint32_t(Opacity) << 24) | (premul(Red(c)) << 16) | (premul(Green(c)) << 8) |
      premul(Blue(c));
  cairo_surface_mark_dirty(src);
  cairo_t* cr = Canvas.Handle();
  cairo_save(cr);
  cairo_pattern_t* p = cairo_pattern_create_for_surface(src);
  // Repeating lets the single pixel cover the whole rectangle.
  cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 0, 0, Width(), Height());
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(p);
  cairo_surface_destroy(src);
}
