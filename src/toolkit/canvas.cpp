/*
 * Draws on a Cairo context with the canvas's pen, brush and font. Each drawing call wraps its own
 * settings in a cairo_save/cairo_restore pair, so dash, antialias, line width and source never
 * carry over from one call to the next. The extra save made when the canvas is targeted gives
 * ResetClip and the destructor a level to return to. Filled and outlined shapes all go through
 * Shape, which keeps the stroke inside the given area. Bitmaps are offered to PutPictureOnX first
 * and otherwise painted through Cairo, with PaintScaled doing any stretching. Pixel and SetPixel
 * read and write image-surface memory directly.
 */
#include "toolkit/canvas.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "toolkit/bitmap.h"
#include "toolkit/font_layout.h"
#include "toolkit/x_picture.h"

namespace {

// Uses the logical box (the full line height) rather than the ink box, so a string's measured
// height does not depend on which letters it holds, and TextOut's filled box matches TextExtent.
TSize LayoutSize(PangoLayout* layout) {
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  return {logical.width, logical.height};
}

// Only image surfaces in the two formats that store one 32-bit word per pixel are returned, so
// callers can index a row as words; any other target gives null.
cairo_surface_t* ImageTarget(cairo_t* cr) {
  cairo_surface_t* s = cairo_get_target(cr);
  if (cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
  cairo_format_t f = cairo_image_surface_get_format(s);
  if (f != CAIRO_FORMAT_RGB24 && f != CAIRO_FORMAT_ARGB32) return nullptr;
  return s;
}

}  // namespace

TCanvas::TCanvas(cairo_t* cr) {
  Retarget(cr);
}

TCanvas::~TCanvas() {
  Retarget(nullptr);
}

// The restore undoes whatever clip and transformation the canvas left since the save made when
// this context was taken, so the context is handed back as it came; null only releases the current
// one.
void TCanvas::Retarget(cairo_t* cr) {
  if (cr_) {
    cairo_restore(cr_);
    cairo_destroy(cr_);
  }
  cr_ = cr ? cairo_reference(cr) : nullptr;
  if (cr_) cairo_save(cr_);
}

void TCanvas::SetSource(TColor c) const {
  TRGBDouble rgb = ColorToCairo(c);
  cairo_set_source_rgb(cr_, rgb.R, rgb.G, rgb.B);
}

void TCanvas::ApplyDash() const {
  if (Pen.Style != psDot) {
    cairo_set_dash(cr_, nullptr, 0, 0);
    return;
  }
  // Cairo draws dashes solid without antialiasing. With it, and the pattern
  // started so that the half pixel before the first centre is a gap, every
  // dot of an odd-width line covers whole pixels: the second, the fourth...
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_DEFAULT);
  const double dash = Pen.Width;
  // Worked numbers: width 1 gives dash 1 with offset 1.5, width 3 gives dash 3 with offset 3.5,
  // and an even width such as 2 starts the pattern at 0.
  cairo_set_dash(cr_, &dash, 1, Pen.Width % 2 ? dash + 0.5 : 0.0);
}

