// Slide-list thumbnails: a picture fitted and centred into 100 x 60 by
// nearest-pixel copying, the free bars left in a key colour that the row
// painting treats as transparent.
#pragma once

#include <string>

#include "toolkit/color.h"

class TBitmap;

inline constexpr int kThumbnailWidth = 100;
inline constexpr int kThumbnailHeight = 60;
// $FF00FE, the thumbnail's transparent colour.
inline constexpr TColor kThumbnailKeyColor = 0xFF00FE;

// Where a W x H picture lands in the thumbnail, and the source pixels per
// thumbnail pixel.
struct TThumbnailFit {
  int DrawWidth;
  int DrawHeight;
  int Left;
  int Top;
  double Scale;
};

TThumbnailFit FitThumbnail(int width, int height);

// The picture coordinate sampled for thumbnail offset k: nearest(k * scale),
// a half to the even neighbour, held inside 0 .. size - 1 (very small
// pictures would otherwise name the pixel just past their edge).
int ThumbnailSource(int k, double scale, int size);

// Fills thumb (resized to 100 x 60) with the key colour and copies the JPEG
// picture in. Only the sampled rows are ever held in memory. Throws
// EJpegError when the file cannot be decoded; thumb then holds only the key
// colour.
void MakeThumbnail(const std::string& jpegFile, TBitmap& thumb);
