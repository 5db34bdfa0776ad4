/*
 * Implements the banded pixel set: every band holds sorted, disjoint, half-open column spans, and
 * each set operation works band by band with a linear pass over two span lists. Band grows the
 * band vector in either direction on demand, which may move first_ and leave empty bands between
 * filled ones. Subtract and Intersect finish with Trim, which drops empty bands at both ends.
 * Queries go through FindBand, which never grows the vector.
 */
#include "toolkit/pixel_region.h"

#include <algorithm>
#include <climits>

namespace {

using TSpans = std::vector<std::pair<int, int>>;

// Both lists sorted and disjoint; so is the result.
TSpans Merge(const TSpans& a, const TSpans& b) {
  TSpans all;
  all.reserve(a.size() + b.size());
  std::merge(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(all));
  TSpans out;
  for (const auto& s : all) {
    // Spans that overlap or just touch join, because ends are exclusive: [0,4) and [4,9) become
    // [0,9).
    if (!out.empty() && s.first <= out.back().second) {
      out.back().second = std::max(out.back().second, s.second);
    } else {
      out.push_back(s);
    }
  }
  return out;
}

TSpans Minus(const TSpans& a, const TSpans& b) {
  TSpans out;
  std::size_t j = 0;
  for (auto [x1, x2] : a) {
    while (j < b.size() && b[j].second <= x1) ++j;
    for (std::size_t k = j; k < b.size() && b[k].first < x2; ++k) {
      // Each span of b keeps the piece of [x1, x2) before it and moves x1 past its end: [0,10)
      // minus [3,5) keeps [0,3), sets x1 to 5, and the line after the loop adds [5,10).
      if (b[k].first > x1) out.emplace_back(x1, b[k].first);
      x1 = std::max(x1, b[k].second);
      if (x1 >= x2) break;
    }
    if (x1 < x2) out.emplace_back(x1, x2);
  }
  return out;
}

TSpans Common(const TSpans& a, const TSpans& b) {
  TSpans out;
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const int lo = std::max(a[i].first, b[j].first);
    const int hi = std::min(a[i].second, b[j].second);
    if (lo < hi) out.emplace_back(lo, hi);
    // The span that ends first cannot meet any later span of the other list; on equal ends j
    // moves, and i follows on the next round.
    if (a[i].second < b[j].second) {
      ++i;
    } else {
      ++j;
    }
  }
  return out;
}

