// The drawing board on the real main window: strokes drawn with mouse events
// through GDK's normal dispatch, Ctrl+Z, the wheel over the width button, the
// width dialog's modal loop, the slide-turning drag and loading pictures.
#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>
#include <glibmm/main.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtkmm/main.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "controls/gbutton.h"
#include "datastore/slide.h"
#include "support/app_windows_suite.h"
#include "support/relaunch.h"
#include "support/xtest.h"
#include "toolkit/dim_layer.h"
#include "toolkit/edit.h"
#include "toolkit/image.h"
#include "toolkit/jpeg.h"
#include "toolkit/shape.h"
#include "toolkit/tree_view.h"
#include "ui/common/jpeg_file.h"
#include "ui/dialogs/set_tool_size.h"
#include "ui/drawing/drawing_area.h"
#include "ui/layout/layout_area.h"
#include "ui/main/app_windows.h"
#include "ui/main/main_form.h"
#include "ui/main_window_fixture.h"
#include "ui/menu/menu_area.h"

using zelmora::test::ColorDialogAnswer;
using zelmora::test::GdkOf;
using zelmora::test::Pump;
using zelmora::test::Settle;

namespace {

constexpr TColor kInk = 0x403226;
constexpr TColor kWhite = 0xFFFFFF;

// The program's windows, made once for all tests here, as the program makes them.
class DrawingWindowTest : public zelmora::test::AppWindowsSuite {
 protected:
  void SetUp() override {
    f_ = MainF;
    ASSERT_NE(f_, nullptr);
    WaitFor([&] { return Viewable(); });
    ASSERT_TRUE(Viewable());
    EnterMode(mPaint);
    // The real pointer rests on the board, so the crossing events the server
    // sends when windows come and go agree with the synthesised ones.
    zelmora::test::WarpPointer(Gdk(), Board().Left() + Board().Width() / 2,
                               Board().Top() + Board().Height() / 2);
    Settle();
  }

  void EnterMode(std::int32_t mode) {
    f_->State.Mode = mode;
    f_->ShowMode();
    Pump();
  }

  GdkWindow* Gdk() { return GdkOf(f_->Client()); }
  bool Viewable() { return zelmora::test::Viewable(f_->Client()); }
  bool WaitFor(const std::function<bool()>& cond) {
    return zelmora::test::WaitFor(cond, std::chrono::seconds(3));
  }

  GdkEvent* New(GdkEventType type) { return zelmora::test::NewEvent(type, Gdk()); }
  void Put(GdkEvent* e) { zelmora::test::PutEvent(e); }
  void Button(GdkEventType type, int x, int y) {
    zelmora::test::PutLeftButton(Gdk(), type, x, y, ++time_);
  }
  void Move(int x, int y) { zelmora::test::PutMotion(Gdk(), x, y, true, ++time_); }
  void Scroll(int x, int y, GdkScrollDirection dir) { zelmora::test::PutScroll(Gdk(), x, y, dir); }
  void CtrlZ() {
    GdkEvent* e = zelmora::test::NewEvent(GDK_KEY_PRESS, f_->Window().get_window()->gobj());
    e->key.keyval = GDK_z;
    e->key.state = GDK_CONTROL_MASK;
    e->key.time = ++time_;
    Put(e);
  }
  // The colour on the screen at a point of the window's client area.
  TColor ScreenPixel(int x, int y) { return zelmora::test::PixelAt(f_->Client(), x, y); }

  TImage& Board() { return *f_->Drawing->PaintBox; }
  TColor BoardPixel(int x, int y) { return Board().Picture().Pixel(x, y); }
  int InkPixels() {
    int n = 0;
    const TBitmap& b = Board().Picture();
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x) n += b.Pixel(x, y) == kInk;
    return n;
  }

  TMainF* f_ = nullptr;
  guint32 time_ = 1;
};

TEST_F(DrawingWindowTest, FreeBoardFillsItsFrameCleared) {
  EXPECT_TRUE(f_->PaintBoxP->Visible());
  EXPECT_TRUE(Board().Visible());
  EXPECT_EQ(Board().BoundsRect(), f_->PaintBoxP->BoundsRect());
  EXPECT_EQ(Board().Picture().Width(), f_->PaintBoxP->Width());
  EXPECT_EQ(Board().Picture().Height(), f_->PaintBoxP->Height());
  EXPECT_EQ(f_->State.Board.PaintTool.Tool, ptBrush);
  EXPECT_TRUE(f_->Layout->ToolPaintBrushGB->Down());
  EXPECT_EQ(Board().Cursor(), crCross);
  EXPECT_EQ(InkPixels(), 0);
}

