// A quiz whose question file is cut short, gone or damaged, before the start
// or during the quiz: the student sees what could be read of it when it came
// up, its error box once, "ДАЛЕЕ" locks it, it counts as what was read, and
// the result holds every question of the quiz. Also a question whose
// picture cannot be read, first in its quiz, and the quiz clock and answer
// pause under an error box: they count on, and what they do waits for the
// box to close.
#include <set>
#include <stdexcept>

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
  // The bar once it is locked, the error boxes (each shown once, when the
  // question comes up) and the right answers of the whole quiz.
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
    // Gone when it comes up: nothing shown, and it is scored as shown, with
    // no correct variant, as a file the reader does not take.
    {.Name = "DeletedAfterStart",
     .When = TWhen::AfterStart,
     .Damage = [](const std::string& f) { fs::remove(f); },
     .Text = "\n",
     .Buttons = kNoButtons,
     .Bar = kVictorinaGoodColor,
     .Boxes = 0,
     .Right = 2},
    // A kind line that is no number: nothing read, the error shown when the
    // question comes up and not again when it is locked; no correct variant.
    {.Name = "KindNoNumberAfterStart",
     .When = TWhen::AfterStart,
     .Damage = [](const std::string& f) { ReplaceLine(f, 0, "x"); },
     .Text = "\n",
     .Buttons = kNoButtons,
     .Bar = kVictorinaGoodColor,
     .Boxes = 1,
     .Right = 2},
    // A last flag that is no Boolean: the text and variants were read before
    // it, and it counts with no correct variant, as a question damaged before
    // the start does: the B that was right at the start is wrong now.
    {.Name = "FlagNoBooleanAfterStart",
     .When = TWhen::AfterStart,
     .Damage = [](const std::string& f) { ReplaceLine(f, 12, "abc"); },
     .Text = "Что?\nA. x\nB. y",
     .Buttons = {true, true, false, false, false},
     .Pressed = {2},
     .Bar = kVictorinaBadColor,
     .Boxes = 1,
     .Right = 1},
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
  ASSERT_TRUE(boxes.ShownAndClosed(d.Boxes)) << boxes.Texts.size() << " boxes";
  EXPECT_EQ(Form->SlideNameL->Caption(), kQuiz + " / " + kSecond + "\n2 / 3");
  EXPECT_EQ(Form->SlideTextAndVariantsL->Caption(), d.Text);
  EXPECT_EQ(ShownButtons(), d.Buttons);
  EXPECT_EQ(BarPixel(), kVictorinaOpenColor);
  EXPECT_TRUE(Form->Quiz->VictorinaNextGB->Enabled());

  // "ДАЛЕЕ" locks it silently, the bar tells, the pause runs.
  Answer(d.Pressed);
  Pump();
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
  const std::vector<std::string> lines = OnlyResultLines();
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

  // Locking shows the question again, without its box.
  Answer({1});
  Pump();
  ASSERT_TRUE(boxes.ShownAndClosed(1));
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
  EXPECT_EQ(boxes.Texts.size(), 1u);
  EXPECT_EQ(boxes.MostOpen, 1u);
}

// A quiz of three questions, each right answer one button, with an error
// box watch that sees whether the quiz moved on while a box was open.
class QuizBoxTest : public QuizWindowTest {
 protected:
  const std::vector<TQuestionSpec> kQuestions = {
      {"1 Скорость", "Сколько?", {"10", "20", "30"}, {true}},
      {"2 Сила", "Что?", {"x", "y"}, {false, true}},
      {"3 Масса", "Чем?", {"кг", "г"}, {true}},
  };

  void SetUp() override {
    QuizWindowTest::SetUp();
    for (const auto& q : kQuestions) SaveQuestion(kQuiz, "", q);
    OpenWindow();
    LogIn();
    // Under a box the question on screen, the attempt and the styled
    // dialogs shown stay as they were when it opened.
    Boxes.WhileOpen = [this] {
      const TMoment now = Now();
      if (Boxes.Texts.size() != seenBoxes_) {
        seenBoxes_ = Boxes.Texts.size();
        atOpen_ = now;
      } else if (now != atOpen_) {
        MovedUnderBox = true;
      }
    };
  }

  std::string File(int question) const {
    return TSlide::GetFilePath(kTeacher, kQuiz, "", kQuestions[question].Name, ".v");
  }

  // Starts the quiz by a real double click on its row.
  void Start() {
    PickQuiz(kQuiz);
    Replies.push_back({{}, true});
    DoubleClickRow(kQuiz);
    ASSERT_TRUE(PumpUntil([&] { return Attempt().Begining; }));
    ASSERT_EQ(Attempt().Count, 3);
  }

