// The drawing board of the main window: mouse strokes, the tool buttons, undo,
// clearing, loading a picture, pen colour and width. The drawing itself is done
// by TDrawingBoard (State.Board) on PaintBox's picture.
#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "controls/gbutton.h"
#include "datastore/slide.h"
#include "toolkit/dim_layer.h"
#include "toolkit/edit.h"
#include "toolkit/guard.h"
#include "toolkit/image.h"
#include "toolkit/jpeg.h"
#include "toolkit/shape.h"
#include "toolkit/std_dialogs.h"
#include "ui/dialogs/dimmed.h"
#include "ui/dialogs/set_tool_size.h"
#include "ui/main/main_form.h"
#include "ui/menu/menu_area.h"
#include "ui/placed/placed_area.h"
#include "ui/placed/placed_image.h"

namespace {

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

void TMainF::CreateDrawingControls() {
  PaintBox = std::make_unique<TImage>();
  PaintBox->Name = "PaintBox";
  PaintBox->SetParent(&Client());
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

  auto wire = [](const std::unique_ptr<TGButton>& b, std::function<void()> f) {
    if (b) b->OnClick = [f](TObject*) { f(); };
  };
  wire(ToolPaintManualGB, [this] { ToolPaintManualGBClick(); });
  wire(ToolPaintBrushGB, [this] { ToolPaintBrushGBClick(); });
  wire(ToolPaintEraserGB, [this] { ToolPaintEraserGBClick(); });
  wire(ToolPaintLineGB, [this] { ToolPaintLineGBClick(); });
  wire(ToolPaintVectorGB, [this] { ToolPaintVectorGBClick(); });
  wire(ToolPaintRectangleGB, [this] { ToolPaintRectangleGBClick(); });
  wire(ToolPaintFillRectangleGB, [this] { ToolPaintFillRectangleGBClick(); });
  wire(ToolPaintEllipseGB, [this] { ToolPaintEllipseGBClick(); });
  wire(ToolPaintFillEllipseGB, [this] { ToolPaintFillEllipseGBClick(); });
  wire(ToolPaintNewGB, [this] { ToolPaintNewGBClick(); });
  wire(ToolPaintNewPicGB, [this] { ToolPaintNewPicGBClick(); });
  wire(ToolPaintUndoGB, [this] { ToolPaintUndoGBClick(); });
  wire(ToolPaintSizeGB, [this] { ToolPaintSizeGBClick(); });
  wire(ToolPaintColorGB, [this] { ToolPaintColorGBClick(); });

  Client().OnMouseWheel = [this](TObject* Sender, TShiftState Shift, int WheelDelta,
                                 TPoint MousePos, bool& Handled) {
    FormMouseWheel(Sender, Shift, WheelDelta, MousePos, Handled);
  };
  // The undo action's shortcut, Ctrl+Z.
  Window().signal_key_press_event().connect(
      [this](GdkEventKey* e) {
        if (!IsUndoKey(e)) return false;
        Guarded([this] { UndoActionExecute(this); });
        return true;
      },
      false);
}

// ------------------------------------------------------------------ mouse

void TMainF::PaintBoxMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
  auto& s = State;
  auto& b = s.Board;
  const TSlide* slide = s.SlideMaking ? s.NewSlide.get() : s.Slide.get();
  const std::int32_t kind = slide ? slide->TypeInteraktiv : tiNone;
  if (b.PaintTool.Tool == ptManual) {
    b.StartSliding({X, Y});
  } else if (s.Mode == mPaint) {
    // A placed object waits to be drawn in or thrown away: no stroke meanwhile.
    if (!(Placed && Placed->Shown())) b.StartStroke(PaintBox->Picture(), {X, Y});
  } else if (kind == tiGraph) {
    b.StartSliding({X, Y});
  } else if (kind == tiImage && !(Placed && Placed->Shown())) {
    b.StartStroke(PaintBox->Picture(), {X, Y});
  }
}

void TMainF::PaintBoxMouseMove(TObject*, TShiftState, int X, int Y) {
  if (State.Board.PaintFlag) PaintMouseMove(PaintBox.get(), {X, Y});
}

void TMainF::PaintMouseMove(TImage* im, TPoint pos) {
  State.Board.PaintMouseMove(im->Picture(), pos);
  // Only the pixels that changed are painted again: a brush step touches a
  // few, a shape step the outlines of the old and the new shape.
  im->RepaintPicture(State.Board.Changed().Rects());
}

