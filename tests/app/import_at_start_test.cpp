// The program itself, started after a package import was killed half-way
// through putting its files in place: its start finishes that import, so
// every slide has its new text and its new picture together.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/xvfb.h"
#include "audio/child_processes.h"
#include "datastore/package.h"
#include "datastore/package_records.h"
#include "datastore/test_files.h"
#include "support/file_change_trap.h"
#include "support/relaunch.h"
#include "toolkit/process.h"

namespace fs = std::filesystem;
using namespace zelmora::test;
using namespace std::chrono_literals;

namespace {

using TTree = std::map<std::string, std::string>;

// B's catalog; empty while the program moves what is being listed.
TTree Catalog() {
  try {
    return Tree(DataRoot() + "/teacher/B", true);
  } catch (const fs::filesystem_error&) {
    return {};
  }
}

bool HasJournal() {
  for (const auto& name : FolderEntries(DataRoot() + "/teacher/B"))
    if (name.ends_with(".journal")) return true;
  return false;
}

TEST(ImportAtStart, TheProgramsStartFinishesAnImportKilledWhilePlacingItsFiles) {
  ASSERT_FALSE(FindExecutableOnPath("Xvfb").empty()) << "Xvfb is not installed";
  // Beside the test's own data root, so that both use the same one.
  const std::string program = PrivateFolder() + "/zelmora";
  std::error_code linked;
  fs::create_hard_link(ZELMORA_PROGRAM, program, linked);
  if (linked) fs::copy_file(ZELMORA_PROGRAM, program, fs::copy_options::overwrite_existing);

  const std::string package = PrivateFolder() + "/lectures.pac";
  PutBytes(package, Record("Т/1.d", "2\n0\nновый\n") + Record("Новая/2.v", "1\n0\nновый\n") +
                        Record("Т/1.d.jpg", "new picture") + Record("Новая/2.v.jpg", "new"));
  const auto prepare = [] {
    ClearDataRoot();
    PutBytes(DataRoot() + "/teacher/B/Т/1.d", "2\n0\nстарый\n");
    PutBytes(DataRoot() + "/teacher/B/Т/1.d.jpg", "old picture");
  };
  prepare();
  TPackage::ImportPac("B", package);
  const TTree whole = Catalog();
  prepare();

  // Killed just before its second file is moved into place.
  const pid_t child = ::fork();
  if (child == 0) {
    TrapFileChanges([n = 0](const TFileChange& c) mutable {
      return c.what == "rename" && !c.to.starts_with("/") && ++n == 2 ? SIGKILL : 0;
    });
    TPackage::ImportPac("B", package);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the import was not killed";
  ASSERT_TRUE(HasJournal());
  ASSERT_NE(Catalog(), whole);

  TXvfb xvfb;
  ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start";
  TProcess zelmora;
  {
    ScopedEnv display("DISPLAY", xvfb.Display());
    zelmora.Executable = program;
    zelmora.Execute();
  }
  const bool finished = WaitFor([&] { return !HasJournal() && Catalog() == whole; }, 60s);
  const bool running = zelmora.Running();
  zelmora.Terminate();
  EXPECT_TRUE(finished) << "the start did not finish the import";
  EXPECT_TRUE(running) << "the program ended on its own";
}

}  // namespace
