#include "datastore/student_victorina.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "datastore/errors.h"
#include "datastore/teachers.h"
#include "datastore/test_files.h"
#include "support/relaunch.h"

using namespace std::chrono_literals;
using zelmora::test::DataRoot;
using zelmora::test::PutBytes;
using zelmora::test::ReadBytes;
using Clock = std::chrono::system_clock;

namespace {

// A 13-line quiz question whose correct variants are the '1's of flags; any
// other character than '0' and '1' stands for itself in its flag line.
std::string QuestionBytes(const std::string& flags) {
  std::string s = "1\n1\nВопрос\nA\nB\nC\nD\nE\n";
  for (char f : flags) s += f == '1' ? "-1\n" : f == '0' ? "0\n" : std::string(1, f) + "\n";
  return s;
}

// The local instant of a wall-clock reading.
Clock::time_point Local(int y, int mo, int d, int h, int mi, int s) {
  std::tm tm{};
  tm.tm_year = y - 1900, tm.tm_mon = mo - 1, tm.tm_mday = d;
  tm.tm_hour = h, tm.tm_min = mi, tm.tm_sec = s, tm.tm_isdst = -1;
  return Clock::from_time_t(std::mktime(&tm));
}

std::vector<std::string> FileNames(const std::string& folder) {
  std::vector<std::string> names;
  if (!std::filesystem::exists(folder)) return names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Sets a locale category for one test and puts the old one back.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* name) : old_(std::setlocale(LC_ALL, nullptr)) {
    ok_ = std::setlocale(LC_ALL, name) != nullptr;
  }
  ~ScopedLocale() { std::setlocale(LC_ALL, old_.c_str()); }
  bool ok() const { return ok_; }

 private:
  std::string old_;
  bool ok_;
};

class Attempt : public ::testing::Test {
 protected:
  void SetUp() override {
    zelmora::test::ClearDataRoot();
    teachers_.AddAndSave("Иванова", "Математика", "pw");  // position 0
    teachers_.AddAndSave("Петров", "Физика", "pw");       // position 1
  }

  std::string Folder(const std::string& temaPodtema, const std::string& teacher = "Петров") {
    return DataRoot() + "/teacher/" + teacher + "/" + temaPodtema;
  }
  void Question(const std::string& temaPodtema, const std::string& file,
                const std::string& flags = "10000") {
    PutBytes(Folder(temaPodtema) + "/" + file, QuestionBytes(flags));
  }
  std::vector<std::string> AskedFiles() const {
    std::vector<std::string> out;
    for (const auto& q : v_.Questions)
      out.push_back(std::filesystem::path(q.SlideFileName).filename().string());
    return out;
  }
  std::string Student() const { return DataRoot() + "/student"; }

  TTeachers teachers_;
  Clock::time_point now_ = Local(2024, 3, 5, 14, 7, 9);
  TStudentVictorina v_{[this] { return now_; }};
};

TEST_F(Attempt, StartsIdle) {
  EXPECT_FALSE(v_.Begining);
  EXPECT_EQ(v_.Index, -1);
  EXPECT_EQ(v_.Count, 0);
  EXPECT_EQ(v_.GetTimeVictorina(), 0);
}

