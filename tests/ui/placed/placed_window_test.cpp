// Placed pictures and text blocks on the real main window: starting places,
// rendering with and without background, commits and undo, the question at
// every place that resolves a shown object, the text dialog's fields, and
// moving and resizing with mouse events through GDK's normal dispatch.
#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtkmm/dialog.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/gbutton.h"
#include "support/app_windows_suite.h"
#include "support/relaunch.h"
#include "support/xtest.h"
#include "toolkit/edit.h"
#include "toolkit/image.h"
#include "toolkit/jpeg.h"
#include "toolkit/memo.h"
#include "toolkit/message_box.h"
#include "toolkit/panel.h"
#include "toolkit/shape.h"
#include "ui/common/jpeg_file.h"
#include "ui/dialogs/custom_dialog.h"
#include "ui/dialogs/insert_text.h"
#include "ui/drawing/drawing_area.h"
#include "ui/layout/layout_area.h"
#include "ui/main/main_form.h"
#include "ui/main_window_fixture.h"
#include "ui/placed/placed_area.h"
#include "ui/placed/placed_image.h"

using zelmora::test::ColorDialogAnswer;
using zelmora::test::GdkOf;
using zelmora::test::Pump;
using zelmora::test::Settle;
using zelmora::test::WhenReady;

namespace {

constexpr TColor kInk = 0x403226;
constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kKey = 0xFF00FE;

// The window system's file dialog while it is open, or null.
GtkDialog* OpenFileChooser() {
  return GTK_DIALOG(zelmora::test::OpenDialogOf(GTK_TYPE_FILE_CHOOSER_DIALOG));
}

// A picture of one colour, saved as a JPEG file.
void SaveSolidJpeg(const std::string& path, int w, int h, TColor colour) {
  TBitmap b(w, h);
  b.Canvas().Brush.Color = colour;
  b.Canvas().FillRect(0, 0, w, h);
  SaveJpegFile(b, path);
}

class PlacedWindowTest : public zelmora::test::AppWindowsSuite {
 protected:
  void SetUp() override {
    f_ = MainF;
    d_ = InsertTextF;
    ASSERT_NE(f_, nullptr);
    ASSERT_NE(d_, nullptr);
    ASSERT_TRUE(zelmora::test::WaitFor([&] { return zelmora::test::Viewable(f_->Client()); }));
    f_->State.Mode = mPaint;
    f_->ShowMode();
    Pump();
    // The real pointer rests on the board, so crossings agree with the events sent.
    zelmora::test::WarpPointer(Gdk(), Board().Left() + 40, Board().Top() + 40);
    Settle();
    // Every test starts from the dialog's first settings.
    d_->TextM->Clear();
    d_->TextBoldGB->SetDown(false);
    d_->TextItalicGB->SetDown(false);
    d_->TextUnderlineGB->SetDown(false);
    d_->TextSizeE->SetText("12");
    d_->TransparentGB->SetDown(true);
    d_->ColorP->SetColor(0x008000);
  }

  void TearDown() override {
    // Whatever a test left shown goes without a question.
    P().InsertImageI->Hide();
    P().InsertTextI->Hide();
    f_->State.Board.PaintTool = TPaintTool{};
    f_->Drawing->SetToolPaintToolDownAndCursor();
  }

  TPlacedArea& P() { return *f_->Placed; }
  TImage& Board() { return *f_->Drawing->PaintBox; }
  TPlacedImage& Text() { return *P().InsertTextI; }
  TPlacedImage& Picture() { return *P().InsertImageI; }
  GdkWindow* Gdk() { return GdkOf(f_->Client()); }

  // Places a text block through the text button; `fill` sets the dialog's
  // fields while it is open, then OK ends it.
  void PlaceText(const std::string& text, const std::function<void()>& fill = {}) {
    WhenReady answer([&] { return d_->Visible(); },
                     [&] {
                       d_->TextM->SetText(text);
                       if (fill) fill();
                       d_->OKGBClick();
                     });
    P().ToolPaintTextGBClick();
    ASSERT_TRUE(answer.Done());
    ASSERT_TRUE(Text().Visible());
    Pump();
  }

  // Answers the next question of the styled dialog and records its caption.
  class Question {
   public:
    explicit Question(bool yes)
        : answer_([] { return CustomDialogF->Visible(); },
                  [this, yes] {
                    Caption = CustomDialogF->ACaption;
                    if (yes) {
                      CustomDialogF->YesGBClick();
                    } else {
                      CustomDialogF->NoGBClick();
                    }
                  }) {}
    bool Asked() const { return answer_.Done(); }
    std::string Caption;

   private:
    WhenReady answer_;
  };

