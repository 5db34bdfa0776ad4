#pragma once
// A placed picture or text block over the drawing board: an image control
// whose owner draws over it (the dotted frame) once the picture is painted.
//
// A stretched picture (a photo is often many times the board's size) is
// painted from a copy at the size shown, made when the picture or that size
// changes, from the nearest of halved copies no larger than
// kPlacedWorkingSide a side: moving or resizing the object then never scales
// the whole photo on a mouse move.
#include <functional>
#include <vector>

#include "toolkit/image.h"

inline constexpr int kPlacedWorkingSide = 2048;

class TPlacedImage : public TImage {
 public:
  std::function<void(TObject* Sender, TCanvas& Canvas)> OnPaint;

  // To be called after the picture was given or changed.
  void PictureChanged();
  void Paint(TCanvas& Canvas) override;

 private:
  // The smallest halved copy at least `width` wide (the largest when none is).
  const TBitmap& Level(int width);

  std::vector<TBitmap> levels_;
  TBitmap shown_;
};