TEST_F(Attempt, SubtopicQuizReadsOnlyItsFolderAndStoresBothNames) {
  Question("Дроби", "Тема.v");
  Question("Дроби/Сложение", "1.v");
  Question("Дроби/Сложение", "2.v", "01000");
  PutBytes(Folder("Дроби/Сложение") + "/1.v.jpg", "x");  // an attachment is no question
  PutBytes(Folder("Дроби/Сложение") + "/Заметка.d", QuestionBytes("10000"));
  std::filesystem::create_directories(Folder("Дроби/Сложение") + "/Папка.v");

  v_.BeginVictorina(teachers_, 4, 1, "Дроби/Сложение");
  EXPECT_TRUE(v_.Begining);
  EXPECT_EQ(v_.Index, 0);
  ASSERT_EQ(v_.Count, 2);
  ASSERT_EQ(v_.StudentAnswers.size(), 2u);
  ASSERT_EQ(v_.Questions.size(), 2u);
  EXPECT_EQ(v_.Questions[0].SlideFileName, Folder("Дроби/Сложение") + "/1.v");
  EXPECT_TRUE(v_.Questions[0].GoodAnswer[1]);
  EXPECT_TRUE(v_.Questions[1].GoodAnswer[2]);
  EXPECT_FALSE(v_.StudentAnswers[1].Finished);

  now_ += 90s;
  const std::string file = v_.EndVictorina();
  EXPECT_EQ(file, Student() + "/2024-03-05 14-07-09.sv");
  EXPECT_EQ(ReadBytes(file), "4\n1\nДроби/Сложение\n2024-03-05 14-08-39\n1\n2\n0\n");

  v_.BeginVictorina(teachers_, 4, 1, "Дроби");
  EXPECT_EQ(AskedFiles(), std::vector<std::string>{"Тема.v"});
  now_ += 1s;
  EXPECT_EQ(ReadBytes(v_.EndVictorina()), "4\n1\nДроби\n2024-03-05 14-08-40\n0\n1\n0\n");
}

TEST_F(Attempt, BackslashAlsoSplitsTopicFromSubtopicAtTheLastSeparator) {
  Question("Дроби/Сложение", "1.v");
  v_.BeginVictorina(teachers_, 0, 1, "Дроби\\Сложение");
  EXPECT_EQ(v_.Count, 1);
  v_.EndVictorina();
  EXPECT_NE(ReadBytes(Student() + "/2024-03-05 14-07-09.sv").find("\nДроби/Сложение\n"),
            std::string::npos);
}

TEST_F(Attempt, MissingFolderGivesAnAttemptWithoutQuestions) {
  v_.BeginVictorina(teachers_, 0, 1, "Нет такой");
  EXPECT_TRUE(v_.Begining);
  EXPECT_EQ(v_.Count, 0);
  EXPECT_EQ(v_.EndVictorina(), Student() + "/2024-03-05 14-07-09.sv");
  EXPECT_EQ(ReadBytes(Student() + "/2024-03-05 14-07-09.sv"),
            "0\n1\nНет такой\n2024-03-05 14-07-09\n0\n0\n0\n");
}

TEST_F(Attempt, OrderIsCaseInsensitiveByFileNameAndIgnoresSubtopics) {
  ScopedLocale c("C.UTF-8");
  ASSERT_TRUE(c.ok());
  Question("Т", "b.v");
  Question("Т", "A.v");
  Question("Т", "B2.v");
  Question("Т", "a1.v");
  Question("Т/C", "a.v");
  v_.BeginVictorina(teachers_, 0, 1, "Т");
  // Byte order would put the capitals first.
  EXPECT_EQ(AskedFiles(), (std::vector<std::string>{"A.v", "a1.v", "b.v", "B2.v"}));
}

TEST_F(Attempt, OrderFollowsTheRussianCollation) {
  ScopedLocale ru("ru_RU.UTF-8");
  if (!ru.ok()) GTEST_SKIP() << "the ru_RU.UTF-8 locale is not installed (package locales-all)";
  for (const char* f : {"ёж.v", "Жук.v", "еда.v", "Яблоко.v", "арбуз.v", "Ель.v"})
    Question("Слова", f);
  v_.BeginVictorina(teachers_, 0, 1, "Слова");
  // In code point order "Ё" and "Ж" would come before "а" and "е"; the
  // collation ranks "ё" with "е" and ignores case.
  EXPECT_EQ(AskedFiles(),
            (std::vector<std::string>{"арбуз.v", "еда.v", "ёж.v", "Ель.v", "Жук.v", "Яблоко.v"}));
}

