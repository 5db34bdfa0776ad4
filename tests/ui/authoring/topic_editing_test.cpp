// Topics and subtopics made, refused, renamed and deleted through the heading
// buttons of the real catalog panel, with the folders checked on disk.
#include "ui/authoring/topic_editing.h"
#include "ui/catalog/catalog_area.h"
#include "ui/layout/layout_area.h"

#include "datastore/test_files.h"
#include "ui/authoring/authoring_fixture.h"

using namespace zelmora::test;

namespace {

class TopicEditingTest : public AuthoringTest {
 protected:
  // Presses the button and answers its input dialog with `name`.
  std::string Ask(TGButton& button, const std::string& caption, const std::string& name) {
    DialogAnswer answer(caption, name, true);
    Press(button);
    EXPECT_TRUE(answer.Done()) << caption;
    initial_ = answer.Initial;
    return answer.Prompt;
  }
  // As Ask, expecting the refusal message; returns its text.
  std::string AskRefused(TGButton& button, const std::string& caption, const std::string& name) {
    MessageAnswer box;
    Ask(button, caption, name);
    EXPECT_TRUE(WaitFor([&] { return box.Done(); }));
    return box.Text;
  }
  std::string initial_;
};

TEST_F(TopicEditingTest, TopicsAndSubtopicsAreMadeRefusedRenamedAndDeleted) {
  Enter(mTeacherDemonstration);
  EXPECT_TRUE(Rows(*f_->Catalog->TreeViewTV).empty());
  EXPECT_EQ(f_->Layout->TreeViewAddTemaGB->Hint(), "Создать тему");
  EXPECT_EQ(f_->Layout->TreeViewAddPodtemaGB->Hint(), "Создать подтему для выбранной темы");
  EXPECT_EQ(f_->Layout->TreeViewDeleteGB->Hint(), "Удалить тему/подтему");
  EXPECT_EQ(f_->Layout->TreeViewEditGB->Hint(), "Правка темы/подтемы");

  // A new topic, with the catalog panel open: the panel closes for good.
  OpenCatalog();
  ASSERT_TRUE(f_->Menu->NavidationMenuPanel->Visible());
  EXPECT_EQ(Ask(*f_->Layout->TreeViewAddTemaGB, "Создание новой темы", "Алгебра"),
            "Название новой темы");
  EXPECT_EQ(initial_, "");
  EXPECT_FALSE(f_->Menu->NavidationMenuPanel->Visible());
  EXPECT_TRUE(fs::is_directory(catalog_ + "/Алгебра"));
  EXPECT_EQ(Rows(*f_->Catalog->TreeViewTV), (std::vector<std::string>{"Алгебра"}));

  // The same name is refused; the same letters in another case are another folder.
  EXPECT_EQ(AskRefused(*f_->Layout->TreeViewAddTemaGB, "Создание новой темы", "Алгебра"),
            "Такая тема уже существует");
  Ask(*f_->Layout->TreeViewAddTemaGB, "Создание новой темы", "алгебра");
  EXPECT_EQ(Rows(*f_->Catalog->TreeViewTV), (std::vector<std::string>{"Алгебра", "алгебра"}));

  // Subtopics of the selected topic.
  SelectTopic("Алгебра");
  EXPECT_EQ(Ask(*f_->Layout->TreeViewAddPodtemaGB, "Создание новой подтемы", "Дроби"),
            "Название новой подтемы для темы \"Алгебра\"");
  SelectTopic("Алгебра");
  Ask(*f_->Layout->TreeViewAddPodtemaGB, "Создание новой подтемы", "Корни");
  EXPECT_TRUE(fs::is_directory(catalog_ + "/Алгебра/Дроби"));
  EXPECT_EQ(Rows(*f_->Catalog->TreeViewTV),
            (std::vector<std::string>{"Алгебра", "Алгебра/Дроби", "Алгебра/Корни", "алгебра"}));
  // The tree starts again at its first topic.
  EXPECT_EQ(f_->Catalog->TreeViewTV->Selected(), TopicRow("Алгебра"));
  SelectTopic("Алгебра");
  EXPECT_EQ(AskRefused(*f_->Layout->TreeViewAddPodtemaGB, "Создание новой подтемы", "Дроби"),
            "Такая подтема уже существует");

  // A subtopic row gives no subtopic of its own.
  SelectTopic("Алгебра", "Дроби");
  {
    NothingAsked none;
    Press(*f_->Layout->TreeViewAddPodtemaGB);
    Pump();
    EXPECT_EQ(none.Count, 0);
  }

  // Renaming a subtopic to its sibling's name is refused; unchanged, nothing happens.
  SelectTopic("Алгебра", "Дроби");
  EXPECT_EQ(AskRefused(*f_->Layout->TreeViewEditGB, "Редактирование подтемы", "Корни"),
            "Такая подтема уже существует");
  SelectTopic("Алгебра", "Дроби");
  EXPECT_EQ(Ask(*f_->Layout->TreeViewEditGB, "Редактирование подтемы", "Дроби"),
            "Новое название для подтемы \"Алгебра/Дроби\"");
  EXPECT_EQ(initial_, "Дроби");
  SelectTopic("Алгебра", "Дроби");
  Ask(*f_->Layout->TreeViewEditGB, "Редактирование подтемы", "Проценты");
  EXPECT_FALSE(fs::exists(catalog_ + "/Алгебра/Дроби"));
  EXPECT_TRUE(fs::is_directory(catalog_ + "/Алгебра/Проценты"));

  // A topic renamed takes its subtopics and slides along.
  std::ofstream(catalog_ + "/Алгебра/Проценты/s.d") << "x";
  SelectTopic("Алгебра");
  EXPECT_EQ(AskRefused(*f_->Layout->TreeViewEditGB, "Редактирование темы", "алгебра"),
            "Такая тема уже существует");
  SelectTopic("Алгебра");
  EXPECT_EQ(Ask(*f_->Layout->TreeViewEditGB, "Редактирование темы", "Геометрия"),
            "Новое название для темы \"Алгебра\"");
  EXPECT_EQ(initial_, "Алгебра");
  EXPECT_TRUE(fs::is_regular_file(catalog_ + "/Геометрия/Проценты/s.d"));
  EXPECT_FALSE(fs::exists(catalog_ + "/Алгебра"));

  // Deleting a subtopic, then a topic with everything in it; "Нет" keeps it.
  SelectTopic("Геометрия", "Корни");
  {
    DialogAnswer no("Удалить подтему \"Геометрия/Корни\"?", std::nullopt, false);
    Press(*f_->Layout->TreeViewDeleteGB);
    EXPECT_TRUE(no.Done());
  }
  EXPECT_TRUE(fs::is_directory(catalog_ + "/Геометрия/Корни"));
  SelectTopic("Геометрия", "Корни");
  {
    DialogAnswer yes("Удалить подтему \"Геометрия/Корни\"?", std::nullopt, true);
    Press(*f_->Layout->TreeViewDeleteGB);
    EXPECT_TRUE(yes.Done());
  }
  EXPECT_FALSE(fs::exists(catalog_ + "/Геометрия/Корни"));
  SelectTopic("Геометрия");
  {
    DialogAnswer yes("Удалить тему \"Геометрия\"?", std::nullopt, true);
    Press(*f_->Layout->TreeViewDeleteGB);
    EXPECT_TRUE(yes.Done());
  }
  EXPECT_FALSE(fs::exists(catalog_ + "/Геометрия"));
  EXPECT_EQ(Rows(*f_->Catalog->TreeViewTV), (std::vector<std::string>{"алгебра"}));
  EXPECT_TRUE(errors_.empty());
}

TEST_F(TopicEditingTest, ButtonsDoNothingWhileASlideIsMadeOrEditedOrWithoutARow) {
  fs::create_directories(catalog_ + "/T/S");
  Enter(mTeacherVictorina);
  OpenCatalog();
  for (bool making : {true, false}) {
    f_->State.SlideMaking = making;
    f_->State.SlideEditing = !making;
    NothingAsked none;
    for (TGButton* b : {f_->Layout->TreeViewAddTemaGB.get(), f_->Layout->TreeViewAddPodtemaGB.get(),
                        f_->Layout->TreeViewDeleteGB.get(), f_->Layout->TreeViewEditGB.get()})
      Press(*b);
    Pump();
    EXPECT_EQ(none.Count, 0);
    EXPECT_TRUE(f_->Menu->NavidationMenuPanel->Visible());
  }
  f_->State.SlideMaking = false;
  f_->State.SlideEditing = false;
  EXPECT_TRUE(fs::is_directory(catalog_ + "/T/S"));

  // With no row selected only the new-topic button asks.
  f_->Catalog->TreeViewTV->SetSelected(nullptr);
  Settle();
  {
    NothingAsked none;
    for (TGButton* b : {f_->Layout->TreeViewAddPodtemaGB.get(), f_->Layout->TreeViewDeleteGB.get(),
                        f_->Layout->TreeViewEditGB.get()})
      Press(*b);
    Pump();
    EXPECT_EQ(none.Count, 0);
    EXPECT_TRUE(f_->Menu->NavidationMenuPanel->Visible());
  }
}

TEST_F(TopicEditingTest, FolderOperationsThatFailAreReportedByName) {
  fs::create_directories(catalog_ + "/a");
  // Files where the folders would go: nothing can be made or renamed there.
  std::ofstream(catalog_ + "/file") << "x";
  std::ofstream(catalog_ + "/taken") << "x";
  Enter(mTeacherDemonstration);

  EXPECT_EQ(AskRefused(*f_->Layout->TreeViewAddTemaGB, "Создание новой темы", "file"),
            "Не удалось создать тему \"file\"");
  EXPECT_TRUE(fs::is_regular_file(catalog_ + "/file"));
  // ".." is no folder of its own: it would name the teachers' folder.
  EXPECT_EQ(AskRefused(*f_->Layout->TreeViewAddTemaGB, "Создание новой темы", ".."),
            "Не удалось создать тему \"..\"");
  SelectTopic("a");
  EXPECT_EQ(AskRefused(*f_->Layout->TreeViewAddPodtemaGB, "Создание новой подтемы", "."),
            "Не удалось создать подтему \"a/.\"");
  SelectTopic("a");
  EXPECT_EQ(AskRefused(*f_->Layout->TreeViewEditGB, "Редактирование темы", "taken"),
            "Не удалось переименовать тему \"a\" в \"taken\"");
  EXPECT_TRUE(fs::is_directory(catalog_ + "/a"));
  EXPECT_EQ(Rows(*f_->Catalog->TreeViewTV), (std::vector<std::string>{"a"}));

  // A folder that cannot be removed: its parent is read-only (for a user
  // that the permissions bind).
  if (::geteuid() != 0) {
    fs::create_directories(catalog_ + "/a/locked/inner");
    fs::permissions(catalog_ + "/a/locked", fs::perms::owner_read | fs::perms::owner_exec);
    Enter(mTeacherDemonstration);
    SelectTopic("a", "locked");
    DialogAnswer yes("Удалить подтему \"a/locked\"?", std::nullopt, true);
    MessageAnswer box;
    Press(*f_->Layout->TreeViewDeleteGB);
    EXPECT_TRUE(WaitFor([&] { return box.Done(); }));
    EXPECT_EQ(box.Text, "Не удалось удалить подтему \"a/locked\"");
    fs::permissions(catalog_ + "/a/locked", fs::perms::owner_all);
  }
}

TEST_F(TopicEditingTest, NamesStartingWithADotAreRefusedAndBlankNamesCountAsEmpty) {
  // The topic tree hides folders named with a leading dot: such a topic or
  // subtopic would vanish from it (its questions still in the quiz list).
  fs::create_directories(catalog_ + "/Динамика/Законы");
  Enter(mTeacherDemonstration);
  struct Case {
    TGButton* button;
    const char* caption;
    const char* tema;
    const char* podtema;
    const char* name;
  } cases[] = {
      {f_->Layout->TreeViewAddTemaGB.get(), "Создание новой темы", "", "", ".Скрытая"},
      {f_->Layout->TreeViewAddTemaGB.get(), "Создание новой темы", "", "", "..Скрытая"},
      {f_->Layout->TreeViewAddPodtemaGB.get(), "Создание новой подтемы", "Динамика", "",
       ".Скрытая"},
      {f_->Layout->TreeViewEditGB.get(), "Редактирование темы", "Динамика", "", ".Динамика"},
      {f_->Layout->TreeViewEditGB.get(), "Редактирование подтемы", "Динамика", "Законы", ".Законы"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (*c.tema) SelectTopic(c.tema, c.podtema);
    EXPECT_EQ(AskRefused(*c.button, c.caption, c.name), "Имя не может начинаться с точки.");
    EXPECT_EQ(Rows(*f_->Catalog->TreeViewTV),
              (std::vector<std::string>{"Динамика", "Динамика/Законы"}));
    // On disk the two folders and nothing else.
    EXPECT_EQ(Tree(catalog_, true),
              (std::map<std::string, std::string>{{"Динамика", "<folder>"},
                                                  {"Динамика/Законы", "<folder>"}}));
  }

  // A name of blanks only is refused inside the dialog, like an empty one.
  std::string refusal;
  bool stayedOpen = false;
  WhenReady blanks(
      [] {
        TCustomDialogF* d = CustomDialogF;
        return d && d->Visible() && Viewable(d->Client()) && d->ACaption == "Создание новой темы";
      },
      [&] {
        TCustomDialogF* d = CustomDialogF;
        d->Value1E->SetText("   ");
        MessageAnswer box;
        ClickAt(d->Client(), d->YesGB->Left() + 20, d->YesGB->Top() + 10);
        WaitFor([&] { return box.Done(); });
        refusal = box.Text;
        stayedOpen = d->Visible() && d->ModalResult() == 0;
        ClickAt(d->Client(), d->NoGB->Left() + 20, d->NoGB->Top() + 10);
      });
  Press(*f_->Layout->TreeViewAddTemaGB);
  EXPECT_TRUE(blanks.Done());
  EXPECT_EQ(refusal, "Заполните все поля");
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(Rows(*f_->Catalog->TreeViewTV),
            (std::vector<std::string>{"Динамика", "Динамика/Законы"}));
}
}  // namespace