TEST_F(DrawingWindowTest, GuestReachesTheFreeBoardFromTheMenu) {
  f_->State.UserType = utNone;
  EnterMode(mNone);
  f_->State.Board.PaintTool.Tool = ptEllipse;
  f_->Menu->MenuGBClick();
  Pump();
  TTreeNode* item = nullptr;
  for (TTreeNode* n : f_->Menu->MenuTV->VisibleNodes())
    if (n->Text() == "Доска для свободного рисования") item = n;
  ASSERT_NE(item, nullptr);
  const TRect r = item->DisplayRect(false);
  f_->Menu->MenuTVMouseDown(mbLeft, 0, 10, (r.Top + r.Bottom) / 2);
  Pump();
  EXPECT_EQ(f_->State.Mode, mPaint);
  EXPECT_EQ(f_->State.Board.PaintTool.Tool, ptBrush);
  EXPECT_TRUE(Board().Visible());
  EXPECT_EQ(Board().BoundsRect(), f_->PaintBoxP->BoundsRect());
  EXPECT_TRUE(f_->Layout->ToolPaintUndoGB->Visible());
  EXPECT_EQ(ScreenPixel(Board().Left() + 30, Board().Top() + 30), kWhite);

  // Another mode takes the board away, frame and drawing alike.
  const int x = Board().Left() + 30, y = Board().Top() + 30;
  EnterMode(mNone);
  EXPECT_FALSE(Board().Visible());
  EXPECT_FALSE(f_->PaintBoxP->Visible());
  EXPECT_EQ(ScreenPixel(x, y), 0x585800u);  // the window's own colour
}

TEST_F(DrawingWindowTest, MouseStrokeDrawsOnTheBoardAndTheScreenAndCtrlZUndoesIt) {
  const int left = Board().Left(), top = Board().Top();
  Button(GDK_BUTTON_PRESS, left + 100, top + 100);
  EXPECT_TRUE(f_->State.Board.PaintFlag);
  EXPECT_EQ(InkPixels(), 0);  // nothing drawn on the press
  for (int x = 110; x <= 300; x += 10) Move(left + x, top + 100);
  Button(GDK_BUTTON_RELEASE, left + 300, top + 100);
  EXPECT_FALSE(f_->State.Board.PaintFlag);

  // A 10-pixel line in the pen colour along the path, white elsewhere.
  for (int x = 100; x <= 300; x += 25) {
    EXPECT_EQ(BoardPixel(x, 100), kInk) << x;
    EXPECT_EQ(BoardPixel(x, 104), kInk) << x;
    EXPECT_EQ(BoardPixel(x, 120), kWhite) << x;
  }
  EXPECT_EQ(ScreenPixel(left + 200, top + 100), kInk);
  EXPECT_EQ(ScreenPixel(left + 200, top + 130), kWhite);

  CtrlZ();
  EXPECT_EQ(InkPixels(), 0);
  EXPECT_EQ(ScreenPixel(left + 200, top + 100), kWhite);
  // One level only: a second Ctrl+Z has nothing to restore.
  EXPECT_FALSE(f_->State.Board.PaintScreenshot);
  CtrlZ();
  EXPECT_EQ(InkPixels(), 0);
}

// Only the changed part of the board is painted again on each move: the
// screen must still show exactly the board when the drag ends.
TEST_F(DrawingWindowTest, ScreenFollowsTheBoardThroughAShapeDrag) {
  f_->Drawing->ToolPaintVectorGBClick();
  const int left = Board().Left(), top = Board().Top();
  Button(GDK_BUTTON_PRESS, left + 200, top + 200);
  for (TPoint p : {TPoint{400, 350}, TPoint{50, 20}, TPoint{330, 90}, TPoint{260, 260}})
    Move(left + p.X, top + p.Y);
  Button(GDK_BUTTON_RELEASE, left + 260, top + 260);
  Pump();
  gdk_window_process_all_updates();
  gdk_test_render_sync(Gdk());
  const std::vector<TColor> shown =
      zelmora::test::AreaAsItStands(Gdk(), Bounds(left, top, 420, 380));
  ASSERT_EQ(shown.size(), 420u * 380u);
  int differ = 0, ink = 0;
  for (int y = 0; y < 380; ++y)
    for (int x = 0; x < 420; ++x) {
      const TColor screen = shown[y * 420 + x];
      differ += screen != BoardPixel(x, y);
      ink += screen == kInk;
    }
  EXPECT_EQ(differ, 0);
  EXPECT_GT(ink, 0);
  EXPECT_EQ(BoardPixel(330, 90), kWhite);  // where an earlier step's arrow ended
  f_->Drawing->ToolPaintBrushGBClick();
}

