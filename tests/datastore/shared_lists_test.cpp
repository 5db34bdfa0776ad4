// Several copies of the program on one data root: each loads the lists at its
// start and changes them later. Every copy here is a real process of its own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "datastore/errors.h"
#include "datastore/line_file.h"
#include "datastore/students.h"
#include "datastore/teachers.h"
#include "datastore/user_list_file.h"
#include "support/other_copy.h"
#include "support/relaunch.h"
#include "test_files.h"

namespace fs = std::filesystem;
using zelmora::test::DataRoot;
using zelmora::test::InOtherCopy;
using zelmora::test::OtherCopy;
using zelmora::test::PutBytes;
using zelmora::test::ReadBytes;

namespace {

// Both lists of a copy, started as the program starts.
struct Lists {
  TTeachers teachers;
  TStudents students;
  void Load() {
    teachers.Load();
    students.Load();
  }
  // Every entry of one list as its file would hold it, as this copy holds it.
  std::string Held(bool ofStudents) const {
    std::string out;
    auto add = [&](const std::string& a, const std::string& b, const std::string& c) {
      out += a + "\n" + b + "\n" + c + "\n";
    };
    for (std::int32_t i = 0; ofStudents && i < students.Count(); ++i) {
      const TStudent s = students.GetById(i);
      add(s.StudentName, s.StudentGroup, s.StudentClass);
    }
    for (std::int32_t i = 0; !ofStudents && i < teachers.Count(); ++i) {
      const TTeacher t = teachers.GetById(i);
      add(t.TeacherName, t.TacherSubject, t.TeacherPass);
    }
    return out;
  }
};

const char kStudents[] = "Аня\n1\n9В\nБорис\n2\n9В\nВера\n1\n9В\nГлеб\n2\n9В\n";
const char kTeachers[] = "Иванова\nФизика\n1\nПетров\nХимия\n2\n";

struct TwoChanges {
  const char* what;
  const char* file;  // "students" or "teachers"
  std::function<void(Lists&)> first, second;
  const char* firstThenSecond;  // the file after both changes, in this order
  const char* secondThenFirst;
};

void PrintTo(const TwoChanges& c, std::ostream* os) {
  *os << c.what;
}

class SharedListsTest : public ::testing::TestWithParam<TwoChanges> {
 protected:
  void SetUp() override {
    zelmora::test::ClearDataRoot();
    PutBytes(DataRoot() + "/students", kStudents);
    PutBytes(DataRoot() + "/teachers", kTeachers);
  }
};

// Two copies load the lists at start-up; each changes one later, in either
// order. Neither change is lost, no entry moves, and each copy then holds
// what it wrote.
TEST_P(SharedListsTest, NeitherCopyLosesTheOthersChange) {
  const TwoChanges& c = GetParam();
  for (const bool firstGoesFirst : {true, false}) {
    SCOPED_TRACE(firstGoesFirst ? "first copy writes first" : "second copy writes first");
    SetUp();
    const bool students = std::string(c.file) == "students";
    Lists lists;  // each child has its own copy of it
    auto changeWith = [&](const std::function<void(Lists&)>& change) {
      return [&, change] {
        change(lists);
        return lists.Held(students);
      };
    };
    OtherCopy a([&] { lists.Load(); }, changeWith(c.first));
    OtherCopy b([&] { lists.Load(); }, changeWith(c.second));
    ASSERT_TRUE(a.Started());
    ASSERT_TRUE(b.Started());
    OtherCopy& early = firstGoesFirst ? a : b;
    OtherCopy& late = firstGoesFirst ? b : a;
    const std::string path = DataRoot() + "/" + c.file;
    early.Go();
    const std::string earlyHeld = early.Finish();
    EXPECT_EQ(earlyHeld, ReadBytes(path));  // the copy holds what it wrote
    late.Go();
    const std::string lateHeld = late.Finish();
    EXPECT_EQ(ReadBytes(path), firstGoesFirst ? c.firstThenSecond : c.secondThenFirst);
    EXPECT_EQ(lateHeld, ReadBytes(path));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SharedListsTest,
    ::testing::Values(
        TwoChanges{"students_add_and_add", "students",
                   [](Lists& l) { l.students.AddAndSave("Новиков Пётр", "1", "9В"); },
                   [](Lists& l) { l.students.AddAndSave("Зайцева Ольга", "2", "9В"); },
                   "Аня\n1\n9В\nБорис\n2\n9В\nВера\n1\n9В\nГлеб\n2\n9В\n"
                   "Новиков Пётр\n1\n9В\nЗайцева Ольга\n2\n9В\n",
                   "Аня\n1\n9В\nБорис\n2\n9В\nВера\n1\n9В\nГлеб\n2\n9В\n"
                   "Зайцева Ольга\n2\n9В\nНовиков Пётр\n1\n9В\n"},
        TwoChanges{"students_replace_and_add", "students",
                   [](Lists& l) {
                     l.students.ReplaceAndSave("Борис", "2", "9В", "Борис Ким", "1", "10А");
                   },
                   [](Lists& l) { l.students.AddAndSave("Зайцева Ольга", "2", "9В"); },
                   "Аня\n1\n9В\nБорис Ким\n1\n10А\nВера\n1\n9В\nГлеб\n2\n9В\n"
                   "Зайцева Ольга\n2\n9В\n",
                   "Аня\n1\n9В\nБорис Ким\n1\n10А\nВера\n1\n9В\nГлеб\n2\n9В\n"
                   "Зайцева Ольга\n2\n9В\n"},
        TwoChanges{"teachers_add_and_add", "teachers",
                   [](Lists& l) { l.teachers.AddAndSave("Сидоров", "Биология", "3"); },
                   [](Lists& l) { l.teachers.AddAndSave("Орлова", "История", "4"); },
                   "Иванова\nФизика\n1\nПетров\nХимия\n2\nСидоров\nБиология\n3\n"
                   "Орлова\nИстория\n4\n",
                   "Иванова\nФизика\n1\nПетров\nХимия\n2\nОрлова\nИстория\n4\n"
                   "Сидоров\nБиология\n3\n"},
        TwoChanges{"teachers_replace_and_add", "teachers",
                   [](Lists& l) { l.teachers.ReplaceAndSave("Петров", "Петров", "Химия", "new"); },
                   [](Lists& l) { l.teachers.AddAndSave("Орлова", "История", "4"); },
                   "Иванова\nФизика\n1\nПетров\nХимия\nnew\nОрлова\nИстория\n4\n",
                   "Иванова\nФизика\n1\nПетров\nХимия\nnew\nОрлова\nИстория\n4\n"}),
    [](const ::testing::TestParamInfo<TwoChanges>& info) { return std::string(info.param.what); });

// The "already listed" checks look at what the other copy wrote: the same
// student, or a teacher of the same name, is not listed twice.
TEST(SharedLists, WhatAnotherCopyListedIsAlreadyListed) {
  zelmora::test::ClearDataRoot();
  PutBytes(DataRoot() + "/students", kStudents);
  PutBytes(DataRoot() + "/teachers", kTeachers);
  Lists lists;
  auto addBoth = [&] {
    const TListChange s = lists.students.AddAndSave("Новиков Пётр", "1", "9В");
    const TListChange t = lists.teachers.AddAndSave("Сидоров", "Биология", "3");
    return std::to_string(static_cast<int>(s)) + std::to_string(static_cast<int>(t));
  };
  OtherCopy a([&] { lists.Load(); }, addBoth);
  OtherCopy b([&] { lists.Load(); }, addBoth);
  ASSERT_TRUE(a.Started());
  ASSERT_TRUE(b.Started());
  a.Go();
  EXPECT_EQ(a.Finish(), "00");  // both done
  b.Go();
  EXPECT_EQ(b.Finish(), "11");  // both already listed, nothing written
  EXPECT_EQ(ReadBytes(DataRoot() + "/students"), std::string(kStudents) + "Новиков Пётр\n1\n9В\n");
  EXPECT_EQ(ReadBytes(DataRoot() + "/teachers"), std::string(kTeachers) + "Сидоров\nБиология\n3\n");
}

// Many copies adding at the same instant: the lock lets one at a time read,
// change and write, so every addition lands exactly once.
TEST(SharedLists, CopiesAddingAtOnceLoseNothing) {
  zelmora::test::ClearDataRoot();
  constexpr int kCopies = 6, kEach = 15;
  std::vector<std::unique_ptr<OtherCopy>> copies;
  for (int c = 0; c < kCopies; ++c) {
    auto lists = std::make_shared<Lists>();
    copies.push_back(std::make_unique<OtherCopy>(
        [lists] { lists->Load(); },
        [lists, c] {
          for (int i = 0; i < kEach; ++i)
            lists->students.AddAndSave("У" + std::to_string(c) + "-" + std::to_string(i), "1",
                                       "9В");
          return std::string();
        }));
  }
  for (auto& c : copies) ASSERT_TRUE(c->Started());
  for (auto& c : copies) c->Go();
  for (auto& c : copies) EXPECT_EQ(c->Finish(), "");

  TStudents after;
  after.Load();
  ASSERT_EQ(after.Count(), kCopies * kEach);
  std::set<std::string> names;
  for (std::int32_t i = 0; i < after.Count(); ++i) names.insert(after.GetById(i).StudentName);
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kCopies * kEach));
}

