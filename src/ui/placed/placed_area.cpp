/*
 * Runs the life of a placed picture and a placed text block: two TPlacedImage objects on the host,
 * with one set of mouse, paint and double-click handlers that tell them apart by Sender. A tool
 * button, or a double-click on an object, opens the picture file dialog or the text dialog. On
 * success the object gets its starting rectangle (when `resize` is set) and is shown above the
 * board. Mouse down records a drag, mouse moves pass the zone, start position and start size to
 * DragPlaced, and mouse up ends it; the drag fields serve whichever object sent the event. A
 * double-click on the board takes the undo copy, draws the shown object into the board's bitmap
 * and hides it.
 */
#include "ui/placed/placed_area.h"

#include "controls/gbutton.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/jpeg.h"
#include "toolkit/memo.h"
#include "ui/common/draw_text.h"
#include "ui/dialogs/dimmed.h"
#include "ui/dialogs/insert_text.h"
#include "ui/placed/placed_image.h"
#include "ui/placed/text_block.h"
#include "ui/shell/window.h"

namespace {

// The dotted frame around a placed object.
constexpr TColor kFrameColor = 0x808000;
constexpr int kFrameWidth = 3;
// The text's font face: the desktop's default one.
constexpr const char* kTextFontName = "Sans";

// Each handler is bound only to the two placed objects, so Sender is one of them.
TControl& ControlOf(TObject* Sender) {
  return *dynamic_cast<TControl*>(Sender);
}

}  // namespace

TPlacedArea::TPlacedArea(TMainWindow& w, TWinControl& host, TPlacedLinks links)
    : w_(w), links_(std::move(links)) {
  // Stretch also selects TPlacedImage's path of scaled copies when it paints.
  InsertImageI = std::make_unique<TPlacedImage>();
  InsertImageI->Name = "InsertImageI";
  InsertImageI->Stretch = true;
  InsertImageI->Proportional = true;
  InsertImageI->Center = true;
  InsertTextI = std::make_unique<TPlacedImage>();
  InsertTextI->Name = "InsertTextI";
  // RedrawInsertText turns Transparent on for a block without background, so its key-coloured
  // pixels show the board.
  InsertTextI->TransparentColor = kTextBlockKeyColor;
  for (TPlacedImage* o : {InsertImageI.get(), InsertTextI.get()}) {
    o->SetParent(&host);
    o->Hide();
    o->OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
      InsertImageIMouseDown(Sender, Button, Shift, X, Y);
    };
    o->OnMouseMove = [this](TObject* Sender, TShiftState Shift, int X, int Y) {
      InsertImageIMouseMove(Sender, Shift, X, Y);
    };
    o->OnMouseUp = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
      InsertImageIMouseUp(Sender, Button, Shift, X, Y);
    };
    o->OnMouseLeave = [this](TObject* Sender) { InsertImageIMouseLeave(Sender); };
    o->OnPaint = [this](TObject* Sender, TCanvas& Canvas) { InsertImageIPaint(Sender, Canvas); };
  }
  InsertImageI->OnDblClick = [this](TObject* Sender) { InsertImageIDblClick(Sender); };
  InsertTextI->OnDblClick = [this](TObject* Sender) { InsertTextIDblClick(Sender); };
  TFont font;
  font.Name = kTextFontName;
  InsertTextI->Picture().Canvas().Font = font;

  // A double-click on the board is what commits a shown object.
  links_.Board->OnDblClick = [this](TObject* Sender) { PaintBoxDblClick(Sender); };
  // Either button may be absent; it is then left unwired.
  if (links_.ImageButton)
    links_.ImageButton->OnClick = [this](TObject*) { ToolPaintImageGBClick(); };
  if (links_.TextButton) links_.TextButton->OnClick = [this](TObject*) { ToolPaintTextGBClick(); };
}

TPlacedArea::~TPlacedArea() = default;

bool TPlacedArea::Shown() const {
  return InsertImageI->Visible() || InsertTextI->Visible();
}

void TPlacedArea::KeepOverBoard() {
  for (TPlacedImage* o : {InsertImageI.get(), InsertTextI.get()})
    if (o->Visible()) o->BringToFront();
}

void TPlacedArea::ShowObject(TPlacedImage& object) {
  object.Show();
  // Above the board; the dimming layer comes to the front whenever it shows.
  object.BringToFront();
  object.Invalidate();
}

// The object and the board share a parent, so the board's offset is subtracted: an object at (120,
// 80) over a board at (20, 30) gives a rectangle from (100, 50) of the object's size.
TRect TPlacedArea::OnBoard(const TPlacedImage& object) const {
  return Bounds(object.Left() - links_.Board->Left(), object.Top() - links_.Board->Top(),
                object.Width(), object.Height());
}

// ------------------------------------------------------------ placing

void TPlacedArea::ToolPaintImageGBClick() {
  HideInsertObjects();
  ShowInsertImageDialog(true);
}