TEST_F(Attempt, ScoringHasNoPartialCreditAndCountsUnreachedQuestions) {
  // flags per question: correct answer, then what the student marked
  const struct {
    const char* good;
    const char* marked;
    bool right;
  } cases[] = {
      {"10100", "10100", true},   // exact
      {"10100", "10000", false},  // one of two
      {"10000", "11000", false},  // one too many
      {"00000", "00000", true},   // nothing to mark, nothing marked
      {"00000", "00001", false},  // even an empty variant counts
      {"00000", nullptr, true},   // never reached, all false
      {"01000", nullptr, false},  // never reached
  };
  const int n = static_cast<int>(std::size(cases));
  for (int i = 0; i < n; ++i) Question("Q", "q" + std::to_string(i) + ".v", cases[i].good);
  v_.BeginVictorina(teachers_, 0, 1, "Q");
  ASSERT_EQ(v_.Count, n);
  ASSERT_EQ(v_.StudentAnswers.size(), static_cast<std::size_t>(n));
  int expected = 0;
  for (int i = 0; i < n; ++i) {
    if (cases[i].marked) {
      v_.StudentAnswers[i].Finished = true;
      for (int k = 1; k <= 5; ++k) v_.StudentAnswers[i].Answers[k] = cases[i].marked[k - 1] == '1';
    }
    EXPECT_EQ(v_.CheckStudentGoodAnswer(i), cases[i].right) << i;
    expected += cases[i].right;
  }
  EXPECT_EQ(v_.GetGoodAnswerCount(), expected);
  for (int bad : {-1, n, 1000}) EXPECT_FALSE(v_.CheckStudentGoodAnswer(bad)) << bad;

  v_.EndVictorina();
  const std::string text = ReadBytes(Student() + "/2024-03-05 14-07-09.sv");
  EXPECT_EQ(text.substr(text.size() - 4),
            std::to_string(n) + "\n" + std::to_string(expected) + "\n");
}

TEST_F(Attempt, MinutesAreCutDown) {
  const struct {
    Clock::duration taken;
    int minutes;
  } cases[] = {{0ms, 0},  {59900ms, 0}, {59999ms, 0},      {60000ms, 1},
               {119s, 1}, {120s, 2},    {30min + 59s, 30}, {31min, 31}};
  for (const auto& c : cases) {
    const auto start = now_;
    v_.BeginVictorina(teachers_, 0, 1, "Q");
    now_ += c.taken;
    EXPECT_EQ(v_.GetTimeVictorina(), 0) << "running";
    std::filesystem::remove_all(Student());
    v_.EndVictorina();
    EXPECT_EQ(v_.GetTimeVictorina(), c.minutes) << c.taken.count();
    now_ = start;
  }
}

TEST_F(Attempt, NameIsTheStartTimeAndLineFourTheEndTime) {
  v_.BeginVictorina(teachers_, 2, 0, "Q");
  now_ = Local(2024, 3, 5, 14, 38, 8);
  v_.EndVictorina();
  EXPECT_EQ(FileNames(Student()), std::vector<std::string>{"2024-03-05 14-07-09.sv"});
  EXPECT_EQ(ReadBytes(Student() + "/2024-03-05 14-07-09.sv"),
            "2\n0\nQ\n2024-03-05 14-38-08\n30\n0\n0\n");

  // A second end (the clock's limit after the last answer) stores nothing more.
  now_ += 5min;
  EXPECT_EQ(v_.EndVictorina(), "");
  EXPECT_EQ(FileNames(Student()).size(), 1u);
  EXPECT_EQ(v_.GetTimeVictorina(), 30);
}

TEST_F(Attempt, DaylightSavingChangeDoesNotCountAsAnHour) {
  const char* oldTz = std::getenv("TZ");
  const std::string saved = oldTz ? oldTz : "";
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  now_ = Local(2024, 3, 31, 1, 59, 30);  // clocks go from 02:00 to 03:00
  v_.BeginVictorina(teachers_, 0, 1, "Q");
  now_ += 90s;
  v_.EndVictorina();
  const std::string text = ReadBytes(Student() + "/2024-03-31 01-59-30.sv");
  if (oldTz)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
  EXPECT_EQ(text, "0\n1\nQ\n2024-03-31 03-01-00\n1\n0\n0\n");
}

