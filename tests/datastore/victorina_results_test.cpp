#include "datastore/victorina_results.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "datastore/errors.h"
#include "datastore/student_victorina.h"
#include "datastore/students.h"
#include "datastore/teachers.h"
#include "datastore/test_files.h"
#include "limited_child.h"
#include "support/relaunch.h"

using zelmora::test::DataRoot;
using zelmora::test::PutBytes;

namespace {

class Results : public ::testing::Test {
 protected:
  void SetUp() override {
    zelmora::test::ClearDataRoot();
    students_.AddAndSave("Аня", "1", "5А");    // position 0
    students_.AddAndSave("Борис", "2", "5Б");  // position 1
  }

  // A result file in the "student" folder, from its seven lines.
  void Result(const std::string& name, const std::string& student, const std::string& teacher,
              const std::string& quiz = "Дроби", const std::string& end = "2024-03-05 14-38-08",
              const std::string& rest = "30\n5\n3\n") {
    PutBytes(Folder() + "/" + name,
             student + "\n" + teacher + "\n" + quiz + "\n" + end + "\n" + rest);
  }
  std::string Folder() const { return DataRoot() + "/student"; }
  std::vector<std::string> Files() const {
    std::vector<std::string> out;
    for (const auto& r : results_.VictorinaFiles)
      out.push_back(r.FileName.substr(Folder().size() + 1));
    return out;
  }

