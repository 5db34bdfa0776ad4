// A slide whose picture, chart or slide file cannot be read (also one that
// became unreadable during its edit), browsed and edited through the real
// buttons: the error box shows once per action, and the side buttons are
// there all the same, so the slide can be left, cancelled or saved anew.
#include <gtkmm/dialog.h>

#include "datastore/graph.h"
#include "datastore/slide.h"
#include "datastore/test_files.h"
#include "support/files.h"
#include "toolkit/image.h"
#include "toolkit/jpeg.h"
#include "toolkit/shape.h"
#include "ui/authoring/authoring_area.h"
#include "ui/authoring/authoring_fixture.h"
#include "ui/chart/chart_area.h"
#include "ui/drawing/drawing_area.h"
#include "ui/drawing/drawing_board.h"
#include "ui/error_box_watch.h"
#include "ui/layout/layout_area.h"

using namespace zelmora::test;

namespace {

class UnreadableAttachmentTest : public AuthoringTest {
 protected:
  void SetUp() override {
    AuthoringTest::SetUp();
    dir_ = catalog_ + "/T";
  }

  // A stored demonstration slide of the folder T.
  void Store(const std::string& name, std::int32_t attachment) {
    TSlide s;
    s.SlideType = stDemonstration;
    s.TypeInteraktiv = attachment;
    s.Text = "Закон Ома";
    s.SaveToFile(kAuthor, "T", "", name, ".d");
  }

  // A real click on a button, through the window system's dispatch and the
  // handler's guard, so an error ends in the error box as the user sees it.
  static void Click(TGButton& b) {
    ASSERT_TRUE(b.Visible()) << b.Name;
    ClickMiddle(b);
  }

  void EditSelected() {
    OpenCatalog();
    Click(*f_->Layout->ListEditGB);
    Settle();
  }
  void CancelEditing() {
    DialogAnswer yes("Отменить изменения?", std::nullopt, true);
    Click(*f_->Layout->SlideCancelGB);
    EXPECT_TRUE(yes.Done());
    Settle();
  }

  bool SideButtonsAreSaveAndCancel() {
    return f_->Layout->SlideSaveGB->Visible() && f_->Layout->SlideCancelGB->Visible() &&
           f_->Layout->EditSlideNameGB->Visible() &&
           f_->Layout->EditSlideTextAndVariantsGB->Visible();
  }

  std::string dir_;
};

// A board of some size with nothing on it.
bool BlankBoard(const TBitmap& b) {
  return b.Width() > 0 && b.Height() > 0 && IsBlankBoard(b, clWhite);
}

int InkedPixels(const TBitmap& b) {
  int n = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) n += Red(b.Pixel(x, y)) < 100;
  return n;
}

