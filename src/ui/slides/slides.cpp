// Showing one slide or quiz question: title, text and answer lines,
// attachment, tool column and side buttons.
#include <exception>
#include <memory>

#include "datastore/graph.h"
#include "datastore/line_file.h"
#include "datastore/slide.h"
#include "datastore/student_victorina.h"
#include "datastore/teachers.h"
#include "toolkit/label.h"
#include "toolkit/shape.h"
#include "ui/common/logic/error_of.h"
#include "ui/layout/logic/layout.h"
#include "ui/palette.h"
#include "ui/shell/window.h"
#include "ui/slides/logic/fitted_text.h"
#include "ui/slides/logic/slide_display.h"
#include "ui/slides/slides_area.h"

namespace {

constexpr int kMinSlideLabelHeight = 30;

// A wrapping label fixed to width w: its text wraps there and it keeps that
// width even for a shorter text, so centring is over the whole width.
void FixLabelWidth(TLabel& l, int w) {
  l.SetMaxWidth(w);
  l.SetWidth(w);
  if (l.Height() < kMinSlideLabelHeight) l.SetHeight(kMinSlideLabelHeight);
}

// Wraps and measures as the label does, in its font.
class TLabelLines : public TLineWrapper {
 public:
  explicit TLabelLines(const TLabel& l) : l_(l) {}
  TWrappedLines Wrap(std::string_view paragraph, int width, int maxLines) override {
    TWrappedLines w;
    w.Lines = l_.WrappedLines(paragraph, width, maxLines, w.More);
    return w;
  }
  int TextWidth(const std::string& text) override { return l_.TextSizeOf(text, 0).cx; }
  int LineHeight() override { return l_.TextSizeOf("dp", 0).cy; }

 private:
  const TLabel& l_;
};

}  // namespace

// The working state the title and text depend on.
TSlideView TSlidesArea::CurrentSlideView() const {
  const auto& s = S();
  TSlideView v;
  v.Mode = s.Mode;
  v.SlideMaking = s.SlideMaking;
  v.SlideEditing = s.SlideEditing;
  v.ListIndex = links_.SelectedSlideRow();
  v.ListCount = links_.SlideRowCount();
  if (s.StudentVictorina) {
    v.QuizIndex = s.StudentVictorina->Index;
    v.QuizCount = s.StudentVictorina->Count;
  }
  return v;
}

namespace {

// Both slide labels: centred, wrapped, white bold 15 px on the window colour.
void StyleSlideLabel(TLabel& l) {
  l.Alignment = taCenter;
  TFont font = l.Font();
  font.Name = "Segoe UI";
  font.Size = 15;
  font.Style = fsBold;
  font.Color = clWhite;
  l.SetFont(font);
  l.SetColor(kWindowColor);
  if (!l.WordWrap()) l.SetWordWrap(true);
  if (!l.AutoSize()) l.SetAutoSize(true);
}

}  // namespace

void TSlidesArea::ShowPaintBox() {
  links_.SetPaintBoxPosition();
  links_.ShowBoardInFrame();
}

void TSlidesArea::ShowSlide(TSlide* SSlide) {
  auto& s = S();
  w_.MusicStop();
  if (!s.SlideMaking && !s.SlideEditing) links_.ForgetChosenTrack();
  links_.ToolButtonsHide();
  w_.HideInsertObjects();
  links_.HideNavButtons();
  links_.SetVictorinaControlsVisible(false);
  links_.SetSlideEditButtonsVisible(false);
  links_.SetGraphBoxVisible(false);
  links_.SetMusicBoxVisible(false);
  links_.SetPaintBoxVisible(false);
  w_.Frame().SlideNameL->Hide();
  w_.Frame().SlideTextAndVariantsL->Hide();

  if (!SSlide) {
    if (s.Mode == mPaint) {
      links_.ToolPaintButtonsShow();
      ShowPaintBox();
    }
    return;
  }

  if (s.Mode == mStudentVictorina) {
    links_.SetVictorinaControlsVisible(true);
    links_.SetVictorinaControlsPosition();
    const TAnswer* answer = CurrentAnswer(s.StudentVictorina.get());
    links_.SetQuestionFinished(answer && answer->Finished);
  }

  links_.SetToolsControlsPosition();
  ShowSlideCaption(SSlide);
  ShowSlideTextAndVariants(SSlide);
  if (s.Mode == mStudentVictorina) links_.SetVictorinaVariantButtonsPosition();

  // An attachment that cannot be read leaves its place empty, as for a slide
  // without one; the side buttons are still put up before its error is
  // raised, so the slide can be saved, cancelled or left all the same.
  const std::exception_ptr attachmentError = ErrorOf([&] { ShowAttachment(SSlide); });
  ShowSideButtons();
  if (attachmentError) std::rethrow_exception(attachmentError);
}

void TSlidesArea::ShowAttachment(TSlide* SSlide) {
  auto& s = S();
  const bool editing = TeacherBrowsesSlides(s.Mode);
  const std::string& file = SSlide->FileName;
  switch (SSlide->TypeInteraktiv) {
    case tiImage:
      ShowPaintBox();
      if (editing) links_.ToolPaintButtonsShow();
      if (links_.BoardHeight() > 0 && !file.empty() && FileExists(file + ".jpg"))
        links_.LoadPic(file + ".jpg");
      break;
    case tiGraph: {
      links_.SetGraphBoxPosition();
      links_.SetGraphBoxVisible(true);
      links_.SendChartBehindUndimmed();
      if (editing) links_.ToolGraphButtonsShow();
      // The chart shows what could be read even when its file fails, and
      // under the dimming layer it is dimmed like the rest all the same.
      const std::exception_ptr graphError = ErrorOf([&] {
        links_.LoadSlideGraph(file.empty() ? std::string() : file + ".g", SSlide,
                              s.SlideMaking || s.SlideEditing);
      });
      if (w_.ShadowVisible()) w_.SetShadowVisible(true);
      if (graphError) std::rethrow_exception(graphError);
      break;
    }
    case tiMusic:
      links_.SetMusicBoxPosition();
      links_.SetMusicBoxVisible(true);
      if (editing) links_.ToolMusicButtonsShow();
      // An empty or missing track leaves the box without one.
      links_.LoadSlideTrack(file.empty() ? std::string() : file + ".mp3",
                            s.SlideMaking || s.SlideEditing);
      break;
    default:
      break;
  }
}

