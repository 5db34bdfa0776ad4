// The music box's volume slider during playback of a 5-minute MP3, with the
// real ffplay and ffprobe playing into SDL's dummy driver (runs under an X
// server: `make bench` starts one).
//
// - VolumeMove: what one volume move costs the window thread; the restart
//   that a burst of moves leaves runs afterwards, once.
// - RestartPlayer: one restart of the player (ffprobe, then ffplay anew), what
//   each move would cost if it restarted the track at once.
// - TwoSecondDrag: a drag of two seconds, the pointer moved through the X
//   server's test extension by a thread of its own at 100 moves a second, as
//   a hand makes them while the window is busy; the time from the release
//   until the player runs at the final volume, and the restarts begun during
//   the drag and after the release. The "at_once" variant restarts at every
//   move instead, for comparison.
#include <benchmark/benchmark.h>
#include <gtkmm/main.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "audio/audio_player.h"
#include "bench_window.h"
#include "controls/gbutton.h"
#include "controls/gprogressbar.h"
#include "toolkit/form.h"
#include "toolkit/process.h"
#include "ui/music_box/music_box_area.h"

// Xlib's macros clash with gtkmm's names: last.
// clang-format off
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
// clang-format on

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct TBench {
  std::string Folder;
  std::string Track;
  std::string StartLog;  // the time of each ffprobe run, one a line
  std::unique_ptr<TForm> Form;
  std::unique_ptr<TBenchWindow> Window;
  std::unique_ptr<TGButton> ToolMusicGB;
  std::unique_ptr<TMusicBoxArea> Box;
};
TBench* B = nullptr;

void Pump() {
  gdk_display_sync(gdk_display_get_default());
  while (Gtk::Main::events_pending()) Gtk::Main::iteration(false);
}

using Wall = std::chrono::system_clock;

// The starts of the player since `since`: every start measures the track
// first, and ffprobe is waited for, so each run is one start (or the one
// measurement of LoadMP3), dated by the wall clock when its script ran.
int Starts(Wall::time_point since = {}) {
  std::ifstream in(B->StartLog);
  const double from = std::chrono::duration<double>(since.time_since_epoch()).count();
  int n = 0;
  for (double t; in >> t;)
    if (t > from) ++n;
  return n;
}