TEST_F(Attempt, SameStartSecondKeepsBothResults) {
  PutBytes(Student() + "/2024-03-05 14-07-09 (2).sv", "someone else's\n");
  v_.BeginVictorina(teachers_, 1, 1, "Q");
  EXPECT_EQ(v_.EndVictorina(), Student() + "/2024-03-05 14-07-09.sv");
  v_.BeginVictorina(teachers_, 2, 1, "Q");
  EXPECT_EQ(v_.EndVictorina(), Student() + "/2024-03-05 14-07-09 (3).sv");
  v_.BeginVictorina(teachers_, 3, 1, "Q");
  EXPECT_EQ(v_.EndVictorina(), Student() + "/2024-03-05 14-07-09 (4).sv");

  EXPECT_EQ(FileNames(Student()),
            (std::vector<std::string>{"2024-03-05 14-07-09 (2).sv", "2024-03-05 14-07-09 (3).sv",
                                      "2024-03-05 14-07-09 (4).sv", "2024-03-05 14-07-09.sv"}));
  EXPECT_EQ(ReadBytes(Student() + "/2024-03-05 14-07-09.sv").substr(0, 2), "1\n");
  EXPECT_EQ(ReadBytes(Student() + "/2024-03-05 14-07-09 (2).sv"), "someone else's\n");
  EXPECT_EQ(ReadBytes(Student() + "/2024-03-05 14-07-09 (3).sv").substr(0, 2), "2\n");
}

TEST_F(Attempt, UnknownTeacherReadsNoFolderAndKeepsPositions) {
  // With an empty teacher name the path would lead here.
  PutBytes(DataRoot() + "/teacher/Q/x.v", QuestionBytes("10000"));
  for (int id : {-1, 2}) {
    v_.BeginVictorina(teachers_, -1, id, "Q");
    EXPECT_TRUE(v_.Begining);
    EXPECT_EQ(v_.Count, 0) << id;
  }
  v_.EndVictorina();
  EXPECT_EQ(ReadBytes(Student() + "/2024-03-05 14-07-09.sv").substr(0, 5), "-1\n2\n");
}

TEST_F(Attempt, DamagedQuestionFileIsAskedWithNoCorrectVariant) {
  // Each damage of the middle question "B.v"; flags A and B are read as true
  // before a bad third flag, yet the question counts with none.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"a flag that is no Boolean", "1\n1\nВ\nA\nB\nC\nD\nE\n-1\n-1\nmaybe\n0\n0\n"},
      {"a kind line that is no number", "x\n1\nВ\nA\nB\nC\nD\nE\n-1\n-1\n0\n0\n0\n"},
      {"an attachment kind beyond 32 bits", "1\n4294967297\nВ\nA\nB\nC\nD\nE\n-1\n-1\n0\n0\n0\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(Folder("Q"));
    std::filesystem::remove_all(Student());
    Question("Q", "c.v", "00100");
    PutBytes(Folder("Q") + "/B.v", c.bytes);
    Question("Q", "a.v", "10000");

    ASSERT_NO_THROW(v_.BeginVictorina(teachers_, 0, 1, "Q"));
    EXPECT_TRUE(v_.Begining);
    EXPECT_EQ(v_.Index, 0);
    ASSERT_EQ(v_.Count, 3);
    ASSERT_EQ(v_.StudentAnswers.size(), 3u);
    // Sorted as ever: byte order would put "B.v" first.
    EXPECT_EQ(AskedFiles(), (std::vector<std::string>{"a.v", "B.v", "c.v"}));
    EXPECT_TRUE(v_.Questions[0].GoodAnswer[1]);
    EXPECT_EQ(v_.Questions[1].GoodAnswer, TFive<bool>());
    EXPECT_TRUE(v_.Questions[2].GoodAnswer[3]);

    // Nothing marked: the damaged question is the one right answer.
    EXPECT_EQ(v_.GetGoodAnswerCount(), 1);
    v_.StudentAnswers[0].Answers[1] = true;
    EXPECT_EQ(ReadBytes(v_.EndVictorina()), "0\n1\nQ\n2024-03-05 14-07-09\n0\n3\n2\n");
  }
}

