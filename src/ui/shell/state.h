#pragma once
// The working state of the main window: one instance for the whole run,
// owned by TMainF and handed to the dialogs by reference.
#include <cstdint>
#include <memory>
#include <string>

#include "datastore/students.h"
#include "datastore/teachers.h"
#include "toolkit/color.h"
#include "toolkit/types.h"
#include "ui/drawing/drawing_board.h"
#include "ui/palette.h"
#include "ui/shell/logic/modes.h"

class TSlide;
class TGraph;
class TStudentVictorina;
class TVictorinaResults;
class TAudioPlayer;

// The caption of the colour tool button.
inline constexpr const char* ColorSymbl = "C";

// The system's dialogs dim the window; side panels appear at once.
constexpr bool ShadowDialogBackground = true;
constexpr bool ShadowAnimated = false;

struct TMainState {
  std::int32_t Mode = mNone;
  std::int32_t UserType = utNone;
  // The logged-in teacher and student as last read from their lists. A person
  // is his position in his list: another copy may change his entry, so take
  // the entry at TeacherId or StudentId again before acting for him. The
  // built-in admin is listed nowhere (TeacherId -1).
  TTeacher Teacher;
  TStudent Student;
  std::int32_t TeacherId = -1;
  std::int32_t StudentId = -1;
  std::unique_ptr<TTeachers> Teachers;
  std::unique_ptr<TStudents> Students;
  std::unique_ptr<TStudentVictorina> StudentVictorina;
  std::unique_ptr<TVictorinaResults> VictorinaResults;
  std::int32_t StatMode = smNone;
  std::unique_ptr<TSlide> Slide;
  std::unique_ptr<TSlide> NewSlide;
  bool SlideMaking = false;
  bool SlideEditing = false;
  std::unique_ptr<TGraph> SlideGraph;
  std::string SlideMP3FileName;
  // The drawing board's part: PaintTool, PaintBackgroundColor, PaintFlag,
  // PaintScreenshot, PaintStartPos, PaintBrushPosition, PaintPrevBitmap,
  // SlidingFlag and SlidingStartPos, with their start values.
  TDrawingBoard Board;
  std::unique_ptr<TAudioPlayer> AudioPlayer;
  bool FUpdatingScrollBar = false;
  TColor SGFontColor = kGridFontColor;
  TColor SGColor = kPressedColor;
  TColor SGHeaderColor = kGridHeaderColor;
  TColor SGSelectColor = kSelectColor;

  TMainState();
  ~TMainState();  // out of line: the owned classes are complete there
  TMainState(const TMainState&) = delete;
  TMainState& operator=(const TMainState&) = delete;
};
