#include "toolkit/image_list.h"

#include <algorithm>
#include <cstdint>

namespace {

// The greyed look: each pixel's brightness, lifted halfway to white.
cairo_surface_t* Greyed(cairo_surface_t* src) {
  const int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
  cairo_surface_t* dst = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_surface_flush(src);
  const int ss = cairo_image_surface_get_stride(src), ds = cairo_image_surface_get_stride(dst);
  const unsigned char* sd = cairo_image_surface_get_data(src);
  unsigned char* dd = cairo_image_surface_get_data(dst);
  for (int y = 0; y < h; ++y) {
    auto* in = reinterpret_cast<const std::uint32_t*>(sd + y * ss);
    auto* out = reinterpret_cast<std::uint32_t*>(dd + y * ds);
    for (int x = 0; x < w; ++x) {
      std::uint32_t p = in[x];
      std::uint32_t a = p >> 24;
      std::uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      // Premultiplied: brightness and white both scale with alpha.
      std::uint32_t lum = (r * 77 + g * 150 + b * 29) >> 8;
      std::uint32_t v = (lum + a) / 2;
      out[x] = (a << 24) | (v << 16) | (v << 8) | v;
    }
  }
  cairo_surface_mark_dirty(dst);
  return dst;
}

}  // namespace

TImageList::TImageList(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)) {}

TImageList::~TImageList() {
  Clear();
}

void TImageList::SetSize(int width, int height) {
  Clear();
  width_ = std::max(0, width);
  height_ = std::max(0, height);
}

void TImageList::Clear() {
  for (cairo_surface_t* s : images_) cairo_surface_destroy(s);
  images_.clear();
}

int TImageList::AddSurface(cairo_surface_t* src, bool hasKey, TColor key) {
  cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
  cairo_t* cr = cairo_create(img);
  cairo_set_source_surface(cr, src, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  if (hasKey) {
    cairo_surface_flush(img);
    const std::uint32_t keyPixel = ColorToPixel(key);
    unsigned char* data = cairo_image_surface_get_data(img);
    const int stride = cairo_image_surface_get_stride(img);
    for (int y = 0; y < height_; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
      for (int x = 0; x < width_; ++x)
        if (row[x] == keyPixel) row[x] = 0;
    }
    cairo_surface_mark_dirty(img);
  }
  images_.push_back(img);
  return Count() - 1;
}

int TImageList::Add(const TBitmap& image) {
  return AddSurface(image.Surface(), false, clNone);
}

int TImageList::AddMasked(const TBitmap& image, TColor key) {
  return AddSurface(image.Surface(), true, ColorToRGB(key));
}

int TImageList::AddPng(const void* data, std::size_t size) {
  cairo_surface_t* png = ReadPngSurface(data, size);
  if (!png) return -1;
  int index = AddSurface(png, false, clNone);
  cairo_surface_destroy(png);
  return index;
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) const {
  if (index < 0 || index >= Count()) return;
  cairo_surface_t* img = enabled ? cairo_surface_reference(images_[index]) : Greyed(images_[index]);
  cairo_t* cr = canvas.Handle();
  cairo_save(cr);
  cairo_set_source_surface(cr, img, x, y);
  cairo_rectangle(cr, x, y, width_, height_);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_surface_destroy(img);
}
