/*
 * Tests TPixelRegion, a set of pixels whose vertical extent is kept in whole bands of kBandHeight
 * rows. A rectangle is added either rounded outward to every band it touches or inward to the
 * bands it fully covers. Regions combine by union, difference and intersection. Results are
 * checked through BoundingRect, Empty, Contains and the rectangles from Rects, both on fixed cases
 * and against a plain pixel grid fed by a seeded random generator.
 */
#include "toolkit/pixel_region.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

constexpr int kBand = TPixelRegion::kBandHeight;

// Every pixel of the region's rectangles, each once: they must not overlap.
std::vector<int> Coverage(const TPixelRegion& r, const TRect& area) {
  // Counts are row-major over area. Parts of rectangles outside it are clipped, so only the test
  // area is compared.
  std::vector<int> hits(static_cast<std::size_t>(area.Width() * area.Height()), 0);
  for (const TRect& q : r.Rects())
    for (int y = std::max(q.Top, area.Top); y < std::min(q.Bottom, area.Bottom); ++y)
      for (int x = std::max(q.Left, area.Left); x < std::min(q.Right, area.Right); ++x)
        ++hits[static_cast<std::size_t>((y - area.Top) * area.Width() + x - area.Left)];
  return hits;
}

TEST(PixelRegion, RectanglesRoundToWholeBandsOutwardOrInward) {
  struct Case {
    TRect r;
    bool out;
    TRect bounds;
  } cases[] = {
      {Rect(3, 5, 10, 12), true, Rect(3, 0, 10, 2 * kBand)},
      {Rect(3, 5, 10, 12), false, TRect{}},  // no band lies wholly inside
      {Rect(3, 5, 10, 30), false, Rect(3, kBand, 10, 3 * kBand)},
      {Rect(-4, -3, 2, 1), true, Rect(-4, -kBand, 2, kBand)},
      {Rect(0, 0, 5, kBand), false, Rect(0, 0, 5, kBand)},
      {Rect(5, 5, 5, 9), true, TRect{}},  // empty
  };
  for (const Case& c : cases) {
    TPixelRegion region;
    if (c.out) {
      region.AddRectOut(c.r);
    } else {
      region.AddRectIn(c.r);
    }
    EXPECT_EQ(region.BoundingRect(), c.bounds) << c.r.Left << "," << c.r.Top << " out " << c.out;
    EXPECT_EQ(region.Empty(), c.bounds.IsEmpty());
  }
}

TEST(PixelRegion, OutlineMadeOfBoxMinusHoleComesOutAsFourRectangles) {
  TPixelRegion r;
  r.AddRectOut(Rect(0, 0, 100, 80));
  TPixelRegion hole;
  hole.AddRectIn(Rect(10, 10, 90, 70));
  // The box rounds out to whole bands and the hole rounds in, leaving a full top strip, left and
  // right pieces, and a full bottom strip. Rects lists them top to bottom, then left to right.
  r.Subtract(hole);
  const std::vector<TRect> rects = r.Rects();
  ASSERT_EQ(rects.size(), 4u);
  EXPECT_EQ(rects[0], Rect(0, 0, 100, 2 * kBand));
  EXPECT_EQ(rects[1], Rect(0, 2 * kBand, 10, 8 * kBand));
  EXPECT_EQ(rects[2], Rect(90, 2 * kBand, 100, 8 * kBand));
  EXPECT_EQ(rects[3], Rect(0, 8 * kBand, 100, 10 * kBand));
  EXPECT_FALSE(r.Contains(50, 40));
  EXPECT_TRUE(r.Contains(5, 40));
  EXPECT_TRUE(r.Contains(95, 79));
}

// Random unions, differences and intersections agree pixel for pixel with the
// same operations on a plain grid, and the rectangles cover it exactly once.
TEST(PixelRegion, OperationsAgreeWithAPixelGrid) {
  const TRect area = Rect(-20, -20, 120, 120);
  const int w = area.Width(), h = area.Height();
  // The fixed seed makes each round repeatable.
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> coord(-16, 115);
  for (int round = 0; round < 40; ++round) {
    TPixelRegion region;
    std::vector<char> grid(static_cast<std::size_t>(w * h), 0);
    auto cell = [&](int x, int y) -> char& {
      return grid[static_cast<std::size_t>((y - area.Top) * w + x - area.Left)];
    };
    for (int step = 0; step < 6; ++step) {
      int x1 = coord(rng), x2 = coord(rng), y1 = coord(rng), y2 = coord(rng);
      if (x2 < x1) std::swap(x1, x2);
      if (y2 < y1) std::swap(y1, y2);
      const TRect r = Rect(x1, y1, x2, y2);
      TPixelRegion other;
      other.AddRectOut(r);
      // The first step is always a union, so the region starts from a rectangle. Later steps pick
      // an operation at random.
      const int op = step == 0 ? 0 : static_cast<int>(rng() % 3);
      if (op == 0) region.Add(other);
      if (op == 1) region.Subtract(other);
      if (op == 2) region.Intersect(other);
      for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x) {
          // The grid takes other's own Contains, so outward rounding is assumed here. Only the set
          // operations and the rectangle output are compared.
          const bool in = other.Contains(x, y);
          char& c = cell(x, y);
          c = op == 0 ? (c || in) : op == 1 ? (c && !in) : (c && in);
        }
    }
    const std::vector<int> hits = Coverage(region, area);
    int mismatches = 0, doubles = 0;
    for (int y = area.Top; y < area.Bottom; ++y)
      for (int x = area.Left; x < area.Right; ++x) {
        const int n = hits[static_cast<std::size_t>((y - area.Top) * w + x - area.Left)];
        // Each pixel is checked twice: the rectangle coverage against the grid, and Contains
        // against the grid.
        mismatches += (n > 0) != static_cast<bool>(cell(x, y));
        mismatches += region.Contains(x, y) != static_cast<bool>(cell(x, y));
        doubles += n > 1;
      }
    EXPECT_EQ(mismatches, 0) << "round " << round;
    EXPECT_EQ(doubles, 0) << "round " << round;
    const TRect b = region.BoundingRect();
    for (const TRect& q : region.Rects()) {
      EXPECT_GE(q.Left, b.Left);
      EXPECT_GE(q.Top, b.Top);
      EXPECT_LE(q.Right, b.Right);
      EXPECT_LE(q.Bottom, b.Bottom);
    }
    EXPECT_EQ(region.Empty(), region.Rects().empty());
  }
}

}  // namespace