void Setup() {
  B = new TBench;
  char dir[] = "/tmp/zelmora-music-bench-XXXXXX";
  B->Folder = mkdtemp(dir);
  B->Track = B->Folder + "/five-minutes.mp3";
  TProcess ffmpeg;
  ffmpeg.Executable = "ffmpeg";
  ffmpeg.Parameters = {"-hide_banner", "-loglevel", "error", "-y",
                       "-f",           "lavfi",     "-i",    "sine=frequency=440:duration=300",
                       "-b:a",         "128k",      B->Track};
  ffmpeg.Execute();
  if (ffmpeg.WaitOnExit() != 0) throw std::runtime_error("ffmpeg could not make the track");

  // ffprobe itself, behind a script that notes the time of each run (bash
  // has the clock and echo built in: no extra process). ffplay is not
  // wrapped: a restart may end it before a script could write anything.
  const std::string bin = B->Folder + "/bin";
  fs::create_directories(bin);
  B->StartLog = B->Folder + "/starts.log";
  const std::string real = FindExecutableOnPath("ffprobe");
  std::ofstream(bin + "/ffprobe") << "#!/bin/bash\necho \"$EPOCHREALTIME\" >> '" << B->StartLog
                                  << "'\nexec '" << real << "' \"$@\"\n";
  fs::permissions(bin + "/ffprobe", fs::perms::owner_all);
  setenv("PATH", (bin + ":" + std::getenv("PATH")).c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);

  B->Form = std::make_unique<TForm>();
  B->Form->SetClientSize(400, 200);
  B->Window = std::make_unique<TBenchWindow>();
  B->Window->State.AudioPlayer = std::make_unique<TAudioPlayer>();
  B->ToolMusicGB = std::make_unique<TGButton>();
  B->Box = std::make_unique<TMusicBoxArea>(*B->Window, B->Form->Client(), *B->ToolMusicGB,
                                           TMusicBoxArea::TChooseTrack());
  B->Box->MusicVolumeGPB->SetBounds(100, 80, 100, 32);
  B->Box->MusicVolumeGPB->Show();
  B->Form->Show();
  for (int i = 0; i < 50; ++i) {
    Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void Teardown() {
  B->Box->MusicStop();
  B->Box.reset();
  B->ToolMusicGB.reset();
  B->Window.reset();
  B->Form.reset();
  fs::remove_all(B->Folder);
  delete B;
}

// Loads the track and plays it from the start at volume 80.
void StartPlaying() {
  TMusicBoxArea& box = *B->Box;
  box.MusicStop();
  box.MusicVolumeGPB->SetProgress(80);
  box.LoadMP3(B->Track);
  box.MusicPlayGBClick();
}

void VolumeMove(benchmark::State& state) {
  StartPlaying();
  TGProgressBar& volume = *B->Box->MusicVolumeGPB;
  const int before = Starts();
  int i = 0;
  for (auto _ : state) {
    volume.SetProgress(20 + i % 60);
    B->Box->MusicVolumeGPBMouseMove(ssLeft, 50, 16);
    ++i;
  }
  // Outside the timing: the one restart that all those moves leave.
  while (B->Box->RestartPending()) Pump();
  state.counters["restarts"] = Starts() - before;
  B->Box->MusicStop();
}
BENCHMARK(VolumeMove)->Unit(benchmark::kMicrosecond);

void RestartPlayer(benchmark::State& state) {
  StartPlaying();
  TAudioPlayer& player = *B->Window->State.AudioPlayer;
  int i = 0;
  for (auto _ : state) player.SetVolume(20 + i++ % 60);
  B->Box->MusicStop();
}
BENCHMARK(RestartPlayer)->Unit(benchmark::kMillisecond)->Iterations(20);

// Moves the real pointer through the X server's test extension: press on
// the volume knob, a move every 10 ms for two seconds, release at x = end.
// (ox, oy) is the window's client area on the screen.
void SendDrag(int ox, int oy, int end, std::atomic<bool>& released, Clock::time_point& releaseTime,
              Wall::time_point& releaseWall) {
  Display* d = XOpenDisplay(nullptr);
  auto move = [&](int x) {
    XTestFakeMotionEvent(d, -1, ox + x, oy + 96, CurrentTime);
    XFlush(d);
  };
  const int knob = 100 + 16 + (100 - 32) * 80 / 100;  // the knob's centre at 80
  move(knob);
  XTestFakeButtonEvent(d, 1, True, CurrentTime);
  XFlush(d);
  const auto start = Clock::now();
  int i = 0;
  while (Clock::now() - start < std::chrono::seconds(2)) {
    // Back and forth over the whole travel, 40 moves each way.
    const int phase = i % 80;
    move(100 + 16 + (phase < 40 ? phase : 80 - phase) * 68 / 40);
    ++i;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  move(end);
  XTestFakeButtonEvent(d, 1, False, CurrentTime);
  XFlush(d);
  releaseTime = Clock::now();
  releaseWall = Wall::now();
  released = true;
  XCloseDisplay(d);
}

void TwoSecondDrag(benchmark::State& state) {
  const bool atOnce = state.range(0) != 0;
  TMusicBoxArea& box = *B->Box;
  TGProgressBar& volume = *box.MusicVolumeGPB;
  TAudioPlayer& player = *B->Window->State.AudioPlayer;
  const auto moveHandler = volume.OnMouseMove;
  if (atOnce)
    volume.OnMouseMove = [&](TObject*, TShiftState shift, int, int) {
      if (shift & ssLeft) player.SetVolume(volume.Progress());
    };
  // The release point; the knob stays where the last move that the window
  // saw left it, which is the final volume.
  const int end = 100 + 16 + 17;
  int ox = 0, oy = 0;
  gdk_window_get_origin(B->Form->Client().Widget().get_window()->gobj(), &ox, &oy);
  for (auto _ : state) {
    StartPlaying();
    Pump();
    std::atomic<bool> released{false};
    Clock::time_point releaseTime;
    Wall::time_point releaseWall;
    const Wall::time_point dragStart = Wall::now();
    std::thread hand(SendDrag, ox, oy, end, std::ref(released), std::ref(releaseTime),
                     std::ref(releaseWall));
    // The window's loop, as the program runs it, until the window has seen
    // the release, the player plays at the volume the drag ended at and
    // nothing waits.
    for (;;) {
      if (released && !volume.Changing() && !Gtk::Main::events_pending() && !box.RestartPending() &&
          player.Volume() == volume.Progress() && player.IsPlaying())
        break;
      if (!Gtk::Main::events_pending()) std::this_thread::sleep_for(std::chrono::microseconds(200));
      Gtk::Main::iteration(false);
    }
    const auto settled = Clock::now();
    hand.join();
    state.SetIterationTime(std::chrono::duration<double>(settled - releaseTime).count());
    state.counters["starts_in_drag"] = Starts(dragStart) - Starts(releaseWall);
    state.counters["starts_after_release"] = Starts(releaseWall);
    state.counters["final_volume"] = volume.Progress();
    box.MusicStop();
  }
  volume.OnMouseMove = moveHandler;
}
BENCHMARK(TwoSecondDrag)
    ->ArgName("at_once")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  Gtk::Main kit(argc, argv);
  benchmark::Initialize(&argc, argv);
  Setup();
  benchmark::RunSpecifiedBenchmarks();
  Teardown();
  benchmark::Shutdown();
  return 0;
}
