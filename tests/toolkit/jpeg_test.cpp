#include "toolkit/jpeg.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>

#include "support/jpeg_pictures.h"
#include "support/sanitizer.h"
#include "toolkit/bitmap.h"
#include "toolkit/jpeg_cmyk.h"

namespace {

using zelmora::test::Blocks;
using zelmora::test::DeclareSize;
using zelmora::test::WriteBytes;

// A progressive grey picture, made straight with libjpeg.
std::vector<std::uint8_t> ProgressiveJpeg(int w, int h) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &out, &size);
  cinfo.image_width = w;
  cinfo.image_height = h;
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3, 128);
  JSAMPROW line = row.data();
  while (cinfo.next_scanline < cinfo.image_height) jpeg_write_scanlines(&cinfo, &line, 1);
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::vector<std::uint8_t> bytes(out, out + size);
  std::free(out);
  return bytes;
}

class JpegTest : public zelmora::test::JpegFolderTest {};

TEST_F(JpegTest, UndecodableFilesThrowAndLeaveTheBitmapAlone) {
  const std::vector<std::uint8_t> good = JpegEncode(Blocks(32, 32));
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  const std::vector<Case> cases = {
      {"empty", {}},
      {"text", {'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'e', 'g'}},
      {"header only", std::vector<std::uint8_t>(good.begin(), good.begin() + 20)},
  };
  for (const Case& c : cases) {
    const std::string path = dir_ + "/bad.jpg";
    WriteBytes(path, c.bytes);
    TBitmap bmp = Blocks(10, 10);
    EXPECT_THROW(JpegLoadFromFile(path, bmp), EJpegError) << c.name;
    EXPECT_EQ(bmp.Width(), 10) << c.name;
    EXPECT_EQ(bmp.Pixel(0, 0), clRed) << c.name;
    EXPECT_THROW(
        JpegReadRows(
            path, [](int, int) { return std::vector<int>{0}; }, [](int, const std::uint32_t*) {}),
        EJpegError)
        << c.name;
  }
  TBitmap none;
  EXPECT_THROW(JpegLoadFromFile(dir_ + "/nothing-here.jpg", none), EJpegError);
}

// The user reads Russian and the file's name only; the log keeps the rest.
TEST_F(JpegTest, ErrorsNameTheFileWithoutItsFolderInRussian) {
  const std::string bad = dir_ + "/z.d.jpg";
  WriteBytes(bad, std::string("galaxy"));
  TBitmap bmp;
  try {
    JpegLoadFromFile(bad, bmp);
    ADD_FAILURE() << "no error";
  } catch (const EJpegError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Не удалось прочитать изображение из файла \"z.d.jpg\": файл поврежден или не в "
              "формате JPEG.");
    EXPECT_EQ(e.Detail().rfind(bad + ": Not a JPEG file", 0), 0u) << e.Detail();
  }
  try {
    JpegLoadFromFile(dir_ + "/nothing-here.jpg", bmp);
    ADD_FAILURE() << "no error";
  } catch (const EJpegError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Не удалось открыть файл \"nothing-here.jpg\": Нет такого файла или каталога");
    EXPECT_EQ(e.Detail(), dir_ + "/nothing-here.jpg: No such file or directory");
  }
}

