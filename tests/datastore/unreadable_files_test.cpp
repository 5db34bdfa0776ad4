// Stored files that exist but cannot be read are a file error, not an empty
// file; tests run as root, so the reading happens in a child process that has
// given up root's rights.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "datastore/errors.h"
#include "datastore/graph.h"
#include "datastore/slide.h"
#include "datastore/students.h"
#include "datastore/teachers.h"
#include "datastore/victorina_results.h"
#include "support/relaunch.h"
#include "test_files.h"

using zelmora::test::DataRoot;
using zelmora::test::PutBytes;

namespace {

const char kResult[] = "0\n0\nQ\n2024-01-02 03-04-05\n1\n2\n1\n";

// Runs read in a child without root's rights; true when it raised EFileError.
bool FileErrorWithoutRights(const std::function<void()>& read) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    try {
      read();
    } catch (const EFileError&) {
      ::_exit(0);
    } catch (...) {
      ::_exit(3);
    }
    ::_exit(1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class UnreadableFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    zelmora::test::ClearDataRoot();
    // The private folder lets everyone through, as an installed data root does.
    ::chmod(zelmora::test::PrivateFolder().c_str(), 0755);
  }
  // A stored file that nobody but root may read.
  static void PutUnreadable(const std::string& path, const std::string& bytes) {
    PutBytes(path, bytes);
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
  }
  const std::string topic = DataRoot() + "/teacher/A/Тема";
};

TEST_F(UnreadableFiles, SlideGraphListAndResultFilesRaiseAFileError) {
  PutUnreadable(topic + "/a.d", "1\n");
  PutUnreadable(topic + "/a.d.g", "1\n");
  PutUnreadable(DataRoot() + "/teachers", "A\nS\np\n");
  PutUnreadable(DataRoot() + "/students", "Аня\n1\n5А\n");
  PutUnreadable(DataRoot() + "/student/a.sv", kResult);
  const struct {
    const char* what;
    std::function<void()> read;
  } cases[] = {
      {"slide", [] { TSlide().LoadFromFile("A", "Тема", "", "a", ".d"); }},
      {"graph", [&] { TGraph().LoadFromFile(topic + "/a.d.g"); }},
      {"teachers", [] { TTeachers().Load(); }},
      {"students", [] { TStudents().Load(); }},
      {"result", [] { TVictorinaResults().LoadVictorinaResults(TStudents(), 0); }},
  };
  for (const auto& c : cases) EXPECT_TRUE(FileErrorWithoutRights(c.read)) << c.what;
}

TEST_F(UnreadableFiles, ADanglingLinkAmongResultsIsPassedOverAndAnUnreadableResultIsAnError) {
  PutBytes(DataRoot() + "/student/a.sv", kResult);
  ASSERT_EQ(::symlink("gone.sv", (DataRoot() + "/student/b.sv").c_str()), 0);
  PutBytes(DataRoot() + "/student/c.sv", kResult);
  TVictorinaResults results;
  results.LoadVictorinaResults(TStudents(), 0);
  EXPECT_EQ(results.Count, 2);

  ASSERT_EQ(::chmod((DataRoot() + "/student/c.sv").c_str(), 0), 0);
  EXPECT_TRUE(
      FileErrorWithoutRights([] { TVictorinaResults().LoadVictorinaResults(TStudents(), 0); }));
}

}  // namespace
