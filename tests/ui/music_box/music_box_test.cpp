// The music box in the real main window, with Debian's ffplay and ffprobe
// playing into SDL's dummy driver, on tones the tests make with ffmpeg. The
// timer handler is driven by hand, so the count never depends on the clock;
// ffplay's arguments are read from the running child.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "audio/audio_player.h"
#include "controls/gbutton.h"
#include "controls/gprogressbar.h"
#include "datastore/slide.h"
#include "support/app_windows_suite.h"
#include "support/child_pids.h"
#include "support/relaunch.h"
#include "toolkit/dim_layer.h"
#include "toolkit/label.h"
#include "toolkit/process.h"
#include "toolkit/timer.h"
#include "ui/layout/layout_area.h"
#include "ui/main/main_form.h"
#include "ui/main_window_fixture.h"
#include "ui/menu/menu_area.h"
#include "ui/music_box/ffplay_tracks.h"
#include "ui/music_box/music_box_area.h"
#include "ui/slides/slides_area.h"

namespace fs = std::filesystem;
using namespace zelmora::test;
using namespace std::chrono_literals;

namespace {

constexpr int kPlay = 0, kPause = 1, kStop = 2;

class MusicBoxTest : public AppWindowsSuite {
 protected:
  static void SetUpTestSuite() {
    // SDL plays into nothing, in real time, on a machine without sound.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AppWindowsSuite::SetUpTestSuite();
  }
  static void TearDownTestSuite() {
    AppWindowsSuite::TearDownTestSuite();
    unsetenv("SDL_AUDIODRIVER");
  }

  void SetUp() override {
    f_ = MainF;
    box_ = f_->MusicBox.get();
    // The window first fills the screen: a resize shows the window's own
    // slide again.
    ASSERT_TRUE(WaitFor([&] {
      return Viewable(f_->Client()) && f_->ClientWidth() == 1280 && f_->ClientHeight() == 1024;
    }));
    Pump();
    ASSERT_FALSE(FindExecutableOnPath("ffplay").empty());
    f_->State.Mode = mTeacherDemonstration;
    f_->State.UserType = utTeacher;
  }
  void TearDown() override {
    f_->MusicStop();
    EXPECT_TRUE(WaitFor([] { return ChildPids().empty(); }, 3s)) << "a child was left behind";
  }

  // An audio slide whose track (when given) lies beside its file.
  TSlide& AudioSlide(const std::string& name, const std::string& track) {
    const std::string folder = DataRoot() + "/music";
    fs::create_directories(folder);
    slide_.ClearAndSetType(stDemonstration);
    slide_.Name = name;
    slide_.TypeInteraktiv = tiMusic;
    slide_.FileName = folder + "/" + name + ".d";
    fs::remove(slide_.FileName + ".mp3");
    if (!track.empty()) fs::copy_file(track, slide_.FileName + ".mp3");
    return slide_;
  }

  std::string Label() const { return box_->MusicTimeL->Caption(); }
  int Image() const { return box_->MusicPlayGB->ImageIndex(); }
  std::int32_t Count() const { return f_->MusicBox->AudioPlayerCurrentTime; }
  TAudioPlayer& Player() const { return *f_->State.AudioPlayer; }

