// A teacher whom another copy of the program on the same data root added
// after this one started: a student here takes his quiz, and the result
// names that teacher.
#include "support/other_copy.h"
#include "ui/catalog/catalog_area.h"
#include "ui/quiz_fixture.h"

namespace quiz_test {
namespace {

TEST_F(QuizWindowTest, AQuizOfATeacherWhomAnotherCopyAddedNamesHimInTheResult) {
  OpenWindow();
  zelmora::test::OtherCopy other([] {},
                                 [] {
                                   TTeachers teachers;
                                   teachers.Load();
                                   teachers.AddAndSave("Орлова", "История", "pw3");
                                   TTema::Add("Орлова", "Реформы", "");
                                   TSlide q;
                                   q.ClearAndSetType(stVictorina);
                                   q.Text = "Когда?";
                                   q.Variants[1] = "1861";
                                   q.GoodAnswer[1] = true;
                                   q.SaveToFile("Орлова", "Реформы", "", "Вопрос", ".v");
                                   return std::string();
                                 });
  ASSERT_TRUE(other.Started());
  other.Go();
  ASSERT_EQ(other.Finish(), "");
  LogIn();

  Form->Menu->MenuNavigationGBClick();
  TTreeNode* teacher = Row(*Form->Catalog->TreeViewTV, "Орлова");
  ASSERT_NE(teacher, nullptr);
  Form->Catalog->TreeViewTV->SetSelected(teacher);
  ASSERT_TRUE(PumpUntil([&] { return Row(*Form->Catalog->ListTV, "Реформы") != nullptr; }));
  Form->Catalog->ListTV->SetSelected(Row(*Form->Catalog->ListTV, "Реформы"));
  Replies.push_back({{}, true});
  Form->Quiz->ListTVDblClick();
  EXPECT_EQ(Boxes, std::vector<std::string>{});
  ASSERT_TRUE(Attempt().Begining);
  EXPECT_EQ(Attempt().TeacherID, 1);
  EXPECT_EQ(Form->SlideTextAndVariantsL->Caption(), "Когда?\nA. 1861");

  Answer({1});
  ASSERT_TRUE(PumpUntil([&] { return !Attempt().Begining; }, 5000));
  const std::vector<std::string> files = ResultFiles();
  ASSERT_EQ(files.size(), 1u);
  const std::vector<std::string> lines = ReadLines(files[0]);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[1], "1");
  EXPECT_EQ(lines[2], "Реформы");
  EXPECT_EQ(lines[6], "1");
}

}  // namespace
}  // namespace quiz_test
