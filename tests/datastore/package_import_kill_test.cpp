// An import stopped at each single step it takes on the file system: killed
// there, then followed by a new start of the program or by the next import
// into the catalog; or only halted there, as another copy still at work.
// Every slide must come out whole, all of it the package's or all of it as
// it was, and nothing the import made may stay when it never came about.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "datastore/package.h"
#include "datastore/package_records.h"
#include "datastore/staged_import.h"
#include "datastore/stale_temporaries.h"
#include "datastore/teachers.h"
#include "support/file_change_trap.h"
#include "support/relaunch.h"
#include "test_files.h"

namespace fs = std::filesystem;
using zelmora::test::DataRoot;
using zelmora::test::PutBytes;
using zelmora::test::Record;
using zelmora::test::TFileChange;
using zelmora::test::Tree;

namespace {

using TTree = std::map<std::string, std::string>;

std::string Slide(const std::string& text) {
  return "2\n0\n" + text + "\n\n\n\n\n\n0\n0\n0\n0\n0\n";
}

// What B's catalog holds before: two slides with a picture each, a slide
// that gets a graph, a slide of his own and an empty topic.
const TTree kOld = {
    {"Старая/1.d", Slide("старый 1")},     {"Старая/1.d.jpg", "old picture 1"},
    {"Старая/2.v", Slide("старый 2")},     {"Старая/2.v.jpg", "old picture 2"},
    {"Старая/Под/3.d", Slide("старый 3")}, {"Своя/7.d", Slide("своё")},
};

// The package, its records in no helpful order: a slide's picture before or
// after it, with other slides between; new topics and subtopics.
const std::string kPackage =
    Record("Старая/1.d", Slide("новый 1")) + Record("Новая/4.v", Slide("новый 4")) +
    Record("Старая/2.v.jpg", "new picture 2") + Record("Старая/Под/3.d.g", "1\n2\n") +
    Record("Старая/1.d.jpg", "new picture 1") + Record("Новая/Глубже/5.d.jpg", "new picture 5") +
    Record("Старая/2.v", Slide("новый 2")) + Record("Новая/4.v.mp3", "track 4") +
    Record("Старая/Под/3.d", Slide("новый 3")) + Record("Новая/Глубже/5.d", Slide("новый 5")) +
    Record("Старая/6.d", Slide("новый 6"));

// Another package, imported after: a picture and a slide of the first again.
const std::string kSecondPackage = Record("Старая/1.d.jpg", "second picture 1") +
                                   Record("Вторая/8.d", Slide("второй 8")) +
                                   Record("Новая/4.v", Slide("второй 4"));

// How the catalog was before the import.
enum class TBefore { Catalog, NoCatalog, NoTeachersFolder };

// A path with a part named as this program names its temporaries.
bool IsTemporary(const fs::path& p) {
  for (const auto& part : p)
    if (part.string().rfind(".zelmora-", 0) == 0) return true;
  return false;
}

// Every temporary left anywhere in the data root, folders included.
std::string Temporaries() {
  std::string found;
  for (const auto& e : fs::recursive_directory_iterator(DataRoot()))
    if (IsTemporary(fs::relative(e.path(), DataRoot()))) found += e.path().string() + "\n";
  return found;
}

// The teachers' folder, files with their bytes and folders as "<folder>".
TTree Teachers() {
  return Tree(DataRoot() + "/teacher", true);
}

// The same tree with B's catalog under the name B2.
TTree RenamedToB2(const TTree& tree) {
  TTree out;
  for (const auto& [name, bytes] : tree)
    out[name == "B" || name.rfind("B/", 0) == 0 ? "B2" + name.substr(1) : name] = bytes;
  return out;
}

// One line a file: its name and its content's start, line breaks as "|".
std::string Describe(const TTree& tree) {
  std::string text;
  for (const auto& [name, bytes] : tree) {
    std::string start = bytes.substr(0, 24);
    std::replace(start.begin(), start.end(), '\n', '|');
    text += "  " + name + " = " + start + "\n";
  }
  return text;
}

// How a child process ended: the signal that ended or stopped it, or
// -1 - its exit code.
int Ending(int status) {
  if (WIFSIGNALED(status)) return WTERMSIG(status);
  if (WIFSTOPPED(status)) return WSTOPSIG(status);
  return -1 - WEXITSTATUS(status);
}
constexpr int kExitedWell = -1;

// Imports kPackage for B in a child process whose file-system changes go
// through signalFor; returns the child, stopped or ended, and its ending.
pid_t ImportInChild(const std::string& package,
                    const std::function<int(const TFileChange&)>& signalFor, int& ending) {
  const pid_t child = ::fork();
  if (child == 0) {
    zelmora::test::TrapFileChanges(signalFor);
    try {
      TPackage::ImportPac("B", package);
    } catch (...) {
      ::_exit(3);
    }
    ::_exit(0);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, WUNTRACED) != child) {
    ending = 0;
    return child;
  }
  ending = Ending(status);
  return child;
}

