#pragma once
// The pictures of the three attachment kinds in the kind dialog's rows:
// 0 a picture, 1 a graph, 2 an audio track; white and coloured glyphs drawn
// in code on the rows' colour.
#include "toolkit/color.h"

class TImageList;

inline constexpr int kKindPictureSize = 32;

void AddKindPictures(TImageList& list, TColor background);
