// The quiz run: the start from the quiz list, the clock with its limit,
// locking an answer with "ДАЛЕЕ" and the pause after it, and the two ends.
#include "controls/gbutton.h"
#include "datastore/student_victorina.h"
#include "datastore/students.h"
#include "toolkit/message_box.h"
#include "toolkit/timer.h"
#include "toolkit/tree_view.h"
#include "ui/main/main_form.h"
#include "ui/quiz/logic/format_time.h"
#include "ui/slides/logic/slide_display.h"

namespace {
// The attempt ends at the tick where the whole minutes exceed this.
constexpr int kVictorinaMinutes = 30;
}  // namespace

void TMainF::CreateQuizControls() {
  VictorinaTimer = std::make_unique<TTimer>();
  VictorinaTimer->SetInterval(1000);
  VictorinaTimer->OnTimer = [this](TObject*) { VictorinaTimerTimer(); };
  VictorinaNextSlideTimer = std::make_unique<TTimer>();
  VictorinaNextSlideTimer->SetInterval(2000);
  VictorinaNextSlideTimer->OnTimer = [this](TObject*) { VictorinaNextSlideTimerTimer(); };
  VictorinaNextGB->OnClick = [this](TObject*) { VictorinaNextGBClick(); };
}

void TMainF::ListTVDblClick() {
  auto& s = State;
  MenuHide(false);
  if (s.Mode != mStudentVictorina || !ListTV) return;
  TTreeNode* row = ListTV->Selected();
  if (!row || row->Level() != 0) return;
  const std::string quiz = row->Text();
  if (CustomMessageDlg("Начать викторину \"" + quiz + "\"?") != mrYes) return;

  TTreeNode* teacherRow = TreeViewTV ? TreeViewTV->Selected() : nullptr;
  const std::int32_t teacherId = teacherRow ? s.Teachers->GetIdByName(teacherRow->Text()) : -1;
  if (teacherId < 0) {
    ShowMessage("Выберите учителя в каталоге викторин.");
    return;
  }
  auto& v = *s.StudentVictorina;
  v.BeginVictorina(
      *s.Teachers,
      s.Students->GetId(s.Student.StudentName, s.Student.StudentGroup, s.Student.StudentClass),
      teacherId, quiz);
  if (v.Count == 0) {
    // Nothing to ask: the attempt is dropped unstored.
    v.Begining = false;
    ShowMessage("В викторине \"" + quiz + "\" нет вопросов.");
    return;
  }

  s.Board.PaintTool.Tool = ptManual;
  SetToolPaintToolDownAndCursor();
  TimerBegin();
  try {
    ShowVictorina();
  } catch (...) {
    // An attempt whose first question cannot be shown does not run on
    // unseen: the clock stops, nothing is stored, the error is reported.
    TimerStop();
    v.Begining = false;
    throw;
  }
}

void TMainF::TimerBegin() {
  VictorinaTimerGB->SetText(FormatTime(0));
  VictorinaTimerGB->Tag = 0;
  VictorinaTimer->SetEnabled(true);
}

void TMainF::TimerStop() {
  VictorinaTimer->SetEnabled(false);
}

void TMainF::VictorinaNextGBClick() {
  auto& s = State;
  if (s.Mode != mStudentVictorina || !s.StudentVictorina->Begining) return;
  TAnswer* answer = CurrentAnswer(s.StudentVictorina.get());
  if (!answer || answer->Finished) return;
  answer->Finished = true;
  for (int i = 1; i <= 5; ++i) answer->Answers[i] = VariantButton(i)->Down();
  ShowVictorina();
}

void TMainF::VictorinaNextSlideTimerTimer() {
  auto& s = State;
  // It acts once per locked answer; switched off first, so a tick that comes
  // while the closing message is open finds it off already.
  VictorinaNextSlideTimer->SetEnabled(false);
  if (s.Mode != mStudentVictorina || !s.StudentVictorina->Begining) return;
  auto& v = *s.StudentVictorina;
  if (v.Index < v.Count - 1) {
    ++v.Index;
    ShowVictorina();
    return;
  }
  TimerStop();
  v.EndVictorina();
  s.Mode = mNone;
  ShowMode();
  CustomShowMessage(VictorinaDoneMessage(v.GetTimeVictorina(), v.GetGoodAnswerCount(), v.Count));
}

void TMainF::VictorinaTimerTimer() {
  auto& s = State;
  if (!s.StudentVictorina->Begining) {
    // No attempt left to time.
    TimerStop();
    return;
  }
  const int elapsed = static_cast<int>(VictorinaTimerGB->Tag) + 1;
  VictorinaTimerGB->Tag = elapsed;
  VictorinaTimerGB->SetText(FormatTime(elapsed));
  if (elapsed / 60 <= kVictorinaMinutes) return;
  // Stopped before the result is written, so a failing write is reported
  // once rather than at every further tick.
  TimerStop();
  s.StudentVictorina->EndVictorina();
  s.Mode = mNone;
  ShowMode();
  CustomShowMessage(kVictorinaTimeOutMessage);
}