TEST_F(Attempt, ShortQuestionFileIsAQuestionWithNoCorrectVariant) {
  PutBytes(Folder("Q") + "/a.v", "1\n1\nbroken\n");
  v_.BeginVictorina(teachers_, 0, 1, "Q");
  ASSERT_EQ(v_.Count, 1);
  ASSERT_EQ(v_.Questions.size(), 1u);
  EXPECT_EQ(v_.Questions[0].GoodAnswer, TFive<bool>());
  EXPECT_TRUE(v_.CheckStudentGoodAnswer(0));
}

TEST_F(Attempt, ResultThatCannotBeWrittenReportsAndEndsTheAttempt) {
  // The error names the result file the attempt was to leave, never the
  // hidden file it is written under first; what stands in the way is left.
  const std::string file = "a file where the folder belongs";
  const std::string link = DataRoot() + "/nowhere/x";
  const struct {
    const char* what;
    std::function<void()> spoil;
    int err;
    std::function<bool()> left;
  } cases[] = {
      {"a file", [&] { PutBytes(Student(), file); }, ENOTDIR,
       [&] { return ReadBytes(Student()) == file; }},
      {"a dangling link", [&] { std::filesystem::create_symlink(link, Student()); }, ENOENT,
       [&] { return std::filesystem::read_symlink(Student()) == link; }},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(Student());
    c.spoil();
    v_.BeginVictorina(teachers_, 0, 1, "Q");
    try {
      v_.EndVictorina();
      ADD_FAILURE() << c.what << ": no error";
    } catch (const EFileError& e) {
      EXPECT_EQ(e.Path(), Student() + "/2024-03-05 14-07-09.sv") << c.what;
      EXPECT_EQ(e.Errno(), c.err) << c.what;
    }
    EXPECT_FALSE(v_.Begining) << c.what;
    EXPECT_TRUE(c.left()) << c.what;
  }
  std::filesystem::remove(Student());
}

TEST_F(Attempt, AQuizNameWithALineBreakIsRefusedInsteadOfStoredAsEightLines) {
  // A folder made outside the program (or by a package) may hold a line break;
  // stored as it is, the result would have eight lines and no reader would list it.
  for (const char* quiz : {"Дро\nби", "Дроби/Сло\rжение"}) {
    std::filesystem::remove_all(Student());
    Question(quiz, "a.v");
    v_.BeginVictorina(teachers_, 0, 1, quiz);
    ASSERT_EQ(v_.Count, 1) << quiz;
    EXPECT_THROW(v_.EndVictorina(), EFileError) << quiz;
    EXPECT_FALSE(v_.Begining);
    EXPECT_EQ(FileNames(Student()), std::vector<std::string>{}) << quiz;
  }
}

TEST_F(Attempt, NextBeginDiscardsThePreviousAnswers) {
  Question("Q", "a.v", "00000");
  Question("Q", "b.v", "00000");
  v_.BeginVictorina(teachers_, 0, 1, "Q");
  ASSERT_EQ(v_.StudentAnswers.size(), 2u);
  v_.StudentAnswers[0].Finished = true;
  v_.StudentAnswers[0].Answers[3] = true;
  v_.Index = 1;
  v_.EndVictorina();
  EXPECT_EQ(v_.GetGoodAnswerCount(), 1);
  v_.BeginVictorina(teachers_, 0, 1, "Q");
  EXPECT_EQ(v_.Index, 0);
  ASSERT_EQ(v_.StudentAnswers.size(), 2u);
  EXPECT_FALSE(v_.StudentAnswers[0].Finished);
  EXPECT_EQ(v_.GetGoodAnswerCount(), 2);
}

