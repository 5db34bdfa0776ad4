// The start-up sound with fake ffprobe and ffplay programs first on PATH:
// the exact command lines, no sound without "intro.mp3", and a missing
// ffprobe reported once while the window still opens.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "audio/audio_player.h"
#include "support/relaunch.h"
#include "toolkit/guard.h"
#include "toolkit/label.h"
#include "ui/main/app_windows.h"
#include "ui/main/main_form.h"
#include "ui/main_window_fixture.h"
#include "ui/menu/menu_area.h"

namespace fs = std::filesystem;
using namespace zelmora::test;

namespace {

// Looks first in /usr/bin, then in /bin, and returns an empty string if the program is in neither.
// An absolute path is needed because PATH is replaced with the fake folder alone.
std::string Which(const std::string& name) {
  for (const char* dir : {"/usr/bin", "/bin"})
    if (fs::exists(std::string(dir) + "/" + name)) return std::string(dir) + "/" + name;
  return "";
}

// Each test runs with a fresh data root and a new fake folder, with errors collected in errors_;
// TearDown destroys the windows before restoring the reporter and PATH.
class StartupSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearDataRoot();
    fs::create_directories(DataRoot());
    bin_ = PrivateFolder() + "/fakebin";
    log_ = PrivateFolder() + "/fake.log";
    fs::remove_all(bin_);
    fs::remove(log_);
    fs::create_directories(bin_);
    const char* path = std::getenv("PATH");
    oldPath_ = path ? path : "";
    // Only the fakes can be found: the real programs never run here.
    setenv("PATH", bin_.c_str(), 1);
    // The fake ffprobe prints 2.0 as if it were the measured duration.
    Script("ffprobe", "echo 2.0");
    // The fake ffplay stays alive for 30 s, so the player can be seen as playing.
    Script("ffplay", "exec " + Which("sleep") + " 30");
    oldReporter_ = SetErrorReporter([this](const std::string& m) { errors_.push_back(m); });
  }
  void TearDown() override {
    windows_.reset();
    SetErrorReporter(oldReporter_);
    setenv("PATH", oldPath_.c_str(), 1);
  }

  void Script(const std::string& name, const std::string& rest) {
    const std::string file = bin_ + "/" + name;
    std::ofstream(file) << "#!/bin/sh\n"
                        << "{ printf '[%s]' \"${0##*/}\"; for a in \"$@\"; do printf '[%s]' "
                           "\"$a\"; done; echo; } >> '"
                        << log_ << "'\n"
                        << rest << "\n";
    // Made executable so the shell can run it when it is found on PATH.
    chmod(file.c_str(), 0755);
  }
  std::string Log() {
    std::ifstream in(log_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void Start() {
    windows_ = std::make_unique<TAppWindows>();
    windows_->Create();
    // Waits only until the window is viewable, not for any particular size.
    ASSERT_TRUE(WaitFor([&] { return Viewable(MainF->Client()); }));
  }

  std::string bin_, log_, oldPath_;
  std::vector<std::string> errors_;
  TErrorReporter oldReporter_;
  std::unique_ptr<TAppWindows> windows_;
};

TEST_F(StartupSoundTest, IntroIsMeasuredThenPlayedAtFullVolume) {
  const std::string intro = DataRoot() + "/intro.mp3";
  std::ofstream(intro) << "not really sound";
  Start();
  const std::string expected = "[ffprobe][-i][" + intro +
                               "][-show_entries][format=duration][-v][quiet][-of][csv=p=0]\n"
                               "[ffplay][-nodisp][-autoexit][-volume][100][-vn][" +
                               intro + "]\n";
  // Polled because the player's commands may reach the log after Start returns; the log must hold
  // exactly these two lines, in this order.
  EXPECT_TRUE(WaitFor([&] { return Log() == expected; })) << Log();
  EXPECT_TRUE(MainF->State.AudioPlayer->IsPlaying());
  EXPECT_TRUE(errors_.empty());
  EXPECT_EQ(MainF->State.Mode, mNone);
  // Opening the menu pauses the track; closing it does not resume it.
  MainF->Menu->MenuGBClick();
  EXPECT_FALSE(MainF->State.AudioPlayer->IsPlaying());
  MainF->MenuHide(false);
  Pump();
  EXPECT_FALSE(MainF->State.AudioPlayer->IsPlaying());
}

TEST_F(StartupSoundTest, EmptyDataRootStartsSilentlyWithTheGuest) {
  Start();
  Pump();
  EXPECT_EQ(Log(), "");
  EXPECT_FALSE(MainF->State.AudioPlayer->IsPlaying());
  EXPECT_TRUE(errors_.empty());
  EXPECT_EQ(MainF->Menu->UserTypeL->Caption(), "ГОСТЬ");
}

TEST_F(StartupSoundTest, MissingFfprobeGivesOneErrorAndTheWindowStillOpens) {
  fs::remove(bin_ + "/ffprobe");
  std::ofstream(DataRoot() + "/intro.mp3") << "x";
  Start();
  // Exactly one error is reported, the window still reaches the start screen, and ffplay is never
  // run.
  EXPECT_EQ(errors_.size(), 1u);
  EXPECT_TRUE(MainF->Visible());
  EXPECT_EQ(MainF->State.Mode, mNone);
  EXPECT_EQ(MainF->MenuTextL->Caption(), "ВЫБЕРИТЕ  РЕЖИМ  ЧЕРЕЗ  МЕНЮ");
  EXPECT_FALSE(MainF->State.AudioPlayer->IsPlaying());
  EXPECT_EQ(Log().find("[ffplay]"), std::string::npos);
}

}  // namespace