  TStudents students_;
  TVictorinaResults results_;
};

TEST_F(Results, MissingFolderGivesAnEmptyList) {
  results_.Count = 3;
  results_.VictorinaFiles.resize(3);
  results_.LoadVictorinaResults(students_, 0);
  EXPECT_EQ(results_.Count, 0);
  EXPECT_TRUE(results_.VictorinaFiles.empty());
}

TEST_F(Results, TakesOnlyTheTeachersSevenLineResultFiles) {
  Result("a.sv", "0", "1");
  Result("b.sv", "1", "0");   // another teacher
  Result("c.sv", "1", "01");  // the position as other text
  Result("d.sv", "1", " 1");
  Result("e.sv", "1", "1\r");                              // CR ends the line: still "1"
  Result("f.txt", "1", "1");                               // not a result file
  Result("g.sv", "0", "1", "Дроби", "x", "30\n5\n3\n\n");  // eight lines
  Result("h.sv.bak", "0", "1");
  std::filesystem::create_directories(Folder() + "/i.sv");
  Result("j.sv", "1", "1", "Дроби/Сложение", "2024-01-02 03-04-05", "7\n10\n9\n");

  results_.LoadVictorinaResults(students_, 1);
  EXPECT_EQ(Files(), (std::vector<std::string>{"a.sv", "e.sv", "j.sv"}));
  ASSERT_EQ(results_.Count, 3);
  ASSERT_EQ(results_.VictorinaFiles.size(), 3u);
  const TVictorinaFile& j = results_.VictorinaFiles[2];
  EXPECT_EQ(j.FileName, Folder() + "/j.sv");
  EXPECT_EQ(j.StudentName, "Борис");
  EXPECT_EQ(j.StudentGroup, "2");
  EXPECT_EQ(j.StudentClass, "5Б");
  EXPECT_EQ(j.TemaPodtema, "Дроби/Сложение");
  EXPECT_EQ(j.EndTime, "2024-01-02 03-04-05");
  EXPECT_EQ(j.TimeVictorina, 7);
  EXPECT_EQ(j.QuestionCount, 10);
  EXPECT_EQ(j.GoodAnswerCount, 9);

  results_.LoadVictorinaResults(students_, 0);  // replaces, never appends
  EXPECT_EQ(Files(), std::vector<std::string>{"b.sv"});
}

TEST_F(Results, StudentsAreShownAsTheyAreNow) {
  Result("a.sv", "1", "0");
  Result("b.sv", "7", "0");  // no such student any more
  Result("c.sv", "-1", "0");
  students_.ReplaceAndSave("Борис", "2", "5Б", "Борис Петров", "1", "6Б");
  results_.LoadVictorinaResults(students_, 0);
  ASSERT_EQ(results_.Count, 3);
  ASSERT_EQ(results_.VictorinaFiles.size(), 3u);
  EXPECT_EQ(results_.VictorinaFiles[0].StudentName, "Борис Петров");
  EXPECT_EQ(results_.VictorinaFiles[0].StudentGroup, "1");
  EXPECT_EQ(results_.VictorinaFiles[0].StudentClass, "6Б");
  for (int i : {1, 2}) {
    EXPECT_EQ(results_.VictorinaFiles[i].StudentName, "") << i;
    EXPECT_EQ(results_.VictorinaFiles[i].StudentClass, "") << i;
    EXPECT_EQ(results_.VictorinaFiles[i].GoodAnswerCount, 3) << i;
  }
}

TEST_F(Results, AFileWithABadNumberIsSkippedAndNamedAndTheOthersLoad) {
  Result("a.sv", "0", "0");
  Result("b.sv", "1", "0", "Q", "E", "30\nfive\n3\n");  // questions
  Result("c.sv", "x", "0");                             // student
  Result("d.sv", "1", "0", "Q", "E", "30\n5\n3x\n");    // right answers
  Result("e.sv", "1", "0", "Q", "E", "1e1\n5\n3\n");    // minutes
  Result("f.sv", "0", "1", "Q", "E", "x\nx\nx\n");      // another teacher's: not read
  Result("g.sv", "1", "0");
  results_.LoadVictorinaResults(students_, 0);
  EXPECT_EQ(Files(), (std::vector<std::string>{"a.sv", "g.sv"}));
  EXPECT_EQ(results_.Count, 2);
  const std::vector<std::string> skipped{Folder() + "/b.sv", Folder() + "/c.sv", Folder() + "/d.sv",
                                         Folder() + "/e.sv"};
  EXPECT_EQ(results_.SkippedFiles, skipped);

  Result("b.sv", "1", "0");  // mended: the next load takes it and forgets the old list
  for (const char* f : {"c.sv", "d.sv", "e.sv"}) std::filesystem::remove(Folder() + "/" + f);
  results_.LoadVictorinaResults(students_, 0);
  EXPECT_EQ(Files(), (std::vector<std::string>{"a.sv", "b.sv", "g.sv"}));
  EXPECT_TRUE(results_.SkippedFiles.empty());
}

// A damaged or hostile file may hold a line of megabytes, which the results
// grid would have to lay out: a line longer than 64 KiB makes the file
// malformed, wherever the line is.
TEST_F(Results, AFileWithALineLongerThan64KiBIsSkippedAndNamed) {
  const std::string limit(64 * 1024, 'x');
  Result("a.sv", "0", "0", limit.substr(0, limit.size() - 4) + "Ая");  // 64 KiB exactly
  Result("b.sv", "0", "0", limit + "y");                               // one byte more
  Result("c.sv", "0", "0", std::string(100 << 20, 'q'));               // 100 MB
  Result("d.sv", "0", "0", "Q", limit + "1");
  Result("e.sv", "0", "0", "Q", "E", "30\n5\n3" + limit + "\n");
  Result("f.sv", "0", "1", limit + "y");  // another teacher's: passed over silently
  Result("g.sv", "0", "0", "Q", "E", "30\n5\n3\n" + limit + "y\n");  // eight lines: the same
  Result("h.sv", "1", "0");
  results_.LoadVictorinaResults(students_, 0);
  EXPECT_EQ(Files(), (std::vector<std::string>{"a.sv", "h.sv"}));
  EXPECT_EQ(results_.VictorinaFiles[0].TemaPodtema.size(), limit.size());
  const std::vector<std::string> skipped{Folder() + "/b.sv", Folder() + "/c.sv", Folder() + "/d.sv",
                                         Folder() + "/e.sv"};
  EXPECT_EQ(results_.SkippedFiles, skipped);
}

// A pipe among the result files holds no result: it is passed over, and
// reading it never waits for a writer.
TEST_F(Results, APipeAmongTheResultFilesIsPassedOver) {
  SKIP_WHERE_ADDRESS_SPACE_CANNOT_BE_CAPPED();
  Result("a.sv", "0", "1");
  ASSERT_EQ(::mkfifo((Folder() + "/b.sv").c_str(), 0600), 0);
  Result("c.sv", "1", "1");
  EXPECT_EQ(zelmora::test::OutcomeUnderLimit(
                [&] {
                  results_.LoadVictorinaResults(students_, 1);
                  if (results_.Count != 2 || !results_.SkippedFiles.empty()) throw 0;
                },
                rlim_t{1} << 30, 10),
            "returned");
}

TEST_F(Results, FindMatchesTheGridRowAndPrefersTheLastEntry) {
  Result("a.sv", "0", "0");
  Result("b.sv", "1", "0");
  Result("c.sv", "0", "0");  // the same row as a.sv
  results_.LoadVictorinaResults(students_, 0);
  const std::string d = "2024-03-05 14-38-08";
  EXPECT_EQ(results_.FindVictorina("Дроби", "Аня", d, "5А", "1", "3 / 5"), 2);
  EXPECT_EQ(results_.FindVictorina("Дроби", "Борис", d, "5Б", "2", "3 / 5"), 1);
  const struct {
    const char *quiz, *name, *cls, *grp, *score;
  } misses[] = {
      {"Дроби", "Аня", "5А", "1", "3/5"},   {"Дроби", "Аня", "5А", "1", "3 / 6"},
      {"дроби", "Аня", "5А", "1", "3 / 5"}, {"Дроби", "Аня ", "5А", "1", "3 / 5"},
      {"Дроби", "Аня", "1", "5А", "3 / 5"},  // class and subgroup swapped
  };
  for (const auto& m : misses)
    EXPECT_EQ(results_.FindVictorina(m.quiz, m.name, d, m.cls, m.grp, m.score), -1) << m.score;
  EXPECT_EQ(results_.FindVictorina("Дроби", "Аня", "2024-03-05 14-38-09", "5А", "1", "3 / 5"), -1);
}

TEST_F(Results, DeleteRemovesTheFileAndIgnoresAMissingOne) {
  Result("a.sv", "0", "0");
  EXPECT_TRUE(TVictorinaResults::Delete(Folder() + "/a.sv"));
  EXPECT_FALSE(std::filesystem::exists(Folder() + "/a.sv"));
  EXPECT_TRUE(TVictorinaResults::Delete(Folder() + "/a.sv"));  // gone already: nothing to do
  std::filesystem::create_directories(Folder() + "/dir.sv");
  TVictorinaResults::Delete(Folder() + "/dir.sv");  // a folder is no result
  EXPECT_TRUE(std::filesystem::exists(Folder() + "/dir.sv"));
}

// A loaded entry is deleted only while its file holds the lines it was read
// from: another copy may have deleted it and stored a new attempt under the
// freed name meanwhile.
TEST_F(Results, DeleteOfAnEntryTakesOnlyTheResultItWasReadFrom) {
  const std::string seven = "0\n0\nДроби\n2024-03-05 14-38-08\n30\n5\n3\n";
  const struct {
    const char* what;
    std::string now;  // the file's bytes at the deletion; "-" for no file
    TResultDeletion outcome;
  } cases[] = {
      {"unchanged", seven, TResultDeletion::Deleted},
      {"written again alike", "0\r\n0\r\nДроби\r\n2024-03-05 14-38-08\r\n30\r\n5\r\n3\r\n",
       TResultDeletion::Deleted},
      {"gone", "-", TResultDeletion::Gone},
      {"another student's", "1" + seven.substr(1), TResultDeletion::Changed},
      {"other minutes", "0\n0\nДроби\n2024-03-05 14-38-08\n31\n5\n3\n", TResultDeletion::Changed},
      {"another end time", "0\n0\nДроби\n2024-03-05 14-38-09\n30\n5\n3\n",
       TResultDeletion::Changed},
      {"a line more", seven + "\n", TResultDeletion::Changed},
      {"empty", "", TResultDeletion::Changed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PutBytes(Folder() + "/a.sv", seven);
    results_.LoadVictorinaResults(students_, 0);
    ASSERT_EQ(results_.Count, 1);
    const TVictorinaFile shown = results_.VictorinaFiles[0];
    EXPECT_EQ(shown.Lines, (TLines{"0", "0", "Дроби", "2024-03-05 14-38-08", "30", "5", "3"}));
    std::filesystem::remove(shown.FileName);
    if (c.now != "-") PutBytes(shown.FileName, c.now);

    EXPECT_EQ(TVictorinaResults::Delete(shown), c.outcome);
    const bool kept = c.outcome == TResultDeletion::Changed;
    EXPECT_EQ(std::filesystem::exists(shown.FileName), kept);
    if (kept) {
      EXPECT_EQ(zelmora::test::ReadBytes(shown.FileName), c.now);
    }
  }
}

// Tests run as root, who may delete anything: the deletion runs in a child
// that has given up root's rights, from a folder it may not change.
TEST_F(Results, DeleteReportsAFileThatCouldNotBeDeleted) {
  Result("a.sv", "0", "0");
  results_.LoadVictorinaResults(students_, 0);
  ASSERT_EQ(results_.Count, 1);
  const TVictorinaFile shown = results_.VictorinaFiles[0];
  ::chmod(zelmora::test::PrivateFolder().c_str(), 0755);
  ASSERT_EQ(::chmod(Folder().c_str(), 0555), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    if (TVictorinaResults::Delete(Folder() + "/a.sv")) ::_exit(1);
    ::_exit(TVictorinaResults::Delete(shown) == TResultDeletion::Failed ? 0 : 3);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ::chmod(Folder().c_str(), 0755);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0)
      << "1, 3: reported as deleted or changed, 2: could not drop rights";
  EXPECT_TRUE(std::filesystem::exists(Folder() + "/a.sv"));
}

TEST_F(Results, AttemptsOfOneSecondAreAllListed) {
  TTeachers teachers;
  teachers.AddAndSave("Петров", "Физика", "pw");
  const auto now = std::chrono::system_clock::now();
  TStudentVictorina attempt{[now] { return now; }};
  for (int student : {0, 1, 0}) {
    attempt.BeginVictorina(teachers, student, 0, "Дроби");
    attempt.EndVictorina();
  }
  results_.LoadVictorinaResults(students_, 0);
  ASSERT_EQ(results_.Count, 3);
  int anya = 0;
  for (const auto& r : results_.VictorinaFiles) anya += r.StudentName == "Аня";
  EXPECT_EQ(anya, 2);
}

}  // namespace
