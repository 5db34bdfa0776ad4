// The data-store cases, built with their system folder pointing at a seeded
// data root, must leave that root exactly as it was: the test harness's own
// system folder has to win over the one the data store was built with.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/files.h"

namespace fs = std::filesystem;
using zelmora::test::ReadBytes;
using zelmora::test::WriteBytes;

namespace {

// Every entry under root with its kind, mode, size, time of change and content
// (or link target), so that any write, rename, deletion or new file shows.
std::map<std::string, std::string> Snapshot(const std::string& root) {
  std::map<std::string, std::string> entries;
  if (!fs::is_directory(root)) return entries;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string path = entry.path().string();
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
      entries[path] = "vanished";
      continue;
    }
    std::string facts = std::to_string(st.st_mode) + " " + std::to_string(st.st_size) + " " +
                        std::to_string(st.st_mtim.tv_sec) + "." +
                        std::to_string(st.st_mtim.tv_nsec) + " ";
    if (S_ISLNK(st.st_mode)) facts += fs::read_symlink(path).string();
    if (S_ISREG(st.st_mode)) facts += ReadBytes(path);
    entries[path] = facts;
  }
  return entries;
}

void Seed(const std::string& root) {
  const std::map<std::string, std::string> files = {
      {"teachers", "Иванов\nФизика\n123\nT\nS\np\n"},
      {"students", "Аня\n1\n5А\nБорис\n2\n5Б\n"},
      {"intro.mp3", std::string(300, '\x7f')},
      {"teacher/Иванов/Физика/Слайд.d", "1\n0\nтекст\n\n\n\n\n\n0\n0\n0\n0\n0\n"},
      {"teacher/Иванов/Физика/Слайд.d.jpg", std::string(1000, '\xff')},
      {"teacher/T/Q/a.v", "2\n0\nq\n1\n2\n\n\n\n-1\n0\n0\n0\n0\n"},
      {"student/2024-03-05 14-07-09.sv", "0\n0\nФизика\n2024-03-05 14-08-39\n1\n2\n1\n"},
  };
  for (const auto& [name, bytes] : files) {
    fs::create_directories(fs::path(root + "/" + name).parent_path());
    WriteBytes(root + "/" + name, bytes);
  }
  fs::create_directories(root + "/teacher/Пустой");
  fs::create_symlink("Иванов", root + "/teacher/Ссылка");
}

TEST(SystemRootGuard, DataStoreCasesLeaveASeededSystemRootByteForByteUnchanged) {
  const std::string root = ZELMORA_SEEDED_SYSTEM_ROOT;
  fs::remove_all(fs::path(root).parent_path());
  Seed(root);
  const auto before = Snapshot(root);
  ASSERT_GT(before.size(), 10u);

  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const char* program = ZELMORA_SEEDED_TESTS;
    ::execl(program, program, "--gtest_brief=1", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);

  const auto after = Snapshot(root);
  for (const auto& [path, facts] : before) {
    const auto it = after.find(path);
    if (it == after.end())
      ADD_FAILURE() << "removed: " << path;
    else
      EXPECT_TRUE(it->second == facts) << "changed: " << path;
  }
  for (const auto& [path, facts] : after)
    if (!before.count(path)) ADD_FAILURE() << "added: " << path;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the data-store cases did not all pass beside a system root";
  fs::remove_all(fs::path(root).parent_path());
}

}  // namespace
