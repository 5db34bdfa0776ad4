#include "ui/quiz/quiz_area.h"

#include "toolkit/shape.h"
#include "ui/main/main_form.h"

void TQuizArea::HideForMode() {
  F.TimerStop();
  F.SetVictorinaControlsVisible(false);
}

void TQuizArea::Place() {
  if (F.VictorinaP->Visible()) F.SetVictorinaControlsPosition();
}
