// Turning to the previous or next slide of the list while a teacher browses
// his lectures or quiz questions.
#include "controls/gbutton.h"
#include "toolkit/tree_view.h"
#include "ui/main/main_form.h"

void TMainF::SelectNeighbourSlide(int step) {
  const auto& s = State;
  if (TeacherBrowsesSlides(s.Mode) && ListTV) {
    TTreeNode* row = ListTV->Selected();
    if (row && row->Level() == 0) {
      const int k = row->Index() + step;
      // Selecting the row makes the catalog load and show that slide.
      if (k >= 0 && k < ListTV->TopLevelCount()) ListTV->SetSelected(ListTV->TopLevel(k));
    }
  }
  MusicStop();
}

void TMainF::SlidePrevGBClick() {
  SelectNeighbourSlide(-1);
}

void TMainF::SlideNextGBClick() {
  SelectNeighbourSlide(+1);
}

void TMainF::TurnSlideByDrag(int startX, int endX) {
  // The buttons' handlers run whether the buttons are shown or not; they
  // themselves do nothing at the first or the last slide.
  const int direction = SlidingDirection(startX, endX);
  TGButton* button = direction < 0   ? SlidePrevGB.get()
                     : direction > 0 ? SlideNextGB.get()
                                     : nullptr;
  if (button && button->OnClick) button->OnClick(button);
}
