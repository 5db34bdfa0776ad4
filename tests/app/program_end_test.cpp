// The program itself, run whole on an Xvfb of the test's own with the
// start-up sound playing through the real ffplay (SDL's dummy driver): however
// the program ends, the player ends with it instead of playing on orphaned.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <thread>

#include "app/xvfb.h"
#include "audio/child_processes.h"
#include "support/files.h"
#include "toolkit/process.h"

namespace fs = std::filesystem;
using namespace zelmora::test;
using namespace std::chrono_literals;

namespace {

// The ffplay that `parent` runs, once it has really started.
std::optional<pid_t> PlayerOf(pid_t parent) {
  for (pid_t child : ChildPidsOf(parent)) {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/" + std::to_string(child) + "/exe", ec);
    if (exe.filename() == "ffplay") return child;
  }
  return std::nullopt;
}

// Whether a process has ended. This test adopts orphans (it is their
// subreaper), so an orphaned ffplay that ended is reaped here.
bool Ended(pid_t pid) {
  if (waitpid(pid, nullptr, WNOHANG) == pid) return true;
  return kill(pid, 0) != 0 && errno == ESRCH;
}

struct TEnding {
  const char* name;
  int signal;  // 0: the program's X server dies instead
};
void PrintTo(const TEnding& e, std::ostream* out) {
  *out << e.name;
}

class ProgramEnd : public testing::TestWithParam<TEnding> {
 protected:
  void SetUp() override {
    for (const char* tool : {"ffmpeg", "ffplay", "ffprobe", "Xvfb"})
      ASSERT_FALSE(FindExecutableOnPath(tool).empty()) << tool << " is not installed";
    // An ffplay left behind by the program comes to this process, not to
    // init, so the test sees it and can end it.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    folder_ = MakeTestFolder();
    // The program looks for its data root beside its own file.
    program_ = folder_ + "/zelmora";
    std::error_code linked;
    fs::create_hard_link(ZELMORA_PROGRAM, program_, linked);
    if (linked) fs::copy_file(ZELMORA_PROGRAM, program_);
    fs::create_directories(folder_ + "/source");
    TProcess ffmpeg;
    ffmpeg.Executable = "ffmpeg";
    ffmpeg.Parameters = {
        "-y", "-f", "lavfi", "-i", "sine=frequency=440:duration=60", folder_ + "/source/intro.mp3"};
    ffmpeg.Execute();
    ASSERT_EQ(ffmpeg.WaitOnExit(), 0);
  }

  void TearDown() override {
    // Never leave a tone playing, whatever failed.
    if (player_ && !Ended(*player_)) {
      kill(*player_, SIGKILL);
      waitpid(*player_, nullptr, 0);
    }
    xvfb_.Kill();
    // Helpers of the window system that the program left as orphans, and
    // ended, come here as zombies: reap them. Nothing may still run.
    std::string left;
    const bool none = WaitFor(
        [&] {
          while (waitpid(-1, nullptr, WNOHANG) > 0) {
          }
          left.clear();
          for (pid_t child : ChildPids())
            left += ReadBytes("/proc/" + std::to_string(child) + "/stat");
          return left.empty();
        },
        5s);
    EXPECT_TRUE(none) << "left behind: " << left;
    prctl(PR_SET_CHILD_SUBREAPER, 0);
  }

  std::string folder_, program_;
  TXvfb xvfb_;
  std::optional<pid_t> player_;
};

TEST_P(ProgramEnd, ThePlayingStartUpSoundEndsWithTheProgram) {
  ASSERT_FALSE(xvfb_.Display().empty()) << "Xvfb did not start";
  TProcess program;
  {
    ScopedEnv display("DISPLAY", xvfb_.Display());
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    program.Executable = program_;
    program.Execute();
  }
  const pid_t pid = program.ProcessID();
  ASSERT_TRUE(WaitFor([&] { return (player_ = PlayerOf(pid)).has_value(); }, 60s))
      << "the start-up sound did not start";
  // It plays on while the program runs.
  std::this_thread::sleep_for(300ms);
  ASSERT_FALSE(Ended(*player_));

  if (GetParam().signal)
    kill(pid, GetParam().signal);
  else
    xvfb_.Kill();
  EXPECT_TRUE(WaitFor([&] { return !program.Running(); }, 20s)) << "the program did not end";
  program.Terminate();
  EXPECT_TRUE(WaitFor([&] { return Ended(*player_); }, 5s)) << "ffplay plays on";
}

INSTANTIATE_TEST_SUITE_P(Endings, ProgramEnd,
                         testing::Values(TEnding{"Terminated", SIGTERM},
                                         TEnding{"Interrupted", SIGINT}, TEnding{"HungUp", SIGHUP},
                                         TEnding{"Killed", SIGKILL}, TEnding{"DisplayLost", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
