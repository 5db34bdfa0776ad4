// Cost of a printed job as it grows: pages of 40 lines of text each, recorded
// while the job runs and written as one PDF file by GTK's print operation at
// its end (the road of every printed grid and agreement).
#include <benchmark/benchmark.h>
#include <gtkmm/main.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "toolkit/printer.h"

namespace {

void BM_PrintPagesToPdf(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  char dir[] = "/tmp/zelmora-print-bench-XXXXXX";
  if (!mkdtemp(dir)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  TPrinter p;
  p.Orientation = poLandscape;
  p.ExportFileName = std::string(dir) + "/job.pdf";
  for (auto _ : state) {
    p.BeginDoc();
    p.Canvas().Font.Name = "Times New Roman";
    p.Canvas().Font.Size = p.FontPixels(9);
    for (int page = 0; page < pages; ++page) {
      if (page > 0) p.NewPage();
      for (int line = 0; line < 40; ++line)
        p.Canvas().TextOut(
            175, 150 + line * 55,
            "Иванов Пётр Сергеевич  5А  Дроби  12:30  7 из 10  строка " + std::to_string(line));
    }
    p.EndDoc();
  }
  std::remove(p.ExportFileName.c_str());
  rmdir(dir);
  state.SetComplexityN(pages);
  state.counters["pages/s"] =
      benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PrintPagesToPdf)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  Gtk::Main kit(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