void TSlidesArea::ShowSideButtons() {
  const auto& s = S();
  if (!TeacherBrowsesSlides(s.Mode)) return;
  if (s.SlideMaking || s.SlideEditing) {
    links_.ShowSaveCancelButtons();
    links_.SetSlideEditButtonsVisible(true);
  } else {
    const TSlideView v = CurrentSlideView();
    const TBrowseButtons b = BrowseButtons(v.ListIndex, v.ListCount);
    links_.ShowBrowseButtons(b.Prev, b.Next);
    links_.SetSlideEditButtonsVisible(false);
  }
}

void TSlidesArea::ShowSlideCaption(TSlide* SSlide) {
  const std::string text = SlideCaptionText(*SSlide, CurrentSlideView());
  const TWindowFrame& w = w_.Frame();
  TLabel& l = *w.SlideNameL;
  StyleSlideLabel(l);
  l.SetCaption(text);
  if (text.empty()) {
    l.Hide();
    return;
  }
  l.SetTop(w.MenuP->Height() + 5);
  if (S().Mode == mStudentVictorina) {
    l.SetLeft(10);
    FixLabelWidth(l, host_.Width() - 20);
  } else {
    const int left = w.ToolsP->Width() + 10 + links_.PrevButtonWidth() + 10;
    l.SetLeft(left);
    FixLabelWidth(l, host_.Width() - left - links_.NextButtonWidth() - 20);
  }
  l.Show();
}

void TSlidesArea::ShowSlideTextAndVariants(TSlide* SSlide) {
  auto& s = S();
  const TWindowFrame& w = w_.Frame();
  const bool student = s.Mode == mStudentVictorina;
  TLabel& l = *w.SlideTextAndVariantsL;
  StyleSlideLabel(l);
  const std::string text = SlideTextAndVariantsText(*SSlide, CurrentSlideView());

  if (SSlide->SlideType == stVictorina) {
    const TAnswer* answer = student ? CurrentAnswer(s.StudentVictorina.get()) : nullptr;
    links_.ShowVariantButtons(*SSlide, answer);
    if (answer) {
      const bool good =
          answer->Finished && s.StudentVictorina->CheckStudentGoodAnswer(s.StudentVictorina->Index);
      links_.ShowAnswerState(answer->Finished, good);
    }
  }

  if (text.empty()) {
    l.SetCaption(text);
    l.Hide();
    return;
  }
  const int left = student ? 10 : w.ToolsP->Width() + 10 + links_.PrevButtonWidth() + 10;
  const int width =
      student ? host_.Width() - 20 : host_.Width() - left - links_.NextButtonWidth() - 5;
  const int most =
      SlideTextMaxHeight(s.Mode, host_.Width(), host_.Height(), w.SlideNameL->Height());
  // Only what fits between the title and the bottom is laid out and shown,
  // however long the text; should the label wrap the cut text into more
  // lines than counted, it is cut a line shorter.
  TLabelLines lines(l);
  for (int h = most;; h -= lines.LineHeight()) {
    l.SetCaption(FittedText(lines, text, width, h));
    // The width is fixed first so that the top counts the wrapped height: the
    // text then ends just above the quiz bar or the window's bottom edge.
    FixLabelWidth(l, width);
    if (l.Height() <= most || h <= lines.LineHeight()) break;
  }
  l.SetLeft(left);
  l.SetTop(host_.Height() - l.Height() - (student ? links_.QuizBarHeight() + 5 : 10));
  l.Show();
}

void TSlidesArea::ShowVictorina() {
  auto& s = S();
  TStudentVictorina& v = *s.StudentVictorina;
  const std::int32_t index = v.Index;
  std::exception_ptr error;
  {
    // The quiz teacher is his position: his catalog is looked for under his
    // name as the list holds it now, or where another copy's rename of him
    // has moved it meanwhile, and nothing here waits for another copy. When
    // the list cannot be read, his name as last read serves.
    std::exception_ptr listError;
    const auto catalogNow = [&] {
      const std::exception_ptr e = ErrorOf([&] { s.Teachers->Reload(); });
      if (!listError) listError = e;
      return s.Teachers->CatalogNameOf(v.TeacherID);
    };
    std::string teacher = catalogNow();
    const std::exception_ptr readError =
        ErrorOf([&] { v.ReadQuestion(index, teacher, catalogNow); });
    TSlide question = v.ShownQuestion(index, teacher);
    // A question of the running quiz is a quiz question by where it comes
    // from, whatever its file says: one gone, cut short or damaged shows what
    // could be read of it with its answer bar, takes "ДАЛЕЕ" and has its
    // pause like any other, so the quiz never stalls on it.
    question.SlideType = stVictorina;
    const std::exception_ptr showError = ErrorOf([&] { ShowSlide(&question); });
    error = listError ? listError : readError ? readError : showError;
  }
  // A question's error is shown once, when it first arises: showing the
  // same question again (locked by "ДАЛЕЕ", after a resize) is silent.
  if (!error || errorShownFor_ == index) return;
  errorShownFor_ = index;
  std::rethrow_exception(error);
}
