#include "ui/slides/slides_area.h"

#include <exception>

#include "controls/gbutton.h"
#include "datastore/slide.h"
#include "datastore/student_victorina.h"
#include "toolkit/guard.h"
#include "toolkit/label.h"
#include "ui/common/logic/error_of.h"
#include "ui/shell/window.h"

TSlidesArea::TSlidesArea(TMainWindow& w, TWinControl& host, TSlidesLinks links)
    : w_(w), host_(host), links_(std::move(links)) {
  if (links_.SlidePrevGB) links_.SlidePrevGB->OnClick = [this](TObject*) { SlidePrevGBClick(); };
  if (links_.SlideNextGB) links_.SlideNextGB->OnClick = [this](TObject*) { SlideNextGBClick(); };
}

TSlidesArea::~TSlidesArea() = default;

TMainState& TSlidesArea::S() const {
  return w_.WorkState();
}

void TSlidesArea::HideForMode() {
  errorShownFor_ = -1;
  followErrorShown_.clear();
  links_.SetSlideEditButtonsVisible(false);
  links_.HideNavButtons();
  w_.Frame().SlideNameL->Hide();
  w_.Frame().SlideTextAndVariantsL->Hide();
}

void TSlidesArea::EnterMode(std::int32_t Mode) {
  auto& s = S();
  switch (Mode) {
    case mPaint:
      ShowSlide(nullptr);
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
  auto& s = S();
  // Showing the slide again settles a placed object; settled before the
  // drawing is carried across, one that is kept goes along with it.
  w_.HideInsertObjects();
  switch (s.Mode) {
    case mPaint:
      // A new screen size (a projector plugged in) keeps what was drawn.
      links_.PlaceBoardKeepingDrawing([this] { ShowSlide(nullptr); });
      break;
    case mTeacherVictorina:
    case mTeacherDemonstration:
      if (w_.Frame().SlideNameL->Visible()) {
        // The slide's picture, chart and track are read again from his
        // catalog folder, which another copy may have renamed meanwhile.
        const std::exception_ptr followError = ErrorOf([this] { w_.FollowLoggedInUser(); });
        TSlide* shown = s.SlideMaking ? s.NewSlide.get() : s.Slide.get();
        std::exception_ptr error;
        if ((s.SlideMaking || s.SlideEditing) && shown->TypeInteraktiv == tiImage) {
          // A stored picture that cannot be read must not take the drawing
          // with it: the error is raised once the drawing is back.
          links_.PlaceBoardKeepingDrawing(
              [this, shown, &error] { error = ErrorOf([&] { ShowSlide(shown); }); });
        } else {
          error = ErrorOf([&] { ShowSlide(shown); });
        }
        if (error) std::rethrow_exception(error);
        RaiseFollowErrorOnce(followError);
      }
      break;
    case mStudentVictorina:
      if (s.StudentVictorina->Begining) ShowVictorina();
      break;
    default:
      break;
  }
}

void TSlidesArea::RaiseFollowErrorOnce(const std::exception_ptr& error) {
  if (!error) {
    followErrorShown_.clear();
    return;
  }
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    // A drag of the window's edge resizes it many times over: the box for
    // one cause is shown once, until the entry can be read again.
    const std::string text = ErrorTextOf(e).Text;
    if (text == followErrorShown_) return;
    followErrorShown_ = text;
    throw;
  }
}
