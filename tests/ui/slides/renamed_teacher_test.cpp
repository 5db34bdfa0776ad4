// The slide a teacher browses, shown again by a resize of the real window
// after another copy of the program on the same data root renamed him (which
// moves his catalog folder): its picture is read from his catalog as it is
// named now. An entry that names no catalog folder is reported once however
// many times a drag of the window's edge resizes it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "datastore/slide.h"
#include "support/other_copy.h"
#include "toolkit/image.h"
#include "ui/authoring/authoring_fixture.h"
#include "ui/common/jpeg_file.h"
#include "ui/drawing/drawing_area.h"
#include "ui/error_box_watch.h"

using namespace zelmora::test;

namespace {

constexpr TColor kBlue = 0xFF0000;

bool Bluish(TColor c) {
  return Blue(c) > 200 && Red(c) < 60 && Green(c) < 60;
}

class RenamedTeacherSlideTest : public AuthoringTest {
 protected:
  void SetUp() override {
    AuthoringTest::SetUp();
    w0_ = f_->ClientWidth();
    h0_ = f_->ClientHeight();
    ListTwoTeachers();
    // His picture slide "Картина" of topic T, all blue.
    TSlide s;
    s.ClearAndSetType(stDemonstration);
    s.TypeInteraktiv = tiImage;
    s.SaveToFile(kAuthor, "T", "", "Картина", s.GetExtension());
    TBitmap blue(400, 300);
    blue.Canvas().Brush.Color = kBlue;
    blue.Canvas().FillRect(0, 0, 400, 300);
    SaveJpegFile(blue, catalog_ + "/T/Картина.d.jpg");
  }
  void TearDown() override {
    ResizeTo(w0_, h0_);
    AuthoringTest::TearDown();
  }

  void ResizeTo(int w, int h) {
    f_->Window().resize(w, h);
    ASSERT_TRUE(WaitFor([&] { return f_->ClientWidth() == w && f_->ClientHeight() == h; }));
    Pump();
  }
  // The colour in the middle of the board, as the screen shows it.
  TColor BoardMiddle() {
    TImage& b = *f_->Drawing->PaintBox;
    EXPECT_TRUE(b.Visible());
    return PixelAt(*b.Parent(), b.Left() + b.Width() / 2, b.Top() + b.Height() / 2);
  }
  // Lecture editing with the picture slide browsed.
  void Browse() {
    Enter(mTeacherDemonstration);
    ASSERT_EQ(f_->State.TeacherId, 0);
    SelectTopic("T");
    SelectSlide("Картина");
    ASSERT_EQ(f_->State.Slide->Name, "Картина");
    ASSERT_TRUE(Bluish(BoardMiddle())) << std::hex << BoardMiddle();
  }

  int w0_ = 0, h0_ = 0;
};

TEST_F(RenamedTeacherSlideTest, AResizeShowsTheBrowsedPictureFromHisRenamedCatalog) {
  Browse();
  ASSERT_EQ(RenameTeacherInOtherCopy(kAuthor, "Сидоров", "Физика", "pw"), "renamed");
  ASSERT_FALSE(fs::exists(catalog_));

  ResizeTo(1100, 800);
  EXPECT_TRUE(Bluish(BoardMiddle())) << std::hex << BoardMiddle();
  EXPECT_EQ(f_->State.Slide->FileName, DataRoot() + "/teacher/Сидоров/T/Картина.d");
  EXPECT_EQ(f_->Menu->UserNameL->Caption(), "Сидоров\n\nФизика");
  EXPECT_FALSE(f_->Layout->SlideSaveGB->Visible());
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

TEST_F(RenamedTeacherSlideTest, AnEntryNamingNoFolderIsReportedOnceAcrossADragResize) {
  Browse();
  // A list edited by hand: his entry names no catalog folder.
  WriteBytes(DataRoot() + "/teachers", "..\nФизика\npw\n");
  {
    ErrorBoxWatch boxes;
    const std::pair<int, int> drag[] = {{1200, 900}, {1150, 850}, {1100, 800}, {1050, 760}};
    for (const auto& [w, h] : drag) {
      ResizeTo(w, h);
      // The slide is shown again all the same, from where it lies.
      EXPECT_TRUE(Bluish(BoardMiddle())) << w << "x" << h;
    }
    EXPECT_TRUE(boxes.ShownAndClosed(1));
    EXPECT_EQ(boxes.Texts, std::vector<std::string>{"Недопустимое имя учителя"});
  }
  EXPECT_EQ(f_->State.Teacher.TeacherName, kAuthor);

  // Once his entry reads again, a new fault is reported again.
  WriteBytes(DataRoot() + "/teachers", "Петров\nФизика\npw\n");
  ResizeTo(1000, 740);
  WriteBytes(DataRoot() + "/teachers", "..\nФизика\npw\n");
  {
    ErrorBoxWatch boxes;
    ResizeTo(1020, 750);
    ResizeTo(1040, 760);
    EXPECT_TRUE(boxes.ShownAndClosed(1));
  }
}

}  // namespace
