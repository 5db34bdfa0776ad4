#pragma once
// The shown slide: its title and text in the window's two slide labels, its
// content (board, chart or music box), the tool column and side buttons it
// needs, the quiz question of a running attempt, and turning to the previous
// or next slide while a teacher browses his lectures or quiz questions.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/shell/area.h"

class TControl;
class TDrawingArea;
class TGButton;
class TLayoutArea;
class TMainWindow;
class TQuizArea;
class TSlide;
class TTreeView;
class TWinControl;
struct TMainState;
struct TSlideView;

// What showing a slide needs of the other areas: the layout places the
// frames and buttons, the board, the quiz bar and the answer buttons show
// the content; the rest through single calls.
struct TSlidesLinks {
  TLayoutArea* Layout = nullptr;
  TDrawingArea* Drawing = nullptr;
  TQuizArea* Quiz = nullptr;
  // The side buttons that turn slides, which the area binds.
  TGButton* SlidePrevGB = nullptr;
  TGButton* SlideNextGB = nullptr;
  // The catalog's slide list (null before it is made).
  std::function<TTreeView*()> SlideList;
  // The chart: its control (null before it is made), showing it undimmed,
  // loading a graph slide's file ("" for none).
  std::function<TControl*()> Chart;
  std::function<void()> UndimChart;
  std::function<void(const std::string& File, TSlide* Slide, bool Authoring)> LoadSlideGraph;
  // The music box: loading an audio slide's track, forgetting a track chosen
  // for a slide being made or edited.
  std::function<void(const std::string& File, bool Authoring)> LoadSlideTrack;
  std::function<void()> ForgetChosenTrack;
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
  // Selects the row `step` rows away from the selected one, when there is one.
  void SelectNeighbourSlide(int step);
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

  TMainWindow& W;
  TWinControl& Host;
  TSlidesLinks Links;
};