TEST_F(Attempt, AQuestionIsReadOnceWhenItComesUpFromItsTeachersFolderAsNamedNow) {
  Question("Дроби/Сложение", "a.v", "10000");
  Question("Дроби/Сложение", "b.v", "01000");
  v_.BeginVictorina(teachers_, 0, 1, "Дроби/Сложение");
  ASSERT_EQ(v_.Count, 2);
  // Петров is renamed (his folder moves with him), and b.v is replaced.
  std::filesystem::rename(DataRoot() + "/teacher/Петров", DataRoot() + "/teacher/Сидоров");
  const std::string renamed = DataRoot() + "/teacher/Сидоров/Дроби/Сложение";
  PutBytes(renamed + "/b.v", QuestionBytes("00100"));

  v_.ReadQuestion(1, "Сидоров");
  EXPECT_EQ(v_.Questions[1].SlideFileName, renamed + "/b.v");
  // Scored by what was read: C now, not the B of the start.
  EXPECT_EQ(v_.Questions[1].GoodAnswer, v_.ShownQuestion(1, "Сидоров").GoodAnswer);
  EXPECT_TRUE(v_.Questions[1].GoodAnswer[3]);
  EXPECT_FALSE(v_.Questions[1].GoodAnswer[2]);
  // The first question, not yet come up, keeps the flags of the start.
  EXPECT_TRUE(v_.Questions[0].GoodAnswer[1]);

  // Read once: a later change of the file or of the name changes nothing
  // of it but where its attachment is looked for.
  PutBytes(renamed + "/b.v", QuestionBytes("00010"));
  v_.ReadQuestion(1, "Сидоров");
  EXPECT_TRUE(v_.Questions[1].GoodAnswer[3]);
  const TSlide shown = v_.ShownQuestion(1, "Кузнецов");
  EXPECT_EQ(shown.Text, "Вопрос");
  EXPECT_TRUE(shown.GoodAnswer[3]);
  EXPECT_EQ(shown.FileName, DataRoot() + "/teacher/Кузнецов/Дроби/Сложение/b.v");
  v_.StudentAnswers[1].Answers[3] = true;
  EXPECT_EQ(ReadBytes(v_.EndVictorina()).substr(0, 4), "0\n1\n");
  EXPECT_EQ(v_.GetGoodAnswerCount(), 1);
}

TEST_F(Attempt, AQuestionThatCannotBeReadWhenItComesUpHasNoCorrectVariant) {
  // What the file of b.v is when it comes up; it was right with B at the start.
  const struct {
    const char* what;
    std::function<void(const std::string&)> make;
    bool error;
    std::string text;  // what was read of it
  } cases[] = {
      {"gone", [](const std::string& f) { std::filesystem::remove(f); }, false, ""},
      {"of 12 lines",
       [](const std::string& f) { PutBytes(f, "1\n1\nВ\nA\nB\nC\nD\nE\n0\n-1\n0\n0\n"); }, false,
       ""},
      {"a flag that is no Boolean",
       [](const std::string& f) { PutBytes(f, "1\n1\nВ\nA\nB\nC\nD\nE\n0\n-1\nmaybe\n0\n0\n"); },
       true, "В"},
      {"a kind line that is no number",
       [](const std::string& f) { PutBytes(f, "x\n1\nВ\nA\nB\nC\nD\nE\n0\n-1\n0\n0\n0\n"); }, true,
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(Folder("Q"));
    Question("Q", "a.v", "10000");
    Question("Q", "b.v", "01000");
    v_.BeginVictorina(teachers_, 0, 1, "Q");
    ASSERT_TRUE(v_.Questions[1].GoodAnswer[2]);
    c.make(Folder("Q") + "/b.v");
    if (c.error)
      EXPECT_THROW(v_.ReadQuestion(1, "Петров"), EConvertError);
    else
      EXPECT_NO_THROW(v_.ReadQuestion(1, "Петров"));
    EXPECT_EQ(v_.Questions[1].GoodAnswer, TFive<bool>());
    EXPECT_EQ(v_.ShownQuestion(1, "Петров").Text, c.text);
    // Its error is the first read's only.
    EXPECT_NO_THROW(v_.ReadQuestion(1, "Петров"));
    EXPECT_TRUE(v_.CheckStudentGoodAnswer(1));
  }
  // With no teacher name (his position out of the list) nothing is read.
  v_.BeginVictorina(teachers_, 0, 1, "Q");
  v_.ReadQuestion(0, "");
  EXPECT_EQ(v_.Questions[0].GoodAnswer, TFive<bool>());
  EXPECT_EQ(v_.ShownQuestion(0, "").FileName, "");
}

}  // namespace
