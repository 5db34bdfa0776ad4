#pragma once
// The lines of a placed text block drawn into a rectangle: each line a
// paragraph of its own, wrapped to the rectangle's width, one below the
// other; a line that would start at or below the bottom is left out.
#include <string>
#include <vector>

#include "toolkit/color.h"
#include "toolkit/types.h"

class TBitmap;
class TCanvas;
class TTextMeasurer;

// Pixels of exactly this colour show the board beneath a text block without
// background.
inline constexpr TColor kTextBlockKeyColor = 0xFF00FE;

void DrawTextLines(TTextMeasurer& can, const std::vector<std::string>& lines, const TRect& r);
void DrawTextLines(TCanvas& can, const std::vector<std::string>& lines, const TRect& r);

// Renders a block of w x h on its picture, in the font of the picture's
// canvas: the background colour, or the key colour without antialiased
// letters when there is no background. A picture smaller than the block is
// enlarged to hold it.
void RenderTextBlock(TBitmap& picture, int w, int h, const std::vector<std::string>& lines,
                     bool noBackground, TColor background);
