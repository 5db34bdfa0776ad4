#pragma once
// A list of pictures of one fixed size, drawn by index in their normal or
// greyed (disabled) look. Pictures keep their transparency.
#include <cairo.h>

#include <cstddef>
#include <string>
#include <vector>

#include "toolkit/bitmap.h"
#include "toolkit/canvas.h"

class TImageList {
 public:
  TImageList(int width = 16, int height = 16);
  ~TImageList();
  TImageList(const TImageList&) = delete;
  TImageList& operator=(const TImageList&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Count() const { return static_cast<int>(images_.size()); }
  // Changing the size removes every picture.
  void SetSize(int width, int height);
  void Clear();

  // Each picture is cut or padded (transparent) to the list's size from its
  // top-left corner; the result is the new index.
  int Add(const TBitmap& image);
  // Pixels of the key colour become transparent.
  int AddMasked(const TBitmap& image, TColor key);
  // A PNG picture with its own transparency; -1 when the data is no PNG
  // picture. It is decoded when first drawn (most of a program's icons are
  // not on its first screen); a body that then turns out broken draws nothing.
  int AddPng(const void* data, std::size_t size);

  // Nothing happens for an index outside the list.
  void Draw(TCanvas& canvas, int x, int y, int index, bool enabled = true) const;

 private:
  struct TPicture {
    cairo_surface_t* image = nullptr;  // ARGB32, premultiplied; null until decoded
    std::string png;                   // the picture still to decode
  };
  int AddSurface(cairo_surface_t* src, bool hasKey, TColor key);
  cairo_surface_t* Fitted(cairo_surface_t* src, bool hasKey, TColor key) const;
  cairo_surface_t* Image(int index) const;

  int width_, height_;
  mutable std::vector<TPicture> images_;
};
