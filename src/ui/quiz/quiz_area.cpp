// The quiz run: the start from the quiz list, the clock with its limit,
// locking an answer with "ДАЛЕЕ" and the pause after it, and the two ends.
#include "ui/quiz/quiz_area.h"
#include "controls/gbutton.h"
#include "datastore/slide.h"
#include "datastore/student_victorina.h"
#include "toolkit/form.h"
#include "toolkit/message_box.h"
#include "toolkit/shape.h"
#include "toolkit/timer.h"
#include "ui/common/round_button.h"
#include "ui/layout/logic/layout.h"
#include "ui/quiz/logic/format_time.h"
#include "ui/shell/window.h"
#include "ui/slides/logic/slide_display.h"

namespace {
// The attempt ends at the tick where the whole minutes exceed this.
constexpr int kVictorinaMinutes = 30;
}  // namespace

TQuizArea::TQuizArea(TMainWindow& w, TWinControl& host, TQuizLinks links)
    : w_(w), host_(host), links_(std::move(links)) {
  VictorinaTimer = std::make_shared<TTimer>();
  VictorinaTimer->SetInterval(1000);
  // A tick is the count, then the limit (see VictorinaTimerTimer).
  VictorinaTimer->OnCount = [this](TObject*) { VictorinaTimerCount(); };
  VictorinaTimer->OnTimer = [this](TObject*) { VictorinaTimerLimit(); };
  VictorinaNextSlideTimer = std::make_shared<TTimer>();
  VictorinaNextSlideTimer->SetInterval(2000);
  VictorinaNextSlideTimer->OnTimer = [this](TObject*) { VictorinaNextSlideTimerTimer(); };
  // The clock and the pause count on while an error box is open, as under
  // any dialog, so that the time limit holds; only what they do (the next
  // question, the end at the limit and its message) waits until the last
  // box is closed and then happens at once, so nothing comes up under a box
  // and no box is left over a start screen it no longer fits. The clock is
  // told first: a limit passed under a box ends the attempt before a pause
  // that ended there too can.
  VictorinaTimer->WaitOutErrorBoxes();
  VictorinaNextSlideTimer->WaitOutErrorBoxes();
}

TQuizArea::~TQuizArea() = default;

TMainState& TQuizArea::S() {
  return w_.WorkState();
}

void TQuizArea::CreateBar() {
  VictorinaP = std::make_unique<TShape>();
  VictorinaP->SetParent(&host_);
  VictorinaP->Brush.Color = clTeal;
  VictorinaP->Pen.Color = clTeal;
  VictorinaP->Hide();
}

// Made after the tool buttons, so they lie above the window's shapes
// without ever being raised.
void TQuizArea::CreateBarButtons() {
  auto barButton = [this](const std::string& text) {
    auto b = RoundButton(host_, 300, 30, 10);
    b->SetText(text);
    return b;
  };
  VictorinaTimerGB = barButton("00:00");
  VictorinaTimerGB->Name = "VictorinaTimerGB";
  VictorinaTimerGB->Font().Size = 19;
  VictorinaNextGB = barButton("ДАЛЕЕ");
  VictorinaNextGB->Name = "VictorinaNextGB";
  VictorinaNextGB->SetHint("Перейти к следующему вопросу");

  const char* letters[] = {"A", "B", "C", "D", "E"};
  std::unique_ptr<TGButton>* variants[] = {&Variant1GB, &Variant2GB, &Variant3GB, &Variant4GB,
                                           &Variant5GB};
  for (int i = 0; i < 5; ++i) {
    auto b = RoundButton(host_, 30, 30, 10);
    b->Name = "Variant" + std::to_string(i + 1) + "GB";
    b->SetText(letters[i]);
    b->SetDownFixing(true);
    *variants[i] = std::move(b);
  }

  VictorinaNextGB->OnClick = [this](TObject*) { VictorinaNextGBClick(); };
}

void TQuizArea::HideForMode() {
  TimerStop();
  SetVictorinaControlsVisible(false);
}

void TQuizArea::Place() {
  if (VictorinaP->Visible()) SetVictorinaControlsPosition();
}

TGButton* TQuizArea::VariantButton(int i) const {
  switch (i) {
    case 1:
      return Variant1GB.get();
    case 2:
      return Variant2GB.get();
    case 3:
      return Variant3GB.get();
    case 4:
      return Variant4GB.get();
    case 5:
      return Variant5GB.get();
    default:
      return nullptr;
  }
}

void TQuizArea::SetVictorinaControlsPosition() {
  const TQuizBarPlaces p = QuizBarPlaces(host_.Width(), host_.Height(), VictorinaNextGB->Width());
  const TRect& r = p.VictorinaP;
  VictorinaP->SetBoundsRect(r);
  VictorinaTimerGB->SetLeft(p.VictorinaTimerGB.X);
  VictorinaTimerGB->SetTop(p.VictorinaTimerGB.Y);
  VictorinaNextGB->SetLeft(p.VictorinaNextGB.X);
  VictorinaNextGB->SetTop(p.VictorinaNextGB.Y);
}

void TQuizArea::SetVictorinaVariantButtonsPosition() {
  std::vector<TGButton*> shown;
  for (int i = 1; i <= 5; ++i)
    if (VariantButton(i)->Visible()) shown.push_back(VariantButton(i));
  const std::vector<int> lefts =
      VariantButtonLefts(VictorinaP->Width(), static_cast<int>(shown.size()), Variant1GB->Width());
  for (std::size_t k = 0; k < shown.size(); ++k) {
    shown[k]->SetLeft(lefts[k]);
    shown[k]->SetTop(VictorinaP->Top() + 10);
  }
}

