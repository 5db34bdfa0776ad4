// A data root that several system users share through a group (set-group-ID,
// group-writable, as the README prepares /var/lib/zelmora/source): what one
// user's copy makes there, another user's copy can write in.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "datastore/package.h"
#include "datastore/slide.h"
#include "datastore/students.h"
#include "datastore/teachers.h"
#include "datastore/tema.h"
#include "support/relaunch.h"
#include "test_files.h"

using zelmora::test::DataRoot;

namespace {

constexpr uid_t kOtherUser = 65534;  // nobody
constexpr gid_t kSchoolGroup = 65534;

void SaveSlide(const std::string& name) {
  TSlide s;
  s.ClearAndSetType(stDemonstration);
  s.Text = name;
  s.SaveToFile("Петров", "Тема", "Подтема", name, ".d");
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

TEST(SharedDataRoot, WhatOneUserMadeThereAnotherUserOfTheGroupWritesIn) {
  if (::geteuid() != 0) GTEST_SKIP() << "acting as two system users needs root";
  zelmora::test::ClearDataRoot();
  ASSERT_EQ(::mkdir(DataRoot().c_str(), 0775), 0);
  ASSERT_EQ(::chown(DataRoot().c_str(), 0, kSchoolGroup), 0);
  ASSERT_EQ(::chmod(DataRoot().c_str(), 02775), 0);
  ::chmod(zelmora::test::PrivateFolder().c_str(), 0755);
  const mode_t umaskBefore = ::umask(022);

  // The first user: a teacher, his topic with a slide, a topic that a
  // package brought, a student.
  TTeachers teachers;
  teachers.AddAndSave("Петров", "Физика", "pw");
  SaveSlide("Первый");
  const std::string package = zelmora::test::PrivateFolder() + "/shared.pac";
  TPackage::ExportPac("Петров", package);
  DeleteTree(DataRoot() + "/teacher/Петров/Тема");
  TPackage::ImportPac("Петров", package);
  TStudents students;
  students.AddAndSave("Аня", "1", "9В");
  EXPECT_EQ(ModeOf(DataRoot() + "/teacher/Петров/Тема/Подтема"), 02775);

  // The second user, of the school's group only.
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(kSchoolGroup) != 0 || ::setuid(kOtherUser) != 0)
      ::_exit(2);
    try {
      SaveSlide("Второй");
      DeleteTree(DataRoot() + "/teacher/Петров/Тема/Подтема/Первый.d");
      TStudents other;
      other.AddAndSave("Борис", "2", "9В");
      TTeachers renaming;
      renaming.Load();
      renaming.ReplaceAtAndSave(0, "Петров-Водкин", "Физика", "pw");
      TTema::Add("Петров-Водкин", "Новая", "");
    } catch (const std::exception&) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ::umask(umaskBefore);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "1: refused, 2: could not become the other user";
  EXPECT_TRUE(FileExists(DataRoot() + "/teacher/Петров-Водкин/Тема/Подтема/Второй.d"));
  EXPECT_FALSE(FileExists(DataRoot() + "/teacher/Петров-Водкин/Тема/Подтема/Первый.d"));
  EXPECT_TRUE(DirectoryExists(DataRoot() + "/teacher/Петров-Водкин/Новая"));
  students.Reload();
  EXPECT_EQ(students.Count(), 2);
}

// Outside a shared folder a new folder is made as the user's mask says.
TEST(SharedDataRoot, AFolderMadeOutsideASharedFolderKeepsTheUsersMask) {
  zelmora::test::ClearDataRoot();
  const mode_t umaskBefore = ::umask(022);
  ForceDirectories(DataRoot() + "/a/b");
  ::umask(umaskBefore);
  EXPECT_EQ(ModeOf(DataRoot() + "/a/b"), 0755);
}

}  // namespace
