#pragma once
// Where a step of the drawing board draws: the pixels a stroke or shape may
// touch (worked out from its geometry with a margin for rasterising), and of
// them those a filled shape certainly paints in its colour. The board puts
// back and the window repaints only these, not the shape's whole box.
#include "toolkit/pixel_region.h"
#include "toolkit/types.h"

struct TFootprint {
  TPixelRegion Cover;
  TPixelRegion Solid;  // within Cover, painted in the pen's colour
};

// A straight stroke from a to b of pen width `penWidth`, round or square ends.
TPixelRegion SegmentCover(TPoint a, TPoint b, int penWidth);

// The shape that `tool` (a shape tool of the board) draws from `start` to `pos`
// with pen width `penWidth`.
TFootprint ShapeFootprint(int tool, TPoint start, TPoint pos, int penWidth);