  // Pixels of the board in colour c (or differing from white when c is clNone).
  int Count(const TBitmap& b, TColor c, const TRect& r) {
    int n = 0;
    for (int y = std::max(0, r.Top); y < std::min(b.Height(), r.Bottom); ++y)
      for (int x = std::max(0, r.Left); x < std::min(b.Width(), r.Right); ++x)
        n += c == clNone ? b.Pixel(x, y) != kWhite : b.Pixel(x, y) == c;
    return n;
  }
  TRect Whole(const TBitmap& b) { return Rect(0, 0, b.Width(), b.Height()); }
  // What the screen shows in r of the window's client area.
  TBitmap Screen(const TRect& r) {
    Pump();
    gdk_window_process_all_updates();
    gdk_test_render_sync(Gdk());
    TBitmap out(r.Width(), r.Height());
    const std::vector<TColor> shown = zelmora::test::AreaAsItStands(Gdk(), r);
    if (shown.empty()) return out;
    for (int y = 0; y < r.Height(); ++y)
      for (int x = 0; x < r.Width(); ++x) out.SetPixel(x, y, shown[y * r.Width() + x]);
    return out;
  }
  TRect TextOnBoard() {
    return Bounds(Text().Left() - Board().Left(), Text().Top() - Board().Top(), Text().Width(),
                  Text().Height());
  }

  // A short stroke on the board, far from where blocks are placed.
  void Stroke() {
    f_->Drawing->PaintBoxMouseDown(&Board(), mbLeft, 0, 20, 20);
    f_->Drawing->PaintBoxMouseMove(&Board(), 0, 120, 20);
    f_->Drawing->PaintBoxMouseUp(&Board(), mbLeft, 0, 120, 20);
  }

  // Mouse events on the main window's client area, as the user makes them.
  void Button(GdkEventType type, int x, int y) {
    zelmora::test::PutLeftButton(Gdk(), type, x, y, ++time_);
  }
  void Move(int x, int y, bool held) { zelmora::test::PutMotion(Gdk(), x, y, held, ++time_); }
  // A drag from one point of the window to another in small steps.
  void Drag(TPoint from, TPoint to) {
    Move(from.X, from.Y, false);
    Button(GDK_BUTTON_PRESS, from.X, from.Y);
    const int steps = 10;
    for (int i = 1; i <= steps; ++i)
      Move(from.X + (to.X - from.X) * i / steps, from.Y + (to.Y - from.Y) * i / steps, true);
    Button(GDK_BUTTON_RELEASE, to.X, to.Y);
  }

  void DragEveryZoneAtMouseSpeed(TPlacedImage& o);

