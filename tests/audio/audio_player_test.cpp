// The player against fake ffplay and ffprobe scripts, which log their exact
// command lines, one "[argument]" after the other per run.
#include "audio/audio_player.h"

#include <gtest/gtest.h>
#include <locale.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "child_processes.h"
#include "support/files.h"
#include "toolkit/process.h"

namespace fs = std::filesystem;
using namespace zelmora::test;
using namespace std::chrono_literals;

namespace {

// The program's own name without its folder, then every argument as it came.
const char* const kLogLine =
    "{ printf '[%s]' \"${0##*/}\"; for a in \"$@\"; do printf '[%s]' \"$a\"; done; } >> ";

class FakeFfmpeg : public testing::Test {
 protected:
  void SetUp() override {
    root_ = MakeTestFolder();
    bin_ = root_ + "/bin";
    log_ = root_ + "/log";
    fs::create_directories(bin_);
    // The scripts call the tools they need by full path: PATH holds only
    // the fakes, so the real ffmpeg programs cannot be found.
    sleep_ = FindExecutableOnPath("sleep");
    cat_ = FindExecutableOnPath("cat");
    ASSERT_FALSE(sleep_.empty());
    ASSERT_FALSE(cat_.empty());
    path_ = std::make_unique<ScopedEnv>("PATH", bin_);
    WriteFfprobe();
    SetDuration("3.000000\n");
    WriteFfplay("exec " + sleep_ + " 30");
  }

  void TearDown() override {
    EXPECT_TRUE(WaitFor([] { return ChildPids().empty(); }, 2s)) << "a child was left behind";
  }

  void WriteFfprobe() {
    WriteScript(bin_ + "/ffprobe", std::string(kLogLine) + "'" + log_ + "'\necho >> '" + log_ +
                                       "'\n" + cat_ + " '" + root_ + "/duration' 2>/dev/null");
  }
  // `rest` runs after the command line has been logged.
  void WriteFfplay(const std::string& rest) {
    WriteScript(bin_ + "/ffplay",
                std::string(kLogLine) + "'" + log_ + "'\necho >> '" + log_ + "'\n" + rest);
  }
  void SetDuration(const std::string& output) { WriteBytes(root_ + "/duration", output); }

  // The complete lines of the log: a run still writing its line is left out.
  std::vector<std::string> Log() const {
    std::vector<std::string> lines;
    const std::string text = ReadBytes(log_);
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
         start = end + 1)
      lines.push_back(text.substr(start, end - start));
    return lines;
  }
  // Waits until `count` runs have logged their command lines.
  std::vector<std::string> LogOf(size_t count) const {
    WaitFor([&] { return Log().size() >= count; }, 5s);
    return Log();
  }

  static std::string ProbeLine(const std::string& file) {
    return "[ffprobe][-i][" + file + "][-show_entries][format=duration][-v][quiet][-of][csv=p=0]";
  }
  static std::string PlayLine(const std::string& volume, const std::string& tail) {
    return "[ffplay][-nodisp][-autoexit][-volume][" + volume + "][-vn]" + tail;
  }

  std::string root_, bin_, log_, sleep_, cat_;
  std::unique_ptr<ScopedEnv> path_;
};

TEST_F(FakeFfmpeg, WithoutFfplayNothingIsMeasuredOrPlayed) {
  fs::remove(bin_ + "/ffplay");
  TAudioPlayer player;
  EXPECT_EQ(player.GetAudioDuration(root_ + "/a.mp3"), 0);
  player.Play(root_ + "/a.mp3");
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.Duration(), 0);
  player.SetVolume(80);
  EXPECT_TRUE(Log().empty()) << "ffprobe was run";
  EXPECT_TRUE(ChildPids().empty());
}

TEST_F(FakeFfmpeg, PlayMeasuresThenStartsFfplayWithTheExactCommandLine) {
  const std::string file = root_ + "/my track; $x.mp3";
  TAudioPlayer player;
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.Duration(), 0);
  player.Play(file);  // at the start volume 50 and position 0
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_EQ(player.Duration(), 3);
  EXPECT_EQ(LogOf(2),
            (std::vector<std::string>{ProbeLine(file), PlayLine("50", "[" + file + "]")}));
  EXPECT_EQ(ChildPids().size(), 1u);  // ffprobe is gone, ffplay runs
}

struct PlayArgsCase {
  int volume;
  int position;
  std::string tail;  // after "-vn"
};

TEST_F(FakeFfmpeg, VolumeAndPositionSetWhileStoppedReachTheNextPlay) {
  const std::string file = root_ + "/t.mp3";
  const PlayArgsCase cases[] = {
      {80, 75, "[-ss][75][" + file + "]"},
      {150, 0, "[" + file + "]"},  // no range check; no "-ss" at position 0
      {0, 30, "[-ss][30][" + file + "]"},
      {-5, -1, "[" + file + "]"},  // "-ss" only for a position above 0
  };
  for (const PlayArgsCase& c : cases) {
    SCOPED_TRACE(c.tail);
    fs::remove(log_);
    TAudioPlayer player;
    player.SetVolume(c.volume);
    player.SetPosition(c.position);
    EXPECT_TRUE(Log().empty()) << "setting while stopped started something";
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Volume(), c.volume);
    EXPECT_EQ(player.Position(), c.position);
    player.Play(file);
    const auto log = LogOf(2);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], PlayLine(std::to_string(c.volume), c.tail));
  }
}

