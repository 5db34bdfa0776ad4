// A teacher's rename in another copy, killed or stopped at each of its steps:
// the copies already running find his listed name and his catalog folder
// agreeing from their next action on, a quiz reads his questions without
// waiting, and only work that must wait for the rename does.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <string>
#include <vector>

#include "datastore/errors.h"
#include "datastore/student_victorina.h"
#include "datastore/students.h"
#include "datastore/teachers.h"
#include "support/relaunch.h"
#include "support/stopped_copy.h"
#include "test_files.h"

namespace fs = std::filesystem;
using zelmora::test::DataRoot;
using zelmora::test::PutBytes;
using zelmora::test::ReadBytes;
using zelmora::test::StoppedCopy;
using zelmora::test::Tree;
using zelmora::test::TStep;

namespace {

const char kQuestion[] = "2\n0\nСколько?\nодин\nдва\n\n\n\n0\n-1\n0\n0\n0\n";

std::string Catalog(const std::string& teacher) {
  return DataRoot() + "/teacher/" + teacher;
}

std::vector<std::string> CatalogFolders() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(DataRoot() + "/teacher"))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Renames Петров (position 1) to Сидоров, as another copy's profile dialog does.
void RenamePetrov() {
  TTeachers t;
  t.Load();
  t.ReplaceAtAndSave(1, "Сидоров", "Химия", "2");
}

// The instants of a rename: its record written, his folder moved, the list written.
struct RenameStep {
  const char* what;
  TStep step;
  const char* pathEnd;   // the call the copy is stopped right before
  const char* nameThen;  // his name once a kill there is settled
};

void PrintTo(const RenameStep& c, std::ostream* os) {
  *os << c.what;
}

const RenameStep kSteps[] = {
    {"before_his_folder_moves", TStep::RenameTo, "/teacher/Сидоров", "Петров"},
    {"before_the_list_is_written", TStep::RenameTo, "/teachers", "Петров"},
    {"before_its_record_is_removed", TStep::Unlink, "/.teacher-rename", "Сидоров"},
};

class TeacherRenameStopTest : public ::testing::TestWithParam<RenameStep> {
 protected:
  void SetUp() override {
    zelmora::test::ClearDataRoot();
    PutBytes(DataRoot() + "/teachers", "Иванова\nФизика\n1\nПетров\nХимия\n2\n");
    PutBytes(Catalog("Петров") + "/Q/a.v", kQuestion);
    PutBytes(Catalog("Петров") + "/Q/a.v.jpg", "picture");
    PutBytes(Catalog("Иванова") + "/T/b.d", "slide");
    petrov_ = Tree(Catalog("Петров"));
    running_.Load();  // a copy already running when the rename begins
  }

  std::map<std::string, std::string> petrov_;
  TTeachers running_;
};

// Killed at any step: the running copy's next read of the list finds his
// whole catalog under the name it lists for him, the record gone, and a
// newcomer who then takes the other name gets no catalog of his.
TEST_P(TeacherRenameStopTest, AKillAtAnyStepIsSettledByTheRunningCopysNextAction) {
  const RenameStep& c = GetParam();
  StoppedCopy rename(c.step, c.pathEnd, SIGKILL, RenamePetrov);
  ASSERT_TRUE(rename.Killed()) << "the rename never reached the step";

  running_.Reload();
  const std::string name = running_.GetById(1).TeacherName;
  EXPECT_EQ(name, c.nameThen);
  EXPECT_EQ(Tree(Catalog(name)), petrov_);
  EXPECT_EQ(CatalogFolders(), (std::vector<std::string>{"Иванова", name}));
  EXPECT_FALSE(fs::exists(DataRoot() + "/.teacher-rename"));

  const std::string other = name == "Петров" ? "Сидоров" : "Петров";
  ASSERT_EQ(running_.AddAndSave(other, "Музыка", "3"), TListChange::Done);
  TTeachers later;  // a copy started afterwards
  later.Load();
  ASSERT_EQ(later.GetById(1).TeacherName, name);
  EXPECT_EQ(Tree(Catalog(name)), petrov_);
  EXPECT_FALSE(fs::exists(Catalog(other)));
}

