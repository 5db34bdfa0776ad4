/*
 * TDrawingArea owns the board image PaintBox on the host control and turns its mouse events, the
 * tool buttons' clicks, the wheel over the width button and Ctrl+Z into calls on the working
 * state's Board, which does the drawing itself. Everything outside the board (tool buttons, the
 * placed object, the dialogs, slide turning) is reached only through links_. A mouse down picks
 * either a stroke or a slide-turning drag from the tool, the mode and the slide's kind; moves draw
 * while PaintFlag holds; mouse up ends the stroke and may turn the slide. CreateDrawingControls
 * must run first, as most other methods dereference PaintBox unchecked.
 */
#include "ui/drawing/drawing_area.h"

#include <gdk/gdkkeysyms.h>
#include <gtkmm/window.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "controls/gbutton.h"
#include "datastore/slide.h"
#include "toolkit/edit.h"
#include "toolkit/guard.h"
#include "toolkit/image.h"
#include "toolkit/jpeg.h"
#include "toolkit/shape.h"
#include "ui/layout/logic/layout.h"
#include "ui/shell/window.h"

namespace {

// Only the Control bit is tested, so Ctrl+Shift+Z (keyval GDK_Z) also counts as undo.
bool IsUndoKey(const GdkEventKey* e) {
  if (!(e->state & GDK_CONTROL_MASK)) return false;
  // The letter Z whatever the keyboard layout: Russian keyboards give "я" there.
  switch (e->keyval) {
    case GDK_z:
    case GDK_Z:
    case GDK_Cyrillic_ya:
    case GDK_Cyrillic_YA:
      return true;
    default:
      return false;
  }
}

}  // namespace

TDrawingArea::TDrawingArea(TMainWindow& w, TWinControl& host, TDrawingLinks links)
    : w_(w), host_(host), links_(std::move(links)) {}

TDrawingArea::~TDrawingArea() = default;

// Fetched from the window on every call; the area keeps no board state of its own, it all lives in
// the working state's Board.
TMainState& TDrawingArea::S() const {
  return w_.WorkState();
}

void TDrawingArea::HideForMode() {
  SetPaintBoxVisible(false);
}

// Paint mode starts with the brush, the two teacher modes listed with the manual (drag) tool; any
// other mode leaves the tool and the buttons as they were.
void TDrawingArea::EnterMode(std::int32_t Mode) {
  auto& tool = S().Board.PaintTool;
  switch (Mode) {
    case mPaint:
      tool.Tool = ptBrush;
      SetToolPaintToolDownAndCursor();
      break;
    case mTeacherVictorina:
    case mTeacherDemonstration:
      tool.Tool = ptManual;
      SetToolPaintToolDownAndCursor();
      break;
    default:
      break;
  }
}

// The frame is shown or hidden even before PaintBox exists; the board itself only once it has been
// made.
void TDrawingArea::SetPaintBoxVisible(bool v) {
  w_.Frame().PaintBoxP->SetVisible(v);
  if (PaintBox) PaintBox->SetVisible(v);
}

void TDrawingArea::FillFrame() {
  const TShape& frame = *w_.Frame().PaintBoxP;
  PaintBox->SetBounds(frame.Left(), frame.Top(), frame.Width(), frame.Height());
}

