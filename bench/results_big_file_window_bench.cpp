// Opening the results mode of the real main window (load, fill, sort, paint
// to the screen) and switching to the statistics view, with 1,000 result
// files of the teacher and, beside it, the same data with one more file
// whose quiz line is 100 MB: the damaged file is passed over, so both should
// cost about the same in time and memory.
//
// Every measured run is a child process of its own (its peak resident set is
// its own) that starts the program's windows on a private Xvfb. The data
// lives in the data root beside this program (never the system's) and is
// removed at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "alternate.h"
#include "bench_data_root.h"
#include "child_run.h"
#include "child_windows.h"
#include "datastore/datastore.h"
#include "private_xvfb.h"
#include "ui/main/main_form.h"
#include "ui/results/results_area.h"
#include "window_settle.h"

// The benchmark never looks at an installation's data.
std::string SystemDataRoot() {
  return "/nonexistent/zelmora-bench";
}

namespace fs = std::filesystem;

namespace {

constexpr int kResults = 1000;
constexpr int kStudents = 100;
constexpr std::size_t kBigLine = 100u << 20;

const std::string& Root() {
  return BenchDataRoot();
}

std::string BigFile() {
  return Root() + "/student/0000 big.sv";
}

void MakeData() {
  fs::remove_all(Root());
  fs::create_directories(Root() + "/student");
  std::ofstream(Root() + "/teachers") << "Петров\nМатематика\npw\n";
  std::ofstream students(Root() + "/students");
  for (int i = 0; i < kStudents; ++i)
    students << "Ученик " << i << "\n" << (i % 2 + 1) << "\n" << (5 + i % 7) << "А\n";
  for (int i = 0; i < kResults; ++i) {
    char end[32];
    std::snprintf(end, sizeof end, "2024-%02d-%02d %02d-%02d-%02d", 1 + i % 12, 1 + i % 28, i % 24,
                  i % 60, (i / 60) % 60);
    std::ofstream(Root() + "/student/" + std::to_string(100000 + i) + ".sv")
        << i % kStudents << "\n0\nТема " << i % 25 << "\n"
        << end << "\n"
        << i % 31 << "\n10\n"
        << i % 11 << "\n";
  }
}

void PutBigFile(bool present) {
  if (!present) {
    fs::remove(BigFile());
    return;
  }
  std::ofstream big(BigFile(), std::ios::binary);
  big << "0\n0\n" << std::string(kBigLine, 'W') << "\n2024-01-01 00-00-00\n1\n10\n5\n";
}

struct TTimes {
  double open = 0, statistics = 0;
};

// In the child: the program's windows, a teacher logged in, the results mode
// opened and the statistics view shown, each until drawn on the screen.
TTimes OpenResultsMode() {
  TChildWindows windows;
  TMainF& f = windows.Main();
  // The message that names a skipped file is answered at once (by windows).
  f.State.Teachers->Load();
  f.State.Students->Load();
  f.State.Teacher = f.State.Teachers->GetById(0);
  f.State.TeacherId = 0;
  f.State.UserType = utTeacher;
  using Clock = std::chrono::steady_clock;
  TTimes t;
  auto start = Clock::now();
  f.State.Mode = mTeacherVictorinaStat;
  f.ShowMode();
  Settle();
  t.open = std::chrono::duration<double>(Clock::now() - start).count();
  start = Clock::now();
  f.Results->ToolStatGBClick();
  Settle();
  t.statistics = std::chrono::duration<double>(Clock::now() - start).count();
  // Every well-formed result is listed; the damaged one is not.
  if (f.State.VictorinaResults->Count != kResults) std::exit(3);
  return t;
}

void BM_OpenResultsMode(benchmark::State& state) {
  PutBigFile(state.range(0) != 0);
  const int rounds = EnvCount("ZELMORA_BENCH_ROUNDS", 3);
  for (auto _ : state) {
    std::vector<double> open, statistics;
    long peak = 0;
    for (int r = 0; r < rounds; ++r) {
      const TChildRun<TTimes> run = RunInChild(OpenResultsMode);
      open.push_back(run.result.open);
      statistics.push_back(run.result.statistics);
      peak = std::max(peak, run.peakKiB);
    }
    state.SetIterationTime(Median(open));
    state.counters["open_ms"] = Median(open) * 1e3;
    state.counters["statistics_ms"] = Median(statistics) * 1e3;
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
  }
}
BENCHMARK(BM_OpenResultsMode)->ArgName("big_file")->Arg(0)->Arg(1)->Apply(OneIterationOfRounds);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TPrivateXvfb xvfb("1920x1080x24");
  setenv("DISPLAY", xvfb.Display().c_str(), 1);
  MakeData();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(Root());
  return 0;
}
