// A question that another copy of the program on the same data root
// replaces while a student here takes its quiz: the student is scored by
// the question she was shown, before it came up or while it is on screen.
#include "support/other_copy.h"
#include "toolkit/label.h"
#include "ui/quiz_fixture.h"
#include "ui/slides/logic/slide_display.h"

namespace quiz_test {
namespace {

const std::string kQuiz = "Механика";
const TQuestionSpec kFirst = {"1 Скорость", "Сколько?", {"10", "20", "30"}, {true}};
const TQuestionSpec kSecond = {"2 Сила", "Что?", {"x", "y"}, {false, true}};
// What the other copy writes over the second question.
const TQuestionSpec kReplaced = {"2 Сила", "Где?", {"a", "b", "c"}, {false, false, true}};

struct TReplacement {
  const char* Name;
  bool WhileShown;  // else before it comes up
  // What the student sees of the second question and presses.
  std::string Text;
  std::vector<bool> Buttons;
  int Pressed;
};

void PrintTo(const TReplacement& r, std::ostream* os) {
  *os << r.Name;
}

class ReplacedQuestionTest : public QuizWindowTest,
                             public ::testing::WithParamInterface<TReplacement> {};

TEST_P(ReplacedQuestionTest, TheAnswerIsScoredByTheQuestionShown) {
  const TReplacement& r = GetParam();
  SaveQuestion(kQuiz, "", kFirst);
  SaveQuestion(kQuiz, "", kSecond);
  OpenWindow();
  LogIn();
  zelmora::test::OtherCopy other([] {},
                                 [] {
                                   SaveQuestion(kQuiz, "", kReplaced);
                                   return std::string();
                                 });
  ASSERT_TRUE(other.Started());
  auto replace = [&] {
    other.Go();
    ASSERT_EQ(other.Finish(), "");
  };

  StartQuiz(kQuiz);
  ASSERT_TRUE(Attempt().Begining);
  if (!r.WhileShown) replace();
  Answer({1});
  ASSERT_TRUE(PumpUntil([&] { return Attempt().Index == 1; }, 4000));
  if (r.WhileShown) replace();
  EXPECT_EQ(Form->SlideTextAndVariantsL->Caption(), r.Text);
  EXPECT_EQ(ShownButtons(), r.Buttons);

  // Locked, it still shows what the student answered, and counts.
  Answer({r.Pressed});
  EXPECT_EQ(Form->SlideTextAndVariantsL->Caption(), r.Text);
  EXPECT_EQ(BarPixel(), kVictorinaGoodColor);
  ASSERT_TRUE(PumpUntil([&] { return !Attempt().Begining && Shown.size() == 2; }, 4000));
  EXPECT_EQ(Shown[1], VictorinaDoneMessage(0, 2, 2));
  const std::vector<std::string> lines = OnlyResultLines();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[5], "2");
  EXPECT_EQ(lines[6], "2");
}

const TReplacement kReplacements[] = {
    {"BeforeItComesUp", false, "Где?\nA. a\nB. b\nC. c", {true, true, true, false, false}, 3},
    {"WhileItIsShown", true, "Что?\nA. x\nB. y", {true, true, false, false, false}, 2},
};

INSTANTIATE_TEST_SUITE_P(Moments, ReplacedQuestionTest, ::testing::ValuesIn(kReplacements),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quiz_test