  TMainF* f_ = nullptr;
  TMusicBoxArea* box_ = nullptr;
  TSlide slide_;
};

// The worked example of a 215-second track, from loading through seeking,
// playing, pausing and resuming to the stop one tick after the end.
TEST_F(MusicBoxTest, TrackOf215SecondsCountsSeeksPausesAndStopsAtTheEnd) {
  ASSERT_EQ(box_->MusicVolumeGPB->Progress(), 80);  // as the window starts
  f_->ShowSlide(&AudioSlide("tone215", MakeTone("tone215.mp3", 215)));
  EXPECT_EQ(f_->State.SlideMP3FileName, slide_.FileName + ".mp3");
  EXPECT_EQ(box_->MusicDuration(), 215);
  EXPECT_EQ(Label(), "00:00 / 03:35");
  EXPECT_EQ(Image(), kPlay);
  EXPECT_EQ(box_->MusicPositionGPB->Progress(), 0);
  EXPECT_EQ(Player().Volume(), 80);
  EXPECT_TRUE(box_->MusicPlayGB->Visible());
  EXPECT_TRUE(box_->MusicPlayGB->Enabled());

  // A click in the middle of the seek slider, before anything has played.
  TGProgressBar& seek = *box_->MusicPositionGPB;
  ClickAt(f_->Client(), seek.Left() + 16 + (seek.Width() - 32) / 2, seek.Top() + 16);
  Pump();
  ASSERT_EQ(seek.Progress(), 50);
  EXPECT_EQ(Count(), 108);
  EXPECT_EQ(Label(), "01:48 / 03:35");
  EXPECT_FALSE(Player().IsPlaying());
  EXPECT_TRUE(FfplayChildren().empty());

  // Back to the start by the stop, then play from 0: no "-ss" at all.
  f_->MusicStop();
  EXPECT_EQ(Label(), "00:00 / 00:00");
  EXPECT_EQ(Image(), kStop);
  box_->MusicPlayGBClick();
  EXPECT_EQ(Image(), kPause);
  EXPECT_TRUE(box_->MusicTimer->Enabled());
  auto first = OneFfplay();
  ASSERT_TRUE(first);
  EXPECT_EQ(ArgAfter(*first, "-ss"), "");
  EXPECT_EQ(ArgAfter(*first, "-volume"), "80");
  box_->MusicTimerTimer();
  EXPECT_EQ(seek.Progress(), 0);  // Round(100 / 215)
  box_->MusicTimerTimer();
  EXPECT_EQ(seek.Progress(), 1);  // Round(200 / 215)
  box_->MusicTimerTimer();
  EXPECT_EQ(Label(), "00:03 / 03:35");

  box_->MusicPlayGBClick();  // pause
  EXPECT_FALSE(Player().IsPlaying());
  EXPECT_FALSE(box_->MusicTimer->Enabled());
  EXPECT_EQ(Image(), kPlay);
  EXPECT_EQ(Count(), 3);
  EXPECT_TRUE(WaitFor([] { return ChildPids().empty(); }, 2s));

  box_->MusicPlayGBClick();  // play again from the count
  auto second = OneFfplay();
  ASSERT_TRUE(second);
  EXPECT_EQ(ArgAfter(*second, "-ss"), "3");
  EXPECT_EQ(second->back(), f_->State.SlideMP3FileName);
  box_->MusicTimerTimer();
  EXPECT_EQ(Label(), "00:04 / 03:35");

  f_->MusicBox->AudioPlayerCurrentTime = 214;
  box_->MusicTimerTimer();
  EXPECT_EQ(Label(), "03:35 / 03:35");
  EXPECT_EQ(seek.Progress(), 100);
  EXPECT_TRUE(Player().IsPlaying());
  box_->MusicTimerTimer();
  EXPECT_EQ(Label(), "00:00 / 00:00");
  EXPECT_EQ(seek.Progress(), 0);
  EXPECT_EQ(Image(), kStop);
  EXPECT_FALSE(Player().IsPlaying());
  EXPECT_FALSE(box_->MusicTimer->Enabled());
  EXPECT_TRUE(WaitFor([] { return ChildPids().empty(); }, 2s));
}

// Opening the menu or the catalog panel pauses: the count and the label
// stay, and play goes on from the count.
TEST_F(MusicBoxTest, SidePanelsPauseAndKeepTheCount) {
  f_->ShowSlide(&AudioSlide("paused", MakeTone("tone215.mp3", 215)));
  struct Case {
    const char* panel;
    void (TMenuArea::*open)();
  };
  for (const Case c : {Case{"menu", &TMenuArea::MenuGBClick},
                       Case{"catalog", &TMenuArea::MenuNavigationGBClick}}) {
    SCOPED_TRACE(c.panel);
    box_->MusicPlayGBClick();
    ASSERT_TRUE(OneFfplay());
    const std::int32_t start = Count();
    box_->MusicTimerTimer();
    box_->MusicTimerTimer();
    ((*f_->Menu).*c.open)();
    EXPECT_TRUE(f_->Menu->ShadowBGRA->Visible());
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_EQ(Image(), kPlay);
    EXPECT_EQ(Count(), start + 2);
    EXPECT_EQ(Label(), "00:0" + std::to_string(start + 2) + " / 03:35");
    EXPECT_TRUE(WaitFor([] { return ChildPids().empty(); }, 2s));
    f_->MenuHide(false);
    box_->MusicPlayGBClick();
    auto resumed = OneFfplay();
    ASSERT_TRUE(resumed);
    EXPECT_EQ(ArgAfter(*resumed, "-ss"), std::to_string(start + 2));
    box_->MusicPlayGBClick();
  }
}

// Whatever leaves the slide stops the track and its child: another slide,
// the next button, a change of mode (also the end of a quiz). The start-up
// sound, played outside the box, ends at the first stop too.
TEST_F(MusicBoxTest, LeavingTheSlideStopsTheChild) {
  const std::string tone = MakeTone("tone215.mp3", 215);
  struct Case {
    const char* name;
    std::function<void()> start;
    std::function<void()> leave;
  };
  const std::vector<Case> cases = {
      {"another slide", [&] { box_->MusicPlayGBClick(); },
       [&] { f_->ShowSlide(&AudioSlide("other", "")); }},
      {"next button", [&] { box_->MusicPlayGBClick(); }, [&] { f_->Slides->SlideNextGBClick(); }},
      {"mode change", [&] { box_->MusicPlayGBClick(); },
       [&] {
         f_->State.Mode = mNone;
         f_->ShowMode();
       }},
      {"start-up sound",
       [&] {
         fs::copy_file(tone, DataRoot() + "/intro.mp3", fs::copy_options::overwrite_existing);
         f_->PlayIntroSound();
       },
       [&] { f_->ShowSlide(&AudioSlide("after-intro", tone)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    f_->State.Mode = mTeacherDemonstration;
    f_->ShowSlide(&AudioSlide("playing", tone));
    c.start();
    ASSERT_TRUE(OneFfplay());
    box_->MusicTimerTimer();
    c.leave();
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_FALSE(box_->MusicTimer->Enabled());
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(WaitFor([] { return ChildPids().empty(); }, 2s));
  }
  fs::remove(DataRoot() + "/intro.mp3");
}

// A volume drag during playback: moves without a held button do nothing;
// the moves that come before the window is idle again end in one restart,
// at the last volume and at the counted second.
TEST_F(MusicBoxTest, VolumeDragRestartsOnceAtTheLastVolumeAndTheCount) {
  f_->ShowSlide(&AudioSlide("loud", MakeTone("tone215.mp3", 215)));
  TGProgressBar& volume = *box_->MusicVolumeGPB;
  box_->MusicPlayGBClick();
  auto before = OneFfplay();
  ASSERT_TRUE(before);
  for (int i = 0; i < 5; ++i) box_->MusicTimerTimer();

  box_->MusicVolumeGPBMouseMove(0, 10, 10);
  EXPECT_FALSE(box_->RestartPending());
  for (int v : {70, 55, 40, 35}) {
    volume.SetProgress(v);
    box_->MusicVolumeGPBMouseMove(ssLeft, 10, 10);
  }
  EXPECT_TRUE(box_->RestartPending());
  EXPECT_EQ(FfplayChildren(), std::vector<std::vector<std::string>>{*before});
  // Stop the real clock meanwhile: the count is the hand-driven one.
  box_->MusicTimer->SetEnabled(false);
  EXPECT_TRUE(WaitFor([&] { return !box_->RestartPending(); }));
  auto after = OneFfplay();
  ASSERT_TRUE(after);
  EXPECT_EQ(ArgAfter(*after, "-volume"), "35");
  EXPECT_EQ(ArgAfter(*after, "-ss"), "5");
  EXPECT_EQ(Player().Volume(), 35);
  EXPECT_TRUE(Player().IsPlaying());

  // A seek during playback restarts there, once the window is idle.
  box_->MusicPositionGPB->SetProgress(50);
  box_->MusicPositionGPBMouseDown(mbLeft, 0, 10, 10);
  EXPECT_EQ(Label(), "01:48 / 03:35");
  EXPECT_TRUE(WaitFor([&] { return !box_->RestartPending(); }));
  auto sought = OneFfplay();
  ASSERT_TRUE(sought);
  EXPECT_EQ(ArgAfter(*sought, "-ss"), "108");

  // A move that waits for its restart when the track is paused is kept for
  // the next play, which is then the only start.
  volume.SetProgress(90);
  box_->MusicVolumeGPBMouseMove(ssLeft, 10, 10);
  box_->MusicPlayGBClick();
  EXPECT_FALSE(box_->RestartPending());
  EXPECT_EQ(Player().Volume(), 90);
  EXPECT_TRUE(WaitFor([] { return ChildPids().empty(); }, 2s));
  volume.SetProgress(80);
  box_->MusicVolumeGPBMouseDown(mbLeft, 0, 10, 10);
  EXPECT_EQ(Player().Volume(), 80);
  EXPECT_TRUE(FfplayChildren().empty());
}

// A slide whose track is missing shows the box without a track, and play
// then starts nothing.
TEST_F(MusicBoxTest, MissingTrackDisablesTheBoxAndPlaysNothing) {
  f_->ShowSlide(&AudioSlide("silent", MakeTone("tone215.mp3", 215)));
  ASSERT_TRUE(box_->MusicPlayGB->Enabled());
  f_->ShowSlide(&AudioSlide("silent", ""));
  EXPECT_EQ(f_->State.SlideMP3FileName, "");
  for (TControl* c : {static_cast<TControl*>(box_->MusicPlayGB.get()),
                      static_cast<TControl*>(box_->MusicPositionGPB.get()),
                      static_cast<TControl*>(box_->MusicVolumeGPB.get()),
                      static_cast<TControl*>(box_->MusicTimeL.get())})
    EXPECT_FALSE(c->Enabled()) << c->Name;
  EXPECT_EQ(Label(), "00:00 / 00:00");
  EXPECT_EQ(Image(), kStop);
  box_->MusicPlayGBClick();
  EXPECT_FALSE(Player().IsPlaying());
  EXPECT_FALSE(box_->MusicTimer->Enabled());
  EXPECT_TRUE(FfplayChildren().empty());
}

// The shown file chooser, or null.
GtkWidget* FileChooser() {
  GList* list = gtk_window_list_toplevels();
  GtkWidget* found = nullptr;
  for (GList* l = list; l; l = l->next)
    if (GTK_IS_FILE_CHOOSER_DIALOG(l->data) && gtk_widget_get_mapped(GTK_WIDGET(l->data)))
      found = GTK_WIDGET(l->data);
  g_list_free(list);
  return found;
}

// Presses the track tool and chooses `file` in its open dialog.
void ChooseWithTrackTool(TMainF& f, const std::string& file) {
  AnswerOnce choose(GTK_TYPE_FILE_CHOOSER_DIALOG, ChoosingFile(file));
  f.Layout->ToolMusicGB->Click();
}

// The track tool: a cancelled dialog leaves the previous track loaded and
// stopped; a chosen file becomes the track.
TEST_F(MusicBoxTest, TrackToolCancelKeepsTheTrackAndChoosingLoadsIt) {
  const std::string tone = MakeTone("tone215.mp3", 215);
  f_->ShowSlide(&AudioSlide("chosen", tone));
  const std::string previous = f_->State.SlideMP3FileName;
  ASSERT_TRUE(f_->Layout->ToolMusicGB->Visible());
  box_->MusicPlayGBClick();
  ASSERT_TRUE(OneFfplay());

  bool dimmed = false;
  std::string title;
  WhenReady cancel([] { return FileChooser() != nullptr; },
                   [&] {
                     dimmed = f_->Menu->ShadowBGRA->Visible();
                     title = gtk_window_get_title(GTK_WINDOW(FileChooser()));
                     gtk_dialog_response(GTK_DIALOG(FileChooser()), GTK_RESPONSE_CANCEL);
                   });
  f_->Layout->ToolMusicGB->Click();
  EXPECT_TRUE(cancel.Done());
  EXPECT_TRUE(dimmed);
  EXPECT_EQ(title, "Открыть файл");
  EXPECT_FALSE(f_->Menu->ShadowBGRA->Visible());
  EXPECT_EQ(f_->State.SlideMP3FileName, previous);
  EXPECT_FALSE(Player().IsPlaying());
  EXPECT_EQ(Image(), kStop);
  EXPECT_EQ(Label(), "00:00 / 00:00");
  EXPECT_TRUE(box_->MusicPlayGB->Enabled());
  EXPECT_TRUE(FfplayChildren().empty());

  const std::string other = MakeTone("tone4.mp3", 4);
  ChooseWithTrackTool(*f_, other);
  EXPECT_EQ(f_->State.SlideMP3FileName, other);
  EXPECT_EQ(Label(), "00:00 / 00:04");
  EXPECT_EQ(Image(), kPlay);
}

// A track chosen while a slide is made stays its track when the slide is
// shown again (a window resize does that); browsing forgets it.
TEST_F(MusicBoxTest, ChosenTrackOutlivesShowingTheSlideAgainWhileMaking) {
  const std::string own = MakeTone("tone215.mp3", 215);
  const std::string chosen = MakeTone("tone4.mp3", 4);
  TSlide& made = *f_->State.NewSlide;
  made.ClearAndSetType(stDemonstration);
  made.TypeInteraktiv = tiMusic;
  // A track tried on a slide while browsing is not the new slide's.
  f_->ShowSlide(&AudioSlide("browsed", own));
  ChooseWithTrackTool(*f_, chosen);
  ASSERT_EQ(f_->State.SlideMP3FileName, chosen);
  f_->State.SlideMaking = true;
  f_->ShowSlide(&made);
  EXPECT_EQ(f_->State.SlideMP3FileName, "");
  ChooseWithTrackTool(*f_, chosen);
  ASSERT_EQ(f_->State.SlideMP3FileName, chosen);
  f_->ShowSlide(&made);
  EXPECT_EQ(f_->State.SlideMP3FileName, chosen);
  EXPECT_EQ(Label(), "00:00 / 00:04");
  EXPECT_TRUE(box_->MusicPlayGB->Enabled());

  f_->State.SlideMaking = false;
  f_->ShowSlide(&AudioSlide("browsed", own));
  EXPECT_EQ(f_->State.SlideMP3FileName, slide_.FileName + ".mp3");
  f_->State.SlideMaking = true;
  f_->ShowSlide(&made);
  EXPECT_EQ(f_->State.SlideMP3FileName, "");
  f_->State.SlideMaking = false;
}

}  // namespace