TEST_F(UnreadableAttachmentTest, APictureSlideThatCannotBeReadIsEditedCancelledAndSavedAnew) {
  Store("Рисунок", tiImage);
  WriteBytes(dir_ + "/Рисунок.d.jpg", "not a picture");
  Store("Схема", tiImage);
  const std::string slideBytes = ReadBytes(dir_ + "/Рисунок.d");
  const std::string pictureBytes = ReadBytes(dir_ + "/Рисунок.d.jpg");
  const std::string otherBytes = ReadBytes(dir_ + "/Схема.d");
  auto unchanged = [&] {
    return ReadBytes(dir_ + "/Рисунок.d") == slideBytes &&
           ReadBytes(dir_ + "/Рисунок.d.jpg") == pictureBytes &&
           ReadBytes(dir_ + "/Схема.d") == otherBytes &&
           Files(dir_) == std::vector<std::string>{"Рисунок.d", "Рисунок.d.jpg", "Схема.d"};
  };
  // The program's own error boxes, answered as the user answers them.
  ErrorBoxWatch boxes;
  auto& s = f_->State;

  // Browsing: the list's box (its thumbnail), then the slide's; the board
  // stays empty and the next button is there.
  Enter(mTeacherDemonstration);
  ASSERT_TRUE(boxes.ShownAndClosed(2)) << boxes.Texts.size() << " boxes";
  ASSERT_EQ(s.Slide->Name, "Рисунок");
  EXPECT_NE(boxes.Texts[1].find("Рисунок.d.jpg"), std::string::npos) << boxes.Texts[1];
  EXPECT_TRUE(f_->Layout->SlideNextGB->Visible());
  EXPECT_FALSE(f_->Layout->SlidePrevGB->Visible());
  EXPECT_TRUE(f_->PaintBoxP->Visible());
  EXPECT_TRUE(BlankBoard(f_->Drawing->PaintBox->Picture()));

  // "Правка слайда": the same box once, then editing as for a slide without
  // a picture: an empty board, the brush, save and cancel.
  EditSelected();
  ASSERT_TRUE(boxes.ShownAndClosed(3)) << boxes.Texts.size() << " boxes";
  EXPECT_EQ(boxes.Texts[2], boxes.Texts[1]);
  ASSERT_TRUE(s.SlideEditing);
  EXPECT_TRUE(SideButtonsAreSaveAndCancel());
  EXPECT_FALSE(f_->Layout->SlideNextGB->Visible());
  EXPECT_EQ(s.Board.PaintTool.Tool, ptBrush);
  EXPECT_TRUE(f_->Drawing->PaintBox->Visible());
  EXPECT_TRUE(BlankBoard(f_->Drawing->PaintBox->Picture()));
  EXPECT_EQ(f_->SlideNameL->Caption(), "Предпросмотр слайда демонстрации: T / Рисунок");
  EXPECT_TRUE(unchanged());

  // Cancelled: browsing again (the slide shown anew, so its box once more),
  // every file byte for byte as it was, and the catalog opens again.
  CancelEditing();
  ASSERT_TRUE(boxes.ShownAndClosed(4)) << boxes.Texts.size() << " boxes";
  EXPECT_FALSE(s.SlideEditing);
  EXPECT_EQ(s.Board.PaintTool.Tool, ptManual);
  EXPECT_TRUE(f_->Layout->SlideNextGB->Visible());
  EXPECT_FALSE(f_->Layout->SlideSaveGB->Visible());
  EXPECT_TRUE(unchanged());
  OpenCatalog();
  EXPECT_TRUE(f_->Menu->NavidationMenuPanel->Visible());

  // Edited again and drawn on: nothing lands until the save, which writes a
  // picture that reads back with the drawing, and shows it without a box.
  Click(*f_->Layout->ListEditGB);
  Settle();
  ASSERT_TRUE(boxes.ShownAndClosed(5)) << boxes.Texts.size() << " boxes";
  ASSERT_TRUE(s.SlideEditing);
  TImage* board = f_->Drawing->PaintBox.get();
  f_->Drawing->PaintBoxMouseDown(board, mbLeft, 0, 100, 100);
  f_->Drawing->PaintBoxMouseMove(board, 0, 200, 100);
  f_->Drawing->PaintBoxMouseUp(board, mbLeft, 0, 300, 100);
  ASSERT_GT(InkedPixels(board->Picture()), 0);
  EXPECT_TRUE(unchanged());

  // The window re-laid out meanwhile (run as its resize signal runs it): the
  // stored picture's box once more, and the drawing kept.
  f_->LastClientWidth = -1;
  Guarded([&] { f_->FormResize(); });
  ASSERT_TRUE(boxes.ShownAndClosed(6)) << boxes.Texts.size() << " boxes";
  EXPECT_GT(InkedPixels(board->Picture()), 0);
  EXPECT_TRUE(s.SlideEditing);
  EXPECT_TRUE(SideButtonsAreSaveAndCancel());
  Click(*f_->Layout->SlideSaveGB);
  Settle();
  EXPECT_FALSE(s.SlideEditing);
  EXPECT_EQ(s.Slide->Name, "Рисунок");
  EXPECT_EQ(ReadBytes(dir_ + "/Рисунок.d"), slideBytes);
  EXPECT_EQ(ReadBytes(dir_ + "/Схема.d"), otherBytes);
  TBitmap saved;
  ASSERT_NO_THROW(JpegLoadFromFile(dir_ + "/Рисунок.d.jpg", saved));
  EXPECT_GT(InkedPixels(saved), 0);
  EXPECT_GT(InkedPixels(board->Picture()), 0);  // shown from its new picture
  EXPECT_TRUE(f_->Layout->SlideNextGB->Visible());
  Pump();
  EXPECT_EQ(boxes.Texts.size(), 6u);
  EXPECT_EQ(boxes.MostOpen, 1u);
}

