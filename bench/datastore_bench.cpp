// Loading results and moving catalogs through packages, each timed with its
// peak memory beside cat and tar doing the same reading and writing; package
// runs alternate with tar followed by one sync, as durable as a package.
//
// Every measured run happens in a child process, so its peak resident set is
// its own. The data lives in the data root beside this program (never the
// system's): ZELMORA_BENCH_SLIDES and ZELMORA_BENCH_RESULTS scale it down.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "alternate.h"
#include "bench_data_root.h"
#include "datastore/datastore.h"

namespace fs = std::filesystem;

namespace {

const int kResults = EnvCount("ZELMORA_BENCH_RESULTS", 10000);
const int kSlides = EnvCount("ZELMORA_BENCH_SLIDES", 2000);
constexpr std::size_t kPicture = 1 << 20;

std::string Root() {
  return BenchDataRoot();
}

std::string Work() {
  return fs::read_symlink("/proc/self/exe").parent_path().string() + "/bench-work";
}

struct TRun {
  double seconds = 0;
  long peakKiB = 0;
};

// Runs fn in a child process; its wall time and peak resident set.
TRun InChild(const std::function<void()>& fn) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid < 0) {
    std::perror("fork");
    std::exit(1);
  }
  if (pid == 0) {
    try {
      fn();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      ::_exit(1);
    }
    ::_exit(0);
  }
  int status = 0;
  rusage usage{};
  while (::wait4(pid, &status, 0, &usage) < 0) {
    if (errno == EINTR) continue;
    std::perror("wait4");
    std::exit(1);
  }
  TRun run;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.peakKiB = usage.ru_maxrss;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "a measured run failed\n");
    std::exit(1);
  }
  return run;
}

// Runs a command with its output going to a file.
TRun Command(const std::vector<std::string>& argv, const std::string& output) {
  return InChild([&] {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    if (!std::freopen(output.c_str(), "w", stdout)) ::_exit(1);
    ::execvp(args[0], args.data());
    ::_exit(127);
  });
}

void Report(benchmark::State& state, const std::function<TRun()>& once) {
  long peak = 0;
  for (auto _ : state) {
    const TRun run = once();
    state.SetIterationTime(run.seconds);
    peak = std::max(peak, run.peakKiB);
  }
  state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
}

void Write(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// 10,000 result files, every other one of teacher 0, and a students' list.
const std::vector<std::string>& ResultFiles() {
  static const std::vector<std::string> files = [] {
    fs::remove_all(Root() + "/student");
    TStudents students;
    for (int i = 0; i < 300; ++i) students.AddAndSave("Ученик " + std::to_string(i), "1", "5А");
    std::vector<std::string> out;
    for (int i = 0; i < kResults; ++i) {
      // One attempt a second from midnight on.
      char name[64];
      std::snprintf(name, sizeof name, "/student/2024-03-%02d %02d-%02d-%02d.sv", 1 + i / 86400,
                    i / 3600 % 24, i / 60 % 60, i % 60);
      const std::string path = Root() + name;
      Write(path, std::to_string(i % 300) + "\n" + std::to_string(i % 2) +
                      "\nДроби/Сложение\n2024-03-05 14-38-08\n12\n10\n7\n");
      out.push_back(path);
    }
    return out;
  }();
  return files;
}

// A catalog of slides with 1 MB pictures, half of them in subtopics.
void MakeCatalog() {
  static bool made = false;
  if (made) return;
  made = true;
  const std::string catalog = Root() + "/teacher/Автор";
  fs::remove_all(catalog);
  std::string picture(kPicture, '\0');
  for (int s = 0; s < kSlides; ++s) {
    const std::string folder = catalog + "/Тема " + std::to_string(s % 20) +
                               (s % 2 ? "/Подтема " + std::to_string(s % 7) : "");
    const std::string slide = folder + "/Слайд " + std::to_string(s) + ".d";
    Write(slide, "2\n1\nТекст слайда\n\n\n\n\n\n0\n0\n0\n0\n0\n");
    for (std::size_t i = 0; i < picture.size(); i += 64) picture[i] = static_cast<char>(s + i);
    Write(slide + ".jpg", picture);
  }
  fs::create_directories(Work());
}

void BM_LoadResults(benchmark::State& state) {
  ResultFiles();
  Report(state, [] {
    return InChild([] {
      TStudents students;
      students.Load();
      TVictorinaResults results;
      results.LoadVictorinaResults(students, 0);
      if (results.Count != (kResults + 1) / 2) ::_exit(3);
    });
  });
}

void BM_CatResults(benchmark::State& state) {
  std::vector<std::string> argv = {"cat"};
  const auto& files = ResultFiles();
  argv.insert(argv.end(), files.begin(), files.end());
  Report(state, [&] { return Command(argv, "/dev/null"); });
}

// Runs ours and its anchor alternately (which goes first alternates too),
// and reports the median of each, their ratio and the peak memory of ours.
void Paired(benchmark::State& state, const std::function<TRun()>& ours,
            const std::function<TRun()>& anchor) {
  const int rounds = EnvCount("ZELMORA_BENCH_ROUNDS", 5);
  for (auto _ : state) {
    std::vector<double> mine, theirs;
    long peak = 0;
    Alternate(
        rounds,
        [&] {
          const TRun run = ours();
          mine.push_back(run.seconds);
          peak = std::max(peak, run.peakKiB);
        },
        [&] { theirs.push_back(anchor().seconds); });
    state.SetIterationTime(Median(mine));
    state.counters["ours_s"] = Median(mine);
    state.counters["anchor_s"] = Median(theirs);
    state.counters["ratio"] = Median(mine) / Median(theirs);
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
  }
}

std::string TarFile() {
  return Work() + "/catalog.tar";
}

// Export against tar cf followed by one sync, as durable as the package.
void BM_ExportPackageVsTarCreateAndSync(benchmark::State& state) {
  MakeCatalog();
  Paired(
      state, [] { return InChild([] { TPackage::ExportPac("Автор", Work() + "/catalog.pac"); }); },
      [] {
        return Command(
            {"sh", "-c", "tar cf \"$0\" -C \"$1\" Автор && sync", TarFile(), Root() + "/teacher"},
            "/dev/null");
      });
}

// Import against tar xf followed by one sync, each into a fresh folder.
void BM_ImportPackageVsTarExtractAndSync(benchmark::State& state) {
  MakeCatalog();
  if (!fs::exists(Work() + "/catalog.pac")) TPackage::ExportPac("Автор", Work() + "/catalog.pac");
  if (!fs::exists(TarFile()))
    Command({"tar", "cf", TarFile(), "-C", Root() + "/teacher", "Автор"}, "/dev/null");
  Paired(
      state,
      [] {
        fs::remove_all(Root() + "/teacher/Читатель");
        ::sync();
        return InChild([] { TPackage::ImportPac("Читатель", Work() + "/catalog.pac"); });
      },
      [] {
        fs::remove_all(Work() + "/untar");
        fs::create_directories(Work() + "/untar");
        ::sync();
        return Command(
            {"sh", "-c", "tar xf \"$0\" -C \"$1\" && sync", TarFile(), Work() + "/untar"},
            "/dev/null");
      });
}

BENCHMARK(BM_LoadResults)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CatResults)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ExportPackageVsTarCreateAndSync)->Apply(OneIterationOfRounds);
BENCHMARK(BM_ImportPackageVsTarExtractAndSync)->Apply(OneIterationOfRounds);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The generated data is large: leave nothing behind.
  fs::remove_all(Root());
  fs::remove_all(Work());
  return 0;
}
