#pragma once
// The glyphs of a graph slide (three coloured bars over an axis) and of an
// audio slide (two beamed notes), drawn in white and colour onto a canvas.
// The slide list's stock pictures and the kind dialog's rows draw the same
// glyphs at their own sizes, so each gives its own geometry.
#include "toolkit/types.h"

class TCanvas;

struct TBarsGlyph {
  // The axis: from (AxisX, AxisTop) down to (AxisX, Baseline) and on to
  // (AxisRight, Baseline).
  int AxisX, AxisTop, AxisRight, Baseline;
  // Bar i spans BarLeft + i * BarStep to that plus BarWidth, rising
  // Heights[i] above BarBase.
  int BarLeft, BarStep, BarWidth, BarBase;
  int Heights[3];
};

struct TNotesGlyph {
  TRect FirstHead, SecondHead;
  // The stems and the beam: up the first stem, across, down the second.
  TPoint Stems[4];
  int HeadPenWidth, StemPenWidth;
};

void DrawBarsGlyph(TCanvas& c, const TBarsGlyph& g);
void DrawNotesGlyph(TCanvas& c, const TNotesGlyph& g);
