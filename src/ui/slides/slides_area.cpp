#include "ui/slides/slides_area.h"

#include "datastore/slide.h"
#include "datastore/student_victorina.h"
#include "toolkit/label.h"
#include "ui/main/main_form.h"

void TSlidesArea::HideForMode() {
  F.SetSlideEditButtonsVisible(false);
  F.SetNavButtons(nullptr, nullptr);
  F.SlideNameL->Hide();
  F.SlideTextAndVariantsL->Hide();
}

void TSlidesArea::EnterMode(std::int32_t Mode) {
  auto& s = F.State;
  switch (Mode) {
    case mPaint:
      F.ShowSlide(nullptr);
      break;
    case mTeacherVictorina:
    case mTeacherDemonstration:
      s.SlideMaking = false;
      s.SlideEditing = false;
      s.Slide->ClearAndSetType(Mode == mTeacherVictorina ? stVictorina : stDemonstration);
      break;
    default:
      break;
  }
}

void TSlidesArea::Place() {
  auto& s = F.State;
  switch (s.Mode) {
    case mPaint:
      // A new screen size (a projector plugged in) keeps what was drawn.
      F.PlaceBoardKeepingDrawing([this] { F.ShowSlide(nullptr); });
      break;
    case mTeacherVictorina:
    case mTeacherDemonstration:
      if (F.SlideNameL->Visible()) {
        TSlide* shown = s.SlideMaking ? s.NewSlide.get() : s.Slide.get();
        if ((s.SlideMaking || s.SlideEditing) && shown->TypeInteraktiv == tiImage)
          F.PlaceBoardKeepingDrawing([this, shown] { F.ShowSlide(shown); });
        else
          F.ShowSlide(shown);
      }
      break;
    case mStudentVictorina:
      if (s.StudentVictorina->Begining) F.ShowVictorina();
      break;
    default:
      break;
  }
}
