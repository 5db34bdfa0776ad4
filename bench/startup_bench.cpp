// Start-up of the program on an empty data root against a minimal gtkmm-2.4
// window of the same size (the screen's), each timed from the moment it is
// started until the last drawing of its first frame reaches the screen.
//
// A small X client watches the whole screen of a private Xvfb through the
// DAMAGE extension: the time of the last drawing before the screen stays
// still for a while is the start-up time. The two programs run alternately.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "alternate.h"
#include "private_xvfb.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// The screen stays still this long after a program's last drawing.
constexpr auto kQuiet = std::chrono::milliseconds(700);
constexpr auto kLimit = std::chrono::seconds(20);

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "start-up benchmark: %s\n", what.c_str());
  std::exit(2);
}

// Processor time a process has used so far, in seconds (the scheduler's
// count, in nanoseconds).
double ProcessCpu(pid_t pid) {
  std::FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/schedstat").c_str(), "r");
  if (!f) return 0;
  unsigned long long ns = 0;
  if (std::fscanf(f, "%llu", &ns) != 1) ns = 0;
  std::fclose(f);
  return static_cast<double>(ns) / 1e9;
}

class TScreenWatch {
 public:
  explicit TScreenWatch(const std::string& display) {
    dpy_ = XOpenDisplay(display.c_str());
    if (!dpy_) Fail("cannot open " + display);
    int error = 0;
    if (!XDamageQueryExtension(dpy_, &damageEvent_, &error)) Fail("no DAMAGE extension");
    damage_ = XDamageCreate(dpy_, DefaultRootWindow(dpy_), XDamageReportRawRectangles);
    XSync(dpy_, False);
  }
  ~TScreenWatch() {
    XDamageDestroy(dpy_, damage_);
    XCloseDisplay(dpy_);
  }

  // Starts `program` and returns the seconds until its last drawing; `cpu`
  // gets the processor time the program used in all (user and system).
  double TimeStartUp(const std::string& program, const std::string& display,
                     double* cpu = nullptr) {
    XSync(dpy_, True);  // drop what earlier runs left
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) Fail("fork");
    if (pid == 0) {
      setenv("DISPLAY", display.c_str(), 1);
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    Clock::time_point last{};
    bool drawn = false;
    for (;;) {
      const Clock::time_point now = Clock::now();
      if (now - start > kLimit) Fail(program + " drew nothing that settled");
      if (drawn && now - last >= kQuiet) break;
      const auto wait = drawn ? kQuiet - (now - last) : std::chrono::milliseconds(50);
      pollfd p{ConnectionNumber(dpy_), POLLIN, 0};
      poll(&p, 1,
           static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(wait).count() +
                            1));
      while (XPending(dpy_)) {
        XEvent e;
        XNextEvent(dpy_, &e);
        if (e.type == damageEvent_ + XDamageNotify) {
          last = Clock::now();
          drawn = true;
        }
      }
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) Fail(program + " ended by itself");
    }
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (cpu)
      *cpu = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
             (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return std::chrono::duration<double>(last - start).count();
  }

 private:
  Display* dpy_ = nullptr;
  int damageEvent_ = 0;
  Damage damage_ = 0;
};

struct TSetUp {
  TPrivateXvfb* xvfb = nullptr;
  TScreenWatch* watch = nullptr;
  std::string zelmora;  // a copy in a private folder: its data root is empty
  std::string minimal;
  std::string folder;
};

TSetUp& SetUp() {
  static TSetUp s;
  return s;
}

// Runs the program and the minimal window alternately (which goes first
// alternates too) and reports the median of each and their ratio.
void BM_StartUpVsMinimalGtkmmWindow(benchmark::State& state) {
  TSetUp& s = SetUp();
  const int rounds = EnvCount("ZELMORA_BENCH_ROUNDS", 7);
  const std::string display = s.xvfb->Display();
  // Once each unmeasured, so both find the fonts and libraries cached alike.
  s.watch->TimeStartUp(s.zelmora, display);
  s.watch->TimeStartUp(s.minimal, display);
  for (auto _ : state) {
    std::vector<double> ours, anchor, oursCpu, anchorCpu, oursServer, anchorServer;
    auto run = [&](const std::string& program, std::vector<double>& wall, std::vector<double>& cpu,
                   std::vector<double>& server) {
      const double before = ProcessCpu(s.xvfb->Pid());
      double used = 0;
      wall.push_back(s.watch->TimeStartUp(program, display, &used));
      cpu.push_back(used);
      server.push_back(ProcessCpu(s.xvfb->Pid()) - before);
    };
    auto runOurs = [&] { run(s.zelmora, ours, oursCpu, oursServer); };
    auto runAnchor = [&] { run(s.minimal, anchor, anchorCpu, anchorServer); };
    Alternate(rounds, runOurs, runAnchor);
    state.SetIterationTime(Median(ours));
    state.counters["zelmora_ms"] = Median(ours) * 1e3;
    state.counters["minimal_gtkmm_ms"] = Median(anchor) * 1e3;
    state.counters["ratio"] = Median(ours) / Median(anchor);
    // Processor time of each whole run: steadier than the clock on a busy machine.
    state.counters["zelmora_cpu_ms"] = Median(oursCpu) * 1e3;
    state.counters["minimal_gtkmm_cpu_ms"] = Median(anchorCpu) * 1e3;
    state.counters["zelmora_server_cpu_ms"] = Median(oursServer) * 1e3;
    state.counters["minimal_gtkmm_server_cpu_ms"] = Median(anchorServer) * 1e3;
  }
}
BENCHMARK(BM_StartUpVsMinimalGtkmmWindow)->Apply(OneIterationOfRounds);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
  TSetUp& s = SetUp();
  std::string folder = (fs::temp_directory_path() / "zelmora-startup-XXXXXX").string();
  if (!mkdtemp(folder.data())) Fail("cannot make a temporary folder");
  s.folder = folder;
  s.zelmora = folder + "/zelmora";
  fs::copy_file(here / "startup_zelmora", s.zelmora);
  s.minimal = (here / "startup_minimal_gtkmm").string();
  {
    TPrivateXvfb xvfb("1920x1080x24");
    TScreenWatch watch(xvfb.Display());
    s.xvfb = &xvfb;
    s.watch = &watch;
    benchmark::RunSpecifiedBenchmarks();
  }
  std::error_code ec;
  fs::remove_all(folder, ec);
  benchmark::Shutdown();
  return 0;
}