// A pen that sends a whole stroke at once: press, moves and release are all
// queued before the program handles any of them. Every move is drawn.
TEST_F(DrawingWindowTest, StrokeSentAtOnceIsDrawnWholeThroughEveryMove) {
  const int left = Board().Left(), top = Board().Top();
  auto queue = [&](GdkEvent* e) {
    gdk_event_put(e);
    gdk_event_free(e);
  };
  auto button = [&](GdkEventType type, int x, int y) {
    GdkEvent* e = New(type);
    e->button.x = left + x;
    e->button.y = top + y;
    e->button.button = 1;
    e->button.state = type == GDK_BUTTON_PRESS ? 0 : GDK_BUTTON1_MASK;
    e->button.time = ++time_;
    queue(e);
  };
  // A corner path: dropping any middle move would cut the corner.
  const TPoint path[] = {{100, 300}, {160, 300}, {160, 360}, {220, 360}, {220, 300}};
  button(GDK_BUTTON_PRESS, 60, 300);
  for (TPoint p : path) {
    GdkEvent* e = New(GDK_MOTION_NOTIFY);
    e->motion.x = left + p.X;
    e->motion.y = top + p.Y;
    e->motion.state = GDK_BUTTON1_MASK;
    e->motion.time = time_;  // all within the same millisecond
    queue(e);
  }
  button(GDK_BUTTON_RELEASE, 220, 300);
  Pump();
  EXPECT_FALSE(f_->State.Board.PaintFlag);
  for (TPoint p :
       {TPoint{80, 300}, TPoint{130, 300}, TPoint{160, 330}, TPoint{190, 360}, TPoint{220, 330}}) {
    EXPECT_EQ(BoardPixel(p.X, p.Y), kInk) << p.X << "," << p.Y;
    EXPECT_EQ(ScreenPixel(left + p.X, top + p.Y), kInk) << p.X << "," << p.Y;
  }
  EXPECT_EQ(BoardPixel(190, 300), kWhite) << "a corner was cut";
}

// The same quick stroke from the X server itself, as a pen or a test tool
// sends it through the XTEST extension: the events come as real input.
TEST_F(DrawingWindowTest, QuickStrokeFromTheServerIsDrawnWhole) {
  zelmora::test::TXTest xtest;
  ASSERT_TRUE(xtest.Ready()) << "libXtst.so.6 (libxtst6) is needed";
  const int left = Board().Left(), top = Board().Top();
  const TPoint path[] = {{100, 300}, {160, 300}, {160, 360}, {220, 360}, {220, 300}};
  xtest.Move(Gdk(), left + 60, top + 300);
  xtest.Press();
  for (TPoint p : path) xtest.Move(Gdk(), left + p.X, top + p.Y);
  xtest.Release();
  xtest.Flush();
  EXPECT_FALSE(f_->State.Board.PaintFlag);
  for (TPoint p :
       {TPoint{80, 300}, TPoint{130, 300}, TPoint{160, 330}, TPoint{190, 360}, TPoint{220, 330}}) {
    EXPECT_EQ(BoardPixel(p.X, p.Y), kInk) << p.X << "," << p.Y;
    EXPECT_EQ(ScreenPixel(p.X + Board().Left(), p.Y + Board().Top()), kInk) << p.X << "," << p.Y;
  }
  EXPECT_EQ(BoardPixel(190, 300), kWhite) << "a corner was cut";
}

