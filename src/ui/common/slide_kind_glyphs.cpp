/*
 * Draws the two slide-kind glyphs from geometry the caller supplies. The bars glyph strokes a
 * white two-pixel axis, then fills three bars, each in its own colour. The notes glyph fills two
 * white heads, then strokes a four-point stem and beam path.
 */
#include "ui/common/slide_kind_glyphs.h"

#include "toolkit/canvas.h"

void DrawBarsGlyph(TCanvas& c, const TBarsGlyph& g) {
  c.Pen.Color = clWhite;
  c.Pen.Width = 2;
  c.MoveTo(g.AxisX, g.AxisTop);
  c.LineTo(g.AxisX, g.Baseline);
  c.LineTo(g.AxisRight, g.Baseline);
  const TColor colors[3] = {0x00C0FF, 0xFFC000, 0x60E060};
  c.Pen.Width = 1;
  for (int i = 0; i < 3; ++i) {
    c.Brush.Color = colors[i];
    c.Pen.Color = colors[i];
    const int left = g.BarLeft + i * g.BarStep;
    // Bar i starts at BarLeft + i * BarStep. With BarLeft 10, BarStep 6 and BarWidth 4, bar 2
    // spans x 22 to 26.
    c.Rectangle(left, g.BarBase - g.Heights[i], left + g.BarWidth, g.BarBase + 1);
  }
}

void DrawNotesGlyph(TCanvas& c, const TNotesGlyph& g) {
  c.Brush.Color = clWhite;
  c.Brush.Style = bsSolid;
  c.Pen.Color = clWhite;
  c.Pen.Width = g.HeadPenWidth;
  c.Ellipse(g.FirstHead);
  c.Ellipse(g.SecondHead);
  c.Pen.Width = g.StemPenWidth;
  c.MoveTo(g.Stems[0].X, g.Stems[0].Y);
  for (int i = 1; i < 4; ++i) c.LineTo(g.Stems[i].X, g.Stems[i].Y);
}
