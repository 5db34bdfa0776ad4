#pragma once
// The drawing board of the main window: mouse strokes, the tool buttons,
// undo, clearing, loading a picture, pen colour and width. The drawing itself
// is done by TDrawingBoard (the working state's Board) on PaintBox's picture.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "toolkit/color.h"
#include "toolkit/types.h"
#include "ui/shell/area.h"

class TBitmap;
class TCanvas;
class TGButton;
class TImage;
class TMainWindow;
class TObject;
class TWinControl;
struct TMainState;

// What the board needs of the other areas and of the window's dialogs.
struct TDrawingLinks {
  // The tool column's button of a table entry, or null.
  std::function<TGButton*(int Button)> ToolButton;
  // Keeps a shown placed picture or text over the board after the board was
  // raised.
  std::function<void()> KeepPlacedOnTop;
  // Keeps a shown dimming layer over the board after the board was raised.
  std::function<void()> KeepShadowOnTop;
  // The tool button of the placed picture or text that waits over the board,
  // latched in place of the tool's; null while none shows.
  std::function<TGButton*()> PlacedButton;
  std::function<void(TColor)> PenColorChanged;
  // The window's dialogs: a picture to load, a pen colour, a pen width;
  // nothing when the user cancels.
  std::function<std::optional<std::string>()> ChoosePicture;
  std::function<std::optional<TColor>(TColor Current)> ChooseColor;
  std::function<std::optional<int>(int Current)> ChooseToolSize;
  // The slide-turning drag over the board, while slides are browsed.
  std::function<void(int StartX, int EndX)> TurnSlideByDrag;
};

class TDrawingArea : public TArea {
 public:
  // The board goes onto host, the window's client area, over the window's
  // frame PaintBoxP.
  TDrawingArea(TMainWindow& w, TWinControl& host, TDrawingLinks links);
  ~TDrawingArea() override;

  // The board: its picture is the drawing, shown unscaled at its top-left
  // corner inside the frame PaintBoxP.
  std::unique_ptr<TImage> PaintBox;
  // Makes the board and binds the tool buttons (made before it) and the
  // wheel over the width button.
  void CreateDrawingControls();

  // Shows or hides the board together with its frame.
  void SetPaintBoxVisible(bool v);
  // Fits the board to its frame, shows it and clears it.
  void ShowBoardInFrame();
  int BoardHeight() const;
  void PaintBoxMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void PaintBoxMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void PaintBoxMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void PaintBoxMouseLeave(TObject* Sender);
  void PaintMouseMove(TImage* im, TPoint pos);
  void DrawVector(TCanvas& can, TPoint nachalo, TPoint konec);
  void MakeScreenshot();
  void DrawClear();
  void LoadPic(const std::string& filename);
  void LoadBitmap(const TBitmap& bmp);
  // Carries the drawing across a re-layout: `place` places the board's frame
  // anew (and may clear the board); the drawing is then drawn back fitted
  // into the new frame.
  void PlaceBoardKeepingDrawing(const std::function<void()>& place);
  // What the "clear and load a picture" button does with the file chosen.
  void ClearAndLoadPic(const std::string& filename);
  void SetToolPaintToolDownAndCursor();
  void ToolPaintManualGBClick();
  void ToolPaintBrushGBClick();
  void ToolPaintEraserGBClick();
  void ToolPaintLineGBClick();
  void ToolPaintVectorGBClick();
  void ToolPaintRectangleGBClick();
  void ToolPaintFillRectangleGBClick();
  void ToolPaintEllipseGBClick();
  void ToolPaintFillEllipseGBClick();
  void ToolPaintNewGBClick();
  void ToolPaintNewPicGBClick();
  void ToolPaintUndoGBClick();
  void ToolPaintColorGBClick();
  void ToolPaintSizeGBClick();
  void UndoActionExecute(TObject* Sender);
  void FormMouseWheel(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos,
                      bool& Handled);

  void HideForMode() override;
  void EnterMode(std::int32_t Mode) override;

 private:
  TMainState& S() const;
  TGButton* Tool(int Button) const { return links_.ToolButton(Button); }
  // What the nine tool buttons share: settle a placed object, take the tool.
  void ChooseTool(std::int32_t tool);
  // The board's bounds set to its frame's.
  void FillFrame();

  TMainWindow& w_;
  TWinControl& host_;
  TDrawingLinks links_;
};
