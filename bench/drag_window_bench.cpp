// One mouse move of each drawing tool on a 1920 × 1080 board of the real main
// window, timed from the injected event until the X server has drawn the
// result (XSync after the loop has handled the move and its repaint). Beside
// it, alternating, the anchor: the same injected move over the board with the
// hand tool, which draws nothing. The window runs on a private Xvfb.
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>
#include <gtk/gtk.h>
#include <gtkmm/main.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "alternate.h"
#include "drawing_moves.h"
#include "private_xvfb.h"
#include "toolkit/image.h"
#include "toolkit/shape.h"
#include "ui/drawing/drawing_area.h"
#include "ui/drawing/drawing_board.h"
#include "ui/main/app_windows.h"
#include "ui/main/main_form.h"
#include "window_settle.h"

// The benchmark never looks at an installation's data: its data root is the
// empty folder beside the program.
std::string SystemDataRoot() {
  return "/nonexistent/zelmora-bench";
}

namespace {

constexpr int kBoardWidth = 1920;
constexpr int kBoardHeight = 1080;
constexpr int kMovesPerRound = 60;

GdkWindow* ClientWindow() {
  return MainF->Client().Widget().get_window()->gobj();
}

guint32 eventTime = 1;

void Put(GdkEventType type, TPoint boardPos) {
  GdkEvent* e = gdk_event_new(type);
  e->any.window = GDK_WINDOW(g_object_ref(ClientWindow()));
  e->any.send_event = TRUE;
  const double x = MainF->Drawing->PaintBox->Left() + boardPos.X;
  const double y = MainF->Drawing->PaintBox->Top() + boardPos.Y;
  if (type == GDK_MOTION_NOTIFY) {
    e->motion.x = x;
    e->motion.y = y;
    e->motion.state = GDK_BUTTON1_MASK;
    e->motion.time = ++eventTime;
  } else {
    e->button.x = x;
    e->button.y = y;
    e->button.button = 1;
    e->button.state = type == GDK_BUTTON_PRESS ? 0 : GDK_BUTTON1_MASK;
    e->button.time = ++eventTime;
  }
  gdk_event_put(e);
  gdk_event_free(e);
}

// Where the i-th move of a drag of `tool` goes.
TPoint MoveTarget(int tool, int i) {
  return tool == ptBrush || tool == ptEraser || tool == ptManual ? FreehandTarget(i)
                                                                 : ShapeTarget(i);
}

// One drag of kMovesPerRound moves with `tool`; the time of each move in seconds.
std::vector<double> Drag(int tool) {
  TMainF& f = *MainF;
  f.State.Board.PaintTool.Tool = tool;
  f.State.Board.PaintTool.Size = 10;
  f.Drawing->SetToolPaintToolDownAndCursor();
  const TPoint start = tool == ptBrush || tool == ptEraser ? kFreehandStart : kShapeStart;
  Put(GDK_BUTTON_PRESS, start);
  Settle();
  std::vector<double> times;
  for (int i = 0; i < kMovesPerRound; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    Put(GDK_MOTION_NOTIFY, MoveTarget(tool, i));
    Pump();
    gdk_display_sync(gdk_display_get_default());
    times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  Put(GDK_BUTTON_RELEASE, MoveTarget(tool, kMovesPerRound - 1));
  Settle();
  return times;
}

// Drags with the tool and with the hand tool alternately (which goes first
// alternates too); reports the median move of each and their ratio.
void BM_DragMoveVsEmptyMove(benchmark::State& state) {
  const int tool = static_cast<int>(state.range(0));
  const int rounds = EnvCount("ZELMORA_BENCH_ROUNDS", 7);
  for (auto _ : state) {
    std::vector<double> mine, theirs;
    auto add = [](std::vector<double>& to, const std::vector<double>& moves) {
      to.insert(to.end(), moves.begin(), moves.end());
    };
    Alternate(
        rounds, [&] { add(mine, Drag(tool)); }, [&] { add(theirs, Drag(ptManual)); });
    state.SetIterationTime(Median(mine));
    state.counters["move_ms"] = Median(mine) * 1e3;
    state.counters["empty_move_ms"] = Median(theirs) * 1e3;
    state.counters["ratio"] = Median(mine) / Median(theirs);
  }
}
BENCHMARK(BM_DragMoveVsEmptyMove)
    ->ArgName("tool")
    ->Arg(ptBrush)
    ->Arg(ptEraser)
    ->Apply(ShapeToolArgs)
    ->Apply(OneIterationOfRounds);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Large enough for a full-HD board beside the tool panels.
  TPrivateXvfb xvfb("2560x1600x24");
  setenv("DISPLAY", xvfb.Display().c_str(), 1);
  Gtk::Main kit(argc, argv);
  {
    TAppWindows windows;
    windows.Create();
    TMainF& f = *windows.Main;
    Settle();
    f.State.Mode = mPaint;
    f.ShowMode();
    Settle();
    if (f.PaintBoxP->Width() < kBoardWidth || f.PaintBoxP->Height() < kBoardHeight) {
      std::fprintf(stderr, "the board's frame is only %d x %d\n", f.PaintBoxP->Width(),
                   f.PaintBoxP->Height());
      return 1;
    }
    f.Drawing->PaintBox->SetBounds(f.PaintBoxP->Left(), f.PaintBoxP->Top(), kBoardWidth,
                                   kBoardHeight);
    f.Drawing->DrawClear();
    Settle();
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  return 0;
}