void TDrawingArea::CreateDrawingControls() {
  PaintBox = std::make_unique<TImage>();
  PaintBox->Name = "PaintBox";
  PaintBox->SetParent(&host_);
  PaintBox->Hide();
  PaintBox->SetCursor(crCross);
  PaintBox->OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                 int Y) { PaintBoxMouseDown(Sender, Button, Shift, X, Y); };
  PaintBox->OnMouseMove = [this](TObject* Sender, TShiftState Shift, int X, int Y) {
    PaintBoxMouseMove(Sender, Shift, X, Y);
  };
  PaintBox->OnMouseUp = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                               int Y) { PaintBoxMouseUp(Sender, Button, Shift, X, Y); };
  PaintBox->OnMouseLeave = [this](TObject* Sender) { PaintBoxMouseLeave(Sender); };

  // A table entry with no button (Tool returns null) is skipped, so a missing button simply gets
  // no handler.
  auto wire = [this](int button, std::function<void()> f) {
    if (TGButton* b = Tool(button)) b->OnClick = [f](TObject*) { f(); };
  };
  wire(tbPaintManual, [this] { ToolPaintManualGBClick(); });
  wire(tbPaintBrush, [this] { ToolPaintBrushGBClick(); });
  wire(tbPaintEraser, [this] { ToolPaintEraserGBClick(); });
  wire(tbPaintLine, [this] { ToolPaintLineGBClick(); });
  wire(tbPaintVector, [this] { ToolPaintVectorGBClick(); });
  wire(tbPaintRectangle, [this] { ToolPaintRectangleGBClick(); });
  wire(tbPaintFillRectangle, [this] { ToolPaintFillRectangleGBClick(); });
  wire(tbPaintEllipse, [this] { ToolPaintEllipseGBClick(); });
  wire(tbPaintFillEllipse, [this] { ToolPaintFillEllipseGBClick(); });
  wire(tbPaintNew, [this] { ToolPaintNewGBClick(); });
  wire(tbPaintNewPic, [this] { ToolPaintNewPicGBClick(); });
  wire(tbPaintUndo, [this] { ToolPaintUndoGBClick(); });
  wire(tbPaintSize, [this] { ToolPaintSizeGBClick(); });
  wire(tbPaintColor, [this] { ToolPaintColorGBClick(); });

  host_.OnMouseWheel = [this](TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos,
                              bool& Handled) {
    FormMouseWheel(Sender, Shift, WheelDelta, MousePos, Handled);
  };
  // The undo action's shortcut, Ctrl+Z, anywhere in the window.
  if (auto* window = dynamic_cast<Gtk::Window*>(host_.Widget().get_toplevel()))
    window->signal_key_press_event().connect(
        [this](GdkEventKey* e) {
          // Other keys return false and go on to the window's usual handling; the handler is
          // connected to run before the default one, and returning true keeps Ctrl+Z from reaching
          // the focused widget.
          if (!IsUndoKey(e)) return false;
          Guarded([this] { UndoActionExecute(nullptr); });
          return true;
        },
        false);
}

// ------------------------------------------------------------------ mouse

void TDrawingArea::PaintBoxMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
  auto& s = S();
  auto& b = s.Board;
  // While a slide is being made, the new slide decides what a press does, otherwise the current
  // one; with no slide the kind is tiNone.
  const TSlide* slide = s.SlideMaking ? s.NewSlide.get() : s.Slide.get();
  const std::int32_t kind = slide ? slide->TypeInteraktiv : tiNone;
  // Order of the cases matters: the manual tool always starts a drag, whatever the mode; paint
  // mode then strokes; otherwise a graph slide drags, an image slide strokes and any other kind
  // does nothing.
  if (b.PaintTool.Tool == ptManual) {
    b.StartSliding({X, Y});
  } else if (s.Mode == mPaint) {
    // A placed object waits to be drawn in or thrown away: no stroke meanwhile.
    if (!links_.PlacedButton()) b.StartStroke(PaintBox->Picture(), {X, Y});
  } else if (kind == tiGraph) {
    b.StartSliding({X, Y});
  } else if (kind == tiImage && !links_.PlacedButton()) {
    b.StartStroke(PaintBox->Picture(), {X, Y});
  }
}

void TDrawingArea::PaintBoxMouseMove(TObject*, TShiftState, int X, int Y) {
  if (S().Board.PaintFlag) PaintMouseMove(PaintBox.get(), {X, Y});
}

void TDrawingArea::PaintMouseMove(TImage* im, TPoint pos) {
  S().Board.PaintMouseMove(im->Picture(), pos);
  // Only the pixels that changed are painted again: a brush step touches a
  // few, a shape step the outlines of the old and the new shape.
  im->RepaintPicture(S().Board.Changed().Rects());
}

// The stroke is always ended, even when the press started a drag or nothing at all.
void TDrawingArea::PaintBoxMouseUp(TObject*, TMouseButton, TShiftState, int X, int) {
  auto& s = S();
  auto& b = s.Board;
  b.EndStroke();
  if (!b.SlidingFlag) return;
  const bool browsing = TeacherBrowsesSlides(s.Mode) && !s.SlideMaking && !s.SlideEditing;
  const bool graphSlide =
      s.Slide && !s.Slide->FileName.empty() && s.Slide->TypeInteraktiv == tiGraph;
  // Turning needs both a drag and teacher browsing outside slide making or editing;
  // TurnSlideByDrag gets the press and release X to judge the direction.
  if (browsing && (b.PaintTool.Tool == ptManual || graphSlide))
    links_.TurnSlideByDrag(b.SlidingStartPos.X, X);
  b.SlidingFlag = false;
}

