// A text block or picture placed over the board of a slide being made or
// edited, then the slide's title or text dialog, answered with OK or Cancel
// through real clicks: the object still shows above the board where it was,
// moves and resizes under a real drag, is drawn into the board by a double
// click there, and lands in the saved picture; strokes draw again afterwards.
#include <filesystem>
#include <string>

#include "datastore/slide.h"
#include "toolkit/image.h"
#include "toolkit/jpeg.h"
#include "toolkit/memo.h"
#include "toolkit/shape.h"
#include "ui/dialogs/slide_text_and_variants.h"
#include "ui/drawing/drawing_area.h"
#include "ui/placed/placed_slide_fixture.h"

using namespace zelmora::test;

namespace {

constexpr TColor kInk = 0x403226;  // the pen's colour

// A text long enough to take several lines, so that the text label grows and
// the board's frame is placed anew after OK.
constexpr const char* kLongText =
    "Закон Ома для участка цепи: сила тока прямо пропорциональна напряжению на концах "
    "участка и обратно пропорциональна его сопротивлению; проверим это на опыте с "
    "реостатом, амперметром и вольтметром, записывая показания в таблицу.";

enum TDialog { dgTitle, dgText };

struct TRow {
  TObjectKind kind;
  TDialog dialog;
  bool ok;       // OK, else Cancel
  bool editing;  // a stored slide edited, else a new one made
};

const TRow kRows[] = {
    {okText, dgText, true, false},       {okText, dgText, false, false},
    {okText, dgTitle, true, true},       {okText, dgTitle, false, true},
    {okPicture, dgText, true, true},     {okPicture, dgText, false, true},
    {okPicture, dgTitle, true, false},   {okPicture, dgTitle, false, false},
    {okBigPicture, dgText, true, false}, {okBigPicture, dgText, false, true},
    {okBigPicture, dgTitle, true, true}, {okBigPicture, dgTitle, false, false},
};

std::string RowName(const TRow& r) {
  const char* kinds[] = {"text block", "picture", "picture larger than the board"};
  return std::string(kinds[r.kind]) + (r.dialog == dgText ? ", text dialog" : ", title dialog") +
         (r.ok ? ", OK" : ", Cancel") + (r.editing ? ", editing" : ", making");
}

class PlacedOverSlideDialogsTest : public PlacedOnSlideTest {
 protected:
  void SetUp() override {
    PlacedOnSlideTest::SetUp();
    dir_ = catalog_ + "/T";
  }

  TImage& Board() { return *f_->Drawing->PaintBox; }
  TGButton& ObjectButton(TObjectKind kind) {
    return kind == okText ? *f_->Layout->ToolPaintTextGB : *f_->Layout->ToolPaintImageGB;
  }
  TRect OnBoard(const TRect& r) {
    return Bounds(r.Left - Board().Left(), r.Top - Board().Top(), r.Width(), r.Height());
  }

  // A new picture slide made, or the stored one of the folder edited, through
  // the list's buttons.
  void StartSlide(bool editing) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    if (editing) {
      TSlide s;
      s.SlideType = stDemonstration;
      s.TypeInteraktiv = tiImage;
      s.Text = "Закон Ома";
      s.SaveToFile(kAuthor, "T", "", "Старый", ".d");
    }
    Enter(mTeacherDemonstration);
    if (editing) {
      OpenCatalog();
      ClickMiddle(*f_->Layout->ListEditGB);
      Settle();
      ASSERT_TRUE(f_->State.SlideEditing);
    } else {
      Make(0);
      ASSERT_TRUE(f_->State.SlideMaking);
    }
  }

  // The object placed through its tool button, as the user places it: a text
  // block on a red background, or the blue picture chosen in the file dialog
  // (the larger one then stretched beyond the board's sides).
  void Place(TObjectKind kind) {
    if (kind == okText) {
      TInsertTextF& d = *InsertTextF;
      WhenReady answer([&] { return d.Visible() && Viewable(d.Client()); },
                       [&] {
                         FillRedTextBlock(d);
                         ClickAt(d.Client(), d.OKGB->Left() + 20, d.OKGB->Top() + 10);
                       });
      ClickMiddle(ObjectButton(kind));
      ASSERT_TRUE(WaitFor([&] { return answer.Done() && !d.Visible(); }));
    } else {
      AnswerOnce chooser(GTK_TYPE_FILE_CHOOSER_DIALOG, ChoosingFile(picture_));
      ClickMiddle(ObjectButton(kind));
      ASSERT_TRUE(WaitFor([&] { return chooser.Done() && Object(kind).Visible(); }));
    }
    Settle();
    ASSERT_TRUE(Object(kind).Visible());
    if (kind == okBigPicture) {
      // Wider than the board by 25 pixels on either side, in the picture's
      // proportions, so that the picture itself reaches beyond the board.
      const TRect b = Board().BoundsRect();
      const int w = b.Width() + 50;
      Object(kind).SetBoundsRect(Bounds(b.Left - 25, b.Top + 30, w, w * 2 / 3));
      Pump();
    }
  }

