/*
 * Keeps a cairo RGB24 image surface with a TCanvas that draws on it, and every swap of surfaces
 * goes through Replace, which retargets the canvas before dropping the old surface. Copies and
 * loaded PNGs are redrawn into new RGB24 surfaces, so the two bitmaps never share a surface and
 * any alpha is flattened. Raw pixel access flushes cairo before reading and marks the surface
 * dirty after writing, so that drawn and poked pixels agree.
 */
#include "toolkit/bitmap.h"

#include <algorithm>
#include <cstring>

namespace {

cairo_surface_t* NewSurface(int width, int height) {
  // Negative sizes are clamped to 0. A new image surface starts with all bytes zero, which is
  // black in RGB24.
  return cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(0, width), std::max(0, height));
}

// An RGB24 copy of any image surface, drawn over black.
cairo_surface_t* OpaqueCopy(cairo_surface_t* src) {
  cairo_surface_t* dst =
      NewSurface(cairo_image_surface_get_width(src), cairo_image_surface_get_height(src));
  cairo_t* cr = cairo_create(dst);
  cairo_set_source_surface(cr, src, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  return dst;
}

struct PngReader {
  const unsigned char* data;
  std::size_t size;
  std::size_t pos = 0;
};

cairo_status_t ReadPng(void* closure, unsigned char* out, unsigned int length) {
  auto* r = static_cast<PngReader*>(closure);
  // Written as size - pos so that the subtraction cannot wrap, since pos only grows while it stays
  // within size. A short read fails the whole decode.
  if (r->size - r->pos < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, r->data + r->pos, length);
  r->pos += length;
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

cairo_surface_t* ReadPngSurface(const void* data, std::size_t size) {
  PngReader reader{static_cast<const unsigned char*>(data), size};
  cairo_surface_t* png = cairo_image_surface_create_from_png_stream(ReadPng, &reader);
  // On failure cairo returns an error surface rather than null, so that surface is released and
  // null is returned. On success the caller owns the surface.
  if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS) return png;
  cairo_surface_destroy(png);
  return nullptr;
}

// Delegating to 0x0 gives every bitmap a surface and a canvas before Assign or Replace runs.
TBitmap::TBitmap() : TBitmap(0, 0) {}

TBitmap::TBitmap(int width, int height) {
  Replace(NewSurface(width, height));
}

TBitmap::TBitmap(const TBitmap& other) : TBitmap() {
  Assign(other);
}

TBitmap& TBitmap::operator=(const TBitmap& other) {
  if (this != &other) Assign(other);
  return *this;
}

TBitmap::~TBitmap() {
  canvas_.reset();
  cairo_surface_destroy(surface_);
}

// Replace takes over the one reference the caller passes in.
void TBitmap::Replace(cairo_surface_t* surface) {
  cairo_t* cr = cairo_create(surface);
  if (canvas_) {
    canvas_->Retarget(cr);
  } else {
    canvas_ = std::make_unique<TCanvas>(cr);
  }
  cairo_destroy(cr);  // the canvas holds its own reference
  if (surface_) cairo_surface_destroy(surface_);
  surface_ = surface;
}

int TBitmap::Width() const {
  return cairo_image_surface_get_width(surface_);
}
int TBitmap::Height() const {
  return cairo_image_surface_get_height(surface_);
}

void TBitmap::SetSize(int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  // When the size is unchanged, the content and the canvas are kept as they are.
  if (width == Width() && height == Height()) return;
  cairo_surface_t* s = NewSurface(width, height);
  // The old content is kept at the top left. Growing from 10x10 to 20x10 leaves columns 10 to 19
  // black, and shrinking crops the right and bottom.
  cairo_surface_flush(surface_);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_surface(cr, surface_, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  Replace(s);
}

TColor TBitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return clNone;
  cairo_surface_flush(surface_);
  // The row starts at y * Stride. Each RGB24 pixel is one 32-bit word whose top byte is unused.
  const unsigned char* row = cairo_image_surface_get_data(surface_) + y * Stride();
  return PixelToColor(reinterpret_cast<const std::uint32_t*>(row)[x]);
}

void TBitmap::SetPixel(int x, int y, TColor c) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  cairo_surface_flush(surface_);
  unsigned char* row = cairo_image_surface_get_data(surface_) + y * Stride();
  reinterpret_cast<std::uint32_t*>(row)[x] = ColorToPixel(c);
  cairo_surface_mark_dirty_rectangle(surface_, x, y, 1, 1);
}

void TBitmap::Assign(const TBitmap& other) {
  if (this == &other) return;
  cairo_surface_flush(other.surface_);
  Replace(OpaqueCopy(other.surface_));
}

void TBitmap::Swap(TBitmap& other) {
  if (this == &other) return;
  // Replace drops one reference to the surface it replaces: hold one more
  // of each while they change hands.
  cairo_surface_t* mine = cairo_surface_reference(surface_);
  Replace(cairo_surface_reference(other.surface_));
  other.Replace(mine);
}

unsigned char* TBitmap::Data() {
  cairo_surface_flush(surface_);
  // After writing through this pointer, call Changed so that cairo rereads the bytes.
  return cairo_image_surface_get_data(surface_);
}

const unsigned char* TBitmap::Data() const {
  cairo_surface_flush(surface_);
  return cairo_image_surface_get_data(surface_);
}

int TBitmap::Stride() const {
  return cairo_image_surface_get_stride(surface_);
}

void TBitmap::Changed() {
  cairo_surface_mark_dirty(surface_);
}

bool TBitmap::LoadFromPngData(const void* data, std::size_t size) {
  cairo_surface_t* png = ReadPngSurface(data, size);
  if (!png) return false;
  // The decoded surface is flattened into RGB24 and then released. If decoding fails, the bitmap
  // is left as it was.
  Replace(OpaqueCopy(png));
  cairo_surface_destroy(png);
  return true;
}