void TCanvas::ApplyAntialias() const {
  cairo_set_antialias(cr_, Antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}

// Antialiasing is turned off so integer edges fill exactly Left..Right-1 by Top..Bottom-1; the pen
// is ignored and an empty rectangle paints nothing.
void TCanvas::FillRect(const TRect& r) {
  if (!HasBrush() || r.IsEmpty()) return;
  cairo_save(cr_);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
  cairo_rectangle(cr_, r.Left, r.Top, r.Width(), r.Height());
  SetSource(Brush.Color);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

// Corners given in either order draw the same shape; a zero width or height draws nothing.
template <class F>
void TCanvas::Shape(int x1, int y1, int x2, int y2, F addPath) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x2 == x1 || y2 == y1) return;
  const bool pen = HasPen();
  // Example: a width-2 pen on (0,0)-(10,6) insets the path by 1 to (1,1) with size 8x4, and the
  // stroke centred on it covers exactly 0..10 by 0..6; a width-1 pen insets by 0.5, onto pixel
  // centres.
  const double inset = pen ? Pen.Width / 2.0 : 0.0;
  // When the pen is wider than the shape, the size is held at 0 instead of going negative.
  double w = std::max(0.0, x2 - x1 - 2 * inset), h = std::max(0.0, y2 - y1 - 2 * inset);
  cairo_save(cr_);
  ApplyAntialias();
  cairo_new_path(cr_);
  addPath(x1 + inset, y1 + inset, w, h);
  if (HasBrush()) {
    SetSource(Brush.Color);
    // fill_preserve keeps the path, so the stroke follows exactly the outline that was filled.
    cairo_fill_preserve(cr_);
  }
  if (pen) {
    SetSource(Pen.Color);
    cairo_set_line_width(cr_, Pen.Width);
    ApplyDash();
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
    cairo_stroke(cr_);
  }
  // Cairo's restore does not clear the current path, so it is dropped here to keep it out of the
  // next drawing call.
  cairo_new_path(cr_);
  cairo_restore(cr_);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Shape(x1, y1, x2, y2,
        [this](double x, double y, double w, double h) { cairo_rectangle(cr_, x, y, w, h); });
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int rx, int ry) {
  Shape(x1, y1, x2, y2, [this, rx, ry](double x, double y, double w, double h) {
    // Corner radii are half the corner ellipse, at most half the side.
    double a = std::clamp(std::abs(rx) / 2.0, 0.0, w / 2),
           b = std::clamp(std::abs(ry) / 2.0, 0.0, h / 2);
    if (a <= 0 || b <= 0) {
      cairo_rectangle(cr_, x, y, w, h);
      return;
    }
    // The arc is added under a scaled matrix to make it elliptical, and the matrix is restored
    // before stroking, so the pen width is not stretched; each arc also joins the previous point
    // with a straight side.
    auto corner = [this, a, b](double cx, double cy, double from, double to) {
      cairo_save(cr_);
      cairo_translate(cr_, cx, cy);
      cairo_scale(cr_, a, b);
      cairo_arc(cr_, 0, 0, 1, from, to);
      cairo_restore(cr_);
    };
    corner(x + w - a, y + b, -M_PI / 2, 0);
    corner(x + w - a, y + h - b, 0, M_PI / 2);
    corner(x + a, y + h - b, M_PI / 2, M_PI);
    corner(x + a, y + b, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
  });
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Shape(x1, y1, x2, y2, [this](double x, double y, double w, double h) {
    // A zero size here would scale the matrix by zero, which Cairo cannot invert, so a degenerate
    // rectangle is used instead.
    if (w <= 0 || h <= 0) {
      cairo_rectangle(cr_, x, y, w, h);
      return;
    }
    cairo_save(cr_);
    cairo_translate(cr_, x + w / 2, y + h / 2);
    cairo_scale(cr_, w / 2, h / 2);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr_);
  });
}

void TCanvas::MoveTo(int x, int y) {
  PenPos = {x, y};
}

// Goes through Polyline to share its pixel-centre offset and caps; PenPos moves even when the pen
// is clear and nothing is drawn.
void TCanvas::LineTo(int x, int y) {
  Polyline({PenPos, {x, y}});
  PenPos = {x, y};
}

void TCanvas::Line(int x1, int y1, int x2, int y2) {
  MoveTo(x1, y1);
  LineTo(x2, y2);
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
  if (points.empty() || !HasPen()) return;
  // Odd widths sit on pixel centres so a one-pixel line covers one pixel row.
  const double off = Pen.Width % 2 ? 0.5 : 0.0;
  cairo_save(cr_);
  ApplyAntialias();
  cairo_new_path(cr_);
  for (const TPoint& p : points) cairo_line_to(cr_, p.X + off, p.Y + off);
  // A single point becomes a zero-length segment, which round caps (widths over 1) draw as a dot,
  // while butt caps show nothing.
  if (points.size() == 1) cairo_line_to(cr_, points[0].X + off, points[0].Y + off);
  SetSource(Pen.Color);
  cairo_set_line_width(cr_, Pen.Width);
  ApplyDash();
  // Wide strokes (the drawing board's brush) end round; one-pixel lines stay
  // one pixel wide up to their end.
  cairo_set_line_cap(cr_, Pen.Width > 1 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr_);
  cairo_restore(cr_);
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
  if (points.size() < 2) return;
  // Fill and outline share one path, so the half-pixel shift applies only when an odd-width pen is
  // drawn.
  const double off = HasPen() && Pen.Width % 2 ? 0.5 : 0.0;
  cairo_save(cr_);
  ApplyAntialias();
  cairo_new_path(cr_);
  for (const TPoint& p : points) cairo_line_to(cr_, p.X + off, p.Y + off);
  cairo_close_path(cr_);
  if (HasBrush()) {
    SetSource(Brush.Color);
    cairo_fill_preserve(cr_);
  }
  if (HasPen()) {
    SetSource(Pen.Color);
    cairo_set_line_width(cr_, Pen.Width);
    ApplyDash();
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr_);
  }
  cairo_new_path(cr_);
  cairo_restore(cr_);
}

