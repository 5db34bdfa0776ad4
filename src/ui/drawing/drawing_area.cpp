#include "ui/drawing/drawing_area.h"

#include "ui/main/main_form.h"

void TDrawingArea::HideForMode() {
  F.SetPaintBoxVisible(false);
}

void TDrawingArea::EnterMode(std::int32_t Mode) {
  auto& tool = F.State.Board.PaintTool;
  switch (Mode) {
    case mPaint:
      tool.Tool = ptBrush;
      F.SetToolPaintToolDownAndCursor();
      break;
    case mTeacherVictorina:
    case mTeacherDemonstration:
      tool.Tool = ptManual;
      F.SetToolPaintToolDownAndCursor();
      break;
    default:
      break;
  }
}
