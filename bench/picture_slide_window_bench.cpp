// Showing a picture slide on the real main window: a teacher in lecture
// mode selects the slide in the slide list, and its photo is decoded, fitted
// onto the board and drawn on the screen. Photos of 12 megapixels (4000 x
// 3000) and 48 megapixels (8000 x 6000), each as a camera's baseline file
// (4:2:0) and as a progressive 4:4:4 one.
//
// Every measured run is a child process of its own (its peak resident set is
// its own) that starts the program's windows on a private Xvfb. The data
// lives in the data root beside this program (never the system's) and is
// removed at the end.
#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "alternate.h"
#include "bench_data_root.h"
#include "child_run.h"
#include "child_windows.h"
#include "datastore/slide.h"
#include "datastore/tema.h"
#include "private_xvfb.h"
#include "toolkit/tree_view.h"
#include "ui/catalog/catalog_area.h"
#include "ui/main/main_form.h"
#include "window_settle.h"

// The benchmark never looks at an installation's data.
std::string SystemDataRoot() {
  return "/nonexistent/zelmora-bench";
}

namespace fs = std::filesystem;

namespace {

const std::string kTeacher = "Петров";
const std::string kTema = "Фото";

struct TPhoto {
  const char* name;
  int width, height;
  bool progressive444;
};

const TPhoto kPhotos[] = {
    {"12MP-baseline", 4000, 3000, false},
    {"12MP-progressive-444", 4000, 3000, true},
    {"48MP-baseline", 8000, 6000, false},
    {"48MP-progressive-444", 8000, 6000, true},
};

std::string PhotoFile(const TPhoto& p) {
  return BenchDataRoot() + "/" + p.name + ".jpg";
}

// Something like a photo to the coder: smooth gradients under fine noise,
// at quality 90.
void WritePhoto(const TPhoto& p) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  std::FILE* out = std::fopen(PhotoFile(p).c_str(), "wb");
  if (!out) std::exit(1);
  jpeg_stdio_dest(&cinfo, out);
  cinfo.image_width = static_cast<JDIMENSION>(p.width);
  cinfo.image_height = static_cast<JDIMENSION>(p.height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 90, TRUE);
  if (p.progressive444) {
    for (int i = 0; i < cinfo.num_components; ++i)
      cinfo.comp_info[i].h_samp_factor = cinfo.comp_info[i].v_samp_factor = 1;
    jpeg_simple_progression(&cinfo);
  }
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(p.width) * 3);
  std::uint32_t noise = 2463534242u;
  while (cinfo.next_scanline < cinfo.image_height) {
    const int y = static_cast<int>(cinfo.next_scanline);
    for (int x = 0; x < p.width; ++x) {
      noise ^= noise << 13;
      noise ^= noise >> 17;
      noise ^= noise << 5;
      const int n = static_cast<int>(noise % 33) - 16;
      JSAMPLE* px = &row[static_cast<std::size_t>(x) * 3];
      px[0] = static_cast<JSAMPLE>(std::clamp(x * 255 / p.width + n, 0, 255));
      px[1] = static_cast<JSAMPLE>(std::clamp(y * 255 / p.height + n, 0, 255));
      px[2] = static_cast<JSAMPLE>(std::clamp(((x + y) / 16) % 256 + n, 0, 255));
    }
    JSAMPROW line = row.data();
    jpeg_write_scanlines(&cinfo, &line, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::fclose(out);
}

// One topic: a text slide "A", listed first and shown when the mode opens,
// and the picture slide "B" with the photo.
void PutPhoto(const TPhoto& p) {
  fs::remove_all(BenchDataRoot() + "/teacher");
  TTema::Add(kTeacher, kTema, "");
  for (const char* name : {"A", "B"}) {
    TSlide s;
    s.ClearAndSetType(stDemonstration);
    s.Tema = kTema;
    s.Name = name;
    s.Text = "Слайд";
    s.TypeInteraktiv = name[0] == 'B' ? tiImage : tiNone;
    s.SaveToFile(kTeacher, kTema, "", name, ".d");
  }
  fs::copy_file(PhotoFile(p), TSlide::GetFilePath(kTeacher, kTema, "", "B", ".d") + ".jpg");
}

struct TShown {
  double seconds = 0;
  int refused = 0;  // error boxes answered while the slide was shown
};

// In the child: the program's windows, the teacher in lecture mode with
// slide A shown, then slide B selected until it is drawn on the screen.
TShown ShowPictureSlide() {
  TChildWindows windows;
  TMainF& f = windows.Main();
  // A picture that is refused shows an error box, answered at once by windows.
  f.State.Teacher = {kTeacher, "Физика", "pw"};
  f.State.UserType = utTeacher;
  f.State.Mode = mTeacherDemonstration;
  f.ShowMode();
  Settle();
  TTreeView& list = *f.Catalog->ListTV;
  if (list.TopLevelCount() != 2 || f.State.Slide->Name != "A") std::exit(3);
  const int boxesBefore = windows.BoxesAnswered();
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  list.SetSelected(list.TopLevel(1));
  while (f.State.Slide->Name != "B") {
    if (Clock::now() - start > std::chrono::seconds(30)) std::exit(4);
    Settle();
  }
  Settle();
  TShown shown;
  shown.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  shown.refused = windows.BoxesAnswered() - boxesBefore;
  return shown;
}

void BM_ShowPictureSlide(benchmark::State& state) {
  const TPhoto& photo = kPhotos[state.range(0)];
  state.SetLabel(photo.name);
  PutPhoto(photo);
  const int rounds = EnvCount("ZELMORA_BENCH_ROUNDS", 3);
  for (auto _ : state) {
    std::vector<double> times;
    long peak = 0;
    int refused = 0;
    for (int r = 0; r < rounds; ++r) {
      const TChildRun<TShown> run = RunInChild(ShowPictureSlide);
      times.push_back(run.result.seconds);
      peak = std::max(peak, run.peakKiB);
      refused = std::max(refused, run.result.refused);
    }
    state.SetIterationTime(Median(times));
    state.counters["show_ms"] = Median(times) * 1e3;
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
    // 1 when the picture was refused (an error box instead of the photo).
    state.counters["refused"] = refused > 0 ? 1 : 0;
  }
}
BENCHMARK(BM_ShowPictureSlide)->ArgName("photo")->DenseRange(0, 3)->Apply(OneIterationOfRounds);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TPrivateXvfb xvfb("1920x1080x24");
  setenv("DISPLAY", xvfb.Display().c_str(), 1);
  fs::remove_all(BenchDataRoot());
  fs::create_directories(BenchDataRoot());
  for (const TPhoto& p : kPhotos) WritePhoto(p);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(BenchDataRoot());
  return 0;
}
