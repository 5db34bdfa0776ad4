// Showing one slide or quiz question: title, text and answer lines,
// attachment, tool column and side buttons.
#include "controls/gbutton.h"
#include "datastore/graph.h"
#include "datastore/line_file.h"
#include "datastore/slide.h"
#include "datastore/student_victorina.h"
#include "toolkit/dim_layer.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/shape.h"
#include "toolkit/timer.h"
#include "toolkit/tree_view.h"
#include "ui/drawing/drawing_area.h"
#include "ui/layout/layout_area.h"
#include "ui/layout/logic/layout.h"
#include "ui/palette.h"
#include "ui/quiz/quiz_area.h"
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
  if (TTreeView* list = Links.SlideList()) {
    if (TTreeNode* row = list->Selected()) v.ListIndex = row->Index();
    v.ListCount = list->TopLevelCount();
  }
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
  Links.Layout->SetPaintBoxPosition();
  const TShape& frame = *W.Frame().PaintBoxP;
  Links.Drawing->PaintBox->SetBounds(frame.Left(), frame.Top(), frame.Width(), frame.Height());
  Links.Drawing->SetPaintBoxVisible(true);
  Links.Drawing->DrawClear();
}

void TSlidesArea::ShowSlide(TSlide* SSlide) {
  auto& s = S();
  TLayoutArea& layout = *Links.Layout;
  TQuizArea& quiz = *Links.Quiz;
  TImage& board = *Links.Drawing->PaintBox;
  W.MusicStop();
  if (!s.SlideMaking && !s.SlideEditing) Links.ForgetChosenTrack();
  layout.ToolButtonsHide();
  W.HideInsertObjects();
  layout.SetNavButtons(nullptr, nullptr);
  quiz.SetVictorinaControlsVisible(false);
  layout.SetSlideEditButtonsVisible(false);
  layout.SetGraphBoxVisible(false);
  layout.SetMusicBoxVisible(false);
  Links.Drawing->SetPaintBoxVisible(false);
  W.Frame().SlideNameL->Hide();
  W.Frame().SlideTextAndVariantsL->Hide();

  if (!SSlide) {
    if (s.Mode == mPaint) {
      layout.ToolPaintButtonsShow();
      ShowPaintBox();
    }
    return;
  }

  if (s.Mode == mStudentVictorina) {
    quiz.SetVictorinaControlsVisible(true);
    quiz.SetVictorinaControlsPosition();
    const TAnswer* answer = CurrentAnswer(s.StudentVictorina.get());
    const bool finished = answer && answer->Finished;
    quiz.VictorinaNextGB->SetEnabled(!finished);
    quiz.VictorinaTimerGB->SetEnabled(!finished);
  }

  layout.SetToolsControlsPosition();
  ShowSlideCaption(SSlide);
  ShowSlideTextAndVariants(SSlide);
  if (s.Mode == mStudentVictorina) quiz.SetVictorinaVariantButtonsPosition();

  const bool editing = TeacherBrowsesSlides(s.Mode);
  const std::string& file = SSlide->FileName;
  switch (SSlide->TypeInteraktiv) {
    case tiImage:
      ShowPaintBox();
      if (editing) layout.ToolPaintButtonsShow();
      if (board.Height() > 0 && !file.empty() && FileExists(file + ".jpg"))
        Links.Drawing->LoadPic(file + ".jpg");
      break;
    case tiGraph:
      layout.SetGraphBoxPosition();
      layout.SetGraphBoxVisible(true);
      if (TControl* chart = Links.Chart()) {
        // Behind the other windowed controls, so it hides nothing laid over the content area.
        chart->SendToBack();
        Links.UndimChart();
      }
      if (editing) layout.ToolGraphButtonsShow();
      Links.LoadSlideGraph(file.empty() ? std::string() : file + ".g", SSlide,
                           s.SlideMaking || s.SlideEditing);
      // A chart shown under the dimming layer is dimmed like the rest.
      if (W.ShadowVisible()) W.SetShadowVisible(true);
      break;
    case tiMusic:
      layout.SetMusicBoxPosition();
      layout.SetMusicBoxVisible(true);
      if (editing) layout.ToolMusicButtonsShow();
      // An empty or missing track leaves the box without one.
      Links.LoadSlideTrack(file.empty() ? std::string() : file + ".mp3",
                           s.SlideMaking || s.SlideEditing);
      break;
    default:
      break;
  }

  if (!editing) return;
  if (s.SlideMaking || s.SlideEditing) {
    layout.SetNavButtons(layout.SlideSaveGB.get(), layout.SlideCancelGB.get());
    layout.SetSlideEditButtonsVisible(true);
  } else {
    const TSlideView v = CurrentSlideView();
    const TBrowseButtons b = BrowseButtons(v.ListIndex, v.ListCount);
    layout.SetNavButtons(b.Prev ? layout.SlidePrevGB.get() : nullptr,
                         b.Next ? layout.SlideNextGB.get() : nullptr);
    layout.SetSlideEditButtonsVisible(false);
  }
}

