#pragma once
// The part of a long line of text that can show in a box: what a cell lays
// out instead of a text that may hold megabytes.
#include <string>

#include "toolkit/canvas.h"

// The start of text that can show when it is written from the left edge of a
// box width pixels wide in the canvas's font: whole characters, up to and
// including the one that the right edge (with a margin of one font size)
// cuts. A text of at most a few characters a pixel is returned as it is;
// of a longer one only such a bounded start is laid out and measured, so the
// cost does not grow with the text.
std::string TextShownIn(TCanvas& Canvas, const std::string& text, int width);
