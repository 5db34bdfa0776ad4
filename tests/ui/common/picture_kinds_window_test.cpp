// Every kind of JPEG file on the real main window, through each path that
// reads a picture: a picture slide shown in lecture mode (after its
// thumbnail in the slide list), a placed picture, and a board cleared and
// made from a file. The files are chosen in the real file chooser; refusals
// are read from the real error boxes.
#include <gtk/gtk.h>

#include <filesystem>
#include <string>
#include <vector>

#include "controls/gbutton.h"
#include "datastore/slide.h"
#include "datastore/tema.h"
#include "support/app_windows_suite.h"
#include "support/jpeg_pictures.h"
#include "support/relaunch.h"
#include "toolkit/image.h"
#include "toolkit/tree_view.h"
#include "ui/catalog/catalog_area.h"
#include "ui/drawing/drawing_area.h"
#include "ui/error_box_watch.h"
#include "ui/layout/layout_area.h"
#include "ui/main/main_form.h"
#include "ui/main_window_fixture.h"
#include "ui/placed/placed_area.h"
#include "ui/placed/placed_image.h"

namespace {

namespace fs = std::filesystem;
using zelmora::test::TPictureCase;

const std::string kTeacher = "Петров";
const std::string kSlide = "Рисунок";

class PictureKindsWindowTest : public zelmora::test::AppWindowsSuite {
 protected:
  void SetUp() override {
    zelmora::test::ClearDataRoot();
    f_ = MainF;
    ASSERT_NE(f_, nullptr);
    ASSERT_TRUE(zelmora::test::WaitFor([&] { return zelmora::test::Viewable(f_->Client()); }));
    pictures_ = zelmora::test::PrivateFolder() + "/pictures";
    fs::remove_all(pictures_);
    fs::create_directories(pictures_);
    for (const TPictureCase& c : cases_) c.Make(File(c));
  }
  void TearDown() override {
    f_->Placed->InsertImageI->Hide();
    f_->State.Mode = mNone;
    f_->ShowMode();
    zelmora::test::Pump();
  }

  std::string File(const TPictureCase& c) const { return pictures_ + "/" + c.Name + ".jpg"; }

  void Enter(std::int32_t mode) {
    f_->State.UserType = utTeacher;
    f_->State.Teacher = {kTeacher, "Физика", "pw"};
    f_->State.Mode = mode;
    f_->ShowMode();
    zelmora::test::Settle();
  }

  // A click on a tool button that opens the picture chooser, which chooses
  // file; returns once the chooser and the error boxes are gone and done()
  // holds.
  void ChooseWith(TGButton& tool, const std::string& file, const std::function<bool()>& done) {
    ASSERT_TRUE(tool.Visible());
    zelmora::test::AnswerOnce choose(GTK_TYPE_FILE_CHOOSER_DIALOG,
                                     zelmora::test::ChoosingFile(file));
    zelmora::test::ClickAt(f_->Client(), tool.Left() + tool.Width() / 2,
                           tool.Top() + tool.Height() / 2);
    ASSERT_TRUE(zelmora::test::WaitFor(
        [&] {
          return choose.Done() && !zelmora::test::OpenDialogOf(GTK_TYPE_FILE_CHOOSER_DIALOG) &&
                 !zelmora::test::OpenDialogOf(GTK_TYPE_MESSAGE_DIALOG) && done();
        },
        std::chrono::seconds(20)));
    zelmora::test::Settle();
  }

  // Checks the blocks where r shows the whole picture.
  void ExpectShown(const TPictureCase& c, const TRect& r) {
    zelmora::test::ExpectBlocks(c, [&](double fx, double fy) {
      return zelmora::test::PixelAt(f_->Client(), r.Left + int(fx * r.Width()),
                                    r.Top + int(fy * r.Height()));
    });
  }

