// The player with Debian's real ffplay and ffprobe, on tones that the tests
// make with ffmpeg. SDL plays into its dummy driver, or into a raw file
// through its disk driver where the sound itself is checked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <thread>

#include "audio/audio_player.h"
#include "child_processes.h"
#include "support/files.h"
#include "toolkit/process.h"

namespace fs = std::filesystem;
using namespace zelmora::test;
using namespace std::chrono_literals;

namespace {

struct Sound {
  size_t bytes = 0;
  double rms = 0;  // of the signed 16-bit samples
};

Sound ReadRawSound(const std::string& path) {
  const std::string data = ReadBytes(path);
  Sound sound;
  sound.bytes = data.size();
  const size_t count = data.size() / 2;
  double sum = 0;
  for (size_t i = 0; i < count; ++i) {
    std::int16_t sample;
    std::memcpy(&sample, data.data() + 2 * i, 2);
    sum += double(sample) * sample;
  }
  sound.rms = count ? std::sqrt(sum / count) : 0;
  return sound;
}

std::string ExeOf(pid_t pid) {
  std::error_code ec;
  return fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec).filename().string();
}

class RealFfmpeg : public testing::Test {
 protected:
  void SetUp() override {
    root_ = MakeTestFolder();
    for (const char* tool : {"ffmpeg", "ffplay", "ffprobe"})
      ASSERT_FALSE(FindExecutableOnPath(tool).empty()) << tool << " is not installed";
  }

  void TearDown() override {
    EXPECT_TRUE(WaitFor([] { return ChildPids().empty(); }, 2s)) << "a child was left behind";
  }

  // A 440 Hz sine tone of the given length as MP3.
  std::string MakeTone(const std::string& name, const std::string& seconds) {
    const std::string path = root_ + "/" + name;
    TProcess ffmpeg;
    ffmpeg.Executable = "ffmpeg";
    ffmpeg.Parameters = {
        "-hide_banner", "-y", "-f", "lavfi", "-i", "sine=frequency=440:duration=" + seconds, path};
    ffmpeg.Execute();
    EXPECT_EQ(ffmpeg.WaitOnExit(), 0) << "ffmpeg could not make " << name;
    return path;
  }

  // Plays the whole track (from `position`) through SDL's disk driver and
  // returns what reached the output.
  Sound PlayIntoFile(const std::string& track, int volume, int position) {
    const std::string out =
        root_ + "/out-" + std::to_string(volume) + "-" + std::to_string(position) + ".raw";
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", out);
    TAudioPlayer player;
    player.SetVolume(volume);
    player.SetPosition(position);
    player.Play(track);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(WaitFor([] { return ChildPids().empty(); }, 20s)) << "ffplay did not end";
    return ReadRawSound(out);
  }

  std::string root_;
  ScopedEnv driver_{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(RealFfmpeg, MeasuresTracksInWholeSeconds) {
  TAudioPlayer player;
  EXPECT_EQ(player.GetAudioDuration(MakeTone("my tone; 3 s.mp3", "3")), 3);
  EXPECT_EQ(player.GetAudioDuration(MakeTone("short.mp3", "0.3")), 120);
  WriteBytes(root_ + "/text.mp3", "not a sound\n");
  EXPECT_EQ(player.GetAudioDuration(root_ + "/text.mp3"), 120);
  EXPECT_EQ(player.GetAudioDuration(root_ + "/missing.mp3"), 120);
}

TEST_F(RealFfmpeg, PlaysUntilStopped) {
  const std::string tone = MakeTone("tone.mp3", "3");
  TAudioPlayer player;
  player.Play(tone);
  EXPECT_EQ(player.Duration(), 3);
  EXPECT_TRUE(player.IsPlaying());
  // ffplay has started (on a busy machine that may take a while), took its
  // arguments and plays on.
  EXPECT_TRUE(WaitFor([] {
    const auto children = ChildPids();
    return children.size() == 1 && ExeOf(children[0]) == "ffplay";
  }));
  std::this_thread::sleep_for(500ms);
  const auto children = ChildPids();
  ASSERT_EQ(children.size(), 1u);
  EXPECT_EQ(ExeOf(children[0]), "ffplay");

  const auto start = std::chrono::steady_clock::now();
  player.Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_TRUE(ChildPids().empty());
}

TEST_F(RealFfmpeg, TrackEndsByItselfAndIsReaped) {
  const std::string tone = MakeTone("tone.mp3", "1");
  TAudioPlayer player;
  const auto start = std::chrono::steady_clock::now();
  {
    // ffplay reports its version and progress on standard error: none of it
    // may reach the program's terminal.
    CapturedStream out(1, root_ + "/stdout");
    CapturedStream err(2, root_ + "/stderr");
    player.Play(tone);
    ASSERT_TRUE(WaitFor([] { return ChildPids().empty(); }, 10s));
  }
  EXPECT_EQ(ReadBytes(root_ + "/stdout"), "");
  EXPECT_EQ(ReadBytes(root_ + "/stderr"), "");
  // It played in real time rather than failing at once.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 800ms);
  EXPECT_TRUE(player.IsPlaying());
  player.Stop();
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(RealFfmpeg, VolumeAndPositionReachTheOutput) {
  const std::string second = MakeTone("one.mp3", "1");
  const Sound full = PlayIntoFile(second, 100, 0);
  const Sound quiet = PlayIntoFile(second, 20, 0);
  const Sound silent = PlayIntoFile(second, 0, 0);
  ASSERT_GT(full.rms, 1000);
  EXPECT_NEAR(quiet.rms / full.rms, 0.2, 0.07);
  EXPECT_LT(silent.rms, full.rms / 100);

  // Three seconds from second 2 give about as much sound as one whole second.
  const Sound tail = PlayIntoFile(MakeTone("three.mp3", "3"), 100, 2);
  EXPECT_GT(tail.rms, 1000);
  EXPECT_NEAR(double(tail.bytes) / full.bytes, 1.0, 0.5);
}

}  // namespace
