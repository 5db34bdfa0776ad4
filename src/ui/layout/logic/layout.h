#pragma once
// Placement of the main window's areas and tool columns. Every formula is a pure function of the
// window's client size and of what is visible, so each can be checked from a table; the layout
// area's methods only apply the results to the controls.

#include <string>
#include <vector>

#include "toolkit/types.h"

// Heights and widths the layout is built on.
constexpr int kTopBarHeight = 60;     // MenuP
constexpr int kToolColumnWidth = 60;  // ToolsP
constexpr int kQuizBarHeight = 50;    // VictorinaP
constexpr int kSideButtonWidth = 40;  // SlidePrevGB, SlideNextGB
constexpr int kToolButtonLeft = 16;
constexpr int kToolButtonSize = 30;
constexpr int kMusicPlaySize = 150;

// The 23 buttons of the left-hand tool column, in the order of their picture table.
enum TToolButton {
  tbPaintNew,
  tbPaintNewPic,
  tbSave,
  tbPrint,
  tbPaintUndo,
  tbPaintManual,
  tbPaintBrush,
  tbPaintEraser,
  tbPaintLine,
  tbPaintVector,
  tbPaintRectangle,
  tbPaintFillRectangle,
  tbPaintEllipse,
  tbPaintFillEllipse,
  tbPaintColor,
  tbPaintSize,
  tbPaintImage,
  tbPaintText,
  tbGraph,
  tbResultDelete,
  tbMusic,
  tbResult,
  tbStat,
  kToolButtonCount
};

struct TToolButtonInfo {
  const char* Name;  // the control's name, e.g. "ToolPaintNewGB"
  int ImageIndex;    // picture in GButtonsIL, -1 for the text buttons
  std::string Hint;
  bool Latching;
};

const TToolButtonInfo& ToolButtonInfo(TToolButton b);

enum TToolStack { tsPaint, tsMusic, tsGraph, tsStat, tsResult, tsAbout };

struct TToolSlot {
  TToolButton Button;
  int Top;
  friend bool operator==(const TToolSlot&, const TToolSlot&) = default;
};

// Whether the paint stack carries the slide-turning button: not on the free board and not while a
// slide is made or edited in lecture or quiz editing.
bool PaintStackHasManual(int Mode, bool SlideMaking, bool SlideEditing);

// The buttons of a stack from top to bottom with their tops; the first stands 10 below the top
// bar, each next one below the previous one by its height and the gap given for it.
std::vector<TToolSlot> ToolStackSlots(TToolStack stack, bool withManual);

struct TTopBarPlaces {
  TRect MenuP;
  TPoint MenuNavigationGB;
  TPoint MenuGB;
  TRect MenuTextL;  // its height stays the design one
  friend bool operator==(const TTopBarPlaces&, const TTopBarPlaces&) = default;
};
TTopBarPlaces TopBarPlaces(int W, int navWidth, int menuWidth, int textHeight);

TRect ToolColumnBounds(int H, bool quizBarVisible);

enum TContentArea { caChart, caPaintFrame, caMusicBox };
// S: slide title height; X: slide text height, 0 when the text is hidden.
TRect ContentBounds(TContentArea area, int Mode, int W, int H, int S, int X);

// The most height the slide text may take, S being the slide title's height:
// from its bottom edge up to just below the title, where the content area
// is left no height. Never less than 0.
int SlideTextMaxHeight(int Mode, int W, int H, int S);

struct TMusicBoxPlaces {
  TRect MusicVolumeGPB;
  TRect MusicPositionGPB;
  TRect MusicPlayGB;
  TPoint MusicTimeL;
  friend bool operator==(const TMusicBoxPlaces&, const TMusicBoxPlaces&) = default;
};
TMusicBoxPlaces MusicBoxPlaces(const TRect& box, int volumeHeight, int positionHeight,
                               int timeHeight);

struct TQuizBarPlaces {
  TRect VictorinaP;
  TPoint VictorinaTimerGB;
  TPoint VictorinaNextGB;
  friend bool operator==(const TQuizBarPlaces&, const TQuizBarPlaces&) = default;
};
TQuizBarPlaces QuizBarPlaces(int W, int H, int nextWidth);

// Lefts of the visible answer buttons, centred as if each had a 10-pixel gap after it.
std::vector<int> VariantButtonLefts(int barWidth, int visibleCount, int buttonWidth);

// The side buttons beside the content area.
int NavButtonTop(int Mode, int H, int buttonHeight);
int NavLeftButtonLeft();
int NavRightButtonLeft(int W, int buttonWidth);

struct TStatPlaces {
  TRect StatL;
  TRect StatSG;
  friend bool operator==(const TStatPlaces&, const TStatPlaces&) = default;
};
TStatPlaces StatPlaces(int W, int H, int captionHeight);

// An edit button centred over a label.
int CentredLeft(int labelLeft, int labelWidth, int ownWidth);

// Buttons lined up after a caption label, 3 pixels apart.
std::vector<int> RowLefts(int labelLeft, int labelWidth, const std::vector<int>& widths);