  // After the closing message (the time-out's, when timedOut): it came up
  // with no error box open, no box came or stayed after it, and the result
  // file holds every question.
  void ExpectEnd(int right, std::size_t boxes = 1, bool timedOut = false) {
    ASSERT_TRUE(PumpUntil([&] { return !Attempt().Begining && Shown.size() == 2; }, 8000));
    EXPECT_EQ(Shown[1], timedOut ? kVictorinaTimeOutMessage : VictorinaDoneMessage(0, right, 3));
    EXPECT_EQ(S().Mode, mNone);
    // Nothing of the quiz is left to come up, not even a pause later.
    EXPECT_FALSE(PumpUntil(
        [&] { return !Boxes.AllClosed() || Boxes.Texts.size() != boxes || Shown.size() != 2; },
        2500));
    EXPECT_EQ(Boxes.Texts.size(), boxes);
    EXPECT_LE(Boxes.MostOpen, 1u);
    EXPECT_FALSE(MovedUnderBox);
    const std::vector<std::string> lines = OnlyResultLines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[5], "3");
    EXPECT_EQ(lines[6], std::to_string(right));
  }

  // Also keeps the clock's texts seen under a box.
  void WatchTheClock() {
    Boxes.WhileOpen = [this, moved = Boxes.WhileOpen] {
      moved();
      ClockUnderBox.insert(Form->Quiz->VictorinaTimerGB->Text());
    };
  }

  // The clock's count when the last error box closed.
  long TagAtClose() const { return tagAtClose_; }

  zelmora::test::ErrorBoxWatch Boxes;
  bool MovedUnderBox = false;
  std::set<std::string> ClockUnderBox;

 private:
  struct TMoment {
    std::int32_t Index;
    bool Begining;
    std::size_t Shown;
    bool operator==(const TMoment&) const = default;
  };
  TMoment Now() { return {Attempt().Index, Attempt().Begining, Shown.size()}; }
  std::size_t seenBoxes_ = 0;
  TMoment atOpen_{};
  long tagAtClose_ = -1;
  struct TCloseListener {
    int Id;
    ~TCloseListener() { RemoveErrorBoxListener(Id); }
  } closeListener_{AddErrorBoxListener([this](bool open) {
    if (!open && Windows) tagAtClose_ = Form->Quiz->VictorinaTimerGB->Tag;
  })};
};

// A question damaged before the start, first, in the middle or last: the
// quiz starts, the question shows with its box once (not again on "ДАЛЕЕ"
// or a resize) and counts with no correct variant.
struct TEarlyDamage {
  const char* Name;
  int Question;
  std::size_t Line;
  const char* Value;
  bool VariantsShow;  // read before the bad line
};

void PrintTo(const TEarlyDamage& d, std::ostream* os) {
  *os << d.Name;
}

class DamagedBeforeStartTest : public QuizBoxTest,
                               public ::testing::WithParamInterface<TEarlyDamage> {};

TEST_P(DamagedBeforeStartTest, TheQuizStartsAndTheQuestionsErrorShowsOnce) {
  const TEarlyDamage& d = GetParam();
  ReplaceLine(File(d.Question), d.Line, d.Value);
  Start();
  // The student presses the right button of every other question and
  // nothing on the damaged one, which is right too; the third answer is
  // wrong.
  const std::vector<std::vector<int>> pressed = {{1}, {2}, {2}};
  int right = 1;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(PumpUntil([&] { return Attempt().Index == i; }, 4000));
    const std::string title =
        kQuiz + " / " + kQuestions[i].Name + "\n" + std::to_string(i + 1) + " / 3";
    EXPECT_EQ(Form->SlideNameL->Caption(), title);
    if (i != d.Question) {
      Answer(pressed[i]);
      right += i < 2 ? 1 : 0;
      continue;
    }
    ASSERT_TRUE(Boxes.ShownAndClosed(1)) << Boxes.Texts.size() << " boxes";
    EXPECT_NE(Boxes.Texts[0].find(kQuestions[i].Name + ".v"), std::string::npos) << Boxes.Texts[0];
    EXPECT_EQ(ShownButtons()[0], d.VariantsShow);
    EXPECT_EQ(BarPixel(), kVictorinaOpenColor);
    EXPECT_TRUE(Form->Quiz->VictorinaNextGB->Enabled());
    // Laid out again, the question says nothing more.
    Form->LastClientWidth = -1;
    Form->FormResize();
    Answer({});
    EXPECT_TRUE(Attempt().StudentAnswers[i].Finished);
    EXPECT_EQ(BarPixel(), kVictorinaGoodColor);
    EXPECT_TRUE(Form->Quiz->VictorinaNextSlideTimer->Enabled());
  }
  ExpectEnd(right);
}

const TEarlyDamage kEarlyDamages[] = {
    {"FlagMaybeFirst", 0, 10, "maybe", true}, {"FlagMaybeMiddle", 1, 10, "maybe", true},
    {"FlagMaybeLast", 2, 10, "maybe", true},  {"KindXFirst", 0, 0, "x", false},
    {"KindXMiddle", 1, 0, "x", false},        {"KindXLast", 2, 0, "x", false},
};