// Leaving the board drops both flags, so moves after coming back draw nothing until a new press.
void TDrawingArea::PaintBoxMouseLeave(TObject*) {
  S().Board.PaintFlag = false;
  S().Board.SlidingFlag = false;
}

// ------------------------------------------------------------ board state

void TDrawingArea::DrawVector(TCanvas& can, TPoint nachalo, TPoint konec) {
  S().Board.DrawVector(can, nachalo, konec);
}

void TDrawingArea::MakeScreenshot() {
  S().Board.MakeScreenshot(PaintBox->Picture());
}

void TDrawingArea::DrawClear() {
  // The picture is resized to the board's current bounds and filled with the background; this also
  // makes the board's undo do nothing until the next stroke.
  S().Board.DrawClear(PaintBox->Picture(), PaintBox->Width(), PaintBox->Height());
  // The board lies over its frame, under a placed object (which may be
  // waiting while the board is placed anew) and the dimming layer.
  PaintBox->BringToFront();
  // Raised in this order so the dimming layer ends on top of the placed object, which is on top of
  // the board.
  if (links_.KeepPlacedOnTop) links_.KeepPlacedOnTop();
  if (links_.KeepShadowOnTop) links_.KeepShadowOnTop();
  PaintBox->Invalidate();
}

void TDrawingArea::LoadPic(const std::string& filename) {
  TBitmap pic;
  JpegLoadFromFile(filename, pic);
  LoadBitmap(pic);
}

// Invalidated before and after, since the bounds change: the old area and the new one both need
// repainting.
void TDrawingArea::LoadBitmap(const TBitmap& bmp) {
  PaintBox->Invalidate();
  // When the bitmap or the picture is empty, Board.LoadBitmap returns the board's own bounds, so
  // nothing moves.
  const TRect r = S().Board.LoadBitmap(PaintBox->Picture(), bmp, w_.Frame().PaintBoxP->BoundsRect(),
                                       PaintBox->BoundsRect());
  PaintBox->SetBoundsRect(r);
  PaintBox->Invalidate();
}

void TDrawingArea::ShowBoardInFrame() {
  FillFrame();
  SetPaintBoxVisible(true);
  DrawClear();
}

int TDrawingArea::BoardHeight() const {
  return PaintBox->Height();
}

void TDrawingArea::PlaceBoardKeepingDrawing(const std::function<void()>& place) {
  // Copied before place() runs, as place may clear or resize the picture.
  const TBitmap drawing(PaintBox->Picture());
  place();
  FillFrame();
  DrawClear();
  // A board with nothing on it takes the whole new frame.
  if (!IsBlankBoard(drawing, S().Board.PaintBackgroundColor)) LoadBitmap(drawing);
}

// ------------------------------------------------------------ tool buttons

void TDrawingArea::SetToolPaintToolDownAndCursor() {
  // latching[tool.Tool] relies on the tools ptManual to ptFillEllipse having the values 0 to 8 in
  // the order of the first nine entries.
  auto& tool = S().Board.PaintTool;
  // The first nine stand in the order of the tools.
  const int latching[] = {tbPaintManual,        tbPaintBrush,   tbPaintEraser,
                          tbPaintLine,          tbPaintVector,  tbPaintRectangle,
                          tbPaintFillRectangle, tbPaintEllipse, tbPaintFillEllipse,
                          tbPaintImage,         tbPaintText};
  // All eleven are raised first so that at most one is left down below.
  for (int k : latching)
    if (TGButton* b = Tool(k)) b->SetDown(false);
  PaintBox->SetCursor(crCross);
  if (TGButton* c = w_.Frame().ToolPaintColorGB) {
    TFont f = c->Font();
    f.Color = tool.Color;
    c->SetFont(f);
  }
  if (TGButton* b = Tool(tbPaintSize)) b->SetText(std::to_string(tool.Size));
  // A shown placed object latches its own button in place of the tool's.
  if (TGButton* placed = links_.PlacedButton()) {
    placed->SetDown(true);
  } else {
    // A tool outside the nine leaves every tool button up.
    if (tool.Tool >= ptManual && tool.Tool <= ptFillEllipse)
      if (TGButton* b = Tool(latching[tool.Tool])) b->SetDown(true);
    if (tool.Tool == ptManual) PaintBox->SetCursor(crHandPoint);
  }
}

void TDrawingArea::ChooseTool(std::int32_t tool) {
  // Hidden first, so the button update below already sees the placed object's state after hiding.
  w_.HideInsertObjects();
  S().Board.PaintTool.Tool = tool;
  SetToolPaintToolDownAndCursor();
}