// What a new start of the program does before anything else.
void StartAgain() {
  FinishInterruptedImports();
  RemoveStaleTemporaries();
}

class PackageImportKill : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(fs::path(first_).parent_path()); }

  void Prepare(TBefore before) {
    zelmora::test::ClearDataRoot();
    {
      TTeachers t;
      t.AddAndSave("B", "Физика", "p");
    }
    if (before == TBefore::NoTeachersFolder) return;
    PutBytes(DataRoot() + "/teacher/A/Тема/a.d", Slide("чужой"));
    if (before == TBefore::NoCatalog) return;
    for (const auto& [name, bytes] : kOld) PutBytes(DataRoot() + "/teacher/B/" + name, bytes);
    fs::create_directories(DataRoot() + "/teacher/B/Пустая");
  }

  // B's catalog before and after the imports, done without a stop.
  struct TStates {
    TTree before, after, afterBoth, onlySecond;
  };
  TStates States(TBefore before) {
    PutBytes(first_, kPackage);
    PutBytes(second_, kSecondPackage);
    TStates s;
    Prepare(before);
    s.before = Teachers();
    TPackage::ImportPac("B", first_);
    s.after = Teachers();
    TPackage::ImportPac("B", second_);
    s.afterBoth = Teachers();
    Prepare(before);
    TPackage::ImportPac("B", second_);
    s.onlySecond = Teachers();
    return s;
  }

  const std::string first_ = zelmora::test::PrivateFolder() + "/out/first.pac";
  const std::string second_ = zelmora::test::PrivateFolder() + "/out/second.pac";
};