// A chart file with a colour that does not convert: the same way out.
TEST_F(UnreadableAttachmentTest, AGraphSlideThatCannotBeReadIsEditedAndCancelled) {
  Store("График", tiGraph);
  TGraph g;
  g.SaveToFile(dir_ + "/График.d.g");
  ReplaceLine(dir_ + "/График.d.g", 40, "не цвет");
  const std::string slideBytes = ReadBytes(dir_ + "/График.d");
  const std::string graphBytes = ReadBytes(dir_ + "/График.d.g");
  ErrorBoxWatch boxes;
  auto& s = f_->State;

  Enter(mTeacherDemonstration);
  ASSERT_TRUE(boxes.ShownAndClosed(1)) << boxes.Texts.size() << " boxes";
  ASSERT_EQ(s.Slide->Name, "График");
  EXPECT_TRUE(f_->Chart->GraphC->Visible());

  EditSelected();
  ASSERT_TRUE(boxes.ShownAndClosed(2)) << boxes.Texts.size() << " boxes";
  ASSERT_TRUE(s.SlideEditing);
  EXPECT_TRUE(SideButtonsAreSaveAndCancel());

  CancelEditing();
  ASSERT_TRUE(boxes.ShownAndClosed(3)) << boxes.Texts.size() << " boxes";
  EXPECT_FALSE(s.SlideEditing);
  EXPECT_FALSE(f_->Layout->SlideSaveGB->Visible());
  EXPECT_EQ(ReadBytes(dir_ + "/График.d"), slideBytes);
  EXPECT_EQ(ReadBytes(dir_ + "/График.d.g"), graphBytes);
  OpenCatalog();
  EXPECT_TRUE(f_->Menu->NavidationMenuPanel->Visible());
  EXPECT_EQ(boxes.MostOpen, 1u);
}

// A slide file whose kind line is no number cannot be edited: the error box
// says so, and browsing goes on with the catalog and the other slides.
TEST_F(UnreadableAttachmentTest, ASlideFileThatCannotBeReadIsNotEdited) {
  Store("Сломанный", tiImage);
  Store("Схема", tiImage);
  ReplaceLine(dir_ + "/Сломанный.d", 1, "x");
  const std::string brokenBytes = ReadBytes(dir_ + "/Сломанный.d");
  ErrorBoxWatch boxes;
  auto& s = f_->State;

  Enter(mTeacherDemonstration);
  ASSERT_TRUE(boxes.ShownAndClosed(1)) << boxes.Texts.size() << " boxes";
  ASSERT_EQ(s.Slide->Name, "Сломанный");

  EditSelected();
  ASSERT_TRUE(boxes.ShownAndClosed(2)) << boxes.Texts.size() << " boxes";
  EXPECT_EQ(boxes.Texts[1], boxes.Texts[0]);
  EXPECT_NE(boxes.Texts[1].find("Сломанный.d"), std::string::npos) << boxes.Texts[1];
  EXPECT_FALSE(s.SlideEditing);
  EXPECT_EQ(s.Board.PaintTool.Tool, ptManual);
  EXPECT_FALSE(f_->Layout->SlideSaveGB->Visible());
  EXPECT_EQ(ReadBytes(dir_ + "/Сломанный.d"), brokenBytes);

  // The catalog opens and the other slide shows.
  OpenCatalog();
  ASSERT_TRUE(f_->Menu->NavidationMenuPanel->Visible());
  f_->Catalog->ListTV->SetSelected(f_->Catalog->ListTV->VisibleNodes().back());
  Settle();
  EXPECT_EQ(s.Slide->Name, "Схема");
  EXPECT_EQ(f_->SlideNameL->Caption(), "Просмотр слайда демонстрации: T / Схема\n2 / 2");
  EXPECT_EQ(boxes.Texts.size(), 2u);
}

}  // namespace