  // The edit button beside the slide's title or text clicked, its dialog
  // answered with a click on OK (a new name, a text of several lines) or on
  // Cancel.
  void AnswerDialog(TDialog dialog, bool ok) {
    if (dialog == dgTitle) {
      DialogAnswer answer("Изменение названия слайда", std::string("Другое имя"), ok);
      ClickMiddle(*f_->Layout->EditSlideNameGB);
      ASSERT_TRUE(WaitFor([&] { return answer.Done() && !CustomDialogF->Visible(); }));
    } else {
      TSlideTextAndVariantsF& d = *SlideTextAndVariantsF;
      WhenReady answer([&] { return d.Visible() && Viewable(d.Client()); },
                       [&] {
                         if (ok) d.TextM->SetText(kLongText);
                         const TGButton& b = ok ? *d.OKGB : *d.CancelGB;
                         ClickAt(d.Client(), b.Left() + 20, b.Top() + 10);
                       });
      ClickMiddle(*f_->Layout->EditSlideTextAndVariantsGB);
      ASSERT_TRUE(WaitFor([&] { return answer.Done() && !d.Visible(); }));
    }
    Settle();
  }

  std::string dir_;
};

TEST_F(PlacedOverSlideDialogsTest, ObjectStaysAboveTheBoardMovesAndCommitsAfterEitherDialog) {
  for (const TRow& row : kRows) {
    SCOPED_TRACE(RowName(row));
    StartSlide(row.editing);
    Place(row.kind);
    TPlacedImage& o = Object(row.kind);
    const TColor colour = ObjectColor(row.kind);
    const TRect placed = o.BoundsRect();
    const int textHeight = f_->SlideTextAndVariantsL->Height();
    const int frameHeight = f_->PaintBoxP->Height();

    AnswerDialog(row.dialog, row.ok);
    if (row.dialog == dgText && row.ok) {
      // The text took several lines and the board's frame was placed anew.
      EXPECT_GT(f_->SlideTextAndVariantsL->Height(), textHeight);
      EXPECT_LT(f_->PaintBoxP->Height(), frameHeight);
    }

    // Shown above the board, where it was, its button still latched.
    ASSERT_TRUE(o.Visible());
    EXPECT_EQ(o.BoundsRect(), placed);
    EXPECT_TRUE(ObjectButton(row.kind).Down());
    const TPoint mid{placed.Left + placed.Width() / 2, placed.Top + placed.Height() / 2};
    EXPECT_TRUE(Board().BoundsRect().Contains(mid.X, mid.Y));
    TColor shown = PixelAt(f_->Client(), mid.X, mid.Y);
    EXPECT_TRUE(Near(shown, colour)) << std::hex << shown;
    if (row.kind == okBigPicture) {
      // Beyond the board's left edge as well.
      shown = PixelAt(f_->Client(), Board().Left() - 10, mid.Y);
      EXPECT_TRUE(Near(shown, colour)) << std::hex << shown;
    }

    // Moved by its middle, then made smaller by its lower right corner.
    DragAt(f_->Client(), mid, {mid.X + 30, mid.Y + 40});
    const TRect moved = o.BoundsRect();
    EXPECT_EQ(moved, Bounds(placed.Left + 30, placed.Top + 40, placed.Width(), placed.Height()));
    DragAt(f_->Client(), {moved.Right - 5, moved.Bottom - 5},
           {moved.Right - 65, moved.Bottom - 45});
    const TRect final = o.BoundsRect();
    EXPECT_EQ(final, Bounds(moved.Left, moved.Top, moved.Width() - 60, moved.Height() - 40));
    const TPoint finalMid{final.Left + final.Width() / 2, final.Top + final.Height() / 2};
    shown = PixelAt(f_->Client(), finalMid.X, finalMid.Y);
    EXPECT_TRUE(Near(shown, colour)) << std::hex << shown;

    // A double click on the board beside it draws it in.
    const TRect board = Board().BoundsRect();
    ASSERT_FALSE(final.Contains(board.Left + 10, board.Top + 10));
    DoubleClickAt(f_->Client(), board.Left + 10, board.Top + 10);
    EXPECT_FALSE(o.Visible());
    EXPECT_FALSE(ObjectButton(row.kind).Down());
    const TRect r = OnBoard(final);
    const int area = r.Width() * r.Height();
    EXPECT_GT(CountNear(Board().Picture(), colour, r), area * 6 / 10);
    shown = PixelAt(f_->Client(), finalMid.X, finalMid.Y);
    EXPECT_TRUE(Near(shown, colour)) << std::hex << shown;

    // The brush draws again, below where the object was.
    const TRect band = Rect(20, r.Bottom + 10, board.Width() - 20, board.Height() - 5);
    ASSERT_GT(band.Height(), 20);
    EXPECT_EQ(CountNear(Board().Picture(), kInk, band), 0);
    const int y = board.Top + band.Top + band.Height() / 2;
    DragAt(f_->Client(), {board.Left + 40, y}, {board.Right - 40, y});
    EXPECT_GT(CountNear(Board().Picture(), kInk, band), 2000);

    // Saved: the object and the stroke are in the slide's picture.
    const std::string name = row.dialog == dgTitle && row.ok ? "Другое имя"
                             : row.editing                   ? "Старый"
                                           : "Новый демонстрационный слайд";
    ClickMiddle(*f_->Layout->SlideSaveGB);
    Settle();
    EXPECT_FALSE(f_->State.SlideMaking || f_->State.SlideEditing);
    TBitmap jpg;
    ASSERT_NO_THROW(JpegLoadFromFile(dir_ + "/" + name + ".d.jpg", jpg));
    ASSERT_EQ(jpg.Width(), board.Width());
    EXPECT_GT(CountNear(jpg, colour, r), area * 6 / 10);
    EXPECT_GT(CountNear(jpg, kInk, band), 2000);
    EXPECT_TRUE(errors_.empty()) << errors_.front();
  }
}

}  // namespace