// A copy reads the lists again where it must see what others wrote; a file
// cut short by hand never moves a position that this copy knows.
TEST(SharedLists, ReloadTakesTheFileAndKeepsPositionsItKnowsBeyondItsEnd) {
  zelmora::test::ClearDataRoot();
  PutBytes(DataRoot() + "/students", kStudents);
  TStudents mine;
  mine.Load();
  ASSERT_EQ(InOtherCopy([] {
              TStudents s;
              s.Load();
              s.ReplaceAndSave("Аня", "1", "9В", "Анна", "1", "9В");
              s.AddAndSave("Новиков Пётр", "1", "9В");
              return std::string();
            }),
            "");
  EXPECT_FALSE(mine.Find("Новиков Пётр", "1", "9В"));
  mine.Reload();
  EXPECT_EQ(mine.GetId("Новиков Пётр", "1", "9В"), 4);
  EXPECT_EQ(mine.GetById(0).StudentName, "Анна");

  PutBytes(DataRoot() + "/students", "Анна\n1\n9В\n");
  mine.Reload();
  ASSERT_EQ(mine.Count(), 5);
  EXPECT_EQ(mine.GetById(3).StudentName, "Глеб");
  mine.AddAndSave("Зайцева Ольга", "2", "9В");
  EXPECT_EQ(ReadBytes(DataRoot() + "/students"),
            "Анна\n1\n9В\nБорис\n2\n9В\nВера\n1\n9В\nГлеб\n2\n9В\nНовиков Пётр\n1\n9В\n"
            "Зайцева Ольга\n2\n9В\n");
}

