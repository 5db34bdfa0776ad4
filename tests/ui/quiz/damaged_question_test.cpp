// A quiz whose question file is cut short, gone or damaged: the student sees
// what can be read of it, "ДАЛЕЕ" locks it, the real answer pause moves on,
// and the result holds every question of the quiz. Also a question whose
// picture cannot be read, first in its quiz.
#include "datastore/line_file.h"
#include "datastore/test_files.h"
#include "support/files.h"
#include "toolkit/label.h"
#include "toolkit/shape.h"
#include "ui/error_box_watch.h"
#include "ui/quiz_fixture.h"
#include "ui/slides/logic/slide_display.h"

namespace quiz_test {
namespace {

using zelmora::test::ErrorBoxWatch;
using zelmora::test::ReplaceLine;

const std::string kQuiz = "Механика";
// The second question, right answer B.
const std::string kSecond = "2 Сила";

// How the second question's file is damaged, and when.
enum class TWhen { BeforeStart, AfterStart };

struct TDamage {
  const char* Name;
  TWhen When;
  std::function<void(const std::string& file)> Damage;
  // What the student sees of it and presses.
  std::string Text;
  std::vector<bool> Buttons;
  std::vector<int> Pressed = {};
  // The bar once it is locked, the error boxes (on showing it, on locking
  // it) and the right answers of the whole quiz.
  TColor Bar = clNone;
  std::size_t Boxes = 0;
  int Right = 0;
};

void PrintTo(const TDamage& d, std::ostream* os) {
  *os << d.Name;
}

const std::vector<bool> kNoButtons{false, false, false, false, false};

const TDamage kDamages[] = {
    // The reader takes no file of 12 lines: five false flags from the start,
    // so nothing marked is exactly right.
    {.Name = "TwelveLines",
     .When = TWhen::BeforeStart,
     .Damage =
         [](const std::string& f) {
           TLines lines = ReadLineFile(f);
           lines.pop_back();
           WriteLineFile(f, lines);
         },
     .Text = "\n",
     .Buttons = kNoButtons,
     .Bar = kVictorinaGoodColor,
     .Boxes = 0,
     .Right = 2},
    // Gone after the start: nothing to show, scored by the flags copied then.
    {.Name = "DeletedAfterStart",
     .When = TWhen::AfterStart,
     .Damage = [](const std::string& f) { fs::remove(f); },
     .Text = "\n",
     .Buttons = kNoButtons,
     .Bar = kVictorinaBadColor,
     .Boxes = 0,
     .Right = 1},
    // A kind line that is no number: nothing read, the error shown on showing
    // and on locking.
    {.Name = "KindNoNumberAfterStart",
     .When = TWhen::AfterStart,
     .Damage = [](const std::string& f) { ReplaceLine(f, 0, "x"); },
     .Text = "\n",
     .Buttons = kNoButtons,
     .Bar = kVictorinaBadColor,
     .Boxes = 2,
     .Right = 1},
    // A last flag that is no Boolean: the text and variants were read before
    // it, and the answer is scored by the flags copied at the start.
    {.Name = "FlagNoBooleanAfterStart",
     .When = TWhen::AfterStart,
     .Damage = [](const std::string& f) { ReplaceLine(f, 12, "abc"); },
     .Text = "Что?\nA. x\nB. y",
     .Buttons = {true, true, false, false, false},
     .Pressed = {2},
     .Bar = kVictorinaGoodColor,
     .Boxes = 2,
     .Right = 2},
};

class DamagedQuestionTest : public QuizWindowTest, public ::testing::WithParamInterface<TDamage> {
 protected:
  void SetUp() override {
    QuizWindowTest::SetUp();
    SaveQuestion(kQuiz, "", {"1 Скорость", "Сколько?", {"10", "20", "30"}, {true}});
    SaveQuestion(kQuiz, "", {kSecond, "Что?", {"x", "y"}, {false, true}});
    SaveQuestion(kQuiz, "", {"3 Масса", "Чем?", {"кг", "г"}, {true}});
    OpenWindow();
    LogIn();
  }
};

TEST_P(DamagedQuestionTest, TheQuizGoesOnAndItsResultHoldsEveryQuestion) {
  const TDamage& d = GetParam();
  const std::string file = TSlide::GetFilePath(kTeacher, kQuiz, "", kSecond, ".v");
  ErrorBoxWatch boxes;
  if (d.When == TWhen::BeforeStart) d.Damage(file);
  StartQuiz(kQuiz);
  ASSERT_TRUE(Attempt().Begining);
  ASSERT_EQ(Attempt().Count, 3);
  if (d.When == TWhen::AfterStart) d.Damage(file);

  // The first question, right; the real pause opens the damaged one.
  Answer({1});
  ASSERT_TRUE(PumpUntil([&] { return Attempt().Index == 1; }, 4000));
  ASSERT_TRUE(boxes.ShownAndClosed(d.Boxes / 2)) << boxes.Texts.size() << " boxes";
  EXPECT_EQ(Form->SlideNameL->Caption(), kQuiz + " / " + kSecond + "\n2 / 3");
  EXPECT_EQ(Form->SlideTextAndVariantsL->Caption(), d.Text);
  EXPECT_EQ(ShownButtons(), d.Buttons);
  EXPECT_EQ(BarPixel(), kVictorinaOpenColor);
  EXPECT_TRUE(Form->Quiz->VictorinaNextGB->Enabled());

  // "ДАЛЕЕ" locks it, the bar tells, the pause runs.
  Answer(d.Pressed);
  ASSERT_TRUE(boxes.ShownAndClosed(d.Boxes)) << boxes.Texts.size() << " boxes";
  EXPECT_TRUE(Attempt().StudentAnswers[1].Finished);
  TFive<bool> pressed;
  for (int i : d.Pressed) pressed[i] = true;
  EXPECT_EQ(Attempt().StudentAnswers[1].Answers, pressed);
  EXPECT_EQ(BarPixel(), d.Bar);
  EXPECT_FALSE(Form->Quiz->VictorinaNextGB->Enabled());
  EXPECT_TRUE(Form->Quiz->VictorinaNextSlideTimer->Enabled());

  // On to the last question (wrong) and the end.
  ASSERT_TRUE(PumpUntil([&] { return Attempt().Index == 2; }, 4000));
  EXPECT_EQ(Form->SlideNameL->Caption(), kQuiz + " / 3 Масса\n3 / 3");
  Answer({2});
  ASSERT_TRUE(PumpUntil([&] { return !Attempt().Begining && Shown.size() == 2; }, 4000));
  EXPECT_EQ(Shown[1], VictorinaDoneMessage(0, d.Right, 3));
  EXPECT_EQ(S().Mode, mNone);
  const auto files = ResultFiles();
  ASSERT_EQ(files.size(), 1u);
  const auto lines = ReadLines(files[0]);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[5], "3");
  EXPECT_EQ(lines[6], std::to_string(d.Right));