// Stopped at any step: a copy that starts meanwhile moves nothing, and the
// question of his quiz is read whole, from where his catalog lies, without
// waiting; once the rename goes on it ends whole.
TEST_P(TeacherRenameStopTest, AStoppedRenameLeavesTheQuizReadingOnAndEndsWholeWhenItGoesOn) {
  const RenameStep& c = GetParam();
  StoppedCopy rename(c.step, c.pathEnd, SIGSTOP, RenamePetrov);
  ASSERT_TRUE(rename.Stopped()) << "the rename never reached the step";

  TTeachers starting;
  starting.Load();
  TStudentVictorina quiz;
  quiz.BeginVictorina(starting, 0, 1, "Q");
  ASSERT_EQ(quiz.Count, 1);
  std::string folder = starting.CatalogNameOf(1);
  quiz.ReadQuestion(0, folder, [&] {
    starting.Reload();
    return starting.CatalogNameOf(1);
  });
  const TSlide shown = quiz.ShownQuestion(0, folder);
  EXPECT_EQ(shown.Text, "Сколько?");
  EXPECT_TRUE(FileExists(shown.FileName + ".jpg")) << shown.FileName;
  EXPECT_TRUE(quiz.Questions[0].GoodAnswer[2]);

  EXPECT_EQ(rename.Resume(), 0);
  starting.Reload();
  EXPECT_EQ(starting.GetById(1).TeacherName, "Сидоров");
  EXPECT_EQ(Tree(Catalog("Сидоров")), petrov_);
  EXPECT_EQ(CatalogFolders(), (std::vector<std::string>{"Иванова", "Сидоров"}));
  EXPECT_FALSE(fs::exists(DataRoot() + "/.teacher-rename"));
}

INSTANTIATE_TEST_SUITE_P(Steps, TeacherRenameStopTest, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<RenameStep>& info) {
                           return std::string(info.param.what);
                         });

// Stopped between moving his folder and writing the list, the renaming copy
// holds the teachers' list and his catalog: a change of the teachers' list
// and work in his catalog wait and are refused, saying that another copy is
// changing the list; another teacher's catalog and the students' list do not
// wait at all. Killed there, the next action puts his catalog back.
TEST_F(TeacherRenameStopTest, StoppedBetweenItsStepsItHoldsBackOnlyWhatMustWait) {
  StoppedCopy rename(TStep::RenameTo, "/teachers", SIGSTOP, RenamePetrov);
  ASSERT_TRUE(rename.Stopped());
  ASSERT_TRUE(fs::is_directory(Catalog("Сидоров")));

  const auto refused = [](const std::function<void()>& act) {
    try {
      act();
    } catch (const EFileError& e) {
      return e.Fault() == TFileFault::OtherCopyBusy && e.Path() == DataRoot() + "/teachers";
    }
    return false;
  };
  EXPECT_TRUE(refused([] { const TTeacherCatalogLock his(1); }));
  EXPECT_TRUE(refused([&] { running_.AddAndSave("Орлов", "Музыка", "3"); }));
  // Neither waits: a wait for the stopped copy would end refused.
  EXPECT_NO_THROW({
    const TTeacherCatalogLock hers(0);
    PutBytes(Catalog("Иванова") + "/T/c.d", "slide");
  });
  TStudents students;
  EXPECT_EQ(students.AddAndSave("Аня", "1", "9В"), TListChange::Done);

  rename.Kill();
  running_.Reload();
  EXPECT_EQ(running_.GetById(1).TeacherName, "Петров");
  EXPECT_EQ(Tree(Catalog("Петров")), petrov_);
  EXPECT_EQ(CatalogFolders(), (std::vector<std::string>{"Иванова", "Петров"}));
}

}  // namespace