// Reading under the shared hold never fails for the lock alone: on a data
// root that is missing it creates nothing, and a user who may only read the
// data root (no lock file there yet) still reads the teachers.
TEST(SharedLists, AReadHoldWorksWhereNoLockFileCanBeMade) {
  zelmora::test::ClearDataRoot();
  {
    TTeachers none;
    const TTeacherCatalogLock hold(0);
    none.Reload();
    EXPECT_EQ(none.Count(), 0);
  }
  EXPECT_FALSE(fs::exists(DataRoot()));

  zelmora::test::ClearDataRoot();
  PutBytes(DataRoot() + "/teachers", kTeachers);
  ::chmod(zelmora::test::PrivateFolder().c_str(), 0755);
  ASSERT_EQ(::chmod(DataRoot().c_str(), 0555), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    try {
      TTeachers read;
      const TTeacherCatalogLock hold(1);
      read.Reload();
      ::_exit(read.GetById(1).TeacherName == "Петров" ? 0 : 1);
    } catch (const std::exception&) {
      ::_exit(3);
    }
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ::chmod(DataRoot().c_str(), 0755);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: list not read, 2: could not drop rights, 3: refused";
  EXPECT_FALSE(fs::exists(DataRoot() + "/" + TeacherCatalogLockFile(1)));
}

}  // namespace

