// Cost of painting a 1000 x 600 string grid of 10,000 rows with an owner-draw
// handler that fills each cell and writes its text: at the top, scrolled to
// the middle and at the end, next to a grid of 100 rows. Only the rows in view
// are painted, so the four should cost the same.
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <gtkmm/main.h>

#include <string>

#include "toolkit/bitmap.h"
#include "toolkit/string_grid.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 600;

void Fill(TStringGrid& grid, int rows) {
  grid.SetBounds(0, 0, kWidth, kHeight);
  grid.SetColCount(7);
  grid.SetRowCount(rows + 1);
  grid.SetDefaultRowHeight(24);
  grid.RowSelect = true;
  for (int c = 0; c < 7; ++c) {
    grid.SetColWidths(c, 135);
    grid.SetCells(c, 0, "Заголовок " + std::to_string(c));
  }
  for (int r = 1; r <= rows; ++r)
    for (int c = 0; c < 7; ++c) grid.SetCells(c, r, "Ячейка " + std::to_string(r * 7 + c));
  grid.OnDrawCell = [&grid](TObject*, TCanvas& canvas, int col, int row, const TRect& rect,
                            TGridDrawState state) {
    canvas.Brush.Color = row == 0 ? 0x808000 : (state & gdSelected) ? 0xA4A400 : 0x3E3E00;
    canvas.Pen.Style = psDot;
    canvas.Rectangle(rect.Left - 1, rect.Top - 1, rect.Right, rect.Bottom);
    canvas.Font.Color = clWhite;
    canvas.TextOut(rect.Left + 2, rect.Top + 2, grid.Cells(col, row));
  };
}

void PaintGrid(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const int where = static_cast<int>(state.range(1));  // 0 top, 1 middle, 2 end
  TStringGrid grid;
  Fill(grid, rows);
  grid.SetTopRow(where == 0 ? 1 : where == 1 ? rows / 2 : rows);
  grid.SetRow(grid.TopRow());
  TBitmap bmp(kWidth, kHeight);
  for (auto _ : state) grid.PaintTo(bmp.Canvas());
  benchmark::DoNotOptimize(bmp.Pixel(10, 10));
  state.counters["top_row"] = grid.TopRow();
}
BENCHMARK(PaintGrid)
    ->ArgNames({"rows", "at"})
    ->Args({100, 0})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({10000, 2})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // The grid is a GTK widget; painting it offscreen needs no display.
  gtk_init_check(&argc, &argv);
  Gtk::Main::init_gtkmm_internals();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