void TQuizArea::SetVictorinaControlsVisible(bool v) {
  for (TControl* c :
       {static_cast<TControl*>(VictorinaP.get()), static_cast<TControl*>(VictorinaTimerGB.get()),
        static_cast<TControl*>(VictorinaNextGB.get())}) {
    c->SetVisible(v);
  }
  if (!v)
    for (int i = 1; i <= 5; ++i) VariantButton(i)->Hide();
}

void TQuizArea::SetQuestionFinished(bool Finished) {
  VictorinaNextGB->SetEnabled(!Finished);
  VictorinaTimerGB->SetEnabled(!Finished);
}

void TQuizArea::ShowVariantButtons(const TSlide& Question, const TAnswer* Answer) {
  for (int i = 1; i <= 5; ++i) {
    TGButton* b = VariantButton(i);
    if (Question.Variants[i].empty() || !Answer) {
      b->SetDown(false);
      b->Hide();
      continue;
    }
    b->Show();
    b->SetDown(Answer->Answers[i]);
    b->SetEnabled(!Answer->Finished);
  }
}

void TQuizArea::ShowAnswerState(bool Finished, bool Good) {
  const TColor bar = VictorinaBarColor(Finished, Good);
  VictorinaP->Brush.Color = bar;
  VictorinaP->Pen.Color = bar;
  VictorinaP->Invalidate();
  if (Finished) VictorinaNextSlideTimer->SetEnabled(true);
}

int TQuizArea::BarHeight() const {
  return VictorinaP->Height();
}

void TQuizArea::ListTVDblClick() {
  auto& s = S();
  w_.MenuHide(false);
  if (s.Mode != mStudentVictorina) return;
  const std::optional<std::string> chosen = links_.SelectedQuiz();
  if (!chosen) return;
  const std::string quiz = *chosen;
  if (w_.CustomMessageDlg("Начать викторину \"" + quiz + "\"?") != mrYes) return;

  const std::optional<std::string> teacher = links_.SelectedTeacher();
  auto& v = *s.StudentVictorina;
  std::int32_t teacherId = -1;
  {
    // The teacher may come from another copy of the program: the list is
    // read as it is now, and his catalog is found wherever another copy's
    // rename of him has moved it, without waiting for that copy.
    s.Teachers->Reload();
    teacherId = teacher ? s.Teachers->GetIdByName(*teacher) : -1;
    // The student is his position: another copy may have changed his
    // name, class or subgroup since he logged in.
    if (teacherId >= 0) v.BeginVictorina(*s.Teachers, s.StudentId, teacherId, quiz);
  }
  if (teacherId < 0) {
    ShowMessage("Выберите учителя в каталоге викторин.");
    return;
  }
  if (v.Count == 0) {
    // Nothing to ask: the attempt is dropped unstored.
    v.Begining = false;
    ShowMessage("В викторине \"" + quiz + "\" нет вопросов.");
    return;
  }

  s.Board.PaintTool.Tool = ptManual;
  links_.SetToolPaintToolDownAndCursor();
  TimerBegin();
  // The first question is always put on screen, whatever of it can be read
  // (an unreadable picture leaves its board empty), so the attempt runs on
  // as it does for any later question; an error while reading it is raised
  // after that and shown.
  links_.ShowVictorina();
}

void TQuizArea::TimerBegin() {
  VictorinaTimerGB->SetText(FormatTime(0));
  VictorinaTimerGB->Tag = 0;
  VictorinaTimer->SetEnabled(true);
}

void TQuizArea::TimerStop() {
  VictorinaTimer->SetEnabled(false);
}

void TQuizArea::VictorinaNextGBClick() {
  auto& s = S();
  if (s.Mode != mStudentVictorina || !s.StudentVictorina->Begining) return;
  TAnswer* answer = CurrentAnswer(s.StudentVictorina.get());
  if (!answer || answer->Finished) return;
  answer->Finished = true;
  for (int i = 1; i <= 5; ++i) answer->Answers[i] = VariantButton(i)->Down();
  links_.ShowVictorina();
}

void TQuizArea::VictorinaNextSlideTimerTimer() {
  auto& s = S();
  // It acts once per locked answer; switched off first, so a tick that comes
  // while the closing message is open finds it off already.
  VictorinaNextSlideTimer->SetEnabled(false);
  if (s.Mode != mStudentVictorina || !s.StudentVictorina->Begining) return;
  auto& v = *s.StudentVictorina;
  if (v.Index < v.Count - 1) {
    ++v.Index;
    links_.ShowVictorina();
    return;
  }
  TimerStop();
  v.EndVictorina();
  s.Mode = mNone;
  w_.ShowMode();
  links_.CustomShowMessage(
      VictorinaDoneMessage(v.GetTimeVictorina(), v.GetGoodAnswerCount(), v.Count));
}

void TQuizArea::VictorinaTimerTimer() {
  VictorinaTimerCount();
  VictorinaTimerLimit();
}

void TQuizArea::VictorinaTimerCount() {
  if (!S().StudentVictorina->Begining) return;
  const int elapsed = static_cast<int>(VictorinaTimerGB->Tag) + 1;
  VictorinaTimerGB->Tag = elapsed;
  VictorinaTimerGB->SetText(FormatTime(elapsed));
}

void TQuizArea::VictorinaTimerLimit() {
  auto& s = S();
  if (!s.StudentVictorina->Begining) {
    // No attempt left to time.
    TimerStop();
    return;
  }
  if (VictorinaTimerGB->Tag / 60 <= kVictorinaMinutes) return;
  // Stopped before the result is written, so a failing write is reported
  // once rather than at every further tick.
  TimerStop();
  s.StudentVictorina->EndVictorina();
  s.Mode = mNone;
  w_.ShowMode();
  links_.CustomShowMessage(kVictorinaTimeOutMessage);
}