// Killed before each step in turn; then another copy may rename the teacher
// (his catalog folder moves in one step), and a new start follows, or the
// next import into his catalog. Either finishes the import when it was
// decided and takes away every trace of it when not.
TEST_F(PackageImportKill, KilledAtAnyStepEverySlideIsTheOldOneOrThePackagesAfterwards) {
  const struct {
    const char* what;
    TBefore before;
    bool renamed;      // between the kill and what follows it
    bool laterImport;  // the second package imported, instead of a new start
  } cases[] = {
      {"old slides, then a start", TBefore::Catalog, false, false},
      {"old slides, renamed, then a start", TBefore::Catalog, true, false},
      {"old slides, then the next import", TBefore::Catalog, false, true},
      {"no catalog folder, then a start", TBefore::NoCatalog, false, false},
      {"no catalog folder, renamed, then a start", TBefore::NoCatalog, true, false},
      {"no catalog folder, then the next import", TBefore::NoCatalog, false, true},
      {"no teachers' folder, then a start", TBefore::NoTeachersFolder, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TStates s = States(c.before);
    ASSERT_NE(s.before, s.after);
    const std::string teacher = c.renamed ? "B2" : "B";
    const auto named = [&](const TTree& tree) { return c.renamed ? RenamedToB2(tree) : tree; };
    int untouched = 0, finished = 0, step = 0;
    for (;; ++step) {
      SCOPED_TRACE("killed before step " + std::to_string(step + 1));
      Prepare(c.before);
      int ending = 0;
      ImportInChild(
          first_, [step, n = 0](const TFileChange&) mutable { return n++ == step ? SIGKILL : 0; },
          ending);
      if (ending == kExitedWell) break;
      ASSERT_EQ(ending, SIGKILL);
      if (c.renamed) {
        TTeachers t;
        t.Load();
        ASSERT_EQ(t.ReplaceAndSave("B", "B2", "Физика", "p"), TListChange::Done);
      }
      if (c.laterImport) {
        TPackage::ImportPac(teacher, second_);
        const TTree now = Teachers();
        ASSERT_TRUE(now == s.afterBoth || now == s.onlySecond) << Describe(now);
        finished += now == s.afterBoth;
        untouched += now == s.onlySecond;
      } else {
        StartAgain();
        const TTree now = Teachers();
        ASSERT_TRUE(now == named(s.before) || now == named(s.after)) << Describe(now);
        finished += now == named(s.after);
        untouched += now == named(s.before);
        if (c.renamed) {
          ASSERT_FALSE(fs::exists(DataRoot() + "/teacher/B"));
        }
      }
      ASSERT_EQ(Temporaries(), "");
      if (!c.laterImport) {
        // The same import again gives the whole package.
        TPackage::ImportPac(teacher, first_);
        ASSERT_EQ(Teachers(), named(s.after));
        ASSERT_EQ(Temporaries(), "");
      }
    }
    EXPECT_GT(step, 10) << "an import takes a step for each file at least";
    EXPECT_GT(untouched, 0);
    EXPECT_GT(finished, 0);
  }
}

bool Renames(const TFileChange& change) {
  return change.what == "rename";
}

// Another copy's import, halted at a step, is left alone by a start of the
// program: nothing of it changes. Let go, it ends whole; killed, the next
// start finishes it once decided and removes it when not.
TEST_F(PackageImportKill, AnotherCopysImportInProgressIsLeftAloneByAStart) {
  const struct {
    const char* what;
    std::function<bool(const TFileChange&)> haltAt;
    bool decided;  // by the time it is halted
  } cases[] = {
      {"all staged, before its journal is in place",
       [](const TFileChange& c) { return Renames(c) && c.to.ends_with(".journal"); }, false},
      {"three files in place",
       [n = 0](const TFileChange& c) mutable {
         return Renames(c) && !IsTemporary(fs::path(std::string(c.to))) && ++n == 3;
       },
       true},
  };
  const TStates s = States(TBefore::Catalog);
  for (const auto& c : cases) {
    for (const int then : {SIGCONT, SIGKILL}) {
      SCOPED_TRACE(std::string(c.what) + (then == SIGCONT ? ", let go" : ", killed"));
      Prepare(TBefore::Catalog);
      int ending = 0;
      const pid_t copy = ImportInChild(
          first_,
          [haltAt = c.haltAt](const TFileChange& change) mutable {
            return haltAt(change) ? SIGSTOP : 0;
          },
          ending);
      ASSERT_EQ(ending, SIGSTOP) << "the copy was not halted";
      const TTree halted = Tree(DataRoot(), true);
      StartAgain();
      EXPECT_EQ(Tree(DataRoot(), true), halted);

      ::kill(copy, then);
      int status = 0;
      ASSERT_EQ(::waitpid(copy, &status, 0), copy);
      if (then == SIGCONT) {
        EXPECT_EQ(Ending(status), kExitedWell);
        EXPECT_EQ(Teachers(), s.after);
      } else {
        StartAgain();
        EXPECT_EQ(Teachers(), c.decided ? s.after : s.before);
      }
      EXPECT_EQ(Temporaries(), "");
    }
  }
}

}  // namespace