int FloorDiv(int a, int b) {
  // Rounds towards minus infinity for a positive b: FloorDiv(-1, 8) is -1, so row -1 lies in band
  // -1, not band 0.
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

int TPixelRegion::BandOf(int y) {
  return FloorDiv(y, kBandHeight);
}

bool TPixelRegion::Empty() const {
  for (const TSpans& b : bands_)
    if (!b.empty()) return false;
  return true;
}

void TPixelRegion::Clear() {
  bands_.clear();
  first_ = 0;
}

TPixelRegion::TSpans* TPixelRegion::Band(int band) {
  if (bands_.empty()) {
    first_ = band;
    bands_.resize(1);
  } else if (band < first_) {
    bands_.insert(bands_.begin(), first_ - band, TSpans{});
    first_ = band;
  } else if (band >= first_ + static_cast<int>(bands_.size())) {
    bands_.resize(band - first_ + 1);
  }
  return &bands_[band - first_];
}

const TPixelRegion::TSpans* TPixelRegion::FindBand(int band) const {
  if (band < first_ || band >= first_ + static_cast<int>(bands_.size())) return nullptr;
  return &bands_[band - first_];
}

void TPixelRegion::Trim() {
  while (!bands_.empty() && bands_.back().empty()) bands_.pop_back();
  std::size_t lead = 0;
  while (lead < bands_.size() && bands_[lead].empty()) ++lead;
  bands_.erase(bands_.begin(), bands_.begin() + static_cast<std::ptrdiff_t>(lead));
  // first_ moves by the number of leading empty bands dropped; a region left empty goes back to 0,
  // as after Clear.
  first_ = bands_.empty() ? 0 : first_ + static_cast<int>(lead);
}

void TPixelRegion::AddSpan(int band, int x1, int x2) {
  if (x2 <= x1) return;
  TSpans* b = Band(band);
  *b = Merge(*b, TSpans{{x1, x2}});
}

void TPixelRegion::AddRectOut(const TRect& r) {
  if (r.IsEmpty()) return;
  // Bottom is exclusive, so the last row is Bottom - 1: Top 5 and Bottom 17 give bands 0 to 2.
  for (int band = BandOf(r.Top); band <= BandOf(r.Bottom - 1); ++band)
    AddSpan(band, r.Left, r.Right);
}

void TPixelRegion::AddRectIn(const TRect& r) {
  if (r.IsEmpty()) return;
  // Top is rounded up and Bottom down to band edges: Top 5 and Bottom 20 give from 1 and to 2, so
  // only band 1 (rows 8 to 15) is added. A rectangle that covers no whole band adds nothing.
  const int from = FloorDiv(r.Top + kBandHeight - 1, kBandHeight);
  const int to = FloorDiv(r.Bottom, kBandHeight);  // exclusive
  for (int band = from; band < to; ++band) AddSpan(band, r.Left, r.Right);
}

void TPixelRegion::Add(const TPixelRegion& other) {
  for (std::size_t i = 0; i < other.bands_.size(); ++i) {
    const TSpans& o = other.bands_[i];
    if (o.empty()) continue;
    TSpans* b = Band(other.first_ + static_cast<int>(i));
    *b = Merge(*b, o);
  }
}

void TPixelRegion::Subtract(const TPixelRegion& other) {
  for (std::size_t i = 0; i < bands_.size(); ++i) {
    const TSpans* o = other.FindBand(first_ + static_cast<int>(i));
    // Bands with no counterpart in other are left as they are.
    if (o && !o->empty()) bands_[i] = Minus(bands_[i], *o);
  }
  Trim();
}

void TPixelRegion::Intersect(const TPixelRegion& other) {
  for (std::size_t i = 0; i < bands_.size(); ++i) {
    const TSpans* o = other.FindBand(first_ + static_cast<int>(i));
    // A band missing from other empties this one, and bands of other outside this region's range
    // are never added.
    bands_[i] = o ? Common(bands_[i], *o) : TSpans{};
  }
  Trim();
}

bool TPixelRegion::Contains(int x, int y) const {
  const TSpans* b = FindBand(BandOf(y));
  if (!b) return false;
  for (const auto& [x1, x2] : *b)
    if (x >= x1 && x < x2) return true;
  return false;
}

TRect TPixelRegion::BoundingRect() const {
  // Starts inverted so that the first band with spans sets all four sides.
  TRect r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (std::size_t i = 0; i < bands_.size(); ++i) {
    const TSpans& b = bands_[i];
    if (b.empty()) continue;
    const int top = (first_ + static_cast<int>(i)) * kBandHeight;
    // Because spans are sorted, front and back hold the band's leftmost and rightmost columns.
    r.Left = std::min(r.Left, b.front().first);
    r.Right = std::max(r.Right, b.back().second);
    r.Top = std::min(r.Top, top);
    r.Bottom = std::max(r.Bottom, top + kBandHeight);
  }
  return r.IsEmpty() ? TRect{} : r;
}

std::vector<TRect> TPixelRegion::Rects() const {
  std::vector<TRect> out;
  std::size_t open = 0;  // rectangles of the previous band start here in out
  const TSpans* previous = nullptr;
  for (std::size_t i = 0; i < bands_.size(); ++i) {
    const TSpans& b = bands_[i];
    const int top = (first_ + static_cast<int>(i)) * kBandHeight;
    // A band equal to the one above extends the previous run's rectangles down instead of adding
    // new ones. An empty band never matches, so it ends a run.
    if (previous && !b.empty() && *previous == b) {
      for (std::size_t k = open; k < out.size(); ++k) out[k].Bottom = top + kBandHeight;
      continue;
    }
    open = out.size();
    for (const auto& [x1, x2] : b) out.push_back(Rect(x1, top, x2, top + kBandHeight));
    previous = &b;
  }
  return out;
}