void TMainF::PaintBoxMouseUp(TObject*, TMouseButton, TShiftState, int X, int) {
  auto& s = State;
  auto& b = s.Board;
  b.EndStroke();
  if (!b.SlidingFlag) return;
  const bool browsing = TeacherBrowsesSlides(s.Mode) && !s.SlideMaking && !s.SlideEditing;
  const bool graphSlide =
      s.Slide && !s.Slide->FileName.empty() && s.Slide->TypeInteraktiv == tiGraph;
  if (browsing && (b.PaintTool.Tool == ptManual || graphSlide))
    TurnSlideByDrag(b.SlidingStartPos.X, X);
  b.SlidingFlag = false;
}

void TMainF::PaintBoxMouseLeave(TObject*) {
  State.Board.PaintFlag = false;
  State.Board.SlidingFlag = false;
}

// ------------------------------------------------------------ board state

void TMainF::DrawVector(TCanvas& can, TPoint nachalo, TPoint konec) {
  State.Board.DrawVector(can, nachalo, konec);
}

void TMainF::MakeScreenshot() {
  State.Board.MakeScreenshot(PaintBox->Picture());
}

void TMainF::DrawClear() {
  State.Board.DrawClear(PaintBox->Picture(), PaintBox->Width(), PaintBox->Height());
  // The board lies over its frame, under the dimming layer.
  PaintBox->BringToFront();
  if (Menu->ShadowBGRA && Menu->ShadowBGRA->Visible()) Menu->ShadowBGRA->BringToFront();
  PaintBox->Invalidate();
}

void TMainF::LoadPic(const std::string& filename) {
  TBitmap pic;
  JpegLoadFromFile(filename, pic);
  LoadBitmap(pic);
}

void TMainF::LoadBitmap(const TBitmap& bmp) {
  PaintBox->Invalidate();
  const TRect r = State.Board.LoadBitmap(PaintBox->Picture(), bmp, PaintBoxP->BoundsRect(),
                                         PaintBox->BoundsRect());
  PaintBox->SetBounds(r.Left, r.Top, r.Width(), r.Height());
  PaintBox->Invalidate();
}

void TMainF::PlaceBoardKeepingDrawing(const std::function<void()>& place) {
  const TBitmap drawing(PaintBox->Picture());
  place();
  PaintBox->SetBounds(PaintBoxP->Left(), PaintBoxP->Top(), PaintBoxP->Width(), PaintBoxP->Height());
  DrawClear();
  // A board with nothing on it takes the whole new frame.
  if (!IsBlankBoard(drawing, State.Board.PaintBackgroundColor)) LoadBitmap(drawing);
}

// ------------------------------------------------------------ tool buttons

void TMainF::SetToolPaintToolDownAndCursor() {
  auto& tool = State.Board.PaintTool;
  TGButton* const latching[] = {
      ToolPaintManualGB.get(),        ToolPaintBrushGB.get(),   ToolPaintEraserGB.get(),
      ToolPaintLineGB.get(),          ToolPaintVectorGB.get(),  ToolPaintRectangleGB.get(),
      ToolPaintFillRectangleGB.get(), ToolPaintEllipseGB.get(), ToolPaintFillEllipseGB.get(),
      ToolPaintImageGB.get(),         ToolPaintTextGB.get(),
  };
  for (TGButton* b : latching)
    if (b) b->SetDown(false);
  PaintBox->SetCursor(crCross);
  if (ToolPaintColorGB) {
    TFont f = ToolPaintColorGB->Font();
    f.Color = tool.Color;
    ToolPaintColorGB->SetFont(f);
  }
  if (ToolPaintSizeGB) ToolPaintSizeGB->SetText(std::to_string(tool.Size));
  // A shown placed object latches its own button in place of the tool's.
  if (Placed && Placed->InsertImageI->Visible()) {
    if (ToolPaintImageGB) ToolPaintImageGB->SetDown(true);
  } else if (Placed && Placed->InsertTextI->Visible()) {
    if (ToolPaintTextGB) ToolPaintTextGB->SetDown(true);
  } else {
    // The first nine latching buttons stand in the order of the tools.
    if (tool.Tool >= ptManual && tool.Tool <= ptFillEllipse && latching[tool.Tool])
      latching[tool.Tool]->SetDown(true);
    if (tool.Tool == ptManual) PaintBox->SetCursor(crHandPoint);
  }
}

