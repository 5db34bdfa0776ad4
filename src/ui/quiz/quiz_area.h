#pragma once
// The quiz run: its bar with the clock, the answer buttons and "ДАЛЕЕ", the
// clock with its limit, locking an answer and the pause after it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/shell/area.h"

struct TAnswer;
class TGButton;
class TMainWindow;
class TShape;
class TSlide;
class TTimer;
class TWinControl;
struct TMainState;

// What the quiz run needs of the other areas.
struct TQuizLinks {
  // The catalog: the quiz chosen in its list (a top row) and the teacher
  // chosen in its tree; nothing when none is (or the catalog is not made).
  std::function<std::optional<std::string>()> SelectedQuiz;
  std::function<std::optional<std::string>()> SelectedTeacher;
  // Shows the running attempt's current question.
  std::function<void()> ShowVictorina;
  std::function<void()> SetToolPaintToolDownAndCursor;
  // The styled dialog's message with "OK"; one that comes while the dialog
  // is open waits until it closes.
  std::function<void(const std::string&)> CustomShowMessage;
};

class TQuizArea : public TArea {
 public:
  // The controls go onto host, the window's client area.
  TQuizArea(TMainWindow& w, TWinControl& host, TQuizLinks links);
  ~TQuizArea() override;

  std::unique_ptr<TShape> VictorinaP;
  std::unique_ptr<TGButton> VictorinaTimerGB, VictorinaNextGB;
  std::unique_ptr<TGButton> Variant1GB, Variant2GB, Variant3GB, Variant4GB, Variant5GB;
  // The quiz clock, 1000 ms: the elapsed seconds are VictorinaTimerGB's Tag.
  // It counts under an error box too; its limit waits for the box to close.
  std::shared_ptr<TTimer> VictorinaTimer;
  // The answer pause, 2000 ms: acts once after a locked answer.
  std::shared_ptr<TTimer> VictorinaNextSlideTimer;

  // The bar, made with the window's shapes, and its buttons, made after the
  // tool buttons.
  void CreateBar();
  void CreateBarButtons();
  // The answer button "Variant" + i + "GB", i from 1 to 5.
  TGButton* VariantButton(int i) const;
  void SetVictorinaControlsPosition();
  void SetVictorinaVariantButtonsPosition();
  void SetVictorinaControlsVisible(bool v);
  // A finished question disables "ДАЛЕЕ" and the clock button.
  void SetQuestionFinished(bool Finished);
  // The answer buttons of Question: one per variant it has, pressed as
  // Answer holds them and locked once it is finished; all hidden when
  // there is no Answer (a teacher's view).
  void ShowVariantButtons(const TSlide& Question, const TAnswer* Answer);
  // The bar's colour for an answer's state; a finished answer starts the
  // pause after which the next question shows.
  void ShowAnswerState(bool Finished, bool Good);
  int BarHeight() const;

  void ListTVDblClick();
  void TimerBegin();
  void TimerStop();
  void VictorinaNextGBClick();
  void VictorinaNextSlideTimerTimer();
  // One clock tick: the count, then the limit. The clock runs the two as
  // its OnCount and OnTimer.
  void VictorinaTimerTimer();
  // One more second on the clock and its text.
  void VictorinaTimerCount();
  // Past the limit, the attempt ends with the time-out message.
  void VictorinaTimerLimit();

  void HideForMode() override;
  void Place() override;

 private:
  TMainState& S();

  TMainWindow& w_;
  TWinControl& host_;
  TQuizLinks links_;
};