INSTANTIATE_TEST_SUITE_P(Damages, DamagedBeforeStartTest, ::testing::ValuesIn(kEarlyDamages),
                         [](const auto& info) { return std::string(info.param.Name); });

// A question damaged while it is on screen: the attempt keeps what it read
// when the question came up, so locking it says nothing and it counts as
// shown.
class DamagedWhileShownTest : public QuizBoxTest, public ::testing::WithParamInterface<int> {};

TEST_P(DamagedWhileShownTest, TheQuestionCountsAsShownAndSaysNothing) {
  const int damaged = GetParam();
  Start();
  const std::vector<std::vector<int>> pressed = {{1}, {2}, {1}};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(PumpUntil([&] { return Attempt().Index == i; }, 4000));
    const std::string shown = Form->SlideTextAndVariantsL->Caption();
    if (i == damaged) ReplaceLine(File(i), 0, "x");
    Answer(pressed[i]);
    EXPECT_EQ(Form->SlideTextAndVariantsL->Caption(), shown);
    EXPECT_EQ(BarPixel(), kVictorinaGoodColor);
  }
  ExpectEnd(3, 0);
}

INSTANTIATE_TEST_SUITE_P(Positions, DamagedWhileShownTest, ::testing::Values(1, 2),
                         [](const auto& info) {
                           return std::string(info.param == 1 ? "Middle" : "Last");
                         });

// The second question's error box, kept open for three seconds: the clock
// counts on under it while the question waits to be answered.
TEST_F(QuizBoxTest, TheClockCountsOnUnderAQuestionsErrorBox) {
  Start();
  WatchTheClock();
  Boxes.TurnsOpen = 150;
  ReplaceLine(File(1), 0, "x");
  Answer({1});
  // The box opens after the pause.
  ASSERT_TRUE(PumpUntil([&] { return !Boxes.Texts.empty(); }, 4000));
  ASSERT_TRUE(Boxes.ShownAndClosed(1)) << Boxes.Texts.size() << " boxes";
  EXPECT_GE(ClockUnderBox.size(), 3u);
  EXPECT_FALSE(MovedUnderBox);
  EXPECT_EQ(Attempt().Index, 1);
  // Nothing read of it, so nothing marked is right.
  Answer({});
  ASSERT_TRUE(PumpUntil([&] { return Attempt().Index == 2; }, 4000));
  Answer({1});
  ExpectEnd(3);
}

// An error box of another cause, open over the whole answer pause: the
// clock and the pause count on under it, the next question does not come
// up under it, but at once when it closes.
TEST_F(QuizBoxTest, TheNextQuestionWaitsForABoxOverThePauseAndThenComesAtOnce) {
  Start();
  WatchTheClock();
  Boxes.TurnsOpen = 150;
  Answer({1});
  ASSERT_TRUE(Form->Quiz->VictorinaNextSlideTimer->Enabled());
  Glib::signal_idle().connect_once(
      [] { Guarded([] { throw std::runtime_error("Не удалось открыть файл"); }); });
  ASSERT_TRUE(Boxes.ShownAndClosed(1)) << Boxes.Texts.size() << " boxes";
  EXPECT_GE(ClockUnderBox.size(), 3u);
  EXPECT_FALSE(MovedUnderBox);
  ASSERT_TRUE(PumpUntil([&] { return Attempt().Index == 1; }, 4000));
  // Before the clock counted another second, let alone the whole pause.
  EXPECT_LE(Form->Quiz->VictorinaTimerGB->Tag, TagAtClose() + 1);
  Answer({2});
  ASSERT_TRUE(PumpUntil([&] { return Attempt().Index == 2; }, 4000));
  Answer({1});
  ExpectEnd(3);
}

// A question's error box held open across the time limit: the attempt goes
// on under it, and ends by the limit as the box closes, with one result.
TEST_F(QuizBoxTest, ABoxHeldPastTheLimitEndsTheAttemptAsItCloses) {
  Start();
  WatchTheClock();
  // Five seconds open, the clock set to 30:57 when it opens.
  Boxes.TurnsOpen = 250;
  Boxes.WhileOpen = [this, watch = Boxes.WhileOpen, set = false]() mutable {
    if (!set) Form->Quiz->VictorinaTimerGB->Tag = 30 * 60 + 57;
    set = true;
    watch();
  };
  ReplaceLine(File(1), 0, "x");
  Answer({1});
  // The box opens after the pause.
  ASSERT_TRUE(PumpUntil([&] { return !Boxes.Texts.empty(); }, 4000));
  ASSERT_TRUE(Boxes.ShownAndClosed(1)) << Boxes.Texts.size() << " boxes";
  EXPECT_TRUE(ClockUnderBox.contains("31:00"));
  EXPECT_FALSE(MovedUnderBox);
  // The first right, the second shown with no correct variant and nothing
  // marked, the third never reached.
  ExpectEnd(2, 1, true);
  EXPECT_LE(Form->Quiz->VictorinaTimerGB->Tag, TagAtClose() + 1);
}

}  // namespace
}  // namespace quiz_test
