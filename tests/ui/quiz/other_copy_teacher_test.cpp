// A teacher whom another copy of the program on the same data root added
// after this one started: a student here takes his quiz, and the result
// names that teacher. A teacher whom another copy renames while a student
// here takes his quiz: every question is read from his folder as it is
// named now, and the result names him by his position. A rename in another
// copy stopped in the middle.
#include <signal.h>

#include "support/other_copy.h"
#include "support/stopped_copy.h"
#include "toolkit/label.h"
#include "ui/catalog/catalog_area.h"
#include "ui/error_box_watch.h"
#include "ui/quiz_fixture.h"
#include "ui/slides/logic/slide_display.h"

namespace quiz_test {
namespace {

TEST_F(QuizWindowTest, AQuizOfATeacherWhomAnotherCopyAddedNamesHimInTheResult) {
  OpenWindow();
  ASSERT_EQ(zelmora::test::InOtherCopy([] {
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
            }),
            "");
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
  const std::vector<std::string> lines = OnlyResultLines();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[1], "1");
  EXPECT_EQ(lines[2], "Реформы");
  EXPECT_EQ(lines[6], "1");
}

TEST_F(QuizWindowTest, ARenameInAnotherCopyDuringTheQuizIsFollowedToItsLastQuestion) {
  // Орлова, at position 1, with a quiz of three questions.
  TTeachers teachers;
  teachers.Load();
  ASSERT_EQ(teachers.AddAndSave("Орлова", "История", "pw3"), TListChange::Done);
  struct TAsked {
    TQuestionSpec Question;
    std::string Shown;
    std::vector<bool> Buttons;
    int Right;
  };
  const std::vector<TAsked> asked = {
      {{"1 Реформа", "Когда?", {"1861", "1905"}, {true}},
       "Когда?\nA. 1861\nB. 1905",
       {true, true, false, false, false},
       1},
      {{"2 Указ", "Кто?", {"Пётр", "Павел", "Иван"}, {false, false, true}},
       "Кто?\nA. Пётр\nB. Павел\nC. Иван",
       {true, true, true, false, false},
       3},
      {{"3 Война", "Где?", {"Крым", "", "", "Кавказ"}, {false, false, false, true}},
       "Где?\nA. Крым\nD. Кавказ",
       {true, false, false, true, false},
       4},
  };
  for (const TAsked& a : asked) SaveQuestion("Реформы", "", a.Question, stVictorina, "Орлова");
  OpenWindow();
  LogIn();
  zelmora::test::OtherCopy other([] {},
                                 [] {
                                   TTeachers t;
                                   t.Load();
                                   return t.ReplaceAndSave("Орлова", "Смирнова", "История",
                                                           "pw3") == TListChange::Done
                                              ? std::string()
                                              : std::string("not renamed");
                                 });
  ASSERT_TRUE(other.Started());

  PickQuiz("Реформы", "Орлова");
  Replies.push_back({{}, true});
  DoubleClickRow("Реформы");
  ASSERT_TRUE(PumpUntil([&] { return Attempt().Begining; }));
  ASSERT_EQ(Attempt().Count, 3);
  EXPECT_EQ(Form->SlideTextAndVariantsL->Caption(), asked[0].Shown);
  // Renamed while the first question is on screen.
  other.Go();
  ASSERT_EQ(other.Finish(), "");
  ASSERT_TRUE(fs::exists(TSlide::GetFilePath("Смирнова", "Реформы", "", "3 Война", ".v")));
  ASSERT_FALSE(fs::exists(TeacherFolderPath("Орлова")));

  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(PumpUntil([&] { return Attempt().Index == i; }, 4000));
    EXPECT_EQ(Form->SlideTextAndVariantsL->Caption(), asked[i].Shown) << i;
    EXPECT_EQ(ShownButtons(), asked[i].Buttons) << i;
    Answer({asked[i].Right});
    EXPECT_EQ(BarPixel(), kVictorinaGoodColor) << i;
  }
  ASSERT_TRUE(PumpUntil([&] { return !Attempt().Begining && Shown.size() == 2; }, 4000));
  EXPECT_EQ(Shown[1], VictorinaDoneMessage(0, 3, 3));
  EXPECT_EQ(Boxes, std::vector<std::string>{});
  const std::vector<std::string> lines = OnlyResultLines();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "1");  // the logged-in student
  EXPECT_EQ(lines[1], "1");  // Орлова, now Смирнова
  EXPECT_EQ(lines[2], "Реформы");
  EXPECT_EQ(lines[5], "3");
  EXPECT_EQ(lines[6], "3");
}

