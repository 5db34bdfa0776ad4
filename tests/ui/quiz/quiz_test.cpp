// The quiz run in the real main window: a student logs in, picks a quiz in
// the catalog, answers, and the teacher's result file is checked.
#include <regex>

#include "toolkit/label.h"
#include "toolkit/shape.h"
#include "ui/catalog/catalog_area.h"
#include "ui/quiz_fixture.h"
#include "ui/slides/logic/slide_display.h"

namespace quiz_test {
namespace {

class QuizRunTest : public QuizWindowTest {
 protected:
  void SetUp() override {
    QuizWindowTest::SetUp();
    SaveQuestion("Механика", "", {"1 Скорость", "Сколько?", {"10", "20", "30"}, {true}});
    SaveQuestion("Механика", "",
                 {"2 Сила", "Что?", {"x", "y", "", "z"}, {false, true, false, true}});
    SaveQuestion("Механика", "", {"3 Масса", "Чем?", {"кг", "г", "", "", "т"}, {true}, tiImage});
    SaveQuestion("Оптика", "", {"Линза", "Собирает?", {"да", "нет"}, {true}});
    SaveQuestion("Пустая", "", {"Вопрос", "", {"a"}, {true}});
    OpenWindow();
    LogIn();
  }
};

TEST_F(QuizRunTest, StudentTakesAWholeQuizAndTheResultFileHoldsSevenLines) {
  PickQuiz("Механика");
  Replies.push_back({{}, true});
  DoubleClickRow("Механика");
  ASSERT_TRUE(PumpUntil([&] { return Attempt().Begining; }));
  ASSERT_EQ(Shown.size(), 1u);
  EXPECT_EQ(Shown[0], "Начать викторину \"Механика\"?");
  ASSERT_TRUE(Attempt().Begining);
  ASSERT_EQ(Attempt().Count, 3);
  EXPECT_EQ(Form->Menu->MenuPanel, nullptr);  // the catalog closed
  EXPECT_TRUE(Form->Quiz->VictorinaTimer->Enabled());
  EXPECT_EQ(Form->Quiz->VictorinaTimerGB->Text(), "00:00");
  EXPECT_EQ(Form->SlideNameL->Caption(), "Механика / 1 Скорость\n1 / 3");
  EXPECT_EQ(Form->SlideTextAndVariantsL->Caption(), "Сколько?\nA. 10\nB. 20\nC. 30");
  EXPECT_EQ(ShownButtons(), (std::vector<bool>{true, true, true, false, false}));
  EXPECT_TRUE(Form->Quiz->VictorinaNextGB->Enabled());
  EXPECT_EQ(BarPixel(), kVictorinaOpenColor);

  // A right answer: locked, green, and the pause runs.
  Answer({1});
  EXPECT_TRUE(Attempt().StudentAnswers[0].Finished);
  EXPECT_TRUE(Attempt().StudentAnswers[0].Answers[1]);
  EXPECT_EQ(BarPixel(), kVictorinaGoodColor);
  EXPECT_FALSE(Form->Quiz->VictorinaNextGB->Enabled());
  EXPECT_FALSE(Form->Quiz->VictorinaTimerGB->Enabled());
  EXPECT_FALSE(Form->Quiz->Variant1GB->Enabled());
  EXPECT_TRUE(Form->Quiz->Variant1GB->Down());
  EXPECT_TRUE(Form->Quiz->VictorinaNextSlideTimer->Enabled());
  EXPECT_EQ(Attempt().Index, 0);

  // Two seconds later the next question opens, teal again, with its own buttons.
  ASSERT_TRUE(PumpUntil([&] { return Attempt().Index == 1; }, 4000));
  EXPECT_FALSE(Form->Quiz->VictorinaNextSlideTimer->Enabled());
  EXPECT_EQ(Form->SlideNameL->Caption(), "Механика / 2 Сила\n2 / 3");
  EXPECT_EQ(ShownButtons(), (std::vector<bool>{true, true, false, true, false}));
  EXPECT_FALSE(Form->Quiz->Variant1GB->Down());
  EXPECT_TRUE(Form->Quiz->VictorinaNextGB->Enabled());
  EXPECT_EQ(BarPixel(), kVictorinaOpenColor);

  // B alone where B and D are right: red.
  Answer({2});
  EXPECT_EQ(BarPixel(), kVictorinaBadColor);
  ASSERT_TRUE(PumpUntil([&] { return Attempt().Index == 2; }, 4000));
  EXPECT_EQ(ShownButtons(), (std::vector<bool>{true, true, false, false, true}));
  // A picture question shows its board without any tool column.
  EXPECT_TRUE(Form->PaintBoxP->Visible());
  EXPECT_FALSE(Form->ToolsP->Visible());
  EXPECT_TRUE(ResultFiles().empty());

  Answer({1});
  ASSERT_TRUE(PumpUntil([&] { return !Attempt().Begining && !Shown.empty(); }, 4000));
  ASSERT_TRUE(PumpUntil([&] { return !Form->Quiz->VictorinaNextSlideTimer->Enabled(); }));
  EXPECT_EQ(S().Mode, mNone);
  EXPECT_EQ(S().UserType, utStudent);
  EXPECT_FALSE(Form->Quiz->VictorinaTimer->Enabled());
  EXPECT_FALSE(Form->Quiz->VictorinaP->Visible());
  // Only the confirmation and the closing message were shown.
  ASSERT_EQ(Shown.size(), 2u);
  EXPECT_EQ(Shown[1], VictorinaDoneMessage(0, 2, 3));

  const std::vector<std::string> lines = OnlyResultLines();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "1");  // the logged-in student, not his namesake before him
  EXPECT_EQ(lines[1], "0");
  EXPECT_EQ(lines[2], "Механика");
  EXPECT_TRUE(std::regex_match(lines[3], std::regex(R"(\d{4}-\d\d-\d\d \d\d-\d\d-\d\d)")));
  EXPECT_EQ(lines[4], "0");
  EXPECT_EQ(lines[5], "3");
  EXPECT_EQ(lines[6], "2");
}

TEST_F(QuizRunTest, TheClockEndsTheAttemptAtThirtyOneMinutesWithOneFile) {
  StartQuiz("Механика");
  ASSERT_TRUE(Attempt().Begining);
  for (int i = 0; i < 1859; ++i) Form->Quiz->VictorinaTimerTimer();
  EXPECT_EQ(Form->Quiz->VictorinaTimerGB->Text(), "30:59");
  EXPECT_TRUE(Attempt().Begining);
  EXPECT_EQ(S().Mode, mStudentVictorina);
  EXPECT_TRUE(ResultFiles().empty());
  EXPECT_EQ(Shown.size(), 1u);

  Form->Quiz->VictorinaTimerTimer();
  EXPECT_EQ(Form->Quiz->VictorinaTimerGB->Text(), "31:00");
  EXPECT_FALSE(Attempt().Begining);
  EXPECT_FALSE(Form->Quiz->VictorinaTimer->Enabled());
  EXPECT_EQ(S().Mode, mNone);
  ASSERT_EQ(Shown.size(), 2u);
  EXPECT_EQ(Shown[1], kVictorinaTimeOutMessage);
  const std::vector<std::string> lines = OnlyResultLines();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[5], "3");
  EXPECT_EQ(lines[6], "0");  // never-locked questions count as unanswered