// The undo copy that an object placed over the board takes before it is
// drawn in: undo then removes what was drawn after it, and only that.
TEST_F(DrawingWindowTest, MakeScreenshotKeepsTheBoardForUndo) {
  TBitmap& pic = Board().Picture();
  pic.Canvas().Brush.Color = kInk;
  pic.Canvas().FillRect(Rect(10, 10, 30, 30));
  f_->State.Board.PaintScreenshot = false;
  f_->Drawing->MakeScreenshot();
  EXPECT_TRUE(f_->State.Board.PaintScreenshot);
  const TBitmap& copy = f_->State.Board.PaintPrevBitmap;
  ASSERT_EQ(copy.Width(), pic.Width());
  ASSERT_EQ(copy.Height(), pic.Height());
  EXPECT_EQ(copy.Pixel(20, 20), kInk);
  EXPECT_EQ(copy.Pixel(50, 50), kWhite);

  // Something drawn in after the copy goes with undo; what came before stays.
  pic.Canvas().FillRect(Rect(40, 40, 60, 60));
  f_->Drawing->ToolPaintUndoGBClick();
  EXPECT_EQ(BoardPixel(20, 20), kInk);
  EXPECT_EQ(BoardPixel(50, 50), kWhite);
}

TEST_F(DrawingWindowTest, ClickWithoutMovingDrawsNothing) {
  const int left = Board().Left(), top = Board().Top();
  Button(GDK_BUTTON_PRESS, left + 50, top + 50);
  Button(GDK_BUTTON_RELEASE, left + 50, top + 50);
  EXPECT_EQ(InkPixels(), 0);
  EXPECT_TRUE(f_->State.Board.PaintScreenshot);
}

// The board keeps the pointer while the button is held, as the window
// system's grab does: a stroke dragged off it goes on when it comes back, and
// the leave that ends it comes with the release outside.
TEST_F(DrawingWindowTest, StrokeDraggedOffTheBoardGoesOnUntilTheRelease) {
  const int left = Board().Left(), top = Board().Top();
  Button(GDK_BUTTON_PRESS, left + 50, top + 50);
  Move(left + 80, top + 50);
  Move(left - 20, top + 50);  // over the tool column
  EXPECT_TRUE(f_->State.Board.PaintFlag);
  const int before = InkPixels();
  Move(left + 200, top + 200);
  EXPECT_GT(InkPixels(), before);
  Move(left - 20, top + 200);
  Button(GDK_BUTTON_RELEASE, left - 20, top + 200);
  EXPECT_FALSE(f_->State.Board.PaintFlag);
  const int drawn = InkPixels();
  zelmora::test::PutMotion(Gdk(), left + 300, top + 300, false, ++time_);  // nothing drawn
  EXPECT_EQ(InkPixels(), drawn);
}

TEST_F(DrawingWindowTest, CtrlZWhereTheUndoButtonIsHiddenDoesNothing) {
  const int left = Board().Left(), top = Board().Top();
  Button(GDK_BUTTON_PRESS, left + 50, top + 50);
  Move(left + 150, top + 50);
  Button(GDK_BUTTON_RELEASE, left + 150, top + 50);
  const int ink = InkPixels();
  ASSERT_GT(ink, 0);
  f_->State.Mode = mNone;
  f_->Layout->ToolPaintUndoGB->Hide();
  CtrlZ();
  EXPECT_EQ(InkPixels(), ink);
  EXPECT_TRUE(f_->State.Board.PaintScreenshot);
}

TEST_F(DrawingWindowTest, WheelOverTheWidthButtonOnly) {
  TGButton& sizeB = *f_->Layout->ToolPaintSizeGB;
  ASSERT_TRUE(sizeB.Visible());
  f_->State.Board.PaintTool.Size = 10;
  const int cx = sizeB.Left() + sizeB.Width() / 2, cy = sizeB.Top() + sizeB.Height() / 2;
  Scroll(cx, cy, GDK_SCROLL_UP);
  EXPECT_EQ(f_->State.Board.PaintTool.Size, 11);
  EXPECT_EQ(sizeB.Text(), "11");
  Scroll(cx, cy, GDK_SCROLL_DOWN);
  Scroll(cx, cy, GDK_SCROLL_DOWN);
  EXPECT_EQ(f_->State.Board.PaintTool.Size, 9);
  // Right and bottom edges lie outside the button.
  Scroll(sizeB.Left() + sizeB.Width(), cy, GDK_SCROLL_UP);
  Scroll(cx, sizeB.Top() + sizeB.Height(), GDK_SCROLL_UP);
  Scroll(Board().Left() + 20, Board().Top() + 20, GDK_SCROLL_UP);
  EXPECT_EQ(f_->State.Board.PaintTool.Size, 9);
  Scroll(sizeB.Left(), sizeB.Top(), GDK_SCROLL_UP);
  EXPECT_EQ(f_->State.Board.PaintTool.Size, 10);

  f_->State.Board.PaintTool.Size = 200;
  Scroll(cx, cy, GDK_SCROLL_UP);
  EXPECT_EQ(f_->State.Board.PaintTool.Size, 200);
  f_->State.Board.PaintTool.Size = 1;
  Scroll(cx, cy, GDK_SCROLL_DOWN);
  EXPECT_EQ(f_->State.Board.PaintTool.Size, 1);
  f_->State.Board.PaintTool.Size = 10;
  f_->Drawing->SetToolPaintToolDownAndCursor();
}

