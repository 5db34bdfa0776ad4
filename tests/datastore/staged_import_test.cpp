// What an import cut off after its journal was put in place leaves, as the
// next start or the next import into the catalog finds it.
#include "datastore/staged_import.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "datastore/stale_temporaries.h"
#include "support/relaunch.h"
#include "test_files.h"

namespace fs = std::filesystem;
using zelmora::test::DataRoot;
using zelmora::test::PutBytes;
using zelmora::test::Tree;

namespace {

pid_t EndedProcess() {
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ::waitpid(ended, nullptr, 0);
  return ended;
}

// A journal only ever sends its staged file to the place it names inside
// its own catalog, and only once its writer is gone: a start takes even a
// journal named by its own process id for an earlier process's, the next
// import into the catalog never does.
TEST(StagedImport, AJournalsFileGoesOnlyWhereItNamesInsideItsCatalog) {
  const std::string dead = std::to_string(EndedProcess());
  const std::string self = std::to_string(::getpid());
  const struct {
    const char* what;
    std::string writer, target;
    bool atStart;
    bool placed;
  } cases[] = {
      {"a file in a topic", dead, "Т/x.d", true, true},
      {"by the next import", dead, "Т/Новая/x.d", false, true},
      {"a file of this process's id, at a start", self, "Т/x.d", true, true},
      {"a file of this process's id, by an import", self, "Т/x.d", false, false},
      {"above the catalog", dead, "../A/x.d", true, false},
      {"above it from inside", dead, "Т/../../A/x.d", true, false},
      {"an absolute path", dead, DataRoot() + "/teacher/A/x.d", true, false},
      {"named as a temporary", dead, "Т/.zelmora-1-2.tmp", true, false},
      {"an empty part", dead, "Т//x.d", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    zelmora::test::ClearDataRoot();
    const std::string catalog = DataRoot() + "/teacher/B";
    const std::string stem = catalog + "/.zelmora-" + c.writer + "-5";
    PutBytes(catalog + "/Т/old.d", "old\n");
    PutBytes(DataRoot() + "/teacher/A/a.d", "a\n");
    PutBytes(stem + ".import/0", "staged\n");
    PutBytes(stem + ".journal", "1\n0\n" + c.target + "\n");
    if (c.atStart)
      FinishInterruptedImports();
    else
      FinishInterruptedImportsIn(catalog);

    std::map<std::string, std::string> expected = {{"teacher/B/Т/old.d", "old\n"},
                                                   {"teacher/A/a.d", "a\n"}};
    if (c.placed) expected["teacher/B/" + c.target] = "staged\n";
    const bool left = c.writer == self && !c.atStart;
    if (left) {
      expected["teacher/B/.zelmora-" + self + "-5.import/0"] = "staged\n";
      expected["teacher/B/.zelmora-" + self + "-5.journal"] = "1\n0\n" + c.target + "\n";
    }
    EXPECT_EQ(Tree(DataRoot()), expected);
    EXPECT_EQ(fs::exists(stem + ".import"), left);
  }
}

// A sweep for the leftovers of killed writers, at a start or beside a
// package exported into the catalog folder, never takes a journal whose
// files still wait to be placed.
TEST(StagedImport, ASweepOfTemporariesLeavesAJournalToItsImport) {
  zelmora::test::ClearDataRoot();
  const std::string catalog = DataRoot() + "/teacher/B";
  const std::string stem = catalog + "/.zelmora-" + std::to_string(EndedProcess()) + "-0";
  PutBytes(stem + ".import/0", "staged\n");
  PutBytes(stem + ".journal", "1\n0\nТ/x.d\n");
  RemoveStaleTemporariesIn(catalog);
  RemoveStaleTemporaries();
  FinishInterruptedImports();
  EXPECT_EQ(Tree(DataRoot()),
            (std::map<std::string, std::string>{{"teacher/B/Т/x.d", "staged\n"}}));
}

}  // namespace
