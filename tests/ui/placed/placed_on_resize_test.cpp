// A text block or picture placed over the board while the real main window
// is resized: the question "Отменить вставку объекта?" is asked once; «Нет»
// draws the object into the board, which keeps it across the new layout
// (and in the saved picture of a slide being made), «Да» throws it away.
#include <glibmm/main.h>

#include <filesystem>
#include <string>
#include <vector>

#include "toolkit/image.h"
#include "toolkit/jpeg.h"
#include "toolkit/memo.h"
#include "toolkit/panel.h"
#include "ui/common/jpeg_file.h"
#include "ui/dialogs/insert_text.h"
#include "ui/drawing/drawing_area.h"
#include "ui/placed/placed_area.h"
#include "ui/placed/placed_image.h"
#include "ui/placed/placed_slide_fixture.h"

using namespace zelmora::test;

namespace {

constexpr const char* kDropQuestion = "Отменить вставку объекта?";

// Answers every drop question with a click on the same button, counting them.
class DropQuestions {
 public:
  explicit DropQuestions(bool yes) {
    conn_ = Glib::signal_timeout().connect(
        [this, yes] {
          TCustomDialogF* d = CustomDialogF;
          if (d && d->Visible() && Viewable(d->Client()) && d->ModalResult() == mrNone &&
              d->ACaption == kDropQuestion) {
            ++Count;
            const TGButton& b = yes ? *d->YesGB : *d->NoGB;
            ClickAt(d->Client(), b.Left() + 20, b.Top() + 10);
          }
          return true;
        },
        10);
  }
  ~DropQuestions() { conn_.disconnect(); }
  int Count = 0;

 private:
  sigc::connection conn_;
};

struct TRow {
  TObjectKind kind;
  bool drop;  // the answer «Да»
};

const TRow kRows[] = {{okText, false}, {okText, true}, {okPicture, false}, {okPicture, true}};

std::string RowName(const TRow& r) {
  return std::string(r.kind == okText ? "text block" : "picture") + (r.drop ? ", Да" : ", Нет");
}

class PlacedOnResizeTest : public PlacedOnSlideTest {
 protected:
  void SetUp() override {
    PlacedOnSlideTest::SetUp();
    w0_ = f_->ClientWidth();
    h0_ = f_->ClientHeight();
  }
  void TearDown() override {
    // Dropped first: a resize would ask about a shown object.
    DropObjects();
    ResizeTo(w0_, h0_);
    PlacedOnSlideTest::TearDown();
  }

  // A text block on a red background, or the blue picture, as the user
  // places them.
  void Place(TObjectKind kind) {
    if (kind == okPicture) {
      f_->Placed->PlaceInsertImage(picture_, true);
    } else {
      TInsertTextF& d = *InsertTextF;
      WhenReady answer([&] { return d.Visible(); },
                       [&] {
                         FillRedTextBlock(d);
                         d.OKGBClick();
                       });
      f_->Placed->ToolPaintTextGBClick();
      ASSERT_TRUE(answer.Done());
    }
    Pump();
    ASSERT_TRUE(Object(kind).Visible());
  }
  void ResizeTo(int w, int h) {
    f_->Window().resize(w, h);
    ASSERT_TRUE(WaitFor([&] { return f_->ClientWidth() == w && f_->ClientHeight() == h; }));
    Pump();
  }
  // Resizes the window with the object shown, answering the drop question;
  // checks that it was asked once and that the object has gone either way.
  void ResizeAnswering(const TRow& row) {
    DropQuestions answer(row.drop);
    ResizeTo(1100, 800);
    EXPECT_EQ(answer.Count, 1);
    EXPECT_FALSE(f_->Placed->Shown());
  }
  // The object's middle on the board before the resize, scaled to the board
  // after it, as the screen shows it.
  TColor ShownAtObjectsMiddle(const TRect& objectOnBoard, int boardW0, int boardH0) {
    const TImage& board = *f_->Drawing->PaintBox;
    const double sx = double(board.Picture().Width()) / boardW0;
    const double sy = double(board.Picture().Height()) / boardH0;
    const int x = int((objectOnBoard.Left + objectOnBoard.Width() / 2) * sx);
    const int y = int((objectOnBoard.Top + objectOnBoard.Height() / 2) * sy);
    return PixelAt(f_->Client(), board.Left() + x, board.Top() + y);
  }
  TRect OnBoard(const TPlacedImage& o) {
    const TImage& board = *f_->Drawing->PaintBox;
    return Bounds(o.Left() - board.Left(), o.Top() - board.Top(), o.Width(), o.Height());
  }

