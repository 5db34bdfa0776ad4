// Cost of one mouse move on a full-HD drawing board: a freehand brush step
// draws one segment; a shape step puts back, from the undo copy, the place of
// the shape drawn last and draws the shape again. And the cost of keeping a
// full-HD drawing across a window resize: copy, look for ink, clear the board
// to the new frame and draw the copy back fitted.
#include <benchmark/benchmark.h>

#include "drawing_moves.h"
#include "ui/drawing/drawing_board.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

void BrushMove(benchmark::State& state) {
  TDrawingBoard board;
  TBitmap bmp;
  board.DrawClear(bmp, kWidth, kHeight);
  board.PaintTool.Tool = ptBrush;
  board.StartStroke(bmp, kFreehandStart);
  int i = 0;
  for (auto _ : state) board.PaintMouseMove(bmp, FreehandTarget(i++));
  benchmark::DoNotOptimize(bmp.Pixel(kFreehandStart.X, kFreehandStart.Y));
}
BENCHMARK(BrushMove)->Unit(benchmark::kMicrosecond);

void ShapeMove(benchmark::State& state) {
  TDrawingBoard board;
  TBitmap bmp;
  board.DrawClear(bmp, kWidth, kHeight);
  board.PaintTool.Tool = static_cast<int>(state.range(0));
  board.StartStroke(bmp, kShapeStart);
  int i = 0;
  for (auto _ : state) board.PaintMouseMove(bmp, ShapeTarget(i++));
  benchmark::DoNotOptimize(bmp.Pixel(kShapeStart.X, kShapeStart.Y));
}
BENCHMARK(ShapeMove)->Apply(ShapeToolArgs)->Unit(benchmark::kMicrosecond);

void KeepDrawingAcrossResize(benchmark::State& state) {
  TDrawingBoard board;
  TBitmap bmp;
  board.DrawClear(bmp, kWidth, kHeight);
  board.StartStroke(bmp, {100, 100});
  board.PaintMouseMove(bmp, {kWidth - 100, kHeight - 100});
  // Arg 1: a blank board, scanned whole and not drawn back; arg 0: one stroke.
  const bool blankBoard = state.range(0) != 0;
  if (blankBoard) board.DrawClear(bmp, kWidth, kHeight);
  const TRect frame = Rect(0, 0, 1600, 1000);
  for (auto _ : state) {
    const TBitmap drawing(bmp);
    TBitmap target;
    board.DrawClear(target, frame.Width(), frame.Height());
    if (!IsBlankBoard(drawing, board.PaintBackgroundColor))
      benchmark::DoNotOptimize(board.LoadBitmap(target, drawing, frame, frame));
    benchmark::DoNotOptimize(target.Pixel(10, 10));
  }
}
BENCHMARK(KeepDrawingAcrossResize)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
