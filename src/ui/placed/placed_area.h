#pragma once
// A picture from a JPG file or a block of text placed over the drawing
// board. It floats above the board, outlined by a dotted teal frame, is
// moved and resized with the mouse by its nine zones, and is then drawn into
// the board (a double-click on the board) or thrown away. At most one of the
// two is shown at a time.
//
// It reaches the window through TMainWindow and the links it is given: the
// board and its frame, the two tool buttons, the picture file dialog, the
// board's undo copy and the tool buttons' state.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "toolkit/canvas.h"
#include "toolkit/types.h"
#include "ui/placed/logic/placed_geometry.h"
#include "ui/shell/area.h"

class TControl;
class TGButton;
class TImage;
class TInsertTextF;
class TMainWindow;
class TPlacedImage;
class TWinControl;

// What the placed objects need of the drawing board and the window.
struct TPlacedLinks {
  TImage* Board = nullptr;          // the board, PaintBox
  TControl* Frame = nullptr;        // its frame, PaintBoxP
  TGButton* ImageButton = nullptr;  // "Вставить изображение"
  TGButton* TextButton = nullptr;   // "Вставить текст"
  // Runs the picture open dialog: the file chosen, or nothing.
  std::function<std::optional<std::string>()> ChoosePicture;
  // Takes the board's undo copy.
  std::function<void()> MakeScreenshot;
  std::function<void()> SetToolPaintToolDownAndCursor;
  // The placed-text dialog of the run, or null while there is none.
  std::function<TInsertTextF*()> TextDialog;
};

class TPlacedArea : public TArea {
 public:
  // The objects go onto host, the window's client area.
  TPlacedArea(TMainWindow& w, TWinControl& host, TPlacedLinks links);
  ~TPlacedArea() override;
  TPlacedArea(const TPlacedArea&) = delete;
  TPlacedArea& operator=(const TPlacedArea&) = delete;

  // The picture object: its picture shown fitted and centred.
  std::unique_ptr<TPlacedImage> InsertImageI;
  // The text object: the text rendered on its picture, shown unscaled; the
  // text's font lives on that picture's canvas.
  std::unique_ptr<TPlacedImage> InsertTextI;

  // A drag on an object, with the zone found before it began.
  bool MovingAndResizeFlag = false;
  std::int32_t MovingAndResizeCursorPosition = posNone;
  TPoint MovingAndResizeStartPos{0, 0};
  TPoint MovingAndResizeStartSize{0, 0};

  // Either object is shown.
  bool Shown() const;
  // A shown object comes back over the board once the board was raised.
  void KeepOverBoard();

  void ToolPaintImageGBClick();
  void ToolPaintTextGBClick();
  void ShowInsertImageDialog(bool resize);
  // What the picture dialog does with the file chosen: loads it as the
  // picture object, with its starting size and place when `resize`.
  void PlaceInsertImage(const std::string& filename, bool resize);
  void ShowInsertTextDialog(bool resize);
  void RedrawInsertText();
  // Resolves a shown object: asks, then throws it away or draws it in.
  void HideInsertObjects() override;
  // A change of mode resolves a shown object first.
  void HideForMode() override;
  void PaintBoxDblClick(TObject* Sender);
  // The pen colour is the text's colour.
  void PenColorChanged(TColor color);

  void InsertImageIDblClick(TObject* Sender);
  void InsertTextIDblClick(TObject* Sender);
  void InsertImageIMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void InsertImageIMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void InsertImageIMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void InsertImageIMouseLeave(TObject* Sender);
  void InsertImageIPaint(TObject* Sender, TCanvas& Canvas);
  void InsertTextIResize(TObject* Sender);

 private:
  // Shows an object above the board and below the dimming layer.
  void ShowObject(TPlacedImage& object);
  // The object's rectangle in the board's bitmap.
  TRect OnBoard(const TPlacedImage& object) const;
  void CommitPicture();
  void CommitText();

  TMainWindow& w_;
  TPlacedLinks links_;
};
