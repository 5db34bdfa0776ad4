#include "toolkit/jpeg.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/jpeg_pictures.h"
#include "support/relaunch.h"
#include "toolkit/bitmap.h"

namespace fs = std::filesystem;

namespace {

using zelmora::test::Blocks;

void WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Patches the frame header of a JPEG so it declares another size.
std::vector<std::uint8_t> DeclareSize(std::vector<std::uint8_t> jpeg, int w, int h) {
  for (std::size_t i = 2; i + 8 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
      jpeg[i + 5] = static_cast<std::uint8_t>(h >> 8);
      jpeg[i + 6] = static_cast<std::uint8_t>(h);
      jpeg[i + 7] = static_cast<std::uint8_t>(w >> 8);
      jpeg[i + 8] = static_cast<std::uint8_t>(w);
      return jpeg;
    }
  }
  ADD_FAILURE() << "no frame header";
  return jpeg;
}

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
  const std::vector<std::uint8_t> good =
      JpegEncode(Blocks(32, 32).Data(), 32, 32, Blocks(32, 32).Stride());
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
    WriteAll(path, c.bytes);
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
  WriteAll(bad, {'g', 'a', 'l', 'a', 'x', 'y'});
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
  const std::vector<std::uint8_t> jpeg = JpegEncode(bmp.Data(), 40, 100, bmp.Stride());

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
// bytes of data: the whole-picture decode refuses it, and the streaming
// decode reads it in a process whose address space is far too small for the
// declared size.
TEST_F(JpegTest, EnormousDeclaredSizeIsNeverAllocated) {
  TBitmap small = Blocks(16, 16);
  const std::vector<std::vector<std::uint8_t>> files = {
      DeclareSize(JpegEncode(small.Data(), 16, 16, small.Stride()), 60000, 60000),
      DeclareSize(ProgressiveJpeg(16, 16), 60000, 60000),
  };
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string path = dir_ + "/huge" + std::to_string(i) + ".jpg";
    WriteAll(path, files[i]);
    TBitmap bmp;
    EXPECT_THROW(JpegLoadFromFile(path, bmp), EJpegError);
    EXPECT_TRUE(bmp.Empty());

    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
#if !defined(__SANITIZE_ADDRESS__)
      const rlimit limit{1L << 30, 1L << 30};
      setrlimit(RLIMIT_AS, &limit);
#endif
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
      } catch (const EJpegError&) {
        _exit(rows == 0 ? 3 : 4);  // refused cleanly
      } catch (...) {
        _exit(5);
      }
      _exit(rows == 60 ? 0 : 6);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "file " << i << " crashed the decoder";
    EXPECT_TRUE(WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 3)
        << "file " << i << " exit " << WEXITSTATUS(status);
  }
}

}  // namespace