// A folder or a pipe named like a picture is refused at once; reading a pipe
// would wait for a writer for ever.
TEST_F(JpegTest, AFolderOrAPipeNamedLikeAPictureIsAnErrorAtOnce) {
  ASSERT_EQ(::mkdir((dir_ + "/folder.jpg").c_str(), 0700), 0);
  ASSERT_EQ(::mkfifo((dir_ + "/pipe.jpg").c_str(), 0600), 0);
  const struct {
    const char* name;
    const char* shown;
  } cases[] = {
      {"folder.jpg", "Не удалось открыть файл \"folder.jpg\": Это каталог"},
      {"pipe.jpg", "Не удалось открыть файл \"pipe.jpg\": это не обычный файл."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TBitmap bmp;
    try {
      JpegLoadFromFile(dir_ + "/" + c.name, bmp);
      ADD_FAILURE() << "no error";
    } catch (const EJpegError& e) {
      EXPECT_EQ(std::string(e.what()), c.shown);
      EXPECT_EQ(e.Detail().rfind(dir_ + "/" + c.name + ": ", 0), 0u) << e.Detail();
    }
  }
}

TEST_F(JpegTest, StreamingHandsOverOnlyThePickedRowsInOrder) {
  TBitmap bmp(40, 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 40; ++x) bmp.SetPixel(x, y, y < 50 ? clBlack : clWhite);
  const std::vector<std::uint8_t> jpeg = JpegEncode(bmp);

  std::vector<int> seen;
  std::vector<int> brightness;
  int width = 0, height = 0;
  JpegReadRows(
      jpeg,
      [&](int w, int h) {
        width = w;
        height = h;
        return std::vector<int>{3, 3, 70, 99};
      },
      [&](int y, const std::uint32_t* row) {
        seen.push_back(y);
        brightness.push_back(row[20] & 0xFF);
      });
  EXPECT_EQ(width, 40);
  EXPECT_EQ(height, 100);
  EXPECT_EQ(seen, (std::vector<int>{3, 3, 70, 99}));
  EXPECT_LT(brightness[0], 20);
  EXPECT_EQ(brightness[0], brightness[1]);
  EXPECT_GT(brightness[2], 235);
  EXPECT_GT(brightness[3], 235);
}

// A header that claims 60000 x 60000 pixels (14 GB as a bitmap) over a few
// bytes of data: the whole-picture decode refuses it as too large, and the
// streaming decode reads it in a process whose address space is far too small
// for the declared size, or refuses it as too large (a progressive file would
// need 10 GB of coefficients).
TEST_F(JpegTest, EnormousDeclaredSizeIsNeverAllocated) {
  const std::vector<std::vector<std::uint8_t>> files = {
      DeclareSize(JpegEncode(Blocks(16, 16)), 60000, 60000),
      DeclareSize(ProgressiveJpeg(16, 16), 60000, 60000),
  };
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string path = dir_ + "/huge" + std::to_string(i) + ".jpg";
    WriteBytes(path, files[i]);
    const std::string tooLarge =
        "Изображение в файле \"huge" + std::to_string(i) + ".jpg\" слишком велико (60000 x 60000).";
    TBitmap bmp;
    try {
      JpegLoadFromFile(path, bmp);
      ADD_FAILURE() << "file " << i << " loaded";
    } catch (const EJpegError& e) {
      EXPECT_EQ(e.what(), tooLarge);
    }
    EXPECT_TRUE(bmp.Empty());

    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // Where the address space cannot be capped, the child runs without.
      if (!zelmora::test::kAddressSanitizer) {
        const rlimit limit{1L << 30, 1L << 30};
        setrlimit(RLIMIT_AS, &limit);
      }
      int rows = 0;
      try {
        JpegReadRows(
            path,
            [](int w, int h) {
              std::vector<int> picked;
              for (int k = 0; k < 60; ++k) picked.push_back(k * (h / 60));
              return w == 60000 ? picked : std::vector<int>{};
            },
            [&](int, const std::uint32_t*) { ++rows; });
      } catch (const EJpegError& e) {
        // Refused cleanly, as too large: libjpeg's cap on its working memory
        // (it keeps no backing store) stopped it before any allocation.
        const bool capped = e.Detail().find("Backing store not supported") != std::string::npos;
        _exit(rows == 0 && e.what() == tooLarge && capped ? 3 : 4);
      } catch (...) {
        _exit(5);
      }
      _exit(rows == 60 ? 0 : 6);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "file " << i << " crashed the decoder";
    EXPECT_TRUE(WEXITSTATUS(status) == 3 || (i == 0 && WEXITSTATUS(status) == 0))
        << "file " << i << " exit " << WEXITSTATUS(status);
  }
}

// Every kind of file, in both decodes: the whole picture, and the streaming
// one that thumbnails use (fastest mode, only the rows picked).
TEST_F(JpegTest, EveryKindOfFileShowsItsColoursOrIsRefusedWithItsText) {
  for (const zelmora::test::TPictureCase& c : zelmora::test::PictureCases()) {
    SCOPED_TRACE(c.Name);
    const std::string path = dir_ + "/" + c.Name + ".jpg";
    c.Make(path);
    TBitmap bmp = Blocks(10, 10);
    std::vector<int> rows;
    std::vector<std::vector<std::uint32_t>> streamed;
    auto pick = [&](int w, int h) {
      EXPECT_EQ(w, c.Width);
      EXPECT_EQ(h, c.Height);
      rows = {int(h * zelmora::test::BlockCentreY(0)), int(h * zelmora::test::BlockCentreY(3))};
      return rows;
    };
    auto sink = [&](int, const std::uint32_t* row) { streamed.emplace_back(row, row + c.Width); };
    if (c.Refused()) {
      for (const auto& decode : std::vector<std::function<void()>>{
               [&] { JpegLoadFromFile(path, bmp); }, [&] { JpegReadRows(path, pick, sink); }}) {
        try {
          decode();
          ADD_FAILURE() << "no error";
        } catch (const EJpegError& e) {
          EXPECT_EQ(e.what(), c.Refusal(c.Name + ".jpg"));
        }
      }
      EXPECT_EQ(bmp.Width(), 10);
      EXPECT_EQ(bmp.Pixel(0, 0), clRed);
      EXPECT_TRUE(streamed.empty());
      continue;
    }
    JpegLoadFromFile(path, bmp);
    ASSERT_EQ(bmp.Width(), c.Width);
    ASSERT_EQ(bmp.Height(), c.Height);
    zelmora::test::ExpectBlocks(
        c, [&](double fx, double fy) { return bmp.Pixel(int(fx * c.Width), int(fy * c.Height)); });
    JpegReadRows(path, pick, sink);
    ASSERT_EQ(streamed.size(), 2u);
    zelmora::test::ExpectBlocks(c, [&](double fx, double fy) {
      return PixelToColor(streamed[fy < 0.5 ? 0 : 1][std::size_t(fx * c.Width)]);
    });
  }
}

