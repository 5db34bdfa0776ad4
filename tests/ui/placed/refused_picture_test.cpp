// A picture file that cannot be read, chosen through the real buttons and
// the real file chooser of the main window: the program's error box shows,
// and meanwhile and afterwards the tool buttons show what they showed
// before, with no button left looking pressed.
#include <gtk/gtk.h>
#include <gtkmm/messagedialog.h>

#include <functional>
#include <string>
#include <vector>

#include "datastore/slide.h"
#include "support/files.h"
#include "toolkit/image.h"
#include "ui/authoring/authoring_fixture.h"
#include "ui/common/jpeg_file.h"
#include "ui/drawing/drawing_area.h"
#include "ui/layout/logic/layout.h"
#include "ui/placed/placed_area.h"
#include "ui/placed/placed_image.h"

using namespace zelmora::test;

namespace {

using TNames = std::vector<std::string>;

// The fill of a pressed or latched button.
constexpr TColor kDownColor = 0x3E3E00;

// The program's error box while it is open, or null.
Gtk::MessageDialog* OpenErrorBox() {
  for (Gtk::Window* w : Gtk::Window::list_toplevels()) {
    auto* d = dynamic_cast<Gtk::MessageDialog*>(w);
    if (d && d->get_visible() && d->property_message_type() == Gtk::MESSAGE_ERROR) return d;
  }
  return nullptr;
}

class RefusedPictureTest : public AuthoringTest {
 protected:
  void SetUp() override {
    AuthoringTest::SetUp();
    bad_ = PrivateFolder() + "/x.jpg";
    WriteBytes(bad_, "Это текст, а не изображение\n");
    blue_ = PrivateFolder() + "/blue.jpg";
    TBitmap blue(100, 100);
    blue.Canvas().Brush.Color = 0xFF0000;
    blue.Canvas().FillRect(0, 0, 100, 100);
    SaveJpegFile(blue, blue_);
  }
  void TearDown() override {
    f_->Placed->InsertImageI->Hide();
    f_->State.Board.PaintTool = TPaintTool{};
    AuthoringTest::TearDown();
  }

  std::vector<TGButton*> ShownToolButtons() {
    std::vector<TGButton*> out;
    for (int k = 0; k < kToolButtonCount; ++k)
      if (TGButton* b = f_->Layout->ToolButton(k); b && b->Visible()) out.push_back(b);
    return out;
  }
  TNames Latched() {
    TNames out;
    for (TGButton* b : ShownToolButtons())
      if (b->DownFixing() && b->Down()) out.push_back(b->Name);
    return out;
  }
  TNames Pressed() {
    TNames out;
    for (TGButton* b : ShownToolButtons())
      if (b->Pressed()) out.push_back(b->Name);
    return out;
  }
  // The buttons that the screen shows in the pressed colour, read beside
  // their pictures.
  TNames PaintedDown() {
    TNames out;
    for (TGButton* b : ShownToolButtons())
      if (PixelAt(f_->Client(), b->Left() + 3, b->Top() + b->Height() / 2) == kDownColor)
        out.push_back(b->Name);
    return out;
  }
  // Points the real pointer and a click of the user's at the middle of c.
  void ClickOn(const TControl& c) {
    const int x = c.Left() + c.Width() / 2, y = c.Top() + c.Height() / 2;
    WarpPointer(GdkOf(f_->Client()), x, y);
    Pump();
    ClickAt(f_->Client(), x, y);
  }
  void DoubleClickOn(const TControl& c) {
    DoubleClickAt(f_->Client(), c.Left() + c.Width() / 2, c.Top() + c.Height() / 2);
  }
  void Stroke() {
    TDrawingArea& d = *f_->Drawing;
    d.PaintBoxMouseDown(d.PaintBox.get(), mbLeft, 0, 30, 30);
    d.PaintBoxMouseMove(d.PaintBox.get(), 0, 300, 200);
    d.PaintBoxMouseUp(d.PaintBox.get(), mbLeft, 0, 300, 200);
  }
  void MakePictureSlideToBrowse() {
    TSlide s;
    s.SlideType = stDemonstration;
    s.TypeInteraktiv = tiImage;
    s.Text = "Текст";
    s.SaveToFile(kAuthor, "T", "", "Рисунок", ".d");
  }

