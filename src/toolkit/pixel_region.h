#pragma once
// A set of pixels kept as bands of kBandHeight rows (counted from row 0), each
// band a sorted list of disjoint column spans that hold for all its rows.
// Shapes that are thin but large (an outline, a slanting line) are described
// by it closely enough to repaint only their own pixels.
#include <utility>
#include <vector>

#include "toolkit/types.h"

class TPixelRegion {
 public:
  static constexpr int kBandHeight = 8;

  bool Empty() const;
  void Clear();

  // Adds r, its rows rounded out to whole bands (a cover of r).
  void AddRectOut(const TRect& r);
  // Adds the part of r made of whole bands (what certainly lies in r).
  void AddRectIn(const TRect& r);
  // Adds columns [x1, x2) to every row of band `band`.
  void AddSpan(int band, int x1, int x2);

  void Add(const TPixelRegion& other);
  void Subtract(const TPixelRegion& other);
  void Intersect(const TPixelRegion& other);

  bool Contains(int x, int y) const;
  // The smallest rectangle holding the region; empty for an empty region.
  TRect BoundingRect() const;
  // The region as rectangles that do not overlap; bands with the same spans
  // one under another make one rectangle.
  std::vector<TRect> Rects() const;

  // The band holding row y.
  static int BandOf(int y);

 private:
  using TSpans = std::vector<std::pair<int, int>>;
  TSpans* Band(int band);
  const TSpans* FindBand(int band) const;
  void Trim();

  int first_ = 0;  // band index of bands_[0]
  std::vector<TSpans> bands_;
};