  // A tick that still comes finds no attempt: nothing more is written or said.
  Form->Quiz->VictorinaTimerTimer();
  EXPECT_EQ(ResultFiles().size(), 1u);
  EXPECT_EQ(Shown.size(), 2u);
}

TEST_F(QuizRunTest, TheLimitDuringTheLastPauseEndsByTheLimitOnly) {
  StartQuiz("Оптика");
  ASSERT_EQ(Attempt().Count, 1);
  for (int i = 0; i < 1800; ++i) Form->Quiz->VictorinaTimerTimer();
  Answer({1});
  ASSERT_TRUE(Form->Quiz->VictorinaNextSlideTimer->Enabled());
  for (int i = 0; i < 60; ++i) Form->Quiz->VictorinaTimerTimer();
  EXPECT_EQ(S().Mode, mNone);
  ASSERT_EQ(Shown.size(), 2u);
  EXPECT_EQ(Shown[1], kVictorinaTimeOutMessage);

  // The pause still ends on its own and then only switches itself off.
  ASSERT_TRUE(PumpUntil([&] { return !Form->Quiz->VictorinaNextSlideTimer->Enabled(); }, 4000));
  Form->Quiz->VictorinaNextSlideTimerTimer();
  EXPECT_EQ(Shown.size(), 2u);
  EXPECT_EQ(S().Mode, mNone);
  ASSERT_EQ(ResultFiles().size(), 1u);
  EXPECT_EQ(ReadLines(ResultFiles()[0]).at(6), "1");
}

TEST_F(QuizRunTest, OneQuestionLockedWithNothingPressedEndsWithTheClosingMessage) {
  StartQuiz("Оптика");
  Answer({});
  const TFive<bool> none;
  EXPECT_EQ(Attempt().StudentAnswers[0].Answers, none);
  EXPECT_EQ(BarPixel(), kVictorinaBadColor);
  // The end of the pause, without waiting for it.
  Form->Quiz->VictorinaNextSlideTimerTimer();
  EXPECT_FALSE(Form->Quiz->VictorinaNextSlideTimer->Enabled());
  EXPECT_EQ(S().Mode, mNone);
  ASSERT_EQ(Shown.size(), 2u);
  EXPECT_EQ(Shown[1],
            "Поздравляем! Вы ответили на все вопросы викторины.\n"
            "Время прохождения викторины: 0 мин\n"
            "Вы ответили верно на 0 из 1");
  ASSERT_EQ(ResultFiles().size(), 1u);
  const auto lines = ReadLines(ResultFiles()[0]);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[2], "Оптика");
  EXPECT_EQ(lines[5], "1");
  EXPECT_EQ(lines[6], "0");
}

