// The logged-in teacher renamed in another copy of the program on the same
// data root (a process of its own, which moves his catalog folder under the
// locks of the teachers' list and of his catalog): everything this window
// then writes for him lands under his new name, nothing under the old one,
// and the user panel follows.
#include <gtk/gtk.h>
#include <signal.h>

#include "datastore/package.h"
#include "datastore/slide.h"
#include "datastore/test_files.h"
#include "support/other_copy.h"
#include "support/stopped_copy.h"
#include "toolkit/image.h"
#include "toolkit/jpeg.h"
#include "ui/authoring/authoring_fixture.h"
#include "ui/drawing/drawing_area.h"
#include "ui/error_box_watch.h"

using namespace zelmora::test;

namespace {

class OtherCopyRenameTest : public AuthoringTest {
 protected:
  void SetUp() override {
    AuthoringTest::SetUp();
    out_ = PrivateFolder() + "/other_copy_rename";
    fs::remove_all(out_);
    fs::create_directories(out_);
    ListTwoTeachers();
    TSlide s;
    s.ClearAndSetType(stDemonstration);
    s.TypeInteraktiv = tiImage;
    s.Text = "Законы Ньютона";
    s.SaveToFile(kAuthor, "T", "", "Старый", s.GetExtension());
  }
  // Another copy renames the teacher, as its profile dialog does.
  static void RenameInOtherCopy(const std::string& from, const std::string& to) {
    ASSERT_EQ(RenameTeacherInOtherCopy(from, to, "Физика", "pw"), "renamed");
    ASSERT_TRUE(fs::is_directory(Folder(to)));
  }
  static std::string Folder(const std::string& teacher) {
    return DataRoot() + "/teacher/" + teacher;
  }
  // The teacher folders of the data root.
  static std::vector<std::string> Teachers() {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(DataRoot() + "/teacher"))
      out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  // The stored slide "Старый" of topic T taken for editing, and a stroke drawn.
  void EditWithStroke() {
    SelectTopic("T");
    SelectSlide("Старый");
    Press(*f_->Layout->ListEditGB);
    ASSERT_TRUE(f_->State.SlideEditing);
    Stroke();
  }