  Pump();
  EXPECT_EQ(boxes.Texts.size(), d.Boxes);
  EXPECT_LE(boxes.MostOpen, 1u);
  for (const std::string& text : boxes.Texts)
    EXPECT_NE(text.find(kSecond + ".v"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedQuestionTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.Name); });

// The first question's picture cannot be read: the question shows with an
// empty board and its box, and the attempt runs on as for any question.
using UnreadablePictureQuestionTest = QuizWindowTest;

TEST_F(UnreadablePictureQuestionTest,
       AFirstQuestionWhosePictureCannotBeReadIsAnsweredAndTheQuizEnds) {
  SaveQuestion("Оптика", "", {"1 Линза", "Собирает?", {"да", "нет"}, {true}, tiImage});
  SaveQuestion("Оптика", "", {"2 Призма", "Разлагает?", {"да", "нет"}, {true}});
  const std::string picture = TSlide::GetFilePath(kTeacher, "Оптика", "", "1 Линза", ".v") + ".jpg";
  zelmora::test::WriteBytes(picture, "not a picture");
  OpenWindow();
  LogIn();
  ErrorBoxWatch boxes;

  PickQuiz("Оптика");
  Replies.push_back({{}, true});
  DoubleClickRow("Оптика");
  ASSERT_TRUE(boxes.ShownAndClosed(1));
  EXPECT_NE(boxes.Texts[0].find("1 Линза.v.jpg"), std::string::npos) << boxes.Texts[0];
  ASSERT_TRUE(Attempt().Begining);
  EXPECT_TRUE(Form->Quiz->VictorinaTimer->Enabled());
  EXPECT_TRUE(Form->PaintBoxP->Visible());
  EXPECT_TRUE(Form->Quiz->Variant1GB->Visible());
  EXPECT_TRUE(Form->Quiz->VictorinaNextGB->Enabled());

  // Locking shows the question again, and so its box once more.
  Answer({1});
  ASSERT_TRUE(boxes.ShownAndClosed(2));
  EXPECT_TRUE(Attempt().StudentAnswers[0].Finished);
  ASSERT_TRUE(PumpUntil([&] { return Attempt().Index == 1; }, 4000));
  Answer({1});
  ASSERT_TRUE(PumpUntil([&] { return !Attempt().Begining && Shown.size() == 2; }, 4000));
  EXPECT_EQ(Shown[1], VictorinaDoneMessage(0, 2, 2));
  ASSERT_EQ(ResultFiles().size(), 1u);
  const auto lines = ReadLines(ResultFiles()[0]);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[5], "2");
  EXPECT_EQ(lines[6], "2");
  EXPECT_EQ(boxes.Texts.size(), 2u);
  EXPECT_EQ(boxes.MostOpen, 1u);
}

}  // namespace
}  // namespace quiz_test