  int w0_ = 0, h0_ = 0;
};

TEST_F(PlacedOnResizeTest, FreeBoardKeepsTheObjectAnsweredNoAndDropsTheOneAnsweredYes) {
  for (const TRow& row : kRows) {
    SCOPED_TRACE(RowName(row));
    ResizeTo(w0_, h0_);
    Enter(mPaint);
    Place(row.kind);
    const TRect r = OnBoard(Object(row.kind));
    const int boardW0 = f_->Drawing->PaintBox->Picture().Width();
    const int boardH0 = f_->Drawing->PaintBox->Picture().Height();
    ResizeAnswering(row);

    const TBitmap& board = f_->Drawing->PaintBox->Picture();
    const int ink = CountNear(board, ObjectColor(row.kind));
    const TColor middle = ShownAtObjectsMiddle(r, boardW0, boardH0);
    if (row.drop) {
      EXPECT_EQ(ink, 0);
      EXPECT_EQ(middle, clWhite);
    } else {
      // The object drawn in, then fitted with the whole drawing to the new board.
      const double scale = double(board.Width()) / boardW0;
      EXPECT_GT(ink, int(r.Width() * r.Height() * scale * scale * 0.6));
      EXPECT_TRUE(Near(middle, ObjectColor(row.kind))) << std::hex << middle;
    }
    EXPECT_TRUE(errors_.empty()) << errors_.front();
  }
}

TEST_F(PlacedOnResizeTest, SlideBeingMadeSavesTheObjectAnsweredNoAndNotTheOneAnsweredYes) {
  const std::string dir = catalog_ + "/T";
  const std::string saved = dir + "/Новый демонстрационный слайд.d.jpg";
  for (const TRow& row : kRows) {
    SCOPED_TRACE(RowName(row));
    ResizeTo(w0_, h0_);
    fs::remove_all(dir);
    fs::create_directories(dir);
    Enter(mTeacherDemonstration);
    Make(0);
    ASSERT_TRUE(f_->State.SlideMaking);
    Place(row.kind);
    const TRect r = OnBoard(Object(row.kind));
    const int boardW0 = f_->Drawing->PaintBox->Picture().Width();
    const int boardH0 = f_->Drawing->PaintBox->Picture().Height();
    ResizeAnswering(row);
    EXPECT_TRUE(f_->State.SlideMaking);
    const TColor middle = ShownAtObjectsMiddle(r, boardW0, boardH0);
    EXPECT_EQ(Near(middle, ObjectColor(row.kind)), !row.drop) << std::hex << middle;

    {
      DropQuestions none(true);
      Press(*f_->Layout->SlideSaveGB);
      EXPECT_EQ(none.Count, 0);  // settled already
    }
    EXPECT_FALSE(f_->State.SlideMaking);
    ASSERT_TRUE(fs::exists(saved));
    TBitmap jpg;
    JpegLoadFromFile(saved, jpg);
    const int ink = CountNear(jpg, ObjectColor(row.kind));
    if (row.drop) {
      EXPECT_EQ(ink, 0);
    } else {
      const double scale = double(jpg.Width()) / boardW0;
      EXPECT_GT(ink, int(r.Width() * r.Height() * scale * scale * 0.6));
    }
    EXPECT_TRUE(errors_.empty()) << errors_.front();
  }
}

}  // namespace