  std::string bad_, blue_;
};

TEST_F(RefusedPictureTest, ErrorShowsAndTheToolButtonsStayAsTheyWere) {
  struct Row {
    const char* what;
    std::function<void()> prepare;
    std::function<void()> act;
    TNames latched;  // before, while the error shows, and after
  };
  TLayoutArea& l = *f_->Layout;
  TPlacedImage& picture = *f_->Placed->InsertImageI;
  const Row rows[] = {
      {"the picture button on the free board, the line chosen",
       [&] {
         Enter(mPaint);
         f_->Drawing->ToolPaintLineGBClick();
       },
       [&] { ClickOn(*l.ToolPaintImageGB); }, TNames{"ToolPaintLineGB"}},
      {"the picture button over a picture slide browsed",
       [&] {
         MakePictureSlideToBrowse();
         Enter(mTeacherDemonstration);
       },
       [&] { ClickOn(*l.ToolPaintImageGB); }, TNames{"ToolPaintManualGB"}},
      {"a double-click on a shown picture",
       [&] {
         Enter(mPaint);
         f_->Placed->PlaceInsertImage(blue_, true);
       },
       [&] { DoubleClickOn(picture); }, TNames{"ToolPaintImageGB"}},
      {"clear and load a picture",
       [&] {
         Enter(mPaint);
         Stroke();
       },
       [&] { ClickOn(*l.ToolPaintNewPicGB); }, TNames{"ToolPaintBrushGB"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.prepare();
    Pump();
    ASSERT_EQ(Latched(), row.latched);
    const bool pictureShown = picture.Visible();
    const TRect pictureBounds = picture.BoundsRect();
    const TBitmap board = f_->Drawing->PaintBox->Picture();

    // The program's own error box, not the fixture's collector.
    const TErrorReporter collector = SetErrorReporter({});
    std::string shown;
    TNames latchedMeanwhile, pressedMeanwhile;
    WhenReady box([] { return OpenErrorBox() != nullptr; },
                  [&] {
                    shown = OpenErrorBox()->property_text().get_value();
                    latchedMeanwhile = Latched();
                    pressedMeanwhile = Pressed();
                    OpenErrorBox()->response(Gtk::RESPONSE_OK);
                  });
    AnswerOnce choose(GTK_TYPE_FILE_CHOOSER_DIALOG, ChoosingFile(bad_));
    row.act();
    EXPECT_TRUE(WaitFor([&] { return box.Done(); }));
    zelmora::test::Settle();
    SetErrorReporter(collector);

    EXPECT_TRUE(choose.Done());
    EXPECT_NE(shown.find("\"x.jpg\""), std::string::npos) << shown;
    EXPECT_EQ(latchedMeanwhile, row.latched);
    EXPECT_EQ(pressedMeanwhile, TNames{});
    EXPECT_EQ(Latched(), row.latched);
    EXPECT_EQ(Pressed(), TNames{});
    EXPECT_EQ(PaintedDown(), row.latched);
    // Nothing else changed: a shown picture keeps its place and picture, none
    // appears, and the board keeps its drawing.
    EXPECT_EQ(picture.Visible(), pictureShown);
    if (pictureShown) {
      EXPECT_EQ(picture.BoundsRect(), pictureBounds);
      EXPECT_EQ(picture.Picture().Width(), 100);
    }
    const TBitmap& after = f_->Drawing->PaintBox->Picture();
    ASSERT_EQ(after.Width(), board.Width());
    ASSERT_EQ(after.Height(), board.Height());
    int differ = 0;
    for (int y = 0; y < after.Height(); y += 7)
      for (int x = 0; x < after.Width(); x += 7) differ += after.Pixel(x, y) != board.Pixel(x, y);
    EXPECT_EQ(differ, 0);
    EXPECT_TRUE(errors_.empty()) << errors_.front();

    picture.Hide();
    f_->State.Board.PaintTool = TPaintTool{};
  }
}

}  // namespace