void TPlacedArea::ToolPaintTextGBClick() {
  // A second press while a block shows reopens its dialog for editing, as a double-click on it
  // does.
  if (InsertTextI->Visible()) {
    InsertTextIDblClick(InsertTextI.get());
    return;
  }
  HideInsertObjects();
  // A new block starts from an empty memo.
  if (TInsertTextF* dialog = links_.TextDialog()) dialog->TextM->Clear();
  ShowInsertTextDialog(true);
}

void TPlacedArea::ShowInsertImageDialog(bool resize) {
  if (!BoardEditableMode(w_.WorkState().Mode)) return;
  w_.MenuHide(false);
  const std::optional<std::string> file = links_.ChoosePicture();
  // A cancelled file dialog leaves the object as it was.
  if (!file) return;
  PlaceInsertImage(*file, resize);
}

void TPlacedArea::PlaceInsertImage(const std::string& filename, bool resize) {
  // Straight into the object's own bitmap: a failed read leaves it as it was,
  // and the decoded photo is not copied once more.
  TBitmap& picture = InsertImageI->Picture();
  JpegLoadFromFile(filename, picture);
  // Drops the cached copies, or the old photo's copies would still be painted.
  InsertImageI->PictureChanged();
  if (resize) {
    // For example, an 800 x 600 frame and a 4000 x 2000 photo give 400 x 200, centred in the
    // frame, since the photo is relatively wider.
    const TRect r =
        StartingPictureBounds(links_.Frame->BoundsRect(), picture.Width(), picture.Height());
    InsertImageI->SetBoundsRect(r);
  }
  ShowObject(*InsertImageI);
  links_.SetToolPaintToolDownAndCursor();
}

void TPlacedArea::ShowInsertTextDialog(bool resize) {
  TInsertTextF* dialog = links_.TextDialog();
  if (!BoardEditableMode(w_.WorkState().Mode) || !dialog) return;
  bool ok;
  {
    // The dimming lasts only while the dialog is open and ends before the object is shown.
    TDimmed dim(w_, ShadowDialogBackground);
    ok = dialog->EditText();
  }
  if (ok) {
    TBitmap& picture = InsertTextI->Picture();
    TFont& font = picture.Canvas().Font;
    font.Name = kTextFontName;
    // The dialog gives points, for example 12, which become a 16-pixel em.
    font.Size = TextSizePixels(dialog->TextSize());
    font.Color = w_.WorkState().Board.PaintTool.Color;
    font.Style = dialog->TextStyle();
    // A bitmap of 1000 x 700 gives a 500 x 350 block in the middle of the board.
    if (resize) {
      const TBitmap& board = links_.Board->Picture();
      const TRect r = StartingTextBounds({links_.Board->Left(), links_.Board->Top()}, board.Width(),
                                         board.Height());
      InsertTextI->SetBoundsRect(r);
      // A block later grown up to the frame's size keeps this picture; only beyond it does
      // RenderTextBlock enlarge it.
      picture.SetSize(links_.Frame->Width(), links_.Frame->Height());
    }
    ShowObject(*InsertTextI);
    RedrawInsertText();
  }
  links_.SetToolPaintToolDownAndCursor();
}

void TPlacedArea::RedrawInsertText() {
  const TInsertTextF* dialog = links_.TextDialog();
  if (!dialog) return;
  TPlacedImage& o = *InsertTextI;
  // The block is rendered at the object's current size, filling with the key colour when there is
  // no background.
  o.Transparent = dialog->NoBackground();
  RenderTextBlock(o.Picture(), o.Width(), o.Height(), dialog->Lines(), o.Transparent,
                  dialog->Background());
  o.Invalidate();
}

void TPlacedArea::PenColorChanged(TColor color) {
  InsertTextI->Picture().Canvas().Font.Color = color;
  // A hidden block keeps only the new colour; its next render uses it.
  if (InsertTextI->Visible()) RedrawInsertText();
}

// ------------------------------------------------------ commit or discard

void TPlacedArea::HideInsertObjects() {
  if (Shown() && w_.CustomMessageDlg("Отменить вставку объекта?") != mrYes) {
    // Drawn into the board; that ends by coming back here with nothing shown.
    PaintBoxDblClick(links_.Board);
    return;
  }
  InsertImageI->Hide();
  InsertTextI->Hide();
  MovingAndResizeFlag = false;
  links_.SetToolPaintToolDownAndCursor();
}

void TPlacedArea::HideForMode() {
  HideInsertObjects();
}

void TPlacedArea::PaintBoxDblClick(TObject*) {
  if (InsertImageI->Visible()) {
    CommitPicture();
  } else if (InsertTextI->Visible()) {
    CommitText();
  }
}