TEST_F(DrawingWindowTest, WidthDialogRunsModallyAndHoldsTheWidth) {
  struct Case {
    int penSize;
    const char* typed;  // null: leave the field as it opened
    bool ok;
    int opened, result;
  };
  const Case cases[] = {
      {150, nullptr, true, 100, 100},  // a wheel width above 100 opens as 100
      {10, "37", true, 10, 37},       {10, "0", true, 10, 1},
      {10, "150", true, 10, 100},     {20, "55", false, 20, 20},  // cancel changes nothing
  };
  for (const Case& c : cases) {
    f_->State.Board.PaintTool.Size = c.penSize;
    f_->Drawing->SetToolPaintToolDownAndCursor();
    int opened = -1;
    auto conn = Glib::signal_timeout().connect(
        [&] {
          if (!SetToolSizeF->Visible()) return true;
          opened = static_cast<int>(SetToolSizeF->ToolSizeE->Tag);
          if (c.typed) SetToolSizeF->ToolSizeE->SetText(c.typed);
          if (c.ok) {
            SetToolSizeF->OKGBClick();
          } else {
            SetToolSizeF->CancelGBClick();
          }
          return false;
        },
        20);
    f_->Drawing->ToolPaintSizeGBClick();
    conn.disconnect();
    EXPECT_EQ(opened, c.opened) << c.penSize;
    EXPECT_EQ(f_->State.Board.PaintTool.Size, c.result) << c.penSize;
    EXPECT_EQ(f_->Layout->ToolPaintSizeGB->Text(), std::to_string(c.result)) << c.penSize;
    EXPECT_FALSE(SetToolSizeF->Visible());
  }
  f_->State.Board.PaintTool.Size = 10;
  f_->Drawing->SetToolPaintToolDownAndCursor();
}

TEST_F(DrawingWindowTest, PenColourFromTheColourDialog) {
  {
    ColorDialogAnswer answer(0x00A000, false);
    f_->Drawing->ToolPaintColorGBClick();
    EXPECT_EQ(answer.Preset, kInk);
    EXPECT_EQ(f_->State.Board.PaintTool.Color, kInk);
  }
  {
    ColorDialogAnswer answer(0x00A000, true);
    f_->Drawing->ToolPaintColorGBClick();
    EXPECT_EQ(answer.Preset, kInk);
  }
  EXPECT_EQ(f_->State.Board.PaintTool.Color, 0x00A000u);
  EXPECT_EQ(f_->ToolPaintColorGB->Font().Color, 0x00A000u);
  Settle();
  const int left = Board().Left(), top = Board().Top();
  Button(GDK_BUTTON_PRESS, left + 50, top + 60);
  Move(left + 150, top + 60);
  Button(GDK_BUTTON_RELEASE, left + 150, top + 60);
  EXPECT_EQ(BoardPixel(100, 60), 0x00A000u);
  f_->State.Board.PaintTool.Color = kInk;
  f_->Drawing->SetToolPaintToolDownAndCursor();
}