void TSlidesArea::ShowSlideCaption(TSlide* SSlide) {
  const std::string text = SlideCaptionText(*SSlide, CurrentSlideView());
  const TWindowFrame& w = W.Frame();
  const TLayoutArea& layout = *Links.Layout;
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
    FixLabelWidth(l, Host.Width() - 20);
  } else {
    const int left = w.ToolsP->Width() + 10 + layout.SlidePrevGB->Width() + 10;
    l.SetLeft(left);
    FixLabelWidth(l, Host.Width() - left - layout.SlideNextGB->Width() - 20);
  }
  l.Show();
}

void TSlidesArea::ShowSlideTextAndVariants(TSlide* SSlide) {
  auto& s = S();
  const TWindowFrame& w = W.Frame();
  const TLayoutArea& layout = *Links.Layout;
  TQuizArea& quiz = *Links.Quiz;
  const bool student = s.Mode == mStudentVictorina;
  TLabel& l = *w.SlideTextAndVariantsL;
  StyleSlideLabel(l);
  const std::string text = SlideTextAndVariantsText(*SSlide, CurrentSlideView());

  if (SSlide->SlideType == stVictorina) {
    const TAnswer* answer = student ? CurrentAnswer(s.StudentVictorina.get()) : nullptr;
    for (int i = 1; i <= 5; ++i) {
      TGButton* b = quiz.VariantButton(i);
      if (SSlide->Variants[i].empty() || !answer) {
        b->SetDown(false);
        b->Hide();
        continue;
      }
      b->Show();
      b->SetDown(answer->Answers[i]);
      b->SetEnabled(!answer->Finished);
    }
    if (answer) {
      const bool good =
          answer->Finished && s.StudentVictorina->CheckStudentGoodAnswer(s.StudentVictorina->Index);
      const TColor bar = VictorinaBarColor(answer->Finished, good);
      quiz.VictorinaP->Brush.Color = bar;
      quiz.VictorinaP->Pen.Color = bar;
      quiz.VictorinaP->Invalidate();
      if (answer->Finished) quiz.VictorinaNextSlideTimer->SetEnabled(true);
    }
  }

  if (text.empty()) {
    l.SetCaption(text);
    l.Hide();
    return;
  }
  const int left = student ? 10 : w.ToolsP->Width() + 10 + layout.SlidePrevGB->Width() + 10;
  const int width =
      student ? Host.Width() - 20 : Host.Width() - left - layout.SlideNextGB->Width() - 5;
  const int most = SlideTextMaxHeight(s.Mode, Host.Width(), Host.Height(), w.SlideNameL->Height());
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
  l.SetTop(Host.Height() - l.Height() - (student ? quiz.VictorinaP->Height() + 5 : 10));
  l.Show();
}

void TSlidesArea::ShowVictorina() {
  auto& s = S();
  TSlide question;
  const TTeacher teacher = s.Teachers->GetById(s.StudentVictorina->TeacherID);
  question.LoadFromFile(teacher.TeacherName,
                        s.StudentVictorina->Questions.at(s.StudentVictorina->Index).SlideFileName);
  ShowSlide(&question);
}
