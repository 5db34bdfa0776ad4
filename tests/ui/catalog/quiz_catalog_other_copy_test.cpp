// The students' quiz catalog on a data root shared with another copy of the
// program: each time its panel opens it lists the teachers as they are then,
// a teacher renamed in the other copy under his new name only, and the
// teacher the student had chosen stays chosen.
#include "support/other_copy.h"
#include "toolkit/panel.h"
#include "ui/catalog/catalog_area.h"
#include "ui/quiz_fixture.h"

namespace quiz_test {
namespace {

std::vector<std::string> TopRows(TTreeView& tv) {
  std::vector<std::string> out;
  for (TTreeNode* n = tv.GetFirstNode(); n; n = n->GetNextSibling()) out.push_back(n->Text());
  std::sort(out.begin(), out.end());
  return out;
}

class QuizCatalogOtherCopyTest : public QuizWindowTest {};

TEST_F(QuizCatalogOtherCopyTest, TheQuizCatalogShowsTheTeachersAsTheyAreEachTimeItOpens) {
  SaveQuestion("Механика", "", {"Вопрос", "Сила?", {"F"}, {true}});
  TTeachers teachers;
  teachers.AddAndSave("Иванова", "История", "pw2");
  TTema::Add("Иванова", "Реформы", "");
  TSlide q;
  q.ClearAndSetType(stVictorina);
  q.Text = "Когда?";
  q.SaveToFile("Иванова", "Реформы", "", "Вопрос", ".v");
  OpenWindow();
  LogIn();

  TCatalogArea& c = *Form->Catalog;
  Form->Menu->MenuNavigationGBClick();
  EXPECT_EQ(TopRows(*c.TreeViewTV), (std::vector<std::string>{"Иванова", kTeacher}));
  c.TreeViewTV->SetSelected(Row(*c.TreeViewTV, "Иванова"));
  ASSERT_TRUE(PumpUntil([&] { return Row(*c.ListTV, "Реформы") != nullptr; }));
  Form->MenuHide(false);

  ASSERT_EQ(zelmora::test::RenameTeacherInOtherCopy(kTeacher, "Новиков", "Физика", "pw"),
            "renamed");

  Form->Menu->MenuNavigationGBClick();
  Pump();
  EXPECT_TRUE(Form->Menu->NavidationMenuPanel->Visible());
  EXPECT_EQ(TopRows(*c.TreeViewTV), (std::vector<std::string>{"Иванова", "Новиков"}));
  ASSERT_NE(c.TreeViewTV->Selected(), nullptr);
  EXPECT_EQ(c.TreeViewTV->Selected()->Text(), "Иванова");
  EXPECT_TRUE(PumpUntil([&] { return Row(*c.ListTV, "Реформы") != nullptr; }));

  // The renamed teacher's quizzes are found under his new name.
  c.TreeViewTV->SetSelected(Row(*c.TreeViewTV, "Новиков"));
  EXPECT_TRUE(PumpUntil([&] { return Row(*c.ListTV, "Механика") != nullptr; }));
  EXPECT_EQ(Boxes, std::vector<std::string>{});
}

// The student chose a quiz with a real click, closed the catalog and opens
// it again: the same quiz is still chosen, and starting takes it. Once
// another copy has deleted that quiz, the catalog starts from the first.
TEST_F(QuizCatalogOtherCopyTest, TheChosenQuizStaysChosenWhenTheCatalogOpensAgainUnlessItIsGone) {
  for (const char* quiz : {"Механика", "Оптика", "Тепло"})
    SaveQuestion(quiz, "", {"Вопрос", "Сила?", {"F"}, {true}});
  OpenWindow();
  LogIn();
  TCatalogArea& c = *Form->Catalog;
  const auto chosen = [&] {
    return c.ListTV->Selected() ? c.ListTV->Selected()->Text() : std::string("(none)");
  };
  const auto openAgain = [&] {
    Form->MenuHide(false);
    Pump();
    Form->Menu->MenuNavigationGBClick();
    Pump();
    ASSERT_TRUE(PumpUntil([&] { return c.ListTV->TopLevelCount() > 0; }));
    Pump();
  };
  Form->Menu->MenuNavigationGBClick();
  ASSERT_TRUE(PumpUntil([&] { return Row(*c.ListTV, "Оптика") != nullptr; }));
  const TRect r = Row(*c.ListTV, "Оптика")->DisplayRect(false);
  GdkWindow* w = c.ListTV->Widget().get_window()->gobj();
  for (GdkEventType t : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE})
    zelmora::test::PutButton(w, t, r.Left + r.Width() / 2, r.Top + r.Height() / 2);
  ASSERT_TRUE(PumpUntil([&] { return chosen() == "Оптика"; }));

  openAgain();
  EXPECT_EQ(chosen(), "Оптика");
  ASSERT_EQ(c.TreeViewTV->Selected()->Text(), kTeacher);
  Replies.push_back({{}, true});
  Form->Quiz->ListTVDblClick();
  ASSERT_TRUE(Attempt().Begining);
  EXPECT_EQ(Shown.back(), "Начать викторину \"Оптика\"?");
  Form->Quiz->TimerStop();
  Attempt().Begining = false;

  ASSERT_EQ(zelmora::test::InOtherCopy([] {
              std::filesystem::remove_all(TeacherFolderPath(kTeacher) + "/Оптика");
              return std::string();
            }),
            "");
  openAgain();
  EXPECT_EQ(chosen(), "Механика");
}

}  // namespace
}  // namespace quiz_test