void TDrawingArea::ToolPaintManualGBClick() {
  ChooseTool(ptManual);
}
void TDrawingArea::ToolPaintBrushGBClick() {
  ChooseTool(ptBrush);
}
void TDrawingArea::ToolPaintEraserGBClick() {
  ChooseTool(ptEraser);
}
void TDrawingArea::ToolPaintLineGBClick() {
  ChooseTool(ptLine);
}
void TDrawingArea::ToolPaintVectorGBClick() {
  ChooseTool(ptVector);
}
void TDrawingArea::ToolPaintRectangleGBClick() {
  ChooseTool(ptRectangle);
}
void TDrawingArea::ToolPaintFillRectangleGBClick() {
  ChooseTool(ptFillRectangle);
}
void TDrawingArea::ToolPaintEllipseGBClick() {
  ChooseTool(ptEllipse);
}
void TDrawingArea::ToolPaintFillEllipseGBClick() {
  ChooseTool(ptFillEllipse);
}

void TDrawingArea::ToolPaintNewGBClick() {
  // The placed object is settled even in modes where the board may not be cleared.
  w_.HideInsertObjects();
  if (!BoardEditableMode(S().Mode)) return;
  FillFrame();
  DrawClear();
}

void TDrawingArea::ToolPaintNewPicGBClick() {
  w_.HideInsertObjects();
  // The dialog is shown before the mode check, so a file can be chosen and then ignored.
  const std::optional<std::string> file = links_.ChoosePicture();
  if (!file) return;
  if (!BoardEditableMode(S().Mode)) return;
  ClearAndLoadPic(*file);
}

void TDrawingArea::ClearAndLoadPic(const std::string& filename) {
  // Decoded before anything changes: a file that is no picture leaves the
  // board and its undo copy as they were, and the error is shown.
  TBitmap pic;
  JpegLoadFromFile(filename, pic);
  // The frame's full size is set before clearing, so the cleared picture fills the frame;
  // LoadBitmap then narrows the bounds to the fitted picture.
  FillFrame();
  DrawClear();
  LoadBitmap(pic);
}

void TDrawingArea::ToolPaintUndoGBClick() {
  w_.HideInsertObjects();
  if (!BoardEditableMode(S().Mode)) return;
  // Undo returns false when there is no undo copy since the last clear; only a real change is
  // repainted.
  if (S().Board.Undo(PaintBox->Picture(), PaintBox->Width(), PaintBox->Height()))
    PaintBox->Invalidate();
}

void TDrawingArea::UndoActionExecute(TObject*) {
  // The shortcut follows the button: no undo button, or a hidden one, and Ctrl+Z does nothing; the
  // mode is checked again in the click.
  TGButton* undo = Tool(tbPaintUndo);
  if (undo && undo->Visible()) ToolPaintUndoGBClick();
}

void TDrawingArea::ToolPaintColorGBClick() {
  auto& tool = S().Board.PaintTool;
  // The dialog opens on the current colour; a cancel leaves the pen and the button untouched.
  const std::optional<TColor> color = links_.ChooseColor(tool.Color);
  if (!color) return;
  tool.Color = *color;
  TGButton* button = w_.Frame().ToolPaintColorGB;
  TFont f = button->Font();
  f.Color = tool.Color;
  button->SetFont(f);
  // A shown text block takes the new colour and stays where it is.
  links_.PenColorChanged(tool.Color);
}

void TDrawingArea::ToolPaintSizeGBClick() {
  // A cancel changes nothing; on a choice the size button's text is refreshed through
  // SetToolPaintToolDownAndCursor.
  const std::optional<int> size = links_.ChooseToolSize(S().Board.PaintTool.Size);
  if (!size) return;
  S().Board.PaintTool.Size = *size;
  SetToolPaintToolDownAndCursor();
}

void TDrawingArea::FormMouseWheel(TObject*, TShiftState, int WheelDelta, TPoint MousePos, bool&) {
  // Over the width button only; the event is left unhandled.
  TGButton* size = Tool(tbPaintSize);
  if (!size || !size->Visible()) return;
  if (!size->BoundsRect().Contains(MousePos.X, MousePos.Y)) return;
  // WheelPenWidth adds WheelDelta / 90, truncated, then clamps: a notch of 120 widens by 1, -240
  // narrows by 2, and a delta of 60 changes nothing.
  S().Board.PaintTool.Size = WheelPenWidth(S().Board.PaintTool.Size, WheelDelta);
  SetToolPaintToolDownAndCursor();
}