TEST_F(DrawingWindowTest, ToolButtonsLatchTheirToolAndSetTheCursor) {
  f_->Drawing->ToolPaintEllipseGBClick();
  EXPECT_EQ(f_->State.Board.PaintTool.Tool, ptEllipse);
  EXPECT_TRUE(f_->Layout->ToolPaintEllipseGB->Down());
  EXPECT_FALSE(f_->Layout->ToolPaintBrushGB->Down());
  EXPECT_EQ(Board().Cursor(), crCross);
  f_->Drawing->ToolPaintManualGBClick();
  EXPECT_TRUE(f_->Layout->ToolPaintManualGB->Down());
  EXPECT_FALSE(f_->Layout->ToolPaintEllipseGB->Down());
  EXPECT_EQ(Board().Cursor(), crHandPoint);
  // The manual tool on the free board turns nothing and draws nothing.
  const int left = Board().Left(), top = Board().Top();
  Button(GDK_BUTTON_PRESS, left + 50, top + 50);
  Move(left + 250, top + 50);
  Button(GDK_BUTTON_RELEASE, left + 250, top + 50);
  EXPECT_EQ(InkPixels(), 0);
  f_->Drawing->ToolPaintBrushGBClick();
}

// The drag over the board with the manual tool turns slides while browsing in
// lecture or quiz editing; the buttons' handlers are counted here.
TEST_F(DrawingWindowTest, SlidingDragTurnsSlidesFrom80Pixels) {
  int prev = 0, next = 0;
  auto oldPrev = f_->Layout->SlidePrevGB->OnClick, oldNext = f_->Layout->SlideNextGB->OnClick;
  f_->Layout->SlidePrevGB->OnClick = [&](TObject*) { ++prev; };
  f_->Layout->SlideNextGB->OnClick = [&](TObject*) { ++next; };
  auto drag = [&](int x1, int y1, int x2, int y2) {
    f_->Drawing->PaintBoxMouseDown(f_->Drawing->PaintBox.get(), mbLeft, 0, x1, y1);
    f_->Drawing->PaintBoxMouseUp(f_->Drawing->PaintBox.get(), mbLeft, 0, x2, y2);
  };
  auto& s = f_->State;
  s.Board.PaintTool.Tool = ptManual;
  struct Case {
    std::int32_t mode;
    bool editing;
    int dx, dy;
    int prev, next;
  };
  const Case cases[] = {
      {mTeacherDemonstration, false, 79, 0, 0, 0},
      {mTeacherDemonstration, false, 80, 0, 1, 0},
      {mTeacherDemonstration, false, 80, 300, 1, 0},
      {mTeacherVictorina, false, -79, 0, 0, 0},
      {mTeacherVictorina, false, -80, -200, 0, 1},
      {mTeacherVictorina, true, 200, 0, 0, 0},
      {mPaint, false, 200, 0, 0, 0},
      {mStudentVictorina, false, -200, 0, 0, 0},
  };
  for (const Case& c : cases) {
    prev = next = 0;
    s.Mode = c.mode;
    s.SlideEditing = c.editing;
    drag(300, 200, 300 + c.dx, 200 + c.dy);
    EXPECT_EQ(prev, c.prev) << c.mode << " " << c.dx;
    EXPECT_EQ(next, c.next) << c.mode << " " << c.dx;
    EXPECT_FALSE(s.Board.SlidingFlag);
  }
  // Leaving the board drops a drag in progress.
  s.Mode = mTeacherDemonstration;
  s.SlideEditing = false;
  f_->Drawing->PaintBoxMouseDown(f_->Drawing->PaintBox.get(), mbLeft, 0, 300, 200);
  f_->Drawing->PaintBoxMouseLeave(f_->Drawing->PaintBox.get());
  f_->Drawing->PaintBoxMouseUp(f_->Drawing->PaintBox.get(), mbLeft, 0, 500, 200);
  EXPECT_EQ(prev, 0);

  f_->Layout->SlidePrevGB->OnClick = oldPrev;
  f_->Layout->SlideNextGB->OnClick = oldNext;
  s.Board.PaintTool.Tool = ptBrush;
}

