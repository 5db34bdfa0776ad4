/*
 * Tests RemoveStaleTemporaries, which deletes files named ".zelmora-<pid>-<suffix>" left under the
 * root, student and teacher trees by processes that have ended. The first test lays out files that
 * must go next to files and a folder that must stay. The second test kills a writer at random
 * moments and checks that, after a sweep, no temporary is left and every slide and teachers file
 * is still whole.
 */
#include "datastore/stale_temporaries.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "datastore/line_file.h"
#include "kill_child.h"
#include "support/relaunch.h"
#include "test_files.h"

namespace fs = std::filesystem;
using zelmora::test::DataRoot;
using zelmora::test::KillWhileRepeating;
using zelmora::test::PutBytes;

namespace {

// The id of a process that has ended.
pid_t EndedProcess() {
  // The child exits at once and waitpid reaps it, so the returned id belongs to an ended process.
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(0);
  ::waitpid(pid, nullptr, 0);
  return pid;
}

// The list is sorted so that comparing it with an expected vector does not depend on the order the
// folders are walked in.
std::vector<std::string> Temporaries() {
  std::vector<std::string> found;
  for (const auto& e : fs::recursive_directory_iterator(DataRoot()))
    if (e.path().filename().string().rfind(".zelmora-", 0) == 0)
      found.push_back(fs::relative(e.path(), DataRoot()).string());
  std::sort(found.begin(), found.end());
  return found;
}

TEST(StaleTemporaries, OnlyTheProgramsOwnLeftoversOfEndedWritersGo) {
  zelmora::test::ClearDataRoot();
  const std::string dead = std::to_string(EndedProcess());
  const std::string self = std::to_string(::getpid());
  // The parent process is still running, so its temporaries must survive the sweep.
  const std::string parent = std::to_string(::getppid());
  const std::string root = DataRoot();
  // These names end in .tmp or .part, carry the pid of the ended process, and lie at any depth
  // under the root, student or teacher.
  const std::vector<std::string> stale = {
      ".zelmora-" + dead + "-0.tmp",
      "student/.zelmora-" + dead + "-r3.tmp",
      "teacher/A/.zelmora-" + dead + "-1.tmp",
      "teacher/A/Тема/.zelmora-" + dead + "-2.tmp",
      "teacher/A/Тема/Под/.zelmora-" + dead + "-3.part",
      "teacher/A/Тема/Под/Глубже/.zelmora-" + dead + "-4.part",  // a package may go deeper
  };
  // Kept are names without a numeric pid, without a suffix, without the leading dot, outside the
  // swept trees, and belonging to live processes.
  const std::vector<std::string> kept = {
      ".zelmora-" + self + "-0.tmp",                   // this process is writing it
      "teacher/A/Тема/.zelmora-" + parent + "-0.tmp",  // so is a running one
      ".zelmora-x-1.tmp",
      ".zelmora-" + dead,
      "zelmora-" + dead + "-1.tmp",
      "teacher/A/Тема/Под/a.d",
      "other/.zelmora-" + dead + "-5.tmp",
  };
  for (const auto& name : stale) PutBytes(root + "/" + name, "x");
  for (const auto& name : kept) PutBytes(root + "/" + name, "x");
  // A folder is never removed, even when its name matches.
  ForceDirectories(root + "/teacher/A/.zelmora-" + dead + "-6.tmp");  // a folder stays

  RemoveStaleTemporaries();
  for (const auto& name : stale) EXPECT_FALSE(fs::exists(root + "/" + name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(root + "/" + name)) << name;
  EXPECT_TRUE(DirectoryExists(root + "/teacher/A/.zelmora-" + dead + "-6.tmp"));
}

// Writes slide files and the teachers' list.
void WriteSome() {
  // The counter makes each write differ, and i % 3 cycles over three slide files.
  static unsigned i = 0;
  const std::string n = std::to_string(++i);
  WriteLineFile(DataRoot() + "/teacher/A/Тема/s" + std::to_string(i % 3) + ".d",
                {"1", "0", n, "", "", "", "", "", "0", "0", "0", "0", "0"});
  WriteLineFile(DataRoot() + "/teachers", {"A", n, "p"});
}

TEST(StaleTemporaries, WritersKilledAtRandomLeaveWholeFilesAndNoTemporaryAfterStartUp) {
  zelmora::test::ClearDataRoot();
  ForceDirectories(DataRoot() + "/teacher/A/Тема");
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // Each pause is drawn between 0 and 20 ms.
  std::uniform_int_distribution<int> pause(0, 20000);
  bool leftovers = false;
  for (int round = 0; round < 40; ++round) {
    ASSERT_TRUE(KillWhileRepeating(WriteSome, std::chrono::microseconds(pause(random))));
    leftovers = leftovers || !Temporaries().empty();

    RemoveStaleTemporaries();
    ASSERT_EQ(Temporaries(), std::vector<std::string>{}) << "round " << round;
    // Every slide file that exists must still have all 13 lines, so a killed write never leaves a
    // cut file.
    for (const auto& name : FolderEntries(DataRoot() + "/teacher/A/Тема"))
      ASSERT_EQ(ReadLineFile(DataRoot() + "/teacher/A/Тема/" + name).size(), 13u) << name;
    // If no write finished before the kill, the teachers file may not exist yet.
    if (FileExists(DataRoot() + "/teachers")) {
      ASSERT_EQ(ReadLineFile(DataRoot() + "/teachers").size(), 3u);
    }
  }
  // Some kills did cut a write short.
  EXPECT_TRUE(leftovers);
}

}  // namespace
