#pragma once
// An offscreen picture: a Cairo RGB24 image surface with a canvas to draw on.
#include <cairo.h>

#include <cstddef>
#include <memory>

#include "toolkit/canvas.h"

// A PNG picture as a new image surface (with its transparency); null when
// the data is not a readable PNG. The caller destroys it.
cairo_surface_t* ReadPngSurface(const void* data, std::size_t size);

class TBitmap {
 public:
  TBitmap();
  TBitmap(int width, int height);
  TBitmap(const TBitmap& other);
  TBitmap& operator=(const TBitmap& other);
  ~TBitmap();

  int Width() const;
  int Height() const;
  // Keeps the pixels that lie in both the old and the new size; new pixels
  // are black. The canvas object stays the same (its pen, brush and font too).
  void SetSize(int width, int height);
  void SetWidth(int width) { SetSize(width, Height()); }
  void SetHeight(int height) { SetSize(Width(), height); }
  bool Empty() const { return Width() == 0 || Height() == 0; }

  TCanvas& Canvas() { return *canvas_; }

  // clNone outside the picture.
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor c);

  // A copy of other's size and pixels (not of its canvas settings).
  void Assign(const TBitmap& other);
  // Exchanges the pictures (size and pixels) of the two bitmaps without
  // copying them; each keeps its own canvas and its settings.
  void Swap(TBitmap& other);

  // Raw access for encoders and decoders: rows of Stride() bytes, one
  // 32-bit native-order 0x00RRGGBB word per pixel. Call Changed() after
  // writing through Data().
  cairo_surface_t* Surface() const { return surface_; }
  unsigned char* Data();
  const unsigned char* Data() const;
  int Stride() const;
  void Changed();

  // PNG pictures (for the program's compiled-in icons); false on a bad picture,
  // which leaves the bitmap as it was. Transparent parts come out black.
  bool LoadFromPngData(const void* data, std::size_t size);

 private:
  void Replace(cairo_surface_t* surface);

  cairo_surface_t* surface_ = nullptr;
  std::unique_ptr<TCanvas> canvas_;
};