namespace {
// What the nine tool buttons share: settle a placed object, take the tool.
void ChooseTool(TMainF& f, std::int32_t tool) {
  f.HideInsertObjects();
  f.State.Board.PaintTool.Tool = tool;
  f.SetToolPaintToolDownAndCursor();
}
}  // namespace

void TMainF::ToolPaintManualGBClick() {
  ChooseTool(*this, ptManual);
}
void TMainF::ToolPaintBrushGBClick() {
  ChooseTool(*this, ptBrush);
}
void TMainF::ToolPaintEraserGBClick() {
  ChooseTool(*this, ptEraser);
}
void TMainF::ToolPaintLineGBClick() {
  ChooseTool(*this, ptLine);
}
void TMainF::ToolPaintVectorGBClick() {
  ChooseTool(*this, ptVector);
}
void TMainF::ToolPaintRectangleGBClick() {
  ChooseTool(*this, ptRectangle);
}
void TMainF::ToolPaintFillRectangleGBClick() {
  ChooseTool(*this, ptFillRectangle);
}
void TMainF::ToolPaintEllipseGBClick() {
  ChooseTool(*this, ptEllipse);
}
void TMainF::ToolPaintFillEllipseGBClick() {
  ChooseTool(*this, ptFillEllipse);
}

void TMainF::ToolPaintNewGBClick() {
  HideInsertObjects();
  if (!BoardEditableMode(State.Mode)) return;
  PaintBox->SetBounds(PaintBoxP->Left(), PaintBoxP->Top(), PaintBoxP->Width(), PaintBoxP->Height());
  DrawClear();
}

void TMainF::ToolPaintNewPicGBClick() {
  HideInsertObjects();
  if (!ShowStandartDialog(OpenPictureDialog.get(), ".jpg", "Файл JPG|*.jpg", "", true)) return;
  if (!BoardEditableMode(State.Mode)) return;
  ClearAndLoadPic(OpenPictureDialog->FileName);
}

void TMainF::ClearAndLoadPic(const std::string& filename) {
  // Decoded before anything changes: a file that is no picture leaves the
  // board and its undo copy as they were, and the error is shown.
  TBitmap pic;
  JpegLoadFromFile(filename, pic);
  PaintBox->SetBounds(PaintBoxP->Left(), PaintBoxP->Top(), PaintBoxP->Width(), PaintBoxP->Height());
  DrawClear();
  LoadBitmap(pic);
}

void TMainF::ToolPaintUndoGBClick() {
  HideInsertObjects();
  if (!BoardEditableMode(State.Mode)) return;
  if (State.Board.Undo(PaintBox->Picture(), PaintBox->Width(), PaintBox->Height()))
    PaintBox->Invalidate();
}

void TMainF::UndoActionExecute(TObject*) {
  if (ToolPaintUndoGB && ToolPaintUndoGB->Visible()) ToolPaintUndoGBClick();
}

void TMainF::ToolPaintColorGBClick() {
  auto& tool = State.Board.PaintTool;
  ColorDialog->Color = tool.Color;
  if (!ShowStandartColorDialog(true)) return;
  tool.Color = ColorDialog->Color;
  TFont f = ToolPaintColorGB->Font();
  f.Color = tool.Color;
  ToolPaintColorGB->SetFont(f);
  // A shown text block takes the new colour and stays where it is.
  if (Placed) Placed->PenColorChanged(tool.Color);
}

void TMainF::ToolPaintSizeGBClick() {
  if (!SetToolSizeF) return;
  std::optional<int> size;
  {
    TDimmed dim(*this, ShadowDialogBackground);
    size = SetToolSizeF->ChooseToolSize(State.Board.PaintTool.Size);
  }
  if (!size) return;
  State.Board.PaintTool.Size = *size;
  SetToolPaintToolDownAndCursor();
}

void TMainF::FormMouseWheel(TObject*, TShiftState, int WheelDelta, TPoint MousePos, bool&) {
  // Over the width button only; the event is left unhandled.
  if (!ToolPaintSizeGB || !ToolPaintSizeGB->Visible()) return;
  if (!ToolPaintSizeGB->BoundsRect().Contains(MousePos.X, MousePos.Y)) return;
  State.Board.PaintTool.Size = WheelPenWidth(State.Board.PaintTool.Size, WheelDelta);
  SetToolPaintToolDownAndCursor();
}
