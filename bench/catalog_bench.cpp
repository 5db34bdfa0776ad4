// The slide list of a folder of 300 picture slides with 1920 x 1080 JPEG
// pictures: the work of filling it (listing, one thumbnail per slide into
// the thumbnail cache, sorting) beside djpeg decoding the same files to
// /dev/null, and beside decoding each picture whole in this process.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "datastore/catalog_listing.h"
#include "toolkit/bitmap.h"
#include "toolkit/image_list.h"
#include "toolkit/jpeg.h"
#include "ui/catalog/thumbnail.h"

// Declared here so that posix_spawnp below can hand djpeg this process's own environment.
extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int kSlides = 300;

// A folder of slide files, each with a 1920 x 1080 picture; made once.
const std::string& SlideFolder() {
  // Built only on the first call and kept in a function-local static; the process id in the folder
  // name keeps two benchmark processes apart.
  static const std::string folder = [] {
    const std::string dir =
        (fs::temp_directory_path() / ("zelmora-catalog-bench-" + std::to_string(getpid())))
            .string();
    fs::create_directories(dir);
    TBitmap picture(1920, 1080);
    // Each channel is masked to 0..255 and varies with x and y, so the picture is not flat; for
    // example, at x = 1, y = 2 red is 9, green 6 and blue 15.
    for (int y = 0; y < 1080; ++y)
      for (int x = 0; x < 1920; ++x)
        picture.SetPixel(x, y,
                         RGBToColor((x * 7 + y) & 0xFF, (y * 3) & 0xFF, ((x ^ y) * 5) & 0xFF));
    const std::vector<std::uint8_t> jpeg =
        JpegEncode(picture.Data(), picture.Width(), picture.Height(), picture.Stride());
    // One encoding serves all 300 slides, so every picture file holds the same bytes; each slide
    // is a small "name.d" text file with its picture beside it as "name.d.jpg".
    for (int i = 0; i < kSlides; ++i) {
      const std::string name = dir + "/slide" + std::to_string(i) + ".d";
      std::ofstream(name) << "slide\n";
      std::ofstream out(name + ".jpg", std::ios::binary);
      out.write(reinterpret_cast<const char*>(jpeg.data()),
                static_cast<std::streamsize>(jpeg.size()));
    }
    // Runs at exit; the error_code form keeps a failed removal from throwing there.
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(SlideFolder(), ec);
    });
    return dir;
  }();
  return folder;
}

// Only the ".jpg" files are kept, one per slide; directory order is unspecified, so their order is
// too.
std::vector<std::string> Pictures() {
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(SlideFolder()))
    if (e.path().extension() == ".jpg") files.push_back(e.path().string());
  return files;
}

void BM_SlideListThumbnails(benchmark::State& state) {
  const std::string dir = SlideFolder();
  for (auto _ : state) {
    // A new cache each iteration, so every iteration adds all the thumbnails starting from empty.
    TImageList cache(kThumbnailWidth, kThumbnailHeight);
    std::vector<std::string> rows;
    for (const std::string& file : ListFilesEndingIn(dir, ".d")) {
      // The row shows the name without its ".d" ending.
      rows.push_back(DropLastChars(file, 2));
      TBitmap thumb;
      MakeThumbnail(dir + "/" + file + ".jpg", thumb);
      cache.AddMasked(thumb, kThumbnailKeyColor);
    }
    std::sort(rows.begin(), rows.end());
    benchmark::DoNotOptimize(rows.data());
  }
  // Set once after the loop; it reports how many slides each iteration covers.
  state.counters["slides"] = kSlides;
}
BENCHMARK(BM_SlideListThumbnails)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DjpegToDevNull(benchmark::State& state) {
  const std::vector<std::string> files = Pictures();
  for (auto _ : state) {
    for (const std::string& file : files) {
      const char* argv[] = {"djpeg", "-outfile", "/dev/null", file.c_str(), nullptr};
      pid_t pid = 0;
      // A nonzero result, for instance when djpeg is not on PATH, skips the benchmark and leaves
      // the loop at once.
      if (posix_spawnp(&pid, "djpeg", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        state.SkipWithError("djpeg is not installed");
        return;
      }
      int status = 0;
      // A signal or any nonzero exit status counts as a failure.
      if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        state.SkipWithError("djpeg failed");
        return;
      }
    }
  }
  state.counters["slides"] = static_cast<double>(files.size());
}
BENCHMARK(BM_DjpegToDevNull)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WholeDecodeInProcess(benchmark::State& state) {
  const std::vector<std::string> files = Pictures();
  for (auto _ : state) {
    for (const std::string& file : files) {
      TBitmap bmp;
      JpegLoadFromFile(file, bmp);
      benchmark::DoNotOptimize(bmp.Data());
    }
  }
}
BENCHMARK(BM_WholeDecodeInProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