  TMainF* f_ = nullptr;
  std::string pictures_;
  const std::vector<TPictureCase> cases_ = zelmora::test::PictureCases();
  // The program's own error boxes, answered as the user answers them.
  zelmora::test::ErrorBoxWatch boxes_;
};

// One topic per kind holding one picture slide: selecting the topic lists
// the slide with its thumbnail and shows it on the board.
TEST_F(PictureKindsWindowTest, APictureSlideShowsEveryKindOfFileOrItsRefusal) {
  for (const TPictureCase& c : cases_) {
    TTema::Add(kTeacher, c.Name, "");
    TSlide s;
    s.ClearAndSetType(stDemonstration);
    s.Tema = c.Name;
    s.Name = kSlide;
    s.TypeInteraktiv = tiImage;
    s.SaveToFile(kTeacher, c.Name, "", kSlide, ".d");
    fs::copy_file(File(c), TSlide::GetFilePath(kTeacher, c.Name, "", kSlide, ".d") + ".jpg");
  }
  Enter(mTeacherDemonstration);
  TTreeView& topics = *f_->Catalog->TreeViewTV;
  for (const TPictureCase& c : cases_) {
    SCOPED_TRACE(c.Name);
    boxes_.Texts.clear();
    TTreeNode* topic = nullptr;
    for (TTreeNode* n = topics.GetFirstNode(); n; n = n->GetNextSibling())
      if (n->Text() == c.Name) topic = n;
    ASSERT_NE(topic, nullptr);
    topics.SetSelected(topic);
    ASSERT_TRUE(zelmora::test::WaitFor(
        [&] {
          return f_->State.Slide->Tema == c.Name && f_->State.Slide->Name == kSlide &&
                 !zelmora::test::OpenDialogOf(GTK_TYPE_MESSAGE_DIALOG);
        },
        std::chrono::seconds(20)));
    zelmora::test::Settle();
    const TRect board = f_->Drawing->PaintBox->BoundsRect();
    ASSERT_TRUE(f_->Drawing->PaintBox->Visible());
    if (c.Refused()) {
      // The thumbnail's refusal, then the board's; the board stays cleared.
      const std::string refusal = c.Refusal(kSlide + ".d.jpg");
      EXPECT_EQ(boxes_.Texts, (std::vector<std::string>{refusal, refusal}));
      EXPECT_EQ(zelmora::test::PixelAt(f_->Client(), board.Left + board.Width() / 2,
                                       board.Top + board.Height() / 2),
                clWhite);
      continue;
    }
    EXPECT_EQ(boxes_.Texts, std::vector<std::string>{});
    ExpectShown(c, board);
  }
}

TEST_F(PictureKindsWindowTest, APlacedPictureShowsEveryKindOfFileOrItsRefusal) {
  Enter(mPaint);
  TPlacedImage& picture = *f_->Placed->InsertImageI;
  for (const TPictureCase& c : cases_) {
    SCOPED_TRACE(c.Name);
    boxes_.Texts.clear();
    ChooseWith(*f_->Layout->ToolPaintImageGB, File(c),
               [&] { return picture.Visible() || !boxes_.Texts.empty(); });
    if (c.Refused()) {
      EXPECT_EQ(boxes_.Texts, std::vector<std::string>{c.Refusal(c.Name + ".jpg")});
      EXPECT_FALSE(picture.Visible());
      continue;
    }
    EXPECT_EQ(boxes_.Texts, std::vector<std::string>{});
    ASSERT_TRUE(picture.Visible());
    EXPECT_EQ(picture.Picture().Width(), c.Width);
    ExpectShown(c, picture.BoundsRect());
    // Gone without the question, for the next kind.
    picture.Hide();
    f_->Drawing->SetToolPaintToolDownAndCursor();
  }
}

TEST_F(PictureKindsWindowTest, ABoardMadeFromAFileShowsEveryKindOfFileOrItsRefusal) {
  Enter(mPaint);
  TImage& board = *f_->Drawing->PaintBox;
  for (const TPictureCase& c : cases_) {
    SCOPED_TRACE(c.Name);
    boxes_.Texts.clear();
    // A board of another shape first: the picture's proportions show it was
    // loaded.
    f_->Drawing->ToolPaintNewGBClick();
    const TRect before = board.BoundsRect();
    ChooseWith(*f_->Layout->ToolPaintNewPicGB, File(c),
               [&] { return board.BoundsRect() != before || !boxes_.Texts.empty(); });
    if (c.Refused()) {
      EXPECT_EQ(boxes_.Texts, std::vector<std::string>{c.Refusal(c.Name + ".jpg")});
      EXPECT_EQ(board.BoundsRect(), before);
      continue;
    }
    EXPECT_EQ(boxes_.Texts, std::vector<std::string>{});
    ExpectShown(c, board.BoundsRect());
  }
}

}  // namespace
