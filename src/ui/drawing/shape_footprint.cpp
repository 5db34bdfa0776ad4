#include "ui/drawing/shape_footprint.h"

#include <algorithm>
#include <cmath>

#include "ui/drawing/drawing_board.h"

namespace {

constexpr int kBand = TPixelRegion::kBandHeight;
// Pixels are sampled at their centres and pen offsets are half a pixel: two
// pixels of margin hold whatever the rasteriser adds at a shape's edges.
constexpr double kMargin = 2.0;

int Floor(double v) {
  return static_cast<int>(std::floor(v));
}
int Ceil(double v) {
  return static_cast<int>(std::ceil(v));
}

// Rows of band `band`, widened by d on both sides.
void BandRows(int band, double d, double& lo, double& hi) {
  lo = band * kBand - d;
  hi = band * kBand + kBand - 1 + d;
}

// Outlines are drawn inside the box of the two corners, the pen's half width in
// from its edges; a box thinner than the pen still takes the pen's full width.
struct TBox {
  int x1, y1, x2, y2;  // the corners put in order
  int pen;
  double Inset() const { return pen / 2.0; }
  double PathWidth() const { return std::max(0, x2 - x1 - pen); }
  double PathHeight() const { return std::max(0, y2 - y1 - pen); }
  TRect Outer(int margin) const {
    return Rect(x1 - margin, y1 - margin, std::max(x2, x1 + pen) + margin + 1,
                std::max(y2, y1 + pen) + margin + 1);
  }
};

TBox BoxOf(TPoint a, TPoint b, int pen) {
  return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y), pen};
}

void RectangleFootprint(const TBox& box, TFootprint& f) {
  const int m = static_cast<int>(kMargin);
  f.Cover.AddRectOut(box.Outer(m));
  if (box.PathWidth() <= 0 || box.PathHeight() <= 0) return;
  TPixelRegion hole;
  hole.AddRectIn(
      Rect(box.x1 + box.pen + m, box.y1 + box.pen + m, box.x2 - box.pen - m, box.y2 - box.pen - m));
  f.Cover.Subtract(hole);
}

void EllipseFootprint(const TBox& box, bool filled, TFootprint& f) {
  const double w = box.PathWidth(), h = box.PathHeight();
  if (w <= 0 || h <= 0) {
    // Drawn as a degenerate box: take all of it.
    f.Cover.AddRectOut(box.Outer(static_cast<int>(kMargin)));
    return;
  }
  const double a = w / 2, b = h / 2;
  const double cx = box.x1 + box.Inset() + a, cy = box.y1 + box.Inset() + b;
  const double d = box.pen / 2.0 + kMargin;
  auto halfWidth = [&](double y) {
    const double t = (y - cy) / b;
    return t >= 1 || t <= -1 ? 0.0 : a * std::sqrt(1 - t * t);
  };
  for (int band = TPixelRegion::BandOf(Floor(cy - b - d));
       band <= TPixelRegion::BandOf(Ceil(cy + b + d)); ++band) {
    // Every point of the curve within d of a row of the band has its y here.
    double lo, hi;
    BandRows(band, d, lo, hi);
    const double top = std::max(lo, cy - b), bottom = std::min(hi, cy + b);
    if (top > bottom) continue;
    const double widest = halfWidth(std::clamp(cy, top, bottom));
    f.Cover.AddSpan(band, Floor(cx - widest - d), Ceil(cx + widest + d) + 1);
    if (filled) {
      // Rows that lie inside the curve all along the band are filled between
      // its narrowest points.
      double ilo, ihi;
      BandRows(band, kMargin, ilo, ihi);
      if (ilo <= cy - b || ihi >= cy + b) continue;
      const double inner = std::min(halfWidth(ilo), halfWidth(ihi)) - kMargin;
      if (inner > 0) f.Solid.AddSpan(band, Ceil(cx - inner), Floor(cx + inner));
    } else if (lo > cy - b && hi < cy + b) {
      // Columns farther than d from the curve at every row near the band are
      // not touched.
      const double inner = std::min(halfWidth(lo), halfWidth(hi)) - d;
      if (inner > 1) {
        TPixelRegion hole;
        hole.AddSpan(band, Ceil(cx - inner), Floor(cx + inner));
        f.Cover.Subtract(hole);
      }
    }
  }
}

}  // namespace

TPixelRegion SegmentCover(TPoint a, TPoint b, int penWidth) {
  TPixelRegion r;
  const double d = penWidth / 2.0 + kMargin;
  if (a.Y > b.Y) std::swap(a, b);
  for (int band = TPixelRegion::BandOf(Floor(a.Y - d)); band <= TPixelRegion::BandOf(Ceil(b.Y + d));
       ++band) {
    double lo, hi;
    BandRows(band, d, lo, hi);
    // The part of the segment whose points lie within d of the band's rows.
    double x1, x2;
    if (a.Y == b.Y) {
      x1 = a.X;
      x2 = b.X;
    } else {
      const double dy = b.Y - a.Y;
      const double t1 = std::clamp((lo - a.Y) / dy, 0.0, 1.0);
      const double t2 = std::clamp((hi - a.Y) / dy, 0.0, 1.0);
      x1 = a.X + t1 * (b.X - a.X);
      x2 = a.X + t2 * (b.X - a.X);
    }
    if (x1 > x2) std::swap(x1, x2);
    r.AddSpan(band, Floor(x1 - d), Ceil(x2 + d) + 1);
  }
  return r;
}

TFootprint ShapeFootprint(int tool, TPoint start, TPoint pos, int penWidth) {
  TFootprint f;
  if (start == pos) return f;
  const TBox box = BoxOf(start, pos, penWidth);
  switch (tool) {
    case ptLine:
      f.Cover = SegmentCover(start, pos, penWidth);
      break;
    case ptVector: {
      f.Cover = SegmentCover(start, pos, penWidth);
      TPoint b1, b2;
      if (ArrowHeadBarbs(start, pos, penWidth, b1, b2)) {
        f.Cover.Add(SegmentCover(pos, b1, penWidth));
        f.Cover.Add(SegmentCover(pos, b2, penWidth));
      }
      break;
    }
    case ptRectangle:
      if (box.x1 != box.x2 && box.y1 != box.y2) RectangleFootprint(box, f);
      break;
    case ptFillRectangle: {
      const TRect r = Rect(box.x1, box.y1, box.x2, box.y2);
      f.Cover.AddRectOut(r);
      f.Solid.AddRectIn(r);
      break;
    }
    case ptEllipse:
    case ptFillEllipse:
      if (box.x1 != box.x2 && box.y1 != box.y2) EllipseFootprint(box, tool == ptFillEllipse, f);
      break;
  }
  return f;
}
