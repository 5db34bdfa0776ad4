#pragma once
// A picture control: shows its bitmap unscaled at the top-left corner, or
// stretched (optionally keeping proportions) and centred; a transparent
// image leaves out the pixels of its key colour.
#include <vector>

#include "toolkit/bitmap.h"
#include "toolkit/control.h"

class TImage : public TGraphicControl {
 public:
  TBitmap& Picture() { return picture_; }
  const TBitmap& Picture() const { return picture_; }
  bool Stretch = false;
  bool Proportional = false;
  bool Center = false;
  bool Transparent = false;
  TColor TransparentColor = clWhite;

  // Where the picture lands inside the control.
  TRect PictureRect() const;
  // Shows the given parts of the picture (in the picture's own pixels) again
  // after they changed: at once where nothing lies over them, otherwise on
  // the next paint cycle. A change to a few pixels repaints no more than those.
  void RepaintPicture(const std::vector<TRect>& parts);
  void Paint(TCanvas& Canvas) override;

 private:
  TBitmap picture_;
};
