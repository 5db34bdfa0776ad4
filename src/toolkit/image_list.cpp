/*
 * Holds pictures of one size as Cairo ARGB32 surfaces. Added bitmaps pass through Fitted at once,
 * which crops or pads them to the list's size and zeroes key-colour pixels. PNG data is only
 * checked for a valid header and kept as bytes; Image decodes it on first use and caches the
 * surface, which is why images_ is mutable even in const calls. Draw greys a picture anew on each
 * disabled draw. Clear destroys every cached surface, and SetSize and the destructor both go
 * through it.
 */
#include "toolkit/image_list.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// The greyed look: each pixel's brightness, lifted halfway to white.
cairo_surface_t* Greyed(cairo_surface_t* src) {
  const int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
  cairo_surface_t* dst = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  // Pending drawing must reach the pixels before they are read directly.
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
      // Halfway towards a, which is white in premultiplied form; opaque black gives v = 127, and a
      // transparent pixel stays 0.
      std::uint32_t v = (lum + a) / 2;
      out[x] = (a << 24) | (v << 16) | (v << 8) | v;
    }
  }
  cairo_surface_mark_dirty(dst);
  return dst;
}

}  // namespace

// Negative sizes are clamped to 0.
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
  for (TPicture& p : images_)
    if (p.image) cairo_surface_destroy(p.image);
  images_.clear();
}

cairo_surface_t* TImageList::Fitted(cairo_surface_t* src, bool hasKey, TColor key) const {
  // A new image surface starts fully transparent; painting src at 0,0 crops what lies beyond and
  // leaves any padding clear.
  cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
  cairo_t* cr = cairo_create(img);
  cairo_set_source_surface(cr, src, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  if (hasKey) {
    cairo_surface_flush(img);
    // Whole pixel words are compared, so only exact matches become transparent.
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
  return img;
}

int TImageList::AddSurface(cairo_surface_t* src, bool hasKey, TColor key) {
  images_.push_back({Fitted(src, hasKey, key), {}});
  return Count() - 1;
}

cairo_surface_t* TImageList::Image(int index) const {
  TPicture& p = images_[index];
  if (!p.image) {
    cairo_surface_t* png = ReadPngSurface(p.png.data(), p.png.size());
    // A failed decode leaves a blank transparent surface; since image is then non-null, decoding
    // is not retried.
    p.image = png ? Fitted(png, false, clNone)
                  : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    if (png) cairo_surface_destroy(png);
    // The bytes are released once the surface holds the picture.
    p.png.clear();
    p.png.shrink_to_fit();
  }
  return p.image;
}

int TImageList::Add(const TBitmap& image) {
  return AddSurface(image.Surface(), false, clNone);
}

int TImageList::AddMasked(const TBitmap& image, TColor key) {
  // The key is turned into RGB first, since Fitted compares against a plain pixel.
  return AddSurface(image.Surface(), true, ColorToRGB(key));
}

int TImageList::AddPng(const void* data, std::size_t size) {
  // The signature and a header chunk with a picture size: the rest is read
  // when the picture is first drawn.
  static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  const auto* bytes = static_cast<const unsigned char*>(data);
  auto word = [bytes](std::size_t at) {
    return (std::uint32_t(bytes[at]) << 24) | (std::uint32_t(bytes[at + 1]) << 16) |
           (std::uint32_t(bytes[at + 2]) << 8) | bytes[at + 3];
  };
  // Needs 24 bytes: the 8-byte signature, the first chunk's type at offset 12, then big-endian
  // width at 16 and height at 20, both non-zero.
  if (size < 24 || std::memcmp(bytes, kSignature, sizeof kSignature) != 0 ||
      std::memcmp(bytes + 12, "IHDR", 4) != 0 || word(16) == 0 || word(20) == 0)
    return -1;
  images_.push_back({nullptr, std::string(static_cast<const char*>(data), size)});
  return Count() - 1;
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) const {
  if (index < 0 || index >= Count()) return;
  // The enabled path takes a new reference to the cached surface, while Greyed returns a fresh
  // one, so the single destroy below suits both.
  cairo_surface_t* img = enabled ? cairo_surface_reference(Image(index)) : Greyed(Image(index));
  cairo_t* cr = canvas.Handle();
  cairo_save(cr);
  cairo_set_source_surface(cr, img, x, y);
  // The fill is limited to one cell of the list's size at x, y.
  cairo_rectangle(cr, x, y, width_, height_);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_surface_destroy(img);
}
