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

}  // namespace
}  // namespace quiz_test
