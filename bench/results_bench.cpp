// The results mode with 10,000 result files of one teacher: opening it (load,
// fill, sort by student name, first paint) and one header click (sort by
// another column, repaint), each beside a plain std::sort of the same rows
// with the same comparison in the same run.
//
// The data lives in the data root beside this program (never the system's)
// and is removed at the end. Text is collated as in a Russian desktop session.
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <gtkmm/main.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench_data_root.h"
#include "bench_window.h"
#include "controls/gbutton.h"
#include "datastore/datastore.h"
#include "datastore/victorina_results.h"
#include "toolkit/bitmap.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "ui/results/logic/stat_sort.h"
#include "ui/results/results_area.h"

namespace fs = std::filesystem;

namespace {

constexpr int kResults = 10000;
constexpr int kStudents = 300;
constexpr int kQuizzes = 25;
constexpr int kGridWidth = 1210, kGridHeight = 850;

std::string Root() {
  return BenchDataRoot();
}

void MakeData() {
  fs::remove_all(Root());
  fs::create_directories(Root() + "/student");
  std::ofstream(Root() + "/teachers") << "Петров\nМатематика\npw\n";
  std::ofstream students(Root() + "/students");
  const char* names[] = {"Иванов", "Петрова", "Сидоров", "Кузнецова", "Смирнов", "ёлкин"};
  for (int i = 0; i < kStudents; ++i)
    students << names[i % 6] << " " << i << "\n" << (i % 2 + 1) << "\n" << (5 + i % 7) << "А\n";
  for (int i = 0; i < kResults; ++i) {
    char end[32];
    std::snprintf(end, sizeof end, "2024-%02d-%02d %02d-%02d-%02d", 1 + i % 12, 1 + i % 28, i % 24,
                  i % 60, (i / 60) % 60);
    const int questions = 5 + i % 6;
    std::ofstream(Root() + "/student/" + std::to_string(100000 + i) + ".sv")
        << (i * 7919) % kStudents << "\n0\nТема " << i % kQuizzes << "/Подтема " << i % 3 << "\n"
        << end << "\n"
        << (i % 31) << "\n"
        << questions << "\n"
        << (i % (questions + 1)) << "\n";
  }
}

// The results area as the window makes it, around a grid of the window's size.
struct TWorld {
  TBenchWindow Window;
  TMainState& State = Window.State;
  TWinControl Parent;
  TLabel StatL;
  TGButton ResultGB, StatGB, DeleteGB;
  std::unique_ptr<TResultsArea> Area;
  TBitmap Screen{kGridWidth, kGridHeight};

  TWorld() {
    State.Teachers = std::make_unique<TTeachers>();
    State.Teachers->Load();
    State.Students = std::make_unique<TStudents>();
    State.Students->Load();
    State.VictorinaResults = std::make_unique<TVictorinaResults>();
    State.Teacher = State.Teachers->GetById(0);
    State.TeacherId = 0;
    State.Mode = mTeacherVictorinaStat;
    Parent.SetBounds(0, 0, kGridWidth + 70, kGridHeight + 100);
    TResultsLinks links;
    links.SetStatCaption = [this](const std::string& caption) { StatL.SetCaption(caption); };
    links.ToolResultGB = &ResultGB;
    links.ToolStatGB = &StatGB;
    links.ToolResultDeleteGB = &DeleteGB;
    links.ToolButtonsHide = links.ToolResultButtonsShow = links.ToolStatButtonsShow = [] {};
    links.Dimmed = [](TColor c) { return c; };
    Area = std::make_unique<TResultsArea>(Window, Parent, std::move(links));
    Area->StatSG->SetBounds(60, 40, kGridWidth, kGridHeight);
    Area->StatSG->Show();
  }
  void Paint() { Area->StatSG->PaintTo(Screen.Canvas()); }
  std::vector<TStatRow> BodyRows() const {
    std::vector<TStatRow> rows;
    for (int r = 1; r < Area->StatSG->RowCount(); ++r) rows.push_back(Area->StatSG->Rows(r));
    return rows;
  }
};

TWorld& World() {
  static TWorld* world = new TWorld();
  return *world;
}

void BM_OpenResultsMode(benchmark::State& state) {
  TWorld& w = World();
  for (auto _ : state) {
    w.Area->EnterMode(mTeacherVictorinaStat);
    w.Paint();
  }
  state.counters["rows"] = w.Area->StatSG->RowCount() - 1;
}

// The comparison of the sort above, by student name ascending, on the rows
// as the load lists them.
void BM_OpenResultsMode_StdSortOnly(benchmark::State& state) {
  TWorld& w = World();
  w.Area->EnterMode(mTeacherVictorinaStat);
  std::vector<TStatRow> loaded;
  for (const TVictorinaFile& f : w.State.VictorinaResults->VictorinaFiles)
    loaded.push_back(ResultRow(f));
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<TStatRow> rows = loaded;
    state.ResumeTiming();
    std::sort(rows.begin(), rows.end(),
              [](const TStatRow& a, const TStatRow& b) { return StatRowBefore(a, b, 1, true); });
    benchmark::DoNotOptimize(rows.data());
  }
}

// Clicks alternate between the quiz and the name column, so that every click
// sorts rows that stand in another column's order.
void BM_HeaderClick(benchmark::State& state) {
  TWorld& w = World();
  w.Area->EnterMode(mTeacherVictorinaStat);
  int column = 4;
  for (auto _ : state) {
    w.Area->StatSGHeaderClick(w.Area->StatSG.get(), true, column);
    w.Paint();
    column = column == 4 ? 1 : 4;
  }
}

// The repaint that ends a click, alone: only the rows in view are drawn.
void BM_HeaderClick_RepaintOnly(benchmark::State& state) {
  TWorld& w = World();
  w.Area->EnterMode(mTeacherVictorinaStat);
  for (auto _ : state) {
    w.Area->StatSG->Invalidate();
    w.Paint();
  }
}

void BM_HeaderClick_StdSort(benchmark::State& state) {
  TWorld& w = World();
  w.Area->EnterMode(mTeacherVictorinaStat);
  const std::vector<TStatRow> byName = w.BodyRows();
  w.Area->StatSGHeaderClick(w.Area->StatSG.get(), true, 4);
  const std::vector<TStatRow> byQuiz = w.BodyRows();
  int column = 4;
  bool up = false;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<TStatRow> rows = column == 4 ? byName : byQuiz;
    state.ResumeTiming();
    std::sort(rows.begin(), rows.end(), [column, up](const TStatRow& a, const TStatRow& b) {
      return StatRowBefore(a, b, column, up);
    });
    benchmark::DoNotOptimize(rows.data());
    column = column == 4 ? 1 : 4;
    up = !up;
  }
}

BENCHMARK(BM_OpenResultsMode)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_OpenResultsMode_StdSortOnly)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_HeaderClick)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_HeaderClick_RepaintOnly)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_HeaderClick_StdSort)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  gtk_init_check(&argc, &argv);
  Gtk::Main::init_gtkmm_internals();
  if (!std::setlocale(LC_ALL, "ru_RU.UTF-8")) std::setlocale(LC_ALL, "C.UTF-8");
  std::setlocale(LC_NUMERIC, "C");  // the report's figures with a "."
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  MakeData();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(Root());
  return 0;
}
