// Turning to the previous or next slide of the list while a teacher browses
// his lectures or quiz questions.
#include "ui/shell/window.h"
#include "ui/slides/slides_area.h"

void TSlidesArea::SelectNeighbourSlide(int step) {
  if (TeacherBrowsesSlides(S().Mode)) links_.SelectSlideBeside(step);
  w_.MusicStop();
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
  links_.PressSlideTurnButton(SlidingDirection(startX, endX));
}