// Another copy renames the quiz's teacher and is stopped between moving his
// folder and writing the list (it holds the teachers' list and his catalog
// all the while): the catalog lists him by the name the list holds, and every
// question comes up whole, at once, without a box, and counts as shown. Killed
// there, the rename is undone by this copy's next read of the list.
TEST_F(QuizWindowTest, ARenameStoppedBetweenItsStepsNeitherBlanksNorHoldsUpHerQuestions) {
  SaveQuestion("Механика", "", {"1 Скорость", "Сколько?", {"10", "20", "30"}, {true}});
  SaveQuestion("Механика", "", {"2 Сила", "Что?", {"x", "y"}, {false, true}});
  SaveQuestion("Механика", "", {"3 Путь", "Где?", {"тут", "там"}, {true}});
  OpenWindow();
  LogIn();
  zelmora::test::StoppedCopy rename(zelmora::test::TStep::RenameTo, "/teachers", SIGSTOP, [] {
    TTeachers t;
    t.Load();
    t.ReplaceAtAndSave(0, "Новиков", "Физика", "pw");
  });
  ASSERT_TRUE(rename.Stopped());
  ASSERT_FALSE(fs::exists(TeacherFolderPath(kTeacher)));

  zelmora::test::ErrorBoxWatch boxes;
  Form->Menu->MenuNavigationGBClick();
  std::vector<std::string> teachers;
  for (TTreeNode* n = Form->Catalog->TreeViewTV->GetFirstNode(); n; n = n->GetNextSibling())
    teachers.push_back(n->Text());
  EXPECT_EQ(teachers, std::vector<std::string>{kTeacher});
  StartQuiz("Механика");
  ASSERT_TRUE(Attempt().Begining);
  ASSERT_EQ(Attempt().Count, 3);
  const std::vector<std::string> shown = {"Сколько?\nA. 10\nB. 20\nC. 30", "Что?\nA. x\nB. y",
                                          "Где?\nA. тут\nB. там"};
  const std::vector<int> right = {1, 2, 1};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(PumpUntil([&] { return Attempt().Index == i; }, 4000)) << i;
    EXPECT_EQ(Form->SlideTextAndVariantsL->Caption(), shown[i]) << i;
    Answer({right[i]});
    EXPECT_EQ(BarPixel(), kVictorinaGoodColor) << i;
  }
  ASSERT_TRUE(PumpUntil([&] { return !Attempt().Begining && Shown.size() == 2; }, 4000));
  EXPECT_EQ(Shown[1], VictorinaDoneMessage(0, 3, 3));
  EXPECT_EQ(boxes.Texts, std::vector<std::string>{});
  const std::vector<std::string> lines = OnlyResultLines();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[1], "0");
  EXPECT_EQ(lines[5], "3");
  EXPECT_EQ(lines[6], "3");

  rename.Kill();
  // Her next quiz catalog puts his catalog back under the name the list holds.
  LogIn();
  Pump();
  EXPECT_TRUE(fs::is_directory(TeacherFolderPath(kTeacher)));
  EXPECT_FALSE(fs::exists(TeacherFolderPath("Новиков")));
  EXPECT_NE(Row(*Form->Catalog->TreeViewTV, kTeacher), nullptr);
}

}  // namespace
}  // namespace quiz_test
