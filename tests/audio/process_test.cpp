/*
 * Tests PATH lookup and TProcess, which starts a program directly with its arguments and without a
 * shell. The child's standard input comes from /dev/null, and its output is either piped back or
 * discarded. Children that end by themselves are reaped. Terminate sends SIGTERM and uses SIGKILL
 * after TerminateGrace. The child is stopped again by a new Execute or by the destructor.
 * ChildPids, which lists running and zombie children alike, confirms after each case that no
 * process is left behind.
 */
#include "toolkit/process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "child_processes.h"
#include "support/files.h"

namespace fs = std::filesystem;
using namespace zelmora::test;
using namespace std::chrono_literals;

namespace {

// A pid missing from ChildPids has been reaped, not just stopped.
bool IsChild(pid_t pid) {
  const auto children = ChildPids();
  return std::find(children.begin(), children.end(), pid) != children.end();
}

// Runs the work once and returns the wall-clock time it took, measured on the steady clock.
template <typename F>
std::chrono::milliseconds TimeOf(F&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               start);
}

}  // namespace

TEST(FindExecutableOnPath, SearchesTheFoldersOfPathInOrder) {
  const std::string root = MakeTestFolder();
  for (const char* folder : {"a", "b", "c"}) fs::create_directories(root + "/" + folder);
  WriteScript(root + "/b/tool", "exit 0");
  WriteScript(root + "/c/tool", "exit 0");
  WriteScript(root + "/c/plain", "exit 0");
  WriteBytes(root + "/a/plain", "not executable");
  fs::create_directories(root + "/a/dir");
  WriteScript(root + "/c/dir", "exit 0");

  ScopedEnv path("PATH", root + "/a:" + root + "/b:" + root + "/c");
  EXPECT_EQ(FindExecutableOnPath("tool"), root + "/b/tool");    // first match wins
  // The non-executable a/plain comes first in PATH, yet c/plain is the result.
  EXPECT_EQ(FindExecutableOnPath("plain"), root + "/c/plain");  // no execute bit: skipped
  EXPECT_EQ(FindExecutableOnPath("dir"), root + "/c/dir");      // folders are skipped
  EXPECT_EQ(FindExecutableOnPath("missing"), "");
  EXPECT_EQ(FindExecutableOnPath(""), "");
  // A name with a slash is a path, looked at directly.
  EXPECT_EQ(FindExecutableOnPath(root + "/c/tool"), root + "/c/tool");
  EXPECT_EQ(FindExecutableOnPath(root + "/a/plain"), "");
}

// Empty PATH entries, which shells take as the current folder, must find nothing even when the
// current folder holds the tool.
TEST(FindExecutableOnPath, EmptyEntriesDoNotSearchTheCurrentFolder) {
  const std::string root = MakeTestFolder();
  WriteScript(root + "/tool", "exit 0");
  const fs::path previous = fs::current_path();
  fs::current_path(root);
  {
    // One leading and two trailing empty entries surround a folder that does not exist.
    ScopedEnv path("PATH", ":/nonexistent::");
    EXPECT_EQ(FindExecutableOnPath("tool"), "");
  }
  fs::current_path(previous);
}

TEST(Process, PassesEachArgumentAsItStandsWithoutAShell) {
  TProcess process;
  process.Executable = "printf";
  // Each argument holds characters a shell would expand, split or quote. printf prints each one
  // followed by "|" and a newline, so the empty argument yields a lone "|".
  process.Parameters = {"%s|\\n", "a b", "$HOME", "*", "x;y", "'q'\"", "", "`id`"};
  process.PipeOutput = true;
  process.Execute();
  EXPECT_EQ(process.ReadOutput(), "a b|\n$HOME|\n*|\nx;y|\n'q'\"|\n|\n`id`|\n");
  EXPECT_EQ(process.WaitOnExit(), 0);
}

