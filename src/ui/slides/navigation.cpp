// Turning to the previous or next slide of the list while a teacher browses
// his lectures or quiz questions.
#include "controls/gbutton.h"
#include "toolkit/tree_view.h"
#include "ui/layout/layout_area.h"
#include "ui/shell/window.h"
#include "ui/slides/slides_area.h"

void TSlidesArea::SelectNeighbourSlide(int step) {
  const auto& s = S();
  TTreeView* list = Links.SlideList();
  if (TeacherBrowsesSlides(s.Mode) && list) {
    TTreeNode* row = list->Selected();
    if (row && row->Level() == 0) {
      const int k = row->Index() + step;
      // Selecting the row makes the catalog load and show that slide.
      if (k >= 0 && k < list->TopLevelCount()) list->SetSelected(list->TopLevel(k));
    }
  }
  W.MusicStop();
}

void TSlidesArea::SlidePrevGBClick() {
  SelectNeighbourSlide(-1);
}

void TSlidesArea::SlideNextGBClick() {
  SelectNeighbourSlide(+1);
}

void TSlidesArea::TurnSlideByDrag(int startX, int endX) {
  // The buttons' handlers run whether the buttons are shown or not; they
  // themselves do nothing at the first or the last slide.
  const int direction = SlidingDirection(startX, endX);
  TGButton* button = direction < 0   ? Links.Layout->SlidePrevGB.get()
                     : direction > 0 ? Links.Layout->SlideNextGB.get()
                                     : nullptr;
  if (button && button->OnClick) button->OnClick(button);
}