TSize TCanvas::TextExtent(const std::string& text) {
  // Built the same way as in TextOut, so the measured and the drawn size agree.
  PangoLayout* layout = NewCanvasTextLayout(cr_, Font, text);
  TSize size = LayoutSize(layout);
  g_object_unref(layout);
  return size;
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  PangoLayout* layout = NewCanvasTextLayout(cr_, Font, text);
  TSize size = LayoutSize(layout);
  cairo_save(cr_);
  // An empty string has no width, so no box is filled for it.
  if (HasBrush() && size.cx > 0) {
    cairo_rectangle(cr_, x, y, size.cx, size.cy);
    SetSource(Brush.Color);
    cairo_fill(cr_);
  }
  SetSource(Font.Color);
  // The underline is a filled rectangle that follows the context's smoothing,
  // not the font's: unsmoothed text needs it unsmoothed as well.
  if (Font.Quality == fqNonAntialiased) cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
  cairo_move_to(cr_, x, y);
  pango_cairo_show_layout(cr_, layout);
  cairo_restore(cr_);
  g_object_unref(layout);
  // Leaves the pen position at the right end of the text, on the same top line.
  PenPos = {x + size.cx, y};
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
  cairo_save(cr_);
  cairo_rectangle(cr_, r.Left, r.Top, r.Width(), r.Height());
  cairo_clip(cr_);
  // The brush is cleared only for the TextOut call and then put back, so the caller's brush is
  // unchanged; the clip is undone by the restore below.
  TBrushStyle style = Brush.Style;
  Brush.Style = bsClear;
  TextOut(x, y, text);
  Brush.Style = style;
  cairo_restore(cr_);
}

TRect TCanvas::ClipRect() const {
  double x1, y1, x2, y2;
  cairo_clip_extents(cr_, &x1, &y1, &x2, &y2);
  // Rounds outwards so partly visible pixels count, e.g. clip extents 0.5..9.5 give 0..10.
  return Rect(static_cast<int>(std::floor(x1)), static_cast<int>(std::floor(y1)),
              static_cast<int>(std::ceil(x2)), static_cast<int>(std::ceil(y2)));
}

void TCanvas::SetClipRect(const TRect& r) {
  // Cairo's clip only intersects, so this can only narrow; an inverted rectangle is held at zero
  // size and clips everything away.
  cairo_rectangle(cr_, r.Left, r.Top, std::max(0, r.Width()), std::max(0, r.Height()));
  cairo_clip(cr_);
}

