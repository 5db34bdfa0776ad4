#pragma once
// The shown slide: its title and text in the window's two slide labels, its
// content (board, chart or music box), the tool column and side buttons it
// needs, the quiz question of a running attempt, and turning to the previous
// or next slide while a teacher browses his lectures or quiz questions.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "ui/shell/area.h"

class TGButton;
struct TAnswer;
class TMainWindow;
class TSlide;
class TWinControl;
struct TMainState;
struct TSlideView;

// What showing a slide needs of the other areas, each a single call: the
// layout places the frames and buttons; the board, the quiz bar and its
// answer buttons, the chart and the music box show the content; the catalog's
// slide list says which slide is shown and turns to another.
struct TSlidesLinks {
  // The layout: the content frames, the tool column and the side buttons.
  std::function<void()> SetPaintBoxPosition;
  std::function<void()> SetGraphBoxPosition;
  std::function<void(bool)> SetGraphBoxVisible;
  std::function<void()> SetMusicBoxPosition;
  std::function<void(bool)> SetMusicBoxVisible;
  std::function<void()> SetToolsControlsPosition;
  std::function<void()> ToolButtonsHide;
  std::function<void()> ToolPaintButtonsShow;
  std::function<void()> ToolGraphButtonsShow;
  std::function<void()> ToolMusicButtonsShow;
  std::function<void(bool)> SetSlideEditButtonsVisible;
  std::function<void()> HideNavButtons;
  std::function<void()> ShowSaveCancelButtons;
  std::function<void(bool Prev, bool Next)> ShowBrowseButtons;
  std::function<int()> PrevButtonWidth;
  std::function<int()> NextButtonWidth;
  std::function<void(int Direction)> PressSlideTurnButton;
  // The board: shown fitted to its frame and cleared, shown or hidden, its
  // height, a picture loaded onto it, a re-layout that keeps the drawing.
  std::function<void()> ShowBoardInFrame;
  std::function<void(bool)> SetPaintBoxVisible;
  std::function<int()> BoardHeight;
  std::function<void(const std::string& File)> LoadPic;
  std::function<void(const std::function<void()>& Place)> PlaceBoardKeepingDrawing;
  // The quiz bar and its answer buttons.
  std::function<void(bool)> SetVictorinaControlsVisible;
  std::function<void()> SetVictorinaControlsPosition;
  std::function<void()> SetVictorinaVariantButtonsPosition;
  std::function<void(bool Finished)> SetQuestionFinished;
  std::function<void(const TSlide& Question, const TAnswer* Answer)> ShowVariantButtons;
  std::function<void(bool Finished, bool Good)> ShowAnswerState;
  std::function<int()> QuizBarHeight;
  // The catalog's slide list: the selected row (-1 for none), the count of
  // rows, selecting the row step rows away from the selected one.
  std::function<int()> SelectedSlideRow;
  std::function<int()> SlideRowCount;
  std::function<void(int Step)> SelectSlideBeside;
  // The chart: shown behind the other windowed controls in its normal
  // colours, loading a graph slide's file ("" for none).
  std::function<void()> SendChartBehindUndimmed;
  std::function<void(const std::string& File, TSlide* Slide, bool Authoring)> LoadSlideGraph;
  // The music box: loading an audio slide's track, forgetting a track chosen
  // for a slide being made or edited.
  std::function<void(const std::string& File, bool Authoring)> LoadSlideTrack;
  std::function<void()> ForgetChosenTrack;
  // The side buttons that turn slides, which the area binds.
  TGButton* SlidePrevGB = nullptr;
  TGButton* SlideNextGB = nullptr;
};

class TSlidesArea : public TArea {
 public:
  TSlidesArea(TMainWindow& w, TWinControl& host, TSlidesLinks links);
  ~TSlidesArea() override;

  void ShowSlide(TSlide* SSlide);
  void ShowSlideCaption(TSlide* SSlide);
  void ShowSlideTextAndVariants(TSlide* SSlide);
  // The running attempt's current question.
  void ShowVictorina();
  // Places the board in its frame, shows it and clears it.
  void ShowPaintBox();

  // Previous and next slide of the list while browsing; the drag over the
  // board runs them too.
  void SlidePrevGBClick();
  void SlideNextGBClick();
  // A drag over the board or the chart from startX to endX: presses the
  // previous button after 80 pixels to the right, the next one after 80 to
  // the left, and nothing otherwise.
  void TurnSlideByDrag(int startX, int endX);

  void HideForMode() override;
  void EnterMode(std::int32_t Mode) override;
  void Place() override;

 private:
  TMainState& S() const;
  TSlideView CurrentSlideView() const;
  // ShowSlide's last two steps: the slide's picture, chart or music box (and
  // the tools that go with it), then the side buttons of a teacher's modes.
  void ShowAttachment(TSlide* SSlide);
  void ShowSideButtons();
  // While a teacher browses, selects the row `step` rows away from the
  // selected one, when there is one; the track stops in every mode.
  void SelectNeighbourSlide(int step);

  // Raises the error of following the logged-in teacher before a resize
  // shows his slide again, unless the same error was raised by the resize
  // before; no error forgets it.
  void RaiseFollowErrorOnce(const std::exception_ptr& error);

  TMainWindow& w_;
  TWinControl& host_;
  TSlidesLinks links_;
  // The question of the running quiz whose error has been shown (-1: none);
  // every mode change forgets it, so each attempt starts afresh.
  std::int32_t errorShownFor_ = -1;
  // The text of the error last raised by following the teacher on a resize
  // ("" for none); every mode change forgets it.
  std::string followErrorShown_;
};
