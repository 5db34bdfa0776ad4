// The catalog panel's stock pictures and its splitter. The catalog area
// (catalog_area.h) builds on these; what it lists comes from the data
// store (datastore/catalog_listing.h).
#pragma once

#include "toolkit/bitmap.h"
#include "toolkit/control.h"

// The stock pictures of the slide list, 100 x 60: a graph slide and an
// audio slide.
TBitmap GraphSlidePicture();
TBitmap AudioSlidePicture();

// A horizontal bar that parts the two catalog trees; dragging it reports the
// new top of the bar (in the parent's coordinates) through OnMoved.
class TSplitter : public TGraphicControl {
 public:
  TSplitter();
  std::function<void(int Top)> OnMoved;
  void Paint(TCanvas& Canvas) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  bool dragging_ = false;
  int grabY_ = 0;
};