// One million bytes is far more than a pipe holds, so ReadOutput has to keep reading while the
// child writes, or head could not finish.
TEST(Process, ReadsOutputToTheEndBeyondThePipeBuffer) {
  TProcess process;
  process.Executable = "head";
  process.Parameters = {"-c", "1000000", "/dev/zero"};
  process.PipeOutput = true;
  process.Execute();
  const std::string output = process.ReadOutput();
  EXPECT_EQ(output.size(), 1000000u);
  EXPECT_EQ(output.find_first_not_of('\0'), std::string::npos);
  EXPECT_EQ(process.WaitOnExit(), 0);
}

TEST(Process, ChildNeitherReadsNorWritesTheTerminal) {
  const std::string root = MakeTestFolder();
  std::string piped;
  {
    CapturedStream out(1, root + "/stdout");
    CapturedStream err(2, root + "/stderr");
    // Standard input is /dev/null, so `read` ends at once instead of waiting.
    TProcess process;
    process.Executable = "sh";
    // read fails at end of file with status 1 and leaves x empty, which gives the line "read::1".
    process.Parameters = {"-c", "echo out; echo err >&2; read x; echo \"read:$x:$?\""};
    process.PipeOutput = true;
    process.Execute();
    piped = process.ReadOutput();
    EXPECT_EQ(process.WaitOnExit(), 0);

    // Without a pipe, standard output goes nowhere either.
    TProcess quiet;
    quiet.Executable = "sh";
    quiet.Parameters = {"-c", "echo out; echo err >&2"};
    quiet.Execute();
    // Without PipeOutput there is nothing to read, and the result is empty.
    EXPECT_EQ(quiet.ReadOutput(), "");
    EXPECT_EQ(quiet.WaitOnExit(), 0);
  }
  EXPECT_EQ(piped, "out\nread::1\n");
  EXPECT_EQ(ReadBytes(root + "/stdout"), "");
  EXPECT_EQ(ReadBytes(root + "/stderr"), "");
}

TEST(Process, MissingExecutableIsAnErrorAndStartsNothing) {
  ScopedEnv path("PATH", MakeTestFolder());
  TProcess process;
  process.Executable = "ffprobe";
  try {
    process.Execute();
    FAIL() << "no error";
  } catch (const EProcess& e) {
    // The box says it in Russian; the log keeps the English words.
    EXPECT_EQ(std::string(e.what()),
              "Не удалось запустить программу \"ffprobe\": программа не найдена.");
    EXPECT_EQ(e.Detail(), "Executable not found: \"ffprobe\"");
  }
  EXPECT_FALSE(process.Running());
  EXPECT_TRUE(ChildPids().empty());
}

TEST(Process, ChildThatEndsByItselfIsReapedWithoutBeingAsked) {
  TProcess process;
  process.Executable = "sh";
  process.Parameters = {"-c", "exit 7"};
  process.Execute();
  // The pid is taken right away, since the child exits almost at once.
  const pid_t pid = process.ProcessID();
  // Nothing is called on the process meanwhile: a zombie would stay a child.
  EXPECT_TRUE(WaitFor([&] { return !IsChild(pid); })) << "child " << pid << " not reaped";
  EXPECT_FALSE(process.Running());
  // After the automatic reaping, the recorded status 7 is still returned.
  EXPECT_EQ(process.WaitOnExit(), 7);
  EXPECT_EQ(process.ExitStatus(), 7);
}

TEST(Process, TerminateEndsAnObedientChildWithTheTerminationSignal) {
  TProcess process;
  process.Executable = "sleep";
  process.Parameters = {"30"};
  process.Execute();
  const pid_t pid = process.ProcessID();
  EXPECT_TRUE(process.Running());
  process.Terminate();
  EXPECT_FALSE(process.Running());
  // A child ended by a signal reports 128 plus the signal number.
  EXPECT_EQ(process.ExitStatus(), 128 + SIGTERM);  // no kill was needed
  EXPECT_FALSE(IsChild(pid));
  // A second Terminate on an ended process has nothing to do and must return quietly.
  process.Terminate();  // nothing left to end
}

