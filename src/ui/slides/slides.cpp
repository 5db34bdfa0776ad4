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
#include "ui/chart/chart_area.h"
#include "ui/main/main_form.h"
#include "ui/menu/menu_area.h"
#include "ui/music_box/music_box_area.h"
#include "ui/palette.h"
#include "ui/quiz/quiz_area.h"
#include "ui/slides/logic/slide_display.h"

namespace {

constexpr int kMinSlideLabelHeight = 30;

// A wrapping label fixed to width w: its text wraps there and it keeps that
// width even for a shorter text, so centring is over the whole width.
void FixLabelWidth(TLabel& l, int w) {
  l.SetMaxWidth(w);
  l.SetWidth(w);
  if (l.Height() < kMinSlideLabelHeight) l.SetHeight(kMinSlideLabelHeight);
}

// The working state the title and text depend on.
TSlideView CurrentSlideView(const TMainF& f) {
  const auto& s = f.State;
  TSlideView v;
  v.Mode = s.Mode;
  v.SlideMaking = s.SlideMaking;
  v.SlideEditing = s.SlideEditing;
  if (f.ListTV) {
    if (TTreeNode* row = f.ListTV->Selected()) v.ListIndex = row->Index();
    v.ListCount = f.ListTV->TopLevelCount();
  }
  if (s.StudentVictorina) {
    v.QuizIndex = s.StudentVictorina->Index;
    v.QuizCount = s.StudentVictorina->Count;
  }
  return v;
}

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

void TMainF::ShowPaintBox() {
  SetPaintBoxPosition();
  PaintBox->SetBounds(PaintBoxP->Left(), PaintBoxP->Top(), PaintBoxP->Width(), PaintBoxP->Height());
  SetPaintBoxVisible(true);
  DrawClear();
}

void TMainF::ShowSlide(TSlide* SSlide) {
  auto& s = State;
  MusicStop();
  if (!s.SlideMaking && !s.SlideEditing) MusicBox->ForgetChosenTrack();
  ToolButtonsHide();
  HideInsertObjects();
  SetNavButtons(nullptr, nullptr);
  Quiz->SetVictorinaControlsVisible(false);
  SetSlideEditButtonsVisible(false);
  SetGraphBoxVisible(false);
  SetMusicBoxVisible(false);
  SetPaintBoxVisible(false);
  SlideNameL->Hide();
  SlideTextAndVariantsL->Hide();

  if (!SSlide) {
    if (s.Mode == mPaint) {
      ToolPaintButtonsShow();
      ShowPaintBox();
    }
    return;
  }

  if (s.Mode == mStudentVictorina) {
    Quiz->SetVictorinaControlsVisible(true);
    Quiz->SetVictorinaControlsPosition();
    const TAnswer* answer = CurrentAnswer(s.StudentVictorina.get());
    const bool finished = answer && answer->Finished;
    Quiz->VictorinaNextGB->SetEnabled(!finished);
    Quiz->VictorinaTimerGB->SetEnabled(!finished);
  }

  SetToolsControlsPosition();
  ShowSlideCaption(SSlide);
  ShowSlideTextAndVariants(SSlide);
  if (s.Mode == mStudentVictorina) Quiz->SetVictorinaVariantButtonsPosition();

  const bool editing = TeacherBrowsesSlides(s.Mode);
  const std::string& file = SSlide->FileName;
  switch (SSlide->TypeInteraktiv) {
    case tiImage:
      ShowPaintBox();
      if (editing) ToolPaintButtonsShow();
      if (PaintBox->Height() > 0 && !file.empty() && FileExists(file + ".jpg"))
        LoadPic(file + ".jpg");
      break;
    case tiGraph:
      SetGraphBoxPosition();
      SetGraphBoxVisible(true);
      if (GraphC) {
        // Behind the other windowed controls, so it hides nothing laid over the content area.
        GraphC->SendToBack();
        ShadowChart(GraphC, false);
      }
      if (editing) ToolGraphButtonsShow();
      Chart->LoadSlideGraph(file.empty() ? std::string() : file + ".g", SSlide,
                            s.SlideMaking || s.SlideEditing);
      // A chart shown under the dimming layer is dimmed like the rest.
      if (Menu->ShadowBGRA && Menu->ShadowBGRA->Visible()) SetShadowVisible(true);
      break;
    case tiMusic:
      SetMusicBoxPosition();
      SetMusicBoxVisible(true);
      if (editing) ToolMusicButtonsShow();
      // An empty or missing track leaves the box without one.
      MusicBox->LoadSlideTrack(file.empty() ? std::string() : file + ".mp3",
                               s.SlideMaking || s.SlideEditing);
      break;
    default:
      break;
  }

  if (!editing) return;
  if (s.SlideMaking || s.SlideEditing) {
    SetNavButtons(SlideSaveGB.get(), SlideCancelGB.get());
    SetSlideEditButtonsVisible(true);
  } else {
    const TSlideView v = CurrentSlideView(*this);
    const TBrowseButtons b = BrowseButtons(v.ListIndex, v.ListCount);
    SetNavButtons(b.Prev ? SlidePrevGB.get() : nullptr, b.Next ? SlideNextGB.get() : nullptr);
    SetSlideEditButtonsVisible(false);
  }
}

void TMainF::ShowSlideCaption(TSlide* SSlide) {
  const std::string text = SlideCaptionText(*SSlide, CurrentSlideView(*this));
  TLabel& l = *SlideNameL;
  StyleSlideLabel(l);
  l.SetCaption(text);
  if (text.empty()) {
    l.Hide();
    return;
  }
  l.SetTop(MenuP->Height() + 5);
  if (State.Mode == mStudentVictorina) {
    l.SetLeft(10);
    FixLabelWidth(l, ClientWidth() - 20);
  } else {
    const int left = ToolsP->Width() + 10 + SlidePrevGB->Width() + 10;
    l.SetLeft(left);
    FixLabelWidth(l, ClientWidth() - left - SlideNextGB->Width() - 20);
  }
  l.Show();
}

void TMainF::ShowSlideTextAndVariants(TSlide* SSlide) {
  auto& s = State;
  const bool student = s.Mode == mStudentVictorina;
  TLabel& l = *SlideTextAndVariantsL;
  StyleSlideLabel(l);
  const std::string text = SlideTextAndVariantsText(*SSlide, CurrentSlideView(*this));

  if (SSlide->SlideType == stVictorina) {
    const TAnswer* answer = student ? CurrentAnswer(s.StudentVictorina.get()) : nullptr;
    for (int i = 1; i <= 5; ++i) {
      TGButton* b = Quiz->VariantButton(i);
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
      Quiz->VictorinaP->Brush.Color = bar;
      Quiz->VictorinaP->Pen.Color = bar;
      Quiz->VictorinaP->Invalidate();
      if (answer->Finished) Quiz->VictorinaNextSlideTimer->SetEnabled(true);
    }
  }

  l.SetCaption(text);
  if (text.empty()) {
    l.Hide();
    return;
  }
  // The width is fixed first so that the top counts the wrapped height: the
  // text then ends just above the quiz bar or the window's bottom edge.
  if (student) {
    l.SetLeft(10);
    FixLabelWidth(l, ClientWidth() - 20);
    l.SetTop(ClientHeight() - l.Height() - Quiz->VictorinaP->Height() - 5);
  } else {
    const int left = ToolsP->Width() + 10 + SlidePrevGB->Width() + 10;
    l.SetLeft(left);
    FixLabelWidth(l, ClientWidth() - left - SlideNextGB->Width() - 5);
    l.SetTop(ClientHeight() - l.Height() - 10);
  }
  l.Show();
}

void TMainF::ShowVictorina() {
  auto& s = State;
  TSlide question;
  const TTeacher teacher = s.Teachers->GetById(s.StudentVictorina->TeacherID);
  question.LoadFromFile(teacher.TeacherName,
                        s.StudentVictorina->Questions.at(s.StudentVictorina->Index).SlideFileName);
  ShowSlide(&question);
}