TEST_F(FakeFfmpeg, ChangesDuringPlaybackRestartFromTheSetPosition) {
  const std::string file = root_ + "/t.mp3";
  TAudioPlayer player;
  player.SetPosition(10);
  player.Play(file);
  LogOf(2);
  const auto first = ChildPids();
  ASSERT_EQ(first.size(), 1u);

  SetDuration("7.4\n");  // measured again on every restart
  player.SetVolume(80);
  LogOf(4);
  player.SetPosition(20);
  EXPECT_EQ(LogOf(6), (std::vector<std::string>{
                          ProbeLine(file),
                          PlayLine("50", "[-ss][10][" + file + "]"),
                          ProbeLine(file),
                          PlayLine("80", "[-ss][10][" + file + "]"),
                          ProbeLine(file),
                          PlayLine("80", "[-ss][20][" + file + "]"),
                      }));
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_EQ(player.Duration(), 7);
  const auto now = ChildPids();
  ASSERT_EQ(now.size(), 1u);  // the earlier ffplay was ended, not left running
  EXPECT_NE(now[0], first[0]);

  player.Pause();
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.Position(), 20);
  EXPECT_TRUE(ChildPids().empty());
}

TEST_F(FakeFfmpeg, DurationIsRoundedHalfToEvenAndUnusableOutputCountsAs120) {
  struct Case {
    std::string output;
    int seconds;
  };
  const Case cases[] = {
      {"215.5\n", 216},
      {"214.5\n", 214},
      {"215.500000\n", 216},
      {"2.5", 2},
      {"1.5\n", 2},
      {"0.6\n", 1},
      {"0.5\n", 120},  // rounds to 0
      {"0.4\n", 120},
      {"0\n", 120},
      {"-3.2\n", 120},
      {"  42.25 \r\n", 42},
      {"61.7\n12\n", 62},  // only the first line counts
      {"1e2\n", 100},
      {"", 120},
      {"\n5\n", 120},  // empty first line
      {"N/A\n", 120},
      {"215,5\n", 120},  // "." is the one decimal separator
      {"12abc\n", 120},
      {"nan\n", 120},
      {"inf\n", 120},
      {"1e400\n", 120},
      {"3000000000\n", 120},  // does not fit the result
      {"2147483647\n", 2147483647},
  };
  // The same answers whatever decimal separator the locale has.
  for (const char* locale : {"C", "ru_RU.UTF-8"}) {
    const std::string previous = setlocale(LC_ALL, nullptr);
    if (!setlocale(LC_ALL, locale)) {
      ADD_FAILURE() << "locale " << locale << " is not installed";
      continue;
    }
    TAudioPlayer player;
    for (const Case& c : cases) {
      SetDuration(c.output);
      EXPECT_EQ(player.GetAudioDuration(root_ + "/t.mp3"), c.seconds)
          << "output \"" << c.output << "\" in locale " << locale;
    }
    setlocale(LC_ALL, previous.c_str());
  }
}

TEST_F(FakeFfmpeg, MissingFfprobeIsPassedToTheCallerBeforeAnythingPlays) {
  TAudioPlayer player;
  player.Play(root_ + "/first.mp3");
  LogOf(2);
  ASSERT_TRUE(player.IsPlaying());

  fs::remove(bin_ + "/ffprobe");
  EXPECT_THROW(player.GetAudioDuration(root_ + "/second.mp3"), EProcess);
  EXPECT_THROW(player.Play(root_ + "/second.mp3"), EProcess);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.Duration(), 3);  // from the first track: never replaced
  EXPECT_EQ(Log().size(), 2u) << "something was started after the error";
  EXPECT_TRUE(ChildPids().empty());  // the first track was stopped
}

TEST_F(FakeFfmpeg, TrackThatEndsByItselfIsReapedButStillCountsAsPlaying) {
  WriteFfplay("exit 0");
  TAudioPlayer player;
  player.Play(root_ + "/t.mp3");
  EXPECT_TRUE(WaitFor([] { return ChildPids().empty(); }, 5s)) << "ended ffplay not reaped";
  EXPECT_TRUE(player.IsPlaying());
  player.Stop();
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(FakeFfmpeg, StopKillsAnFfplayThatIgnoresTheTerminationSignal) {
  WriteFfplay("trap '' TERM\n: > '" + root_ + "/ready'\nexec " + sleep_ + " 30");
  TAudioPlayer player;
  player.Play(root_ + "/t.mp3");
  ASSERT_TRUE(WaitFor([&] { return fs::exists(root_ + "/ready"); }, 5s));
  const auto start = std::chrono::steady_clock::now();
  player.Stop();
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GE(took, TProcess::TerminateGrace - 10ms);
  EXPECT_LT(took, 3s);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_TRUE(ChildPids().empty());
}

TEST_F(FakeFfmpeg, DestroyingThePlayerStopsTheTrack) {
  {
    TAudioPlayer player;
    player.Play(root_ + "/t.mp3");
    ASSERT_EQ(ChildPids().size(), 1u);
  }
  EXPECT_TRUE(ChildPids().empty());
}

TEST_F(FakeFfmpeg, AThousandPlayStopCyclesLeaveNoChildBehind) {
  TAudioPlayer player;
  for (int i = 0; i < 1000; ++i) {
    player.Play(root_ + "/t.mp3");
    ASSERT_TRUE(player.IsPlaying());
    player.Stop();
    if (i % 100 == 0) {
      ASSERT_TRUE(ChildPids().empty()) << "after cycle " << i;
    }
  }
  EXPECT_TRUE(ChildPids().empty());
  // Every cycle really measured the file. A stopped ffplay may have logged
  // only part of its line, so count occurrences rather than lines.
  const std::string log = ReadBytes(log_);
  size_t probes = 0;
  for (size_t at = log.find("[ffprobe]"); at != std::string::npos;
       at = log.find("[ffprobe]", at + 1))
    ++probes;
  EXPECT_EQ(probes, 1000u);
}

}  // namespace
