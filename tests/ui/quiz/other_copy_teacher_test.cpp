// A teacher whom another copy of the program on the same data root added
// after this one started: a student here takes his quiz, and the result
// names that teacher. A teacher whom another copy renames while a student
// here takes his quiz: every question is read from his folder as it is
// named now, and the result names him by his position. A question that
// comes up while another copy holds the teachers' list for long.
#include <unistd.h>

#include "datastore/user_list_file.h"
#include "support/other_copy.h"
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

TEST_F(QuizWindowTest, AQuestionComesUpUnderItsTeachersNameAsLastReadWhileTheListIsHeld) {
  SaveQuestion("Механика", "", {"1 Скорость", "Сколько?", {"10", "20", "30"}, {true}});
  SaveQuestion("Механика", "", {"2 Сила", "Что?", {"x", "y"}, {false, true}});
  OpenWindow();
  LogIn();
  const std::string held = zelmora::test::DataRoot() + "/held";
  // Another copy holds the lists, stopped in the middle of a change.
  zelmora::test::OtherCopy other([] {},
                                 [held] {
                                   TUserListLock lock("teachers");
                                   std::ofstream(held) << "x";
                                   ::sleep(8);
                                   return std::string();
                                 });
  ASSERT_TRUE(other.Started());
  zelmora::test::ErrorBoxWatch boxes;
  StartQuiz("Механика");
  ASSERT_TRUE(Attempt().Begining);
  Answer({1});
  // Held from the answer pause on.
  other.Go();
  ASSERT_TRUE(PumpUntil([&] { return fs::exists(held); }));

  // The second question comes up after the wait, with a box that says why.
  ASSERT_TRUE(PumpUntil([&] { return !boxes.Texts.empty(); }, 8000));
  ASSERT_TRUE(boxes.ShownAndClosed(1));
  EXPECT_NE(boxes.Texts[0].find("другая копия программы"), std::string::npos) << boxes.Texts[0];
  EXPECT_EQ(Attempt().Index, 1);
  EXPECT_EQ(Form->SlideTextAndVariantsL->Caption(), "Что?\nA. x\nB. y");
  ASSERT_EQ(other.Finish(), "");
  Answer({2});
  EXPECT_EQ(BarPixel(), kVictorinaGoodColor);
  ASSERT_TRUE(PumpUntil([&] { return !Attempt().Begining && Shown.size() == 2; }, 4000));
  EXPECT_EQ(Shown[1], VictorinaDoneMessage(0, 2, 2));
  EXPECT_EQ(boxes.Texts.size(), 1u);
  ASSERT_EQ(ResultFiles().size(), 1u);
  EXPECT_EQ(ReadLines(ResultFiles()[0]).at(6), "2");
}

}  // namespace
}  // namespace quiz_test
