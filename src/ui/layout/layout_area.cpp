#include "ui/layout/layout_area.h"

#include "toolkit/shape.h"
#include "ui/main/main_form.h"

void TLayoutArea::HideForMode() {
  F.ToolButtonsHide();
  F.SetStatControlsVisible(false);
  F.SetGraphBoxVisible(false);
  F.SetMusicBoxVisible(false);
}

void TLayoutArea::EnterMode(std::int32_t Mode) {
  switch (Mode) {
    case mPaint:
      F.ToolPaintButtonsShow();
      break;
    case mTeacherVictorinaStat:
      F.ToolResultButtonsShow();
      F.SetStatControlsPosition();
      F.SetStatControlsVisible(true);
      break;
    default:
      break;
  }
}

void TLayoutArea::Place() {
  F.SetMenuPanelPosition();
  if (F.ToolsP->Visible()) F.SetToolsControlsPosition();
  switch (F.State.Mode) {
    case mTeacherVictorina:
    case mTeacherDemonstration:
      F.SetNavButtonsPosition();
      break;
    case mTeacherVictorinaStat:
      F.SetStatControlsPosition();
      break;
    default:
      break;
  }
}
