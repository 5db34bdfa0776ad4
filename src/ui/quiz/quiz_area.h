#pragma once
// The quiz run: its bar with the clock, the answer buttons and "ДАЛЕЕ", the
// clock with its limit, locking an answer and the pause after it.
#include <functional>
#include <memory>
#include <string>

#include "ui/shell/area.h"

class TGButton;
class TMainWindow;
class TShape;
class TTimer;
class TTreeView;
class TWinControl;
struct TMainState;

// What the quiz run needs of the other areas.
struct TQuizLinks {
  // The catalog's quiz list and teacher list (null before they are made).
  std::function<TTreeView*()> ListTV;
  std::function<TTreeView*()> TreeViewTV;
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

  void ListTVDblClick();
  void TimerBegin();
  void TimerStop();
  void VictorinaNextGBClick();
  void VictorinaNextSlideTimerTimer();
  void VictorinaTimerTimer();

  void HideForMode() override;
  void Place() override;

 private:
  TMainState& S();

  TMainWindow& W;
  TWinControl& Host;
  TQuizLinks Links;
};