  std::string out_;
};

TEST_F(OtherCopyRenameTest, ATopicAnEditedSlideAndAnImportLandUnderHisNewName) {
  Enter(mTeacherDemonstration);
  ASSERT_EQ(f_->State.TeacherId, 0);

  // A topic made.
  RenameInOtherCopy(kAuthor, "Петров-Водкин");
  {
    DialogAnswer name("Создание новой темы", "Новая", true);
    Press(*f_->Layout->TreeViewAddTemaGB);
    EXPECT_TRUE(name.Done());
  }
  EXPECT_TRUE(fs::is_directory(Folder("Петров-Водкин") + "/Новая"));
  EXPECT_EQ(Teachers(), std::vector<std::string>{"Петров-Водкин"});
  EXPECT_EQ(f_->State.Teacher.TeacherName, "Петров-Водкин");
  EXPECT_EQ(f_->Menu->UserNameL->Caption(), "Петров-Водкин\n\nФизика");
  EXPECT_NE(TopicRow("Новая"), nullptr);
  EXPECT_NE(TopicRow("T"), nullptr);

  // A stored slide chosen, then the rename, then «Правка слайда»: it opens
  // with its text, and its save lands beside it with the drawing.
  SelectTopic("T");
  SelectSlide("Старый");
  RenameInOtherCopy("Петров-Водкин", "Водкин");
  Press(*f_->Layout->ListEditGB);
  ASSERT_TRUE(f_->State.SlideEditing);
  EXPECT_EQ(f_->State.Slide->Text, "Законы Ньютона");
  EXPECT_EQ(f_->SlideTextAndVariantsL->Caption(), "Законы Ньютона");
  Stroke();
  ClickMiddle(*f_->Layout->SlideSaveGB);
  Settle();
  EXPECT_FALSE(f_->State.SlideEditing);
  EXPECT_EQ(Files(Folder("Водкин") + "/T"), (std::vector<std::string>{"Старый.d", "Старый.d.jpg"}));
  ExpectStroke(Folder("Водкин") + "/T/Старый.d");
  TSlide stored;
  stored.LoadFromFile("Водкин", "T", "", "Старый", ".d");
  EXPECT_EQ(stored.Text, "Законы Ньютона");
  EXPECT_EQ(Teachers(), std::vector<std::string>{"Водкин"});
  EXPECT_EQ(f_->Menu->UserNameL->Caption(), "Водкин\n\nФизика");

  // A package imported from the menu.
  const std::string pack = MakePackage(out_);
  RenameInOtherCopy("Водкин", "Орлов");
  {
    AnswerOnce chooser(GTK_TYPE_FILE_CHOOSER_DIALOG, ChoosingFile(pack));
    MessageAnswer box;
    Choose("Загрузить лекции из пакета");
    EXPECT_TRUE(WaitFor([&] { return box.Done(); }));
    EXPECT_TRUE(chooser.Done());
  }
  EXPECT_TRUE(fs::exists(Folder("Орлов") + "/Импорт/Урок.d"));
  EXPECT_EQ(Teachers(), std::vector<std::string>{"Орлов"});
  EXPECT_NE(TopicRow("Импорт"), nullptr);
  EXPECT_EQ(f_->Menu->UserNameL->Caption(), "Орлов\n\nФизика");
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

// A rename in another copy while a slide is made or edited here: its save
// lands under the new name, drawing and all, and nothing stays under the old
// one.
class SlideInHandRenameTest : public OtherCopyRenameTest,
                              public ::testing::WithParamInterface<bool> {};

TEST_P(SlideInHandRenameTest, ASlideInHandIsSavedUnderHisNewName) {
  const bool editing = GetParam();
  Enter(mTeacherDemonstration);
  if (editing) {
    EditWithStroke();
  } else {
    SelectTopic("T");
    Make(0);
    ASSERT_TRUE(f_->State.SlideMaking);
    Stroke();
  }
  RenameInOtherCopy(kAuthor, "Новиков");
  ClickMiddle(*f_->Layout->SlideSaveGB);
  Settle();
  EXPECT_FALSE(f_->State.SlideMaking || f_->State.SlideEditing);
  const std::string name = editing ? "Старый" : "Новый демонстрационный слайд";
  EXPECT_TRUE(fs::exists(Folder("Новиков") + "/T/" + name + ".d"));
  ExpectStroke(Folder("Новиков") + "/T/" + name + ".d");
  EXPECT_EQ(Teachers(), std::vector<std::string>{"Новиков"});
  EXPECT_EQ(f_->Menu->UserNameL->Caption(), "Новиков\n\nФизика");
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(MadeOrEdited, SlideInHandRenameTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Edited" : "Made");
                         });

// An audio slide in hand keeps its track through another copy's rename: the
// track moved with the catalog, and the save finds it there.
TEST_F(OtherCopyRenameTest, AnAudioSlideInHandKeepsItsTrackThroughTheRename) {
  const std::string bytes = PutAudioSlide();
  Enter(mTeacherDemonstration);
  SelectTopic("T");
  SelectSlide("Песня");
  Press(*f_->Layout->ListEditGB);
  ASSERT_TRUE(f_->State.SlideEditing);
  RenameInOtherCopy(kAuthor, "Сидоров");
  {
    DialogAnswer rename("Изменение названия слайда", "Мелодия", true);
    Press(*f_->Layout->EditSlideNameGB);
    EXPECT_TRUE(rename.Done());
  }
  ClickMiddle(*f_->Layout->SlideSaveGB);
  Settle();
  EXPECT_EQ(errors_, std::vector<std::string>{});
  EXPECT_FALSE(f_->State.SlideEditing);
  const std::string moved = Folder("Сидоров") + "/T";
  EXPECT_EQ(Files(moved), (std::vector<std::string>{"Мелодия.d", "Мелодия.d.mp3", "Старый.d"}));
  EXPECT_TRUE(ReadBytes(moved + "/Мелодия.d.mp3") == bytes);
  EXPECT_EQ(Teachers(), std::vector<std::string>{"Сидоров"});
}

// A save while another copy is in the middle of renaming him (stopped with
// his folder moved and the list not yet written, holding his catalog): the
// save neither lands under the old name nor splits; it waits, then says that
// another copy is changing the list, and the slide stays in hand. Once the
// rename goes on and ends, the save lands whole under the new name.
TEST_F(OtherCopyRenameTest, ASaveNeverFallsIntoTheMiddleOfARename) {
  Enter(mTeacherDemonstration);
  EditWithStroke();
  StoppedCopy other(TStep::RenameTo, "/teachers", SIGSTOP, [] {
    TTeachers t;
    t.Load();
    t.ReplaceAtAndSave(0, "Новиков", "Физика", "pw");
  });
  ASSERT_TRUE(other.Stopped());
  const auto catalogBefore = Tree(DataRoot() + "/teacher", true);
  {
    ErrorBoxWatch boxes;
    ClickMiddle(*f_->Layout->SlideSaveGB);
    ASSERT_TRUE(boxes.ShownAndClosed(1));
    EXPECT_EQ(boxes.Texts, std::vector<std::string>{"Не удалось прочитать файл \"teachers\": его "
                                                    "сейчас изменяет другая копия программы."});
  }
  EXPECT_EQ(Tree(DataRoot() + "/teacher", true), catalogBefore);
  EXPECT_FALSE(fs::exists(Folder(kAuthor)));
  EXPECT_TRUE(f_->State.SlideEditing);
  EXPECT_TRUE(f_->Layout->SlideSaveGB->Visible());

  ASSERT_EQ(other.Resume(), 0);
  ClickMiddle(*f_->Layout->SlideSaveGB);
  Settle();
  EXPECT_FALSE(f_->State.SlideEditing);
  EXPECT_EQ(Files(Folder("Новиков") + "/T"),
            (std::vector<std::string>{"Старый.d", "Старый.d.jpg"}));
  ExpectStroke(Folder("Новиков") + "/T/Старый.d");
  EXPECT_EQ(Teachers(), std::vector<std::string>{"Новиков"});
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

// His entry at his position can no longer stand for a catalog folder (a
// list edited by hand): a new topic is made nowhere, an error box says why,
// and he stays as he was.
TEST_F(OtherCopyRenameTest, AnEntryThatNamesNoFolderStopsTheWriteWithABox) {
  Enter(mTeacherDemonstration);
  ASSERT_EQ(f_->State.TeacherId, 0);
  WriteBytes(DataRoot() + "/teachers", "..\nФизика\npw\n");
  const auto before = Tree(DataRoot() + "/teacher", true);
  {
    ErrorBoxWatch boxes;
    DialogAnswer name("Создание новой темы", "Новая", true);
    OpenCatalog();
    ClickMiddle(*f_->Layout->TreeViewAddTemaGB);
    ASSERT_TRUE(boxes.ShownAndClosed(1));
    EXPECT_TRUE(name.Done());
    EXPECT_EQ(boxes.Texts, std::vector<std::string>{"Недопустимое имя учителя"});
  }
  EXPECT_EQ(Tree(DataRoot() + "/teacher", true), before);
  EXPECT_EQ(f_->State.Teacher.TeacherName, kAuthor);
}

}  // namespace