  TMainF* f_ = nullptr;
  TInsertTextF* d_ = nullptr;
  guint32 time_ = 1;
};

TEST_F(PlacedWindowTest, NewTextBlockIsHalfTheBoardInItsMiddleWithOnlyLettersOverTheBoard) {
  PlaceText("Привет мир");
  const TBitmap& board = Board().Picture();
  EXPECT_EQ(Text().BoundsRect(),
            StartingTextBounds({Board().Left(), Board().Top()}, board.Width(), board.Height()));
  EXPECT_EQ(Text().Picture().Width(), f_->PaintBoxP->Width());
  EXPECT_EQ(Text().Picture().Height(), f_->PaintBoxP->Height());
  EXPECT_TRUE(f_->Layout->ToolPaintTextGB->Down());
  EXPECT_FALSE(f_->Layout->ToolPaintBrushGB->Down());
  EXPECT_TRUE(Text().Transparent);

  // Without background the block holds the key colour and unblended letters only.
  const TBitmap& pic = Text().Picture();
  const TRect shown = Rect(0, 0, Text().Width(), Text().Height());
  const int key = Count(pic, kKey, shown), ink = Count(pic, kInk, shown);
  EXPECT_GT(ink, 20);
  EXPECT_EQ(key + ink, shown.Width() * shown.Height());

  // On the screen the board shows through, the letters and the dotted frame lie over it.
  const int x0 = Text().Left(), y0 = Text().Top();
  EXPECT_EQ(zelmora::test::PixelAt(f_->Client(), x0 + Text().Width() / 2, y0 + Text().Height() - 8),
            kWhite);
  const TBitmap edge = Screen(Bounds(x0 + 10, y0 + 2, 30, 1));
  EXPECT_GT(Count(edge, 0x808000, Whole(edge)), 5);
  EXPECT_GT(Count(edge, kWhite, Whole(edge)), 5);

  // A press on the board meanwhile starts no stroke.
  f_->Drawing->PaintBoxMouseDown(&Board(), mbLeft, 0, 10, 10);
  EXPECT_FALSE(f_->State.Board.PaintFlag);
}

// Without background every pixel of the floating block is the key colour or
// the text colour, underline included: a blend of the two would show as a pink
// fringe over the board.
TEST_F(PlacedWindowTest, UnderlinedTextWithoutBackgroundHasNoBlendedPixels) {
  const struct {
    const char* what;
    bool bold, italic;
  } cases[] = {{"underlined", false, false},
               {"bold underlined", true, false},
               {"italic underlined", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    P().InsertTextI->Hide();
    PlaceText("Подчёркнутый текст", [&] {
      d_->TextUnderlineGB->SetDown(true);
      d_->TextBoldGB->SetDown(c.bold);
      d_->TextItalicGB->SetDown(c.italic);
      d_->TextSizeE->SetText("20");
    });
    const TBitmap& pic = Text().Picture();
    const TRect crop = Rect(0, 0, 230, 50);
    const int key = Count(pic, kKey, crop), ink = Count(pic, kInk, crop);
    EXPECT_GT(ink, 100);
    EXPECT_EQ(crop.Width() * crop.Height() - key - ink, 0) << "blended pixels";
    // On the screen, inside the dotted frame: the board and the letters only.
    const TBitmap shown = Screen(Bounds(Text().Left() + 4, Text().Top() + 4, 230, 50));
    EXPECT_EQ(Count(shown, kWhite, Whole(shown)) + Count(shown, kInk, Whole(shown)), 230 * 50);
  }
}

TEST_F(PlacedWindowTest, CommittedTextWithoutBackgroundChangesOnlyTheLettersAndUndoRemovesIt) {
  PlaceText("Буквы на доске без фона");
  const TBitmap rendered = Text().Picture();
  const TRect r = TextOnBoard();
  const TBitmap before = Board().Picture();
  f_->Drawing->PaintBoxMouseDown(&Board(), mbLeft, 0, 5, 5);  // the first press of a double-click
  P().PaintBoxDblClick(&Board());
  EXPECT_FALSE(Text().Visible());
  EXPECT_TRUE(f_->Layout->ToolPaintBrushGB->Down());
  EXPECT_FALSE(f_->Layout->ToolPaintTextGB->Down());
  EXPECT_TRUE(f_->State.Board.PaintScreenshot);

  const TBitmap& after = Board().Picture();
  int changed = 0, outside = 0, farFromLetters = 0;
  for (int y = 0; y < after.Height(); ++y)
    for (int x = 0; x < after.Width(); ++x) {
      if (after.Pixel(x, y) == before.Pixel(x, y)) continue;
      ++changed;
      if (!r.Contains(x, y)) {
        ++outside;
        continue;
      }
      // Letters are drawn with the platform's smoothing on the board: every
      // changed pixel lies within two pixels of a letter of the block.
      bool near = false;
      for (int dy = -2; dy <= 2 && !near; ++dy)
        for (int dx = -2; dx <= 2 && !near; ++dx)
          near = rendered.Pixel(x - r.Left + dx, y - r.Top + dy) == kInk;
      farFromLetters += !near;
    }
  EXPECT_GT(changed, 20);
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(farFromLetters, 0);
  EXPECT_GT(Count(after, kInk, r), 10);

  f_->Drawing->ToolPaintUndoGBClick();
  EXPECT_EQ(Count(Board().Picture(), clNone, Whole(Board().Picture())), 0);
}

TEST_F(PlacedWindowTest, CommittedTextWithBackgroundFillsItsWholeRectangle) {
  PlaceText("С фоном", [&] {
    d_->TransparentGB->SetDown(false);
    d_->ColorP->SetColor(0x0000FF);
  });
  EXPECT_FALSE(Text().Transparent);
  const TRect shown = Rect(0, 0, Text().Width(), Text().Height());
  EXPECT_EQ(Count(Text().Picture(), 0x0000FF, shown) + Count(Text().Picture(), clNone, shown) -
                Count(Text().Picture(), 0x0000FF, shown),
            shown.Width() * shown.Height());  // nothing of the board shows through
  EXPECT_EQ(Text().Picture().Pixel(shown.Right - 3, shown.Bottom - 3), 0x0000FFu);

  const TRect r = TextOnBoard();
  P().PaintBoxDblClick(&Board());
  const TBitmap& b = Board().Picture();
  EXPECT_EQ(b.Pixel(r.Left, r.Top + r.Height() - 1), 0x0000FFu);
  EXPECT_EQ(b.Pixel(r.Right - 1, r.Bottom - 1), 0x0000FFu);
  EXPECT_EQ(b.Pixel(r.Left - 1, r.Top), kWhite);
  EXPECT_EQ(b.Pixel(r.Right, r.Bottom - 1), kWhite);
  EXPECT_EQ(Count(b, clNone, Whole(b)), r.Width() * r.Height());
  EXPECT_GT(Count(b, 0x0000FF, r), r.Width() * r.Height() / 2);
  EXPECT_LT(Count(b, 0x0000FF, r), r.Width() * r.Height());  // the letters
}

TEST_F(PlacedWindowTest, PictureStartsFittedInTheFrameAndCommitsCentredInItsObject) {
  const std::string file = zelmora::test::PrivateFolder() + "/red.jpg";
  SaveSolidJpeg(file, 400, 200, 0x0000FF);

  P().PlaceInsertImage(file, true);
  ASSERT_TRUE(Picture().Visible());
  EXPECT_EQ(Picture().BoundsRect(), StartingPictureBounds(f_->PaintBoxP->BoundsRect(), 400, 200));
  EXPECT_TRUE(f_->Layout->ToolPaintImageGB->Down());
  EXPECT_FALSE(f_->Layout->ToolPaintBrushGB->Down());
  const TColor shown = zelmora::test::PixelAt(
      f_->Client(), Picture().Left() + Picture().Width() / 2, Picture().Top() + 20);
  EXPECT_GE(shown & 0xFF, 0xF0u);

  // Made square, the object takes the picture centred at its proportions.
  Picture().SetBounds(Picture().Left(), Picture().Top(), 200, 200);
  const TRect r =
      Bounds(Picture().Left() - Board().Left(), Picture().Top() - Board().Top(), 200, 200);
  P().PaintBoxDblClick(&Board());
  EXPECT_FALSE(Picture().Visible());
  const TBitmap& b = Board().Picture();
  EXPECT_GE(b.Pixel(r.Left + 100, r.Top + 100) & 0xFF, 0xF0u);
  EXPECT_LE((b.Pixel(r.Left + 100, r.Top + 100) >> 16) & 0xFF, 0x10u);
  EXPECT_EQ(b.Pixel(r.Left + 100, r.Top + 10), kWhite);  // above the 200 x 100 picture
  EXPECT_EQ(Count(b, clNone, Whole(b)), 200 * 100);

  f_->Drawing->ToolPaintUndoGBClick();
  EXPECT_EQ(Count(Board().Picture(), clNone, Whole(Board().Picture())), 0);
}

TEST_F(PlacedWindowTest, AnUnreadablePictureShowsNothingAndKeepsAShownOne) {
  const std::string dir = zelmora::test::PrivateFolder();
  SaveSolidJpeg(dir + "/blue.jpg", 100, 100, 0xFF0000);
  {
    std::FILE* bad = std::fopen((dir + "/bad.jpg").c_str(), "wb");
    std::fputs("no picture", bad);
    std::fclose(bad);
  }
  EXPECT_THROW(P().PlaceInsertImage(dir + "/bad.jpg", true), EJpegError);
  EXPECT_FALSE(Picture().Visible());
  P().PlaceInsertImage(dir + "/blue.jpg", true);
  const TRect bounds = Picture().BoundsRect();
  EXPECT_THROW(P().PlaceInsertImage(dir + "/bad.jpg", false), EJpegError);
  EXPECT_TRUE(Picture().Visible());
  EXPECT_EQ(Picture().BoundsRect(), bounds);
  EXPECT_EQ(Picture().Picture().Width(), 100);
}

// Everything that changes or leaves the board asks first: "Да" throws the
// block away, "Нет" draws it in before the action goes on.
TEST_F(PlacedWindowTest, EveryPlaceThatResolvesAShownBlockAsksFirst) {
  struct Case {
    const char* place;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"another tool", [&] { f_->Drawing->ToolPaintLineGBClick(); }},
      {"undo", [&] { f_->Drawing->ToolPaintUndoGBClick(); }},
      {"clearing", [&] { f_->Drawing->ToolPaintNewGBClick(); }},
      {"showing a slide", [&] { f_->ShowSlide(nullptr); }},
      {"a mode change", [&] { f_->ShowMode(); }},
      {"the picture button", [&] { f_->Layout->ToolPaintImageGB->OnClick(nullptr); }},
  };
  for (const Case& c : cases) {
    for (const bool yes : {true, false}) {
      SCOPED_TRACE(std::string(c.place) + (yes ? " Да" : " Нет"));
      f_->ShowMode();
      Stroke();  // the undo copy now holds no stroke; a commit's copy holds it
      PlaceText("Вопрос");
      const TRect r = TextOnBoard();
      {
        Question q(yes);
        // The picture button then offers a file: cancelled here.
        WhenReady noFile([] { return OpenFileChooser() != nullptr; },
                         [] { gtk_dialog_response(OpenFileChooser(), GTK_RESPONSE_CANCEL); });
        c.act();
        EXPECT_TRUE(q.Asked());
        EXPECT_EQ(q.Caption, "Отменить вставку объекта?");
      }
      EXPECT_FALSE(Text().Visible());
      EXPECT_FALSE(f_->Layout->ToolPaintTextGB->Down());
      const TBitmap& prev = f_->State.Board.PaintPrevBitmap;
      EXPECT_EQ(Count(prev, kInk, Whole(prev)) > 0, !yes);
      if (std::string(c.place) == "another tool") {
        EXPECT_EQ(Count(Board().Picture(), kInk, r) > 0, !yes);
      }
      f_->State.Board.PaintTool.Tool = ptBrush;
    }
  }
}

TEST_F(PlacedWindowTest, SizeFieldHoldsOneTo200AndIgnoresWhatIsNoNumber) {
  struct Step {
    std::function<void()> act;
    const char* shown;
    long size;
  };
  bool handled = false;
  const Step steps[] = {
      {[&] { d_->TextSizeE->SetText("0"); }, "1", 1},
      {[&] { d_->TextSizeDownGBClick(); }, "1", 1},
      {[&] { d_->TextSizeE->SetText("300"); }, "200", 200},
      {[&] { d_->TextSizeUpGBClick(); }, "200", 200},
      {[&] { d_->TextSizeE->SetText("abc"); }, "200", 200},
      {[&] { d_->TextSizeE->SetText(""); }, "", 200},
      {[&] { d_->TextSizeE->SetText("2x"); }, "", 200},
      {[&] { d_->TextSizeE->SetText("15"); }, "15", 15},
      {[&] { d_->TextSizeEMouseWheel(120, handled); }, "16", 16},
      {[&] { d_->TextSizeEMouseWheel(-60, handled); }, "16", 16},
      {[&] { d_->TextSizeEMouseWheel(-240, handled); }, "14", 14},
      {[&] { d_->TextSizeUpGBClick(); }, "15", 15},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(d_->TextSizeE->Text(), s.shown);
    EXPECT_EQ(d_->TextSizeE->Tag, s.size) << s.shown;
  }
  // The wheel over the field itself, while the dialog is open.
  WhenReady wheel([&] { return d_->Visible() && zelmora::test::Viewable(d_->Client()); },
                  [&] {
                    zelmora::test::PutScroll(d_->TextSizeE->Entry().get_window()->gobj(), 5, 5,
                                             GDK_SCROLL_UP);
                    d_->CancelGBClick();
                  });
  d_->EditText();
  ASSERT_TRUE(wheel.Done());
  // Cancel puts the size back as it was when the dialog opened.
  EXPECT_EQ(d_->TextSizeE->Tag, 15);
}

TEST_F(PlacedWindowTest, WheelOverTheOpenSizeFieldChangesTheSize) {
  d_->TextSizeE->SetText("20");
  long seen = 0;
  WhenReady wheel([&] { return d_->Visible() && zelmora::test::Viewable(d_->Client()); },
                  [&] {
                    zelmora::test::PutScroll(d_->TextSizeE->Entry().get_window()->gobj(), 5, 5,
                                             GDK_SCROLL_UP);
                    seen = d_->TextSizeE->Tag;
                    d_->TextM->SetText("x");
                    d_->OKGBClick();
                  });
  EXPECT_TRUE(d_->EditText());
  EXPECT_EQ(seen, 21);
  EXPECT_EQ(d_->TextSize(), 21);
}

TEST_F(PlacedWindowTest, EmptyTextIsRefusedAndTheDialogStaysOpen) {
  bool stillOpen = false;
  std::string message;
  WhenReady answer([&] { return d_->Visible(); },
                   [&] {
                     WhenReady box([] { return OpenMessageBox() != nullptr; },
                                   [] { OpenMessageBox()->response(Gtk::RESPONSE_OK); });
                     d_->OKGBClick();
                     message = LastMessageText();
                     stillOpen = d_->Visible() && d_->ModalResult() == 0;
                     d_->CancelGBClick();
                   });
  P().ToolPaintTextGBClick();
  ASSERT_TRUE(answer.Done());
  EXPECT_EQ(message, "Поле текста пустое");
  EXPECT_TRUE(stillOpen);
  EXPECT_FALSE(Text().Visible());
  EXPECT_TRUE(f_->Layout->ToolPaintBrushGB->Down());
}

TEST_F(PlacedWindowTest, CancelWhileEditingAShownBlockChangesNothingOfIt) {
  PlaceText("Первый текст");
  const TBitmap before = Text().Picture();
  const TRect bounds = Text().BoundsRect();
  std::string openedWith;
  WhenReady edit([&] { return d_->Visible(); },
                 [&] {
                   openedWith = d_->TextM->Text();
                   d_->TextM->SetText("Совсем другой текст");
                   d_->TransparentGB->SetDown(false);
                   d_->ColorP->SetColor(0xFF0000);
                   d_->TextBoldGB->SetDown(true);
                   d_->TextSizeUpGBClick();
                   d_->CancelGBClick();
                 });
  // The text button on a shown block edits it.
  P().ToolPaintTextGBClick();
  ASSERT_TRUE(edit.Done());
  EXPECT_EQ(openedWith, "Первый текст");
  EXPECT_TRUE(Text().Visible());
  EXPECT_TRUE(f_->Layout->ToolPaintTextGB->Down());
  EXPECT_EQ(d_->TextM->Text(), "Первый текст");
  EXPECT_TRUE(d_->NoBackground());
  EXPECT_EQ(d_->Background(), 0x008000u);
  EXPECT_EQ(d_->TextStyle(), 0u);
  EXPECT_EQ(d_->TextSize(), 12);
  // Rendered again (a resize), it is what it was.
  P().RedrawInsertText();
  EXPECT_EQ(Text().BoundsRect(), bounds);
  int differ = 0;
  for (int y = 0; y < bounds.Height(); ++y)
    for (int x = 0; x < bounds.Width(); ++x)
      differ += Text().Picture().Pixel(x, y) != before.Pixel(x, y);
  EXPECT_EQ(differ, 0);
}

TEST_F(PlacedWindowTest, OkOnAShownBlockTakesTheNewTextAndStyleInPlace) {
  PlaceText("Старый");
  const TRect bounds = Text().BoundsRect();
  const int inkBefore = Count(Text().Picture(), kInk, Rect(0, 0, bounds.Width(), bounds.Height()));
  WhenReady edit([&] { return d_->Visible(); },
                 [&] {
                   d_->TextM->SetText("Новый текст крупнее");
                   d_->TextSizeE->SetText("30");
                   d_->TextBoldGB->SetDown(true);
                   d_->OKGBClick();
                 });
  P().InsertTextIDblClick(&Text());
  ASSERT_TRUE(edit.Done());
  EXPECT_EQ(Text().BoundsRect(), bounds);
  EXPECT_EQ(Text().Picture().Canvas().Font.Size, TextSizePixels(30));
  EXPECT_EQ(Text().Picture().Canvas().Font.Style, fsBold);
  EXPECT_GT(Count(Text().Picture(), kInk, Rect(0, 0, bounds.Width(), bounds.Height())),
            inkBefore * 2);
}

TEST_F(PlacedWindowTest, NewPenColourReachesAShownBlockWhichStays) {
  PlaceText("Цвет");
  const TRect shown = Rect(0, 0, Text().Width(), Text().Height());
  {
    ColorDialogAnswer answer(0x00A000, true);
    f_->Drawing->ToolPaintColorGBClick();
  }
  EXPECT_TRUE(Text().Visible());
  EXPECT_EQ(Count(Text().Picture(), kInk, shown), 0);
  EXPECT_GT(Count(Text().Picture(), 0x00A000, shown), 10);
  P().PaintBoxDblClick(&Board());
  EXPECT_GT(Count(Board().Picture(), 0x00A000, Whole(Board().Picture())), 10);
}

TEST_F(PlacedWindowTest, ZonesSetTheCursorAndDragsMoveAndResizeNeverBelow51Pixels) {
  PlaceText("Перетаскивание");
  const TRect start = Text().BoundsRect();
  struct Hover {
    int dx, dy;  // from the block's top-left; negative: from its right or bottom
    std::int32_t zone;
    TCursor cursor;
  };
  const Hover hovers[] = {
      {5, 5, posLT, crSizeNWSE},        {-5, -5, posRB, crSizeNWSE},    {-5, 5, posRT, crSizeNESW},
      {5, -5, posLB, crSizeNESW},       {5, 60, posL, crSizeWE},        {80, 5, posT, crSizeNS},
      {-15, -15, posCenter, crSizeAll}, {15, 15, posCenter, crSizeAll},
  };
  for (const Hover& h : hovers) {
    const int x = h.dx >= 0 ? start.Left + h.dx : start.Right + h.dx;
    const int y = h.dy >= 0 ? start.Top + h.dy : start.Bottom + h.dy;
    Move(x, y, false);
    EXPECT_EQ(P().MovingAndResizeCursorPosition, h.zone) << h.dx << "," << h.dy;
    EXPECT_EQ(Text().Cursor(), h.cursor) << h.dx << "," << h.dy;
  }

  // Moved by its middle.
  const TPoint mid{start.Left + start.Width() / 2, start.Top + start.Height() / 2};
  Drag(mid, {mid.X - 60, mid.Y + 40});
  EXPECT_EQ(Text().BoundsRect(),
            Bounds(start.Left - 60, start.Top + 40, start.Width(), start.Height()));
  // Made wider by its right edge; the text is drawn again at the new size.
  const TRect moved = Text().BoundsRect();
  Drag({moved.Right - 5, moved.Top + 60}, {moved.Right + 35, moved.Top + 60});
  EXPECT_EQ(Text().Width(), moved.Width() + 40);
  EXPECT_EQ(Text().Left(), moved.Left);
  // Pushed far past its left edge, the right edge stops at 51 pixels.
  const TRect wide = Text().BoundsRect();
  // The pointer ends beyond the block: the leave comes with the release and
  // leaves the default cursor and no zone.
  Move(wide.Right - 5, wide.Top + 60, false);
  Button(GDK_BUTTON_PRESS, wide.Right - 5, wide.Top + 60);
  for (int x = wide.Right - 5; x > wide.Left - 30; x -= 4) Move(x, wide.Top + 60, true);
  EXPECT_EQ(P().MovingAndResizeCursorPosition, posR);
  Button(GDK_BUTTON_RELEASE, wide.Left - 30, wide.Top + 60);
  EXPECT_GT(Text().Width(), kMinPlacedSide);
  EXPECT_LE(Text().Width(), kMinPlacedSide + 4);
  EXPECT_FALSE(P().MovingAndResizeFlag);
  EXPECT_EQ(P().MovingAndResizeCursorPosition, posNone);
  EXPECT_EQ(Text().Cursor(), crDefault);

  // The block keeps the pointer while the button is held: moved by one step
  // that carries the pointer beyond its old edge, it still follows.
  const TRect last = Text().BoundsRect();
  Move(last.Left + 20, last.Top + 30, false);
  Button(GDK_BUTTON_PRESS, last.Left + 20, last.Top + 30);
  Move(last.Left - 40, last.Top + 30, true);
  EXPECT_EQ(P().MovingAndResizeCursorPosition, posCenter);
  Button(GDK_BUTTON_RELEASE, last.Left - 40, last.Top + 30);
  EXPECT_EQ(Text().BoundsRect(), Bounds(last.Left - 60, last.Top, last.Width(), last.Height()));
}

// Every edge and corner of an object of 610 x 305, pressed 10 pixels inside
// it and dragged 100 pixels outward, then inward, in ten moves of 10 pixels,
// as real input from the server: the pointer runs ahead of the edge it drags,
// and the edge still follows it all the way.
void PlacedWindowTest::DragEveryZoneAtMouseSpeed(TPlacedImage& o) {
  zelmora::test::TXTest xtest;
  ASSERT_TRUE(xtest.Ready()) << "libXtst.so.6 (libxtst6) is needed";
  const TRect frame = f_->PaintBoxP->BoundsRect();
  const TRect start = Bounds(frame.Left + (frame.Width() - 610) / 2,
                             frame.Top + (frame.Height() - 305) / 2, 610, 305);
  // Edges: -1 the left (top) one, 1 the right (bottom) one, 0 neither.
  const struct {
    std::int32_t zone;
    int ex, ey;
  } zones[] = {{posLT, -1, -1}, {posT, 0, -1},  {posRT, 1, -1}, {posL, -1, 0},
               {posR, 1, 0},    {posLB, -1, 1}, {posB, 0, 1},   {posRB, 1, 1}};
  auto at = [](int edge, int lo, int hi) {
    return edge < 0 ? lo + 10 : edge > 0 ? hi - 10 : (lo + hi) / 2;
  };
  for (const int outward : {1, -1})
    for (const auto& z : zones) {
      SCOPED_TRACE(testing::Message()
                   << "zone " << z.zone << (outward > 0 ? " outward" : " inward"));
      o.SetBoundsRect(start);
      const int x = at(z.ex, start.Left, start.Right), y = at(z.ey, start.Top, start.Bottom);
      xtest.Move(Gdk(), x, y);
      xtest.Flush();
      ASSERT_EQ(P().MovingAndResizeCursorPosition, z.zone);
      xtest.Press();
      xtest.Flush();
      for (int i = 1; i <= 10; ++i) {
        xtest.Move(Gdk(), x + z.ex * outward * 10 * i, y + z.ey * outward * 10 * i);
        xtest.Flush();
      }
      xtest.Release();
      xtest.Flush();
      TRect want = start;
      if (z.ex < 0) want.Left -= 100 * outward;
      if (z.ex > 0) want.Right += 100 * outward;
      if (z.ey < 0) want.Top -= 100 * outward;
      if (z.ey > 0) want.Bottom += 100 * outward;
      EXPECT_EQ(o.BoundsRect(), want);
      EXPECT_FALSE(P().MovingAndResizeFlag);
    }
}

TEST_F(PlacedWindowTest, PictureFollowsEveryEdgeAndCornerDraggedAtMouseSpeed) {
  const std::string file = zelmora::test::PrivateFolder() + "/wide.jpg";
  SaveSolidJpeg(file, 610, 305, 0x0000FF);
  P().PlaceInsertImage(file, true);
  ASSERT_TRUE(Picture().Visible());
  DragEveryZoneAtMouseSpeed(Picture());
}

TEST_F(PlacedWindowTest, TextBlockFollowsEveryEdgeAndCornerDraggedAtMouseSpeed) {
  PlaceText("Растянуть блок");
  DragEveryZoneAtMouseSpeed(Text());
  // Drawn again at its last size.
  EXPECT_GT(Count(Text().Picture(), kInk, Rect(0, 0, Text().Width(), Text().Height())), 20);
}

// The whole road as a user takes it: the text button, the dialog, a move, a
// resize and a double-click on the board draw the text where the block was.
TEST_F(PlacedWindowTest, EndToEndPlaceMoveResizeAndCommitByDoubleClick) {
  TGButton& textB = *f_->Layout->ToolPaintTextGB;
  ASSERT_TRUE(textB.Visible());
  WhenReady dialog([&] { return d_->Visible() && zelmora::test::Viewable(d_->Client()); },
                   [&] {
                     d_->TextM->SetText("Текст на доске\nвторая строка");
                     zelmora::test::ClickAt(d_->Client(), d_->OKGB->Left() + 20,
                                            d_->OKGB->Top() + 10);
                   });
  zelmora::test::ClickAt(f_->Client(), textB.Left() + 15, textB.Top() + 15);
  ASSERT_TRUE(zelmora::test::WaitFor([&] { return dialog.Done() && !d_->Visible(); }));
  Settle();
  ASSERT_TRUE(Text().Visible());
  EXPECT_TRUE(textB.Down());

  const TRect start = Text().BoundsRect();
  const TPoint mid{start.Left + 100, start.Top + 100};
  Drag(mid, {mid.X - 120, mid.Y - 80});
  const TRect moved = Text().BoundsRect();
  EXPECT_EQ(moved, Bounds(start.Left - 120, start.Top - 80, start.Width(), start.Height()));
  Drag({moved.Right - 5, moved.Bottom - 5}, {moved.Right - 85, moved.Bottom - 45});
  const TRect final = Text().BoundsRect();
  EXPECT_EQ(final, Bounds(moved.Left, moved.Top, moved.Width() - 80, moved.Height() - 40));

  // A double-click on the board beside the block.
  const int x = final.Right + 30, y = final.Bottom + 30;
  ASSERT_TRUE(Board().BoundsRect().Contains(x, y));
  Move(x, y, false);
  Button(GDK_BUTTON_PRESS, x, y);
  Button(GDK_BUTTON_RELEASE, x, y);
  Button(GDK_BUTTON_PRESS, x, y);
  Button(GDK_2BUTTON_PRESS, x, y);
  Button(GDK_BUTTON_RELEASE, x, y);
  EXPECT_FALSE(Text().Visible());
  EXPECT_FALSE(textB.Down());

  const TBitmap& b = Board().Picture();
  const TRect r =
      Bounds(final.Left - Board().Left(), final.Top - Board().Top(), final.Width(), final.Height());
  EXPECT_GT(Count(b, kInk, r), 50);
  EXPECT_EQ(Count(b, clNone, Whole(b)), Count(b, clNone, r));  // nothing outside the block
  // The first letters stand at the block's top-left corner, on the screen too.
  EXPECT_GT(Count(b, clNone, Bounds(r.Left, r.Top, 40, 25)), 10);
  const TBitmap corner = Screen(Bounds(final.Left, final.Top, 60, 25));
  EXPECT_GT(Count(corner, kInk, Whole(corner)), 5);
}

// Outside the free board and lecture and quiz editing nothing is placed.
TEST_F(PlacedWindowTest, PlacingDoesNothingInOtherModes) {
  for (const std::int32_t mode : {mNone, mStudentVictorina, mTeacherVictorinaStat, mAbout}) {
    f_->State.Mode = mode;
    bool asked = false;
    WhenReady never([&] { return d_->Visible() || OpenFileChooser() != nullptr; },
                    [&] {
                      asked = true;
                      if (d_->Visible()) d_->CancelGBClick();
                      if (GtkDialog* fc = OpenFileChooser())
                        gtk_dialog_response(fc, GTK_RESPONSE_CANCEL);
                    });
    P().ShowInsertTextDialog(true);
    P().ShowInsertImageDialog(true);
    Pump();
    EXPECT_FALSE(asked) << mode;
    EXPECT_FALSE(P().Shown()) << mode;
  }
  f_->State.Mode = mPaint;
}

// A double-click on the picture offers another file, which takes the old
// one's place and size; with the question first, the picture button offers
// a new picture at its starting size.
TEST_F(PlacedWindowTest, DoubleClickOnThePictureReplacesItInPlace) {
  const std::string dir = zelmora::test::PrivateFolder();
  SaveSolidJpeg(dir + "/red.jpg", 300, 100, 0x0000FF);
  SaveSolidJpeg(dir + "/blue.jpg", 300, 100, 0xFF0000);
  P().PlaceInsertImage(dir + "/red.jpg", true);
  Picture().SetBounds(Picture().Left() + 10, Picture().Top() + 20, 150, 120);
  const TRect bounds = Picture().BoundsRect();
  zelmora::test::AnswerOnce choose(GTK_TYPE_FILE_CHOOSER_DIALOG,
                                   zelmora::test::ChoosingFile(dir + "/blue.jpg"));
  P().InsertImageIDblClick(&Picture());
  ASSERT_TRUE(choose.Done());
  EXPECT_TRUE(Picture().Visible());
  EXPECT_EQ(Picture().BoundsRect(), bounds);
  const TColor shown = zelmora::test::PixelAt(f_->Client(), bounds.Left + 75, bounds.Top + 60);
  EXPECT_GE((shown >> 16) & 0xFF, 0xF0u) << std::hex << shown;  // blue now
  EXPECT_LE(shown & 0xFF, 0x10u) << std::hex << shown;
}

// The photo is painted from a copy at the size shown, made again when the
// size changes: what shows follows the object's size.
TEST(PlacedImage, StretchedPictureFollowsTheObjectsSize) {
  TPlacedImage im;
  im.Stretch = im.Proportional = im.Center = true;
  TBitmap pic(3000, 1000);
  pic.Canvas().Brush.Color = 0x0000FF;
  pic.Canvas().FillRect(0, 0, 1500, 1000);
  pic.Canvas().Brush.Color = 0xFF0000;
  pic.Canvas().FillRect(1500, 0, 3000, 1000);
  im.Picture() = pic;
  im.PictureChanged();
  int frames = 0;
  im.OnPaint = [&](TObject*, TCanvas&) { ++frames; };
  for (const int w : {300, 90, 600}) {
    im.SetBounds(0, 0, w, w);
    TBitmap out(w, w);
    out.Canvas().Brush.Color = 0x00FF00;
    out.Canvas().FillRect(0, 0, w, w);
    im.PaintTo(out.Canvas());
    const int top = (w - w / 3) / 2;
    EXPECT_EQ(out.Pixel(w / 4, w / 2), 0x0000FFu) << w;
    EXPECT_EQ(out.Pixel(w * 3 / 4, w / 2), 0xFF0000u) << w;
    EXPECT_EQ(out.Pixel(w / 2, top - 2), 0x00FF00u) << w;  // above the picture
  }
  EXPECT_EQ(frames, 3);
}

}  // namespace