// A slide whose file is changed on disk during its edit so that one value no
// longer converts: cancelling the edit shows the error box once and is back
// in browsing, with the browsing side buttons, a list whose rows show their
// slides when clicked, and a catalog that opens.
TEST_F(UnreadableAttachmentTest, CancellingAnEditWhoseSlideFileBecameUnreadableReturnsToBrowsing) {
  const struct {
    std::size_t line;  // from 0: the kind, the attachment, a correct-answer flag
    const char* text;
  } damages[] = {{0, "x"}, {1, "рисунок"}, {8, "maybe"}};
  auto& s = f_->State;
  for (const auto& damage : damages) {
    SCOPED_TRACE(testing::Message() << "line " << damage.line << ": " << damage.text);
    fs::remove_all(dir_);
    Store("Опыт", tiImage);
    Store("Схема", tiImage);
    ErrorBoxWatch boxes;
    Enter(mTeacherDemonstration);
    ASSERT_EQ(s.Slide->Name, "Опыт");
    EditSelected();
    ASSERT_TRUE(s.SlideEditing);
    ASSERT_TRUE(SideButtonsAreSaveAndCancel());
    ReplaceLine(dir_ + "/Опыт.d", damage.line, damage.text);
    const std::string damaged = ReadBytes(dir_ + "/Опыт.d");

    CancelEditing();
    ASSERT_TRUE(boxes.ShownAndClosed(1)) << boxes.Texts.size() << " boxes";
    EXPECT_NE(boxes.Texts[0].find("Опыт.d"), std::string::npos) << boxes.Texts[0];
    EXPECT_FALSE(s.SlideEditing);
    EXPECT_EQ(s.Board.PaintTool.Tool, ptManual);
    EXPECT_FALSE(f_->Layout->SlideSaveGB->Visible());
    EXPECT_FALSE(f_->Layout->SlideCancelGB->Visible());
    EXPECT_FALSE(f_->Layout->EditSlideNameGB->Visible());
    EXPECT_FALSE(f_->Layout->EditSlideTextAndVariantsGB->Visible());
    EXPECT_FALSE(f_->Layout->SlidePrevGB->Visible());
    EXPECT_TRUE(f_->Layout->SlideNextGB->Visible());
    EXPECT_EQ(f_->SlideNameL->Caption(), "Просмотр слайда демонстрации: T / Опыт\n1 / 2");
    EXPECT_EQ(ReadBytes(dir_ + "/Опыт.d"), damaged);

    // The catalog button opens the catalog, and a click on the other row
    // shows that slide.
    ClickMiddle(*f_->MenuNavigationGB);
    Settle();
    ASSERT_TRUE(f_->Menu->NavidationMenuPanel->Visible());
    TTreeNode* other = f_->Catalog->ListTV->VisibleNodes().back();
    ASSERT_EQ(other->Text(), "Схема");
    const TRect row = other->DisplayRect(false);
    ClickAt(*f_->Catalog->ListTV, row.Left + 20, (row.Top + row.Bottom) / 2);
    Settle();
    EXPECT_EQ(s.Slide->Name, "Схема");
    EXPECT_EQ(f_->SlideNameL->Caption(), "Просмотр слайда демонстрации: T / Схема\n2 / 2");
    EXPECT_TRUE(f_->Layout->SlidePrevGB->Visible());
    EXPECT_FALSE(f_->Layout->SlideNextGB->Visible());

    // It is edited and cancelled as any other.
    Click(*f_->Layout->ListEditGB);
    Settle();
    ASSERT_TRUE(s.SlideEditing);
    EXPECT_TRUE(SideButtonsAreSaveAndCancel());
    CancelEditing();
    EXPECT_FALSE(s.SlideEditing);
    EXPECT_TRUE(f_->Layout->SlidePrevGB->Visible());
    Pump();
    EXPECT_EQ(boxes.Texts.size(), 1u);
    EXPECT_EQ(boxes.MostOpen, 1u);
  }
}