void TPlacedArea::CommitPicture() {
  // The undo copy is taken before drawing, so an undo gives the board without the object.
  links_.MakeScreenshot();
  const TRect r = OnBoard(*InsertImageI);
  {
    // The largest size of the picture's proportions within the object, centred.
    TBitmap fitted(r.Width(), r.Height());
    DrawBitmap(fitted, InsertImageI->Picture(), true);
    // The fitted bitmap may come out smaller than r: a 400 x 200 one in a 400 x 300 rectangle is
    // drawn 50 pixels below r's top.
    links_.Board->Picture().Canvas().Draw(r.Left + (r.Width() - fitted.Width()) / 2,
                                          r.Top + (r.Height() - fitted.Height()) / 2, fitted);
  }
  links_.Board->Invalidate();
  // Hidden before HideInsertObjects, so it finds nothing shown, does not ask and only resets the
  // drag and tool state.
  InsertImageI->Hide();
  links_.SetToolPaintToolDownAndCursor();
  HideInsertObjects();
}

void TPlacedArea::CommitText() {
  // A text block shows only after the dialog has given its text.
  const TInsertTextF& dialog = *links_.TextDialog();
  links_.MakeScreenshot();
  const TRect r = OnBoard(*InsertTextI);
  TCanvas& can = links_.Board->Picture().Canvas();
  can.Font = InsertTextI->Picture().Canvas().Font;
  // Default quality: on the board the letters can blend into the real pixels, with no key colour
  // to keep out of their edges.
  can.Font.Quality = fqDefault;
  can.Brush.Color = dialog.Background();
  if (dialog.NoBackground()) {
    can.Brush.Style = bsClear;
  } else {
    can.Brush.Style = bsSolid;
    can.FillRect(r);
  }
  // The same line drawing as the preview, into the same size, so the wrapping matches what was
  // shown.
  DrawTextLines(can, dialog.Lines(), r);
  // The board's canvas is left with a solid brush, so later drawing does not inherit bsClear.
  can.Brush.Style = bsSolid;
  links_.Board->Invalidate();
  InsertTextI->Hide();
  links_.SetToolPaintToolDownAndCursor();
  HideInsertObjects();
}

// ------------------------------------------------------------ the objects

void TPlacedArea::InsertImageIDblClick(TObject*) {
  // Ends the drag that the double-click's first press began; with `resize` false the object keeps
  // its place and size.
  MovingAndResizeFlag = false;
  InsertImageI->SetCursor(crDefault);
  ShowInsertImageDialog(false);
}

void TPlacedArea::InsertTextIDblClick(TObject*) {
  MovingAndResizeFlag = false;
  InsertTextI->SetCursor(crDefault);
  ShowInsertTextDialog(false);
}

void TPlacedArea::InsertImageIMouseDown(TObject* Sender, TMouseButton, TShiftState, int X, int Y) {
  const TControl& o = ControlOf(Sender);
  // The zone is not found here: the one found by the last move without a drag is used.
  MovingAndResizeFlag = true;
  MovingAndResizeStartPos = {X, Y};
  MovingAndResizeStartSize = {o.Width(), o.Height()};
}

void TPlacedArea::InsertImageIMouseMove(TObject* Sender, TShiftState, int X, int Y) {
  TControl& o = ControlOf(Sender);
  if (!MovingAndResizeFlag) {
    // Without a drag, a move only finds the zone under the pointer, for the cursor and for the
    // next drag.
    MovingAndResizeCursorPosition = ZoneAt(X, Y, o.Width(), o.Height());
    o.SetCursor(ZoneCursor(MovingAndResizeCursorPosition));
    return;
  }
  const TRect old = o.BoundsRect();
  const TRect r = DragPlaced(MovingAndResizeCursorPosition, old, {X, Y}, MovingAndResizeStartPos,
                             MovingAndResizeStartSize);
  // An unchanged rectangle is not set again, so the board is not repainted for nothing.
  if (r == old) return;
  // Moving the control repaints the board where it was and where it is.
  o.SetBoundsRect(r);
  // Only the text block is re-rendered, and only when its size changed; a moved block keeps its
  // picture, and the picture object scales itself when it paints.
  if (&o == InsertTextI.get() && (r.Width() != old.Width() || r.Height() != old.Height()))
    InsertTextIResize(Sender);
}

void TPlacedArea::InsertImageIMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
  MovingAndResizeFlag = false;
}

void TPlacedArea::InsertImageIMouseLeave(TObject* Sender) {
  ControlOf(Sender).SetCursor(crDefault);
  // The zone is forgotten until a later move over the object finds it again.
  MovingAndResizeCursorPosition = posNone;
}

void TPlacedArea::InsertImageIPaint(TObject* Sender, TCanvas& Canvas) {
  const TControl& o = ControlOf(Sender);
  Canvas.Pen.Color = kFrameColor;
  Canvas.Pen.Width = kFrameWidth;
  Canvas.Pen.Style = psDot;
  Canvas.Brush.Style = bsClear;
  // Drawn one pixel in from the edges, so the three-pixel dotted pen stays within the control.
  Canvas.Rectangle(1, 1, o.Width() - 1, o.Height() - 1);
}

void TPlacedArea::InsertTextIResize(TObject*) {
  // A resized block is rendered again at its new size.
  RedrawInsertText();
}