namespace {

// A change at a position meets the entry as another copy left it: the
// teacher renamed there is renamed again, his catalog moving from the folder
// of the name the file gives him; the student whose class changed there gets
// the new values. Refusals write nothing.
TEST(SharedLists, AChangeAtAPositionMeetsTheEntryAsAnotherCopyLeftIt) {
  zelmora::test::ClearDataRoot();
  PutBytes(DataRoot() + "/students", kStudents);
  PutBytes(DataRoot() + "/teachers", kTeachers);
  PutBytes(DataRoot() + "/teacher/Петров/Тема/Слайд.d", "x");
  Lists mine;
  mine.Load();
  ASSERT_EQ(InOtherCopy([] {
              Lists l;
              l.Load();
              l.teachers.ReplaceAndSave("Петров", "Петров-Водкин", "Химия", "2");
              l.students.ReplaceAndSave("Борис", "2", "9В", "Борис", "2", "10А");
              return std::string();
            }),
            "");

  EXPECT_EQ(mine.teachers.ReplaceAtAndSave(1, "Орлов", "Химия", "3"), TListChange::Done);
  EXPECT_EQ(ReadBytes(DataRoot() + "/teachers"), "Иванова\nФизика\n1\nОрлов\nХимия\n3\n");
  EXPECT_EQ(ReadBytes(DataRoot() + "/teacher/Орлов/Тема/Слайд.d"), "x");
  EXPECT_FALSE(fs::exists(DataRoot() + "/teacher/Петров-Водкин"));
  EXPECT_EQ(mine.students.ReplaceAtAndSave(1, "Борис Ким", "1", "10А"), TListChange::Done);
  EXPECT_EQ(ReadBytes(DataRoot() + "/students"),
            "Аня\n1\n9В\nБорис Ким\n1\n10А\nВера\n1\n9В\nГлеб\n2\n9В\n");

  const std::string teachers = ReadBytes(DataRoot() + "/teachers");
  const std::string students = ReadBytes(DataRoot() + "/students");
  EXPECT_EQ(mine.teachers.ReplaceAtAndSave(2, "Лебедев", "Химия", "3"), TListChange::NotListed);
  EXPECT_EQ(mine.teachers.ReplaceAtAndSave(-1, "Лебедев", "Химия", "3"), TListChange::NotListed);
  EXPECT_EQ(mine.teachers.ReplaceAtAndSave(0, "Орлов", "Физика", "1"), TListChange::AlreadyListed);
  EXPECT_EQ(mine.students.ReplaceAtAndSave(4, "Зайцева Ольга", "2", "9В"), TListChange::NotListed);
  EXPECT_EQ(mine.students.ReplaceAtAndSave(0, "Вера", "1", "9В"), TListChange::AlreadyListed);
  EXPECT_EQ(ReadBytes(DataRoot() + "/teachers"), teachers);
  EXPECT_EQ(ReadBytes(DataRoot() + "/students"), students);
  EXPECT_TRUE(fs::is_directory(DataRoot() + "/teacher/Орлов"));
}

std::string SlidePath() {
  return DataRoot() + "/teacher/Петров/Тема/Слайд.d";
}

// What this copy tries while another copy holds one of the data root's locks.
struct HeldLockCase {
  const char* what;
  std::function<std::shared_ptr<void>()> hold;  // the other copy's hold
  TFileFault fault;                             // why this copy is refused
  std::function<void(Lists&)> act;
};

void PrintTo(const HeldLockCase& c, std::ostream* os) {
  *os << c.what;
}

class HeldListsLockTest : public ::testing::TestWithParam<HeldLockCase> {};

// Another copy holds the lock and does not let go (it is stopped, or hangs):
// this copy waits a bounded time, then is refused, saying why, with nothing
// written and nothing moved, and goes on once the other copy lets go.
TEST_P(HeldListsLockTest, ACopyThatHoldsTheLockRefusesTheOthersAfterABoundedWait) {
  const HeldLockCase& c = GetParam();
  zelmora::test::ClearDataRoot();
  PutBytes(DataRoot() + "/students", kStudents);
  PutBytes(DataRoot() + "/teachers", kTeachers);
  PutBytes(SlidePath(), "x");
  const auto files = [] {
    return ReadBytes(DataRoot() + "/students") + ReadBytes(DataRoot() + "/teachers") +
           ReadBytes(SlidePath());
  };
  const std::string before = files();
  std::shared_ptr<void> holding;  // the child's own
  OtherCopy other([&] { holding = c.hold(); },
                  [&] {
                    holding.reset();
                    return std::string();
                  });
  ASSERT_TRUE(other.Started());  // it holds the lock from now on

  Lists lists;
  lists.Load();
  const auto begun = std::chrono::steady_clock::now();
  try {
    c.act(lists);
    ADD_FAILURE() << "not refused";
  } catch (const EFileError& e) {
    EXPECT_EQ(e.Fault(), c.fault) << e.what();
  }
  // It waited for the other copy before it gave up.
  EXPECT_GE(std::chrono::steady_clock::now() - begun, std::chrono::milliseconds(kLockWaitMs));
  EXPECT_EQ(files(), before);
  EXPECT_EQ(lists.Held(true), kStudents);
  EXPECT_EQ(lists.Held(false), kTeachers);

  other.Go();
  EXPECT_EQ(other.Finish(), "");
  c.act(lists);  // now it goes through
  EXPECT_NE(files(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeldListsLockTest,
    ::testing::Values(
        HeldLockCase{"student_added_while_another_copy_changes_the_students",
                     [] { return std::make_shared<TUserListLock>("students"); },
                     TFileFault::OtherCopyBusy,
                     [](Lists& l) { l.students.AddAndSave("Новиков Пётр", "1", "9В"); }},
        // A copy that works in a teacher's catalog holds his catalog's lock
        // shared: his rename, which moves the catalog, waits for it.
        HeldLockCase{"teacher_renamed_while_another_copy_works_in_his_catalog",
                     [] { return std::make_shared<TTeacherCatalogLock>(1); },
                     TFileFault::CatalogInUse,
                     [](Lists& l) { l.teachers.ReplaceAndSave("Петров", "Орлов", "Химия", "2"); }},
        // And work in his catalog waits for his rename in progress.
        HeldLockCase{"catalog_write_while_another_copy_renames_him",
                     [] {
                       return std::make_shared<TDataRootLock>(TeacherCatalogLockFile(1),
                                                              TLockKind::Exclusive, 0);
                     },
                     TFileFault::OtherCopyBusy,
                     [](Lists&) {
                       const TTeacherCatalogLock hold(1);
                       PutBytes(SlidePath(), "y");
                     }}),
    [](const ::testing::TestParamInfo<HeldLockCase>& info) {
      return std::string(info.param.what);
    });

}  // namespace