TEST(Process, TerminateKillsAChildThatIgnoresTheTerminationSignal) {
  const std::string root = MakeTestFolder();
  TProcess process;
  process.Executable = "sh";
  // The ready file is written only after the trap is set, so Terminate cannot arrive before
  // SIGTERM is ignored.
  process.Parameters = {"-c", "trap '' TERM; : > '" + root + "/ready'; exec sleep 30"};
  process.Execute();
  ASSERT_TRUE(WaitFor([&] { return fs::exists(root + "/ready"); }));
  const auto took = TimeOf([&] { process.Terminate(); });
  // At least the grace period passes before the kill; 10 ms allows for clock granularity.
  EXPECT_GE(took, TProcess::TerminateGrace - 10ms);
  EXPECT_LT(took, 3s);
  EXPECT_EQ(process.ExitStatus(), 128 + SIGKILL);
  EXPECT_TRUE(ChildPids().empty());
}

TEST(Process, ChildGetsDefaultSignalsWhateverThisProgramIgnores) {
  // An ignored SIGTERM survives exec. If the child kept it, sleep would need SIGKILL and report
  // 128 plus SIGKILL.
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGTERM, &ignore, &previous);
  TProcess process;
  process.Executable = "sleep";
  process.Parameters = {"30"};
  process.Execute();
  process.Terminate();
  // The handler is restored before the check, so a failure does not leave SIGTERM ignored for
  // later tests.
  sigaction(SIGTERM, &previous, nullptr);
  EXPECT_EQ(process.ExitStatus(), 128 + SIGTERM);
}

TEST(Process, ANewStartAndTheDestructorEndTheChildBefore) {
  pid_t first = -1, second = -1;
  {
    TProcess process;
    process.Executable = "sleep";
    process.Parameters = {"30"};
    process.Execute();
    first = process.ProcessID();
    // The second Execute on the same object must first end and reap the first child, so only the
    // second pid stays a child.
    process.Execute();
    second = process.ProcessID();
    EXPECT_NE(first, second);
    EXPECT_EQ(ChildPids(), std::vector<pid_t>{second});
  }
  EXPECT_TRUE(ChildPids().empty());
}

TEST(Process, AFileThatCannotBeExecutedIsAnErrorAndStartsNothing) {
  const std::string root = MakeTestFolder();
  // The literal is split so the hex escape stops at 7f; otherwise the E after it would be read as
  // another hex digit. The file starts like an ELF header but cannot be executed.
  WriteBytes(root + "/garbage",
             "\x7f"
             "ELF not really");
  fs::permissions(root + "/garbage", fs::perms::owner_all);
  TProcess process;
  process.Executable = root + "/garbage";
  EXPECT_THROW(process.Execute(), EProcess);
  EXPECT_FALSE(process.Running());
  // Polling gives any short-lived child of the failed start time to disappear.
  EXPECT_TRUE(WaitFor([] { return ChildPids().empty(); }));
}

// A child dies with the program, but not with the thread that started it,
// which may end long before the program does.
TEST(Process, AChildOutlivesTheThreadThatStartedIt) {
  TProcess process;
  process.Executable = "sleep";
  process.Parameters = {"30"};
  // The starting thread has ended before the sleep, and 300 ms gives a signal tied to that
  // thread's end time to arrive.
  std::thread([&] { process.Execute(); }).join();
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(process.Running());
  process.Terminate();
  EXPECT_EQ(process.ExitStatus(), 128 + SIGTERM);
}

TEST(Process, EveryRunningChildCanBeTerminatedAtOnce) {
  TProcess first, second, ended;
  for (TProcess* p : {&first, &second}) {
    p->Executable = "sleep";
    p->Parameters = {"30"};
    p->Execute();
  }
  ended.Executable = "true";
  ended.Execute();
  EXPECT_EQ(ended.WaitOnExit(), 0);
  // Both sleeping children receive SIGTERM. The one that already exited keeps its status 0.
  TerminateChildProcesses();
  EXPECT_EQ(first.WaitOnExit(), 128 + SIGTERM);
  EXPECT_EQ(second.WaitOnExit(), 128 + SIGTERM);
  EXPECT_EQ(ended.ExitStatus(), 0);
}
