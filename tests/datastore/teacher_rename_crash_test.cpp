// A teacher's rename moves his catalog folder and rewrites the list; a kill at
// any instant of it must leave, after the next load, the listed name and the
// catalog folder in agreement.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "datastore/line_file.h"
#include "datastore/teachers.h"
#include "kill_child.h"
#include "support/relaunch.h"
#include "test_files.h"

using zelmora::test::DataRoot;
using zelmora::test::KillWhileRepeating;
using zelmora::test::PutBytes;
using zelmora::test::ReadBytes;

namespace {

const char kSlide[] = "1\n0\nтекст\n\n\n\n\n\n0\n0\n0\n0\n0\n";

// Renames the first teacher from "T<n>" to "T<n+1>", as a new program run
// would.
void RenameOnce() {
  TTeachers t;
  t.Load();
  const std::string name = t.GetById(0).TeacherName;
  const std::string next = "T" + std::to_string(std::stoi(name.substr(1)) + 1);
  t.ReplaceAndSave(name, next, "Физика", "p");
}

std::vector<std::string> SortedEntries(const std::string& folder) {
  std::vector<std::string> names = FolderEntries(folder);
  std::sort(names.begin(), names.end());
  return names;
}

TEST(TeacherRenameCrash, ListedNameAndCatalogFolderAgreeAfterAKillAtAnyInstant) {
  zelmora::test::ClearDataRoot();
  {
    TTeachers t;
    t.AddAndSave("T0", "Физика", "p");
    t.AddAndSave("Другой", "Химия", "q");
  }
  PutBytes(DataRoot() + "/teacher/T0/Тема/a.d", kSlide);
  PutBytes(DataRoot() + "/teacher/Другой/Тема/b.d", kSlide);

  // Kills fall anywhere in the first few renames, however fast the disk is.
  const auto start = std::chrono::steady_clock::now();
  for (int n = 0; n < 4; ++n) {
    TTeachers t;
    t.Load();
    t.ReplaceAndSave("T" + std::to_string(n), "T" + std::to_string(n + 1), "Физика", "p");
  }
  const auto rename = std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::steady_clock::now() - start) /
                      4;
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<long> pause(0, 3 * rename.count() + 100);
  std::string last = "T4";
  int moved = 0;
  for (int round = 0; round < 150; ++round) {
    ASSERT_TRUE(KillWhileRepeating(RenameOnce, std::chrono::microseconds(pause(random))))
        << "the renaming child stopped on its own";

    TTeachers after;
    after.Load();
    ASSERT_EQ(after.Count(), 2) << "round " << round;
    const std::string name = after.GetById(0).TeacherName;
    std::vector<std::string> expected = {"Другой", name};
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(SortedEntries(DataRoot() + "/teacher"), expected)
        << "round " << round << ": the list names " << name;
    ASSERT_EQ(ReadBytes(DataRoot() + "/teacher/" + name + "/Тема/a.d"), kSlide) << name;
    ASSERT_FALSE(FileExists(DataRoot() + "/.teacher-rename"));
    moved += name != last;
    last = name;
  }
  // The kills did fall inside renames, not only before the first one.
  EXPECT_GT(moved, 5);
}

}  // namespace