// Four-colour samples to screen colours, exactly: ink-free values multiplied,
// rounded to the nearest.
TEST(JpegCmyk, InkFreeValuesMultiplyRoundedToTheNearest) {
  struct Case {
    std::uint8_t c, m, y, k;  // ink amounts, 255 = full ink
    TColor shown;
  } const cases[] = {
      {0, 0, 0, 0, 0xFFFFFF},         {255, 255, 255, 255, 0x000000},
      {0, 0, 0, 255, 0x000000},       {255, 0, 0, 0, 0xFFFF00},  // cyan
      {0, 0, 0, 128, 0x7F7F7F},       {64, 128, 0, 64, 0xBF5F8F},
      {245, 55, 0, 0, 0xFFC80A},       // 10 * 255 / 255 stays 10
      {245, 0, 0, 55, 0xC8C808},       // 10 * 200 / 255 = 7.84 rounds up to 8
      {127, 127, 127, 127, 0x404040},  // 128 * 128 / 255 = 64.25
  };
  for (const bool inverted : {false, true}) {
    std::vector<std::uint32_t> pixels;
    for (const Case& c : cases) {
      const std::uint8_t flip = inverted ? 255 : 0;
      const std::uint8_t bytes[4] = {std::uint8_t(c.c ^ flip), std::uint8_t(c.m ^ flip),
                                     std::uint8_t(c.y ^ flip), std::uint8_t(c.k ^ flip)};
      std::uint32_t word;
      std::memcpy(&word, bytes, 4);
      pixels.push_back(word);
    }
    CmykToRgb24(pixels.data(), pixels.size(), inverted);
    for (std::size_t i = 0; i < pixels.size(); ++i)
      EXPECT_EQ(PixelToColor(pixels[i]), cases[i].shown)
          << std::hex << (inverted ? "inverted " : "plain ") << i << ": 0x" << pixels[i];
  }
}

// The address space this process has mapped now, in bytes.
long MappedBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmSize:", 0) == 0) return std::stol(line.substr(7)) * 1024;
  return 0;
}

// A picture within the size limit that the system has no memory for is too
// large, not damaged, whichever allocation fails: the bitmap, or libjpeg's
// coefficients (288 MB for this photo). Each run is a child process whose
// address space has only `room` left.
TEST_F(JpegTest, APictureTheSystemHasNoMemoryForIsTooLargeNotDamaged) {
  SKIP_WHERE_ADDRESS_SPACE_CANNOT_BE_CAPPED();
  const std::string path = dir_ + "/photo.jpg";
  zelmora::test::WriteBlocksJpeg(path, 8000, 6000, {.Progressive = true, .FullChroma = true});
  const std::string tooLarge = "Изображение в файле \"photo.jpg\" слишком велико (8000 x 6000).";
  const auto loadWhole = [&] {
    TBitmap bmp;
    JpegLoadFromFile(path, bmp);
  };
  struct Case {
    const char* name;
    long room;
    std::function<void()> decode;
    const char* failing;  // the allocation that fails, as the detail names it
  } const cases[] = {
      {"bitmap", 64L << 20, loadWhole, "no memory for the bitmap"},
      {"whole picture", 256L << 20, loadWhole, "Insufficient memory"},
      {"streaming", 64L << 20,
       [&] {
         JpegReadRows(
             path, [](int, int h) { return std::vector<int>{h / 2}; },
             [](int, const std::uint32_t*) {});
       },
       "Insufficient memory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      const long limit = MappedBytes() + c.room;
      const rlimit as{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
      setrlimit(RLIMIT_AS, &as);
      std::string report = "no error";
      try {
        c.decode();
      } catch (const EJpegError& e) {
        report = std::string(e.what()) + "\n" + e.Detail();
      } catch (const std::exception& e) {
        report = std::string("other error: ") + e.what();
      }
      if (write(fds[1], report.data(), report.size()) < 0) _exit(2);
      _exit(0);
    }
    close(fds[1]);
    std::string report;
    char chunk[512];
    for (ssize_t n; (n = read(fds[0], chunk, sizeof chunk)) > 0;) report.append(chunk, n);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the decoder crashed";
    EXPECT_EQ(report.substr(0, report.find('\n')), tooLarge) << report;
    EXPECT_NE(report.find(c.failing), std::string::npos) << report;
  }
}

}  // namespace