void TCanvas::ResetClip() {
  // Pops the most recent save, which is the one made when the canvas was targeted only if no other
  // save is still open on the context; saving again keeps a level for the next call and for the
  // destructor.
  cairo_restore(cr_);
  cairo_save(cr_);
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  if (bitmap.Width() <= 0 || bitmap.Height() <= 0) return;
  // When PutPictureOnX reports that it drew the picture, Cairo drawing is skipped.
  if (PutPictureOnX(cr_, bitmap.Surface(), x, y)) return;
  cairo_save(cr_);
  // The rectangle limits the fill to the bitmap's own area at (x, y).
  cairo_rectangle(cr_, x, y, bitmap.Width(), bitmap.Height());
  cairo_set_source_surface(cr_, bitmap.Surface(), x, y);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

namespace {

// Paints the src part of surface scaled into dest.
void PaintScaled(cairo_t* cr, cairo_surface_t* surface, const TRect& dest, const TRect& src) {
  if (dest.IsEmpty() || src.IsEmpty()) return;
  cairo_save(cr);
  cairo_rectangle(cr, dest.Left, dest.Top, dest.Width(), dest.Height());
  cairo_clip(cr);
  cairo_translate(cr, dest.Left, dest.Top);
  // Example: dest 200x100 and src 100x50 give scale 2 in both directions; the source is set after
  // scaling, so its offset is counted in source pixels.
  cairo_scale(cr, double(dest.Width()) / src.Width(), double(dest.Height()) / src.Height());
  cairo_set_source_surface(cr, surface, -src.Left, -src.Top);
  cairo_pattern_t* pattern = cairo_get_source(cr);
  // PAD repeats the edge pixels instead of fading to transparent at the source's border, and the
  // clip above keeps them inside dest.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  const bool same = dest.Width() == src.Width() && dest.Height() == src.Height();
  // Equal sizes copy pixels unfiltered; only real stretching is smoothed. The SOURCE operator
  // replaces destination pixels rather than blending with them.
  cairo_pattern_set_filter(pattern, same ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace

void TCanvas::StretchDraw(const TRect& dest, const TBitmap& bitmap) {
  // The unscaled path is tried only when no stretching is needed.
  if (dest.Width() == bitmap.Width() && dest.Height() == bitmap.Height() && !dest.IsEmpty() &&
      PutPictureOnX(cr_, bitmap.Surface(), dest.Left, dest.Top))
    return;
  PaintScaled(cr_, bitmap.Surface(), dest, Rect(0, 0, bitmap.Width(), bitmap.Height()));
}

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& src) {
  // The source's pixels are addressed in its own coordinates: map them to
  // the device surface it draws on.
  double x = src.Left, y = src.Top;
  cairo_user_to_device(source.cr_, &x, &y);
  cairo_surface_t* target = cairo_get_target(source.cr_);
  // The flush pushes pending drawing into the surface before it is read as a source.
  cairo_surface_flush(target);
  if (target == cairo_get_target(cr_)) {
    // Copying within one surface: take a snapshot first.
    cairo_surface_t* copy =
        cairo_surface_create_similar_image(target, CAIRO_FORMAT_RGB24, src.Width(), src.Height());
    cairo_t* c = cairo_create(copy);
    cairo_set_source_surface(c, target, -x, -y);
    cairo_paint(c);
    cairo_destroy(c);
    PaintScaled(cr_, copy, dest, Rect(0, 0, src.Width(), src.Height()));
    cairo_surface_destroy(copy);
    return;
  }
  PaintScaled(cr_, target, dest,
              Bounds(static_cast<int>(x), static_cast<int>(y), src.Width(), src.Height()));
}

TColor TCanvas::Pixel(int x, int y) const {
  cairo_surface_t* s = ImageTarget(cr_);
  if (!s) return clNone;
  double dx = x, dy = y;
  // Mapping through the context's matrix lets a translated canvas address pixels in its own
  // coordinates; flooring sends e.g. -0.5 to -1, which is then outside.
  cairo_user_to_device(cr_, &dx, &dy);
  int px = static_cast<int>(std::floor(dx)), py = static_cast<int>(std::floor(dy));
  if (px < 0 || py < 0 || px >= cairo_image_surface_get_width(s) ||
      py >= cairo_image_surface_get_height(s))
    return clNone;
  cairo_surface_flush(s);
  const unsigned char* row =
      cairo_image_surface_get_data(s) + py * cairo_image_surface_get_stride(s);
  // Rows are Stride bytes apart, so the row is found in bytes and the pixel as a 32-bit word
  // within it.
  return PixelToColor(reinterpret_cast<const std::uint32_t*>(row)[px]);
}

void TCanvas::SetPixel(int x, int y, TColor c) {
  cairo_surface_t* s = ImageTarget(cr_);
  if (!s) return;
  double dx = x, dy = y;
  cairo_user_to_device(cr_, &dx, &dy);
  int px = static_cast<int>(std::floor(dx)), py = static_cast<int>(std::floor(dy));
  if (px < 0 || py < 0 || px >= cairo_image_surface_get_width(s) ||
      py >= cairo_image_surface_get_height(s))
    return;
  cairo_surface_flush(s);
  unsigned char* row = cairo_image_surface_get_data(s) + py * cairo_image_surface_get_stride(s);
  reinterpret_cast<std::uint32_t*>(row)[px] = ColorToPixel(c);
  // Tells Cairo the pixel was written outside its drawing calls, so it does not keep using an
  // older copy of it.
  cairo_surface_mark_dirty_rectangle(s, px, py, 1, 1);
}