TEST_F(QuizRunTest, AResizeDuringThePauseDoesNotLengthenIt) {
  StartQuiz("Механика");
  Answer({1});
  const auto locked = std::chrono::steady_clock::now();
  ASSERT_FALSE(PumpUntil([&] { return Attempt().Index == 1; }, 1200));
  // The resize shows the locked question again, which switches the pause on again.
  Form->LastClientWidth = -1;
  Form->FormResize();
  EXPECT_TRUE(Form->Quiz->VictorinaNextSlideTimer->Enabled());
  EXPECT_EQ(BarPixel(), kVictorinaGoodColor);
  ASSERT_TRUE(PumpUntil([&] { return Attempt().Index == 1; }, 4000));
  const auto waited = std::chrono::steady_clock::now() - locked;
  EXPECT_LT(waited, std::chrono::milliseconds(2900));
}

TEST_F(QuizRunTest, AnUnreadableQuestionStartsTheQuizAndRaisesItsErrorOnce) {
  // A question whose kind line is not a number, its flag A set.
  const std::string bad = TSlide::GetFilePath(kTeacher, "Оптика", "", "Линза", ".v");
  PickQuiz("Оптика");
  std::ofstream(bad, std::ios::binary) << "x\n0\nt\na\nb\n\n\n\n1\n0\n0\n0\n0\n";
  Replies.push_back({{}, true});
  // Raised once the question is on screen with its bar and running clock.
  EXPECT_ANY_THROW(Form->Quiz->ListTVDblClick());
  EXPECT_TRUE(Attempt().Begining);
  ASSERT_EQ(Attempt().Count, 1);
  EXPECT_EQ(Attempt().Questions[0].GoodAnswer, TFive<bool>());
  EXPECT_TRUE(Form->Quiz->VictorinaTimer->Enabled());
  EXPECT_TRUE(Form->Quiz->VictorinaP->Visible());
  EXPECT_TRUE(Form->Quiz->VictorinaNextGB->Enabled());
  EXPECT_TRUE(ResultFiles().empty());
  // Locking it raises nothing more and starts the pause.
  EXPECT_NO_THROW(Form->Quiz->VictorinaNextGBClick());
  EXPECT_TRUE(Attempt().StudentAnswers[0].Finished);
  EXPECT_TRUE(Form->Quiz->VictorinaNextSlideTimer->Enabled());
}

TEST_F(QuizRunTest, StartsNothingWhenRefusedEmptiedOrWithoutTeacher) {
  // "Нет" to the question: the side panel closes all the same.
  PickQuiz("Оптика");
  ASSERT_NE(Form->Menu->MenuPanel, nullptr);
  Replies.push_back({{}, false});
  Form->Quiz->ListTVDblClick();
  EXPECT_EQ(Form->Menu->MenuPanel, nullptr);
  EXPECT_FALSE(Attempt().Begining);
  EXPECT_FALSE(Form->Quiz->VictorinaTimer->Enabled());
  EXPECT_FALSE(Form->Quiz->VictorinaP->Visible());

  // The quiz lost its only question after the list was read.
  PickQuiz("Пустая");
  fs::remove(TSlide::GetFilePath(kTeacher, "Пустая", "", "Вопрос", ".v"));
  Replies.push_back({{}, true});
  Form->Quiz->ListTVDblClick();
  // Plain information, not the styled dialog.
  ASSERT_FALSE(Boxes.empty());
  EXPECT_EQ(Boxes.back(), "В викторине \"Пустая\" нет вопросов.");
  EXPECT_EQ(Shown.back(), "Начать викторину \"Пустая\"?");
  EXPECT_FALSE(Attempt().Begining);
  EXPECT_FALSE(Form->Quiz->VictorinaTimer->Enabled());

  // No teacher selected in the catalog.
  PickQuiz("Оптика");
  Form->Catalog->TreeViewTV->SetSelected(nullptr);
  Pump();
  Form->Catalog->ListTV->SetSelected(Row(*Form->Catalog->ListTV, "Оптика"));
  Replies.push_back({{}, true});
  Form->Quiz->ListTVDblClick();
  EXPECT_EQ(Boxes.back(), "Выберите учителя в каталоге викторин.");
  EXPECT_EQ(Shown.back(), "Начать викторину \"Оптика\"?");
  EXPECT_FALSE(Attempt().Begining);
  EXPECT_FALSE(Form->Quiz->VictorinaTimer->Enabled());

  // Outside the student's mode a double click asks nothing.
  const std::size_t asked = Shown.size();
  S().Mode = mNone;
  Form->ShowMode();
  Form->Quiz->ListTVDblClick();
  EXPECT_EQ(Shown.size(), asked);
  EXPECT_FALSE(Form->Quiz->VictorinaTimer->Enabled());
  EXPECT_TRUE(ResultFiles().empty());
}

}  // namespace
}  // namespace quiz_test