// What a press on the board starts, by mode, tool and the kind of slide in hand.
TEST_F(DrawingWindowTest, PressStartsAStrokeOrASwipeByModeToolAndSlide) {
  auto& s = f_->State;
  struct Case {
    std::int32_t mode, tool, kind;
    bool making;
    bool stroke, swipe;
  };
  const Case cases[] = {
      {mPaint, ptBrush, tiNone, false, true, false},
      {mPaint, ptManual, tiNone, false, false, true},
      {mTeacherDemonstration, ptLine, tiImage, false, true, false},
      {mTeacherDemonstration, ptLine, tiGraph, false, false, true},
      {mTeacherDemonstration, ptLine, tiMusic, false, false, false},
      {mTeacherVictorina, ptManual, tiImage, false, false, true},
      // While making, the slide in hand is the new one.
      {mTeacherVictorina, ptBrush, tiImage, true, true, false},
  };
  for (const Case& c : cases) {
    s.Mode = c.mode;
    s.Board.PaintTool.Tool = c.tool;
    s.SlideMaking = c.making;
    s.Slide->TypeInteraktiv = c.making ? tiGraph : c.kind;
    s.NewSlide->TypeInteraktiv = c.making ? c.kind : tiGraph;
    f_->Drawing->PaintBoxMouseDown(f_->Drawing->PaintBox.get(), mbRight, 0, 40, 40);
    EXPECT_EQ(s.Board.PaintFlag, c.stroke) << c.mode << " " << c.tool << " " << c.kind;
    EXPECT_EQ(s.Board.SlidingFlag, c.swipe) << c.mode << " " << c.tool << " " << c.kind;
    f_->Drawing->PaintBoxMouseLeave(f_->Drawing->PaintBox.get());
    EXPECT_FALSE(s.Board.PaintFlag);
    EXPECT_FALSE(s.Board.SlidingFlag);
  }
  s.SlideMaking = false;
  s.Slide->TypeInteraktiv = tiNone;
  s.NewSlide->TypeInteraktiv = tiNone;
  s.Board.PaintTool.Tool = ptBrush;
}

TEST_F(DrawingWindowTest, LoadingAPictureFitsItAndABadFileChangesNothing) {
  const std::string dir = zelmora::test::PrivateFolder();
  TBitmap wide(1600, 900);
  wide.Canvas().Brush.Color = 0x0000FF;
  wide.Canvas().FillRect(0, 0, 1600, 900);
  SaveJpegFile(wide, dir + "/wide.jpg");
  {
    std::ofstream bad(dir + "/bad.jpg", std::ios::binary);
    bad << "not a picture at all";
  }

  // A stroke first, so there is a drawing and an undo copy to keep.
  const int left = Board().Left(), top = Board().Top();
  Button(GDK_BUTTON_PRESS, left + 50, top + 50);
  Move(left + 150, top + 50);
  Button(GDK_BUTTON_RELEASE, left + 150, top + 50);
  const TBitmap drawn = Board().Picture();
  const TRect bounds = Board().BoundsRect();
  ASSERT_TRUE(f_->State.Board.PaintScreenshot);

  EXPECT_THROW(f_->Drawing->ClearAndLoadPic(dir + "/bad.jpg"), EJpegError);
  EXPECT_EQ(Board().BoundsRect(), bounds);
  EXPECT_TRUE(f_->State.Board.PaintScreenshot);
  EXPECT_EQ(Board().Picture().Pixel(100, 50), drawn.Pixel(100, 50));
  EXPECT_EQ(Board().Picture().Pixel(100, 50), kInk);

  f_->Drawing->ClearAndLoadPic(dir + "/wide.jpg");
  const TRect frame = f_->PaintBoxP->BoundsRect();
  const TBitmap& pic = Board().Picture();
  EXPECT_FALSE(f_->State.Board.PaintScreenshot);
  if (frame.Width() * 900 < frame.Height() * 1600) {
    EXPECT_EQ(pic.Width(), frame.Width());
    EXPECT_EQ(Board().Left(), frame.Left);
    EXPECT_EQ(Board().Width(), frame.Width());
    EXPECT_LE(std::abs(Board().Top() - frame.Top - (frame.Height() - pic.Height()) / 2), 1);
  } else {
    EXPECT_EQ(pic.Height(), frame.Height());
    EXPECT_EQ(Board().Top(), frame.Top);
    EXPECT_LE(std::abs(Board().Left() - frame.Left - (frame.Width() - pic.Width()) / 2), 1);
  }
  EXPECT_EQ(Board().Width(), pic.Width());
  EXPECT_EQ(Board().Height(), pic.Height());
  const TColor mid = pic.Pixel(pic.Width() / 2, pic.Height() / 2);
  EXPECT_GE(mid & 0xFF, 0xF0u);  // red, as near as JPEG keeps it
  EXPECT_LE((mid >> 16) & 0xFF, 0x10u);
}

}  // namespace
