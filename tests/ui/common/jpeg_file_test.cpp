/*
 * Tests JPEG saving and loading in a folder of the fixture's own (`dir_`). A saved picture of
 * colour blocks loads back at its size with colours close to the original's, and the stream's
 * first quantisation value shows the quality. A save killed at random moments leaves the last
 * complete file and only hidden temporaries. Saving into a missing folder, or saving an empty
 * bitmap, throws `EJpegError` and leaves no file behind. The error's text gives the file name in
 * Russian, and `Detail()` gives the full path with the system message.
 */
#include "ui/common/jpeg_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/jpeg_pictures.h"
#include "support/relaunch.h"
#include "toolkit/bitmap.h"
#include "toolkit/jpeg.h"

namespace fs = std::filesystem;

namespace {

using zelmora::test::Blocks;
using zelmora::test::NearColor;

std::vector<std::uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first value of the first quantisation table in a JPEG stream.
int FirstQuantValue(const std::vector<std::uint8_t>& jpeg) {
  // Looks for the 0xFF 0xDB marker after the two start bytes. Two length bytes and one
  // precision/table byte follow it, so the first table value is at i + 5. The result is -1 when
  // there is no such segment.
  for (std::size_t i = 2; i + 5 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDB) return jpeg[i + 5];
  return -1;
}

class JpegFileTest : public zelmora::test::JpegFolderTest {};

TEST_F(JpegFileTest, SavedPictureLoadsBackWithItsColoursAtQuality75) {
  const TBitmap original = Blocks(64, 48);
  const std::string path = dir_ + "/blocks.jpg";
  SaveJpegFile(original, path);

  // Quality 75 halves the standard tables: the first luminance value 16 becomes 8.
  EXPECT_EQ(FirstQuantValue(ReadAll(path)), 8);
  // Written whole through a temporary file that is gone afterwards.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

  TBitmap loaded;
  JpegLoadFromFile(path, loaded);
  ASSERT_EQ(loaded.Width(), 64);
  ASSERT_EQ(loaded.Height(), 48);
  for (auto [x, y] : {std::pair{5, 5}, {50, 5}, {5, 40}, {50, 40}, {20, 30}})
    EXPECT_TRUE(NearColor(original.Pixel(x, y), loaded.Pixel(x, y), 8)) << x << "," << y;
}

TEST_F(JpegFileTest, ASaveKilledAtAnyInstantLeavesNoVisibleTemporaryAndNoCutPicture) {
  const std::string path = dir_ + "/drawing.jpg";
  const TBitmap picture = Blocks(400, 300);
  SaveJpegFile(picture, path);
  const std::vector<std::uint8_t> whole = ReadAll(path);
  // Delays run from 0 to 29 * 300 = 8700 microseconds, so the kill lands at different points of a
  // save. Saving the same picture again is expected to give the same bytes as `whole`, so any
  // other content means the file was cut or mixed.
  for (int round = 0; round < 30; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child saves in a loop until it is killed and never returns into the test.
      for (;;) SaveJpegFile(picture, path);
    }
    usleep(static_cast<useconds_t>(round * 300));
    kill(child, SIGKILL);
    // Reaping the child ensures it is gone before the file and folder are read.
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(ReadAll(path) == whole) << round;
    // Whatever was left is hidden and named as a temporary of this program.
    for (const auto& e : fs::directory_iterator(dir_)) {
      const std::string name = e.path().filename().string();
      if (name != "drawing.jpg") {
        // `rfind` at 0 is a starts-with check, and the leading dot hides the file.
        EXPECT_EQ(name.rfind(".zelmora-", 0), 0u) << name;
      }
    }
  }
}

TEST_F(JpegFileTest, SavingIntoAMissingFolderFailsWithoutLeavingFiles) {
  EXPECT_THROW(SaveJpegFile(Blocks(8, 8), dir_ + "/missing/a.jpg"), EJpegError);
  EXPECT_FALSE(fs::exists(dir_ + "/missing"));
  EXPECT_THROW(SaveJpegFile(TBitmap(), dir_ + "/empty.jpg"), EJpegError);
  // Both failures must leave nothing behind, not even a temporary file.
  EXPECT_TRUE(fs::is_empty(dir_));
}

// The user reads Russian and the file's name only; the log keeps the rest.
TEST_F(JpegFileTest, AWriteErrorNamesTheFileWithoutItsFolderInRussian) {
  try {
    SaveJpegFile(Blocks(10, 10), dir_ + "/no-folder/sea.jpg");
    ADD_FAILURE() << "no error";
  } catch (const EJpegError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Не удалось записать файл \"sea.jpg\": Нет такого файла или каталога");
    EXPECT_EQ(e.Detail(), dir_ + "/no-folder/sea.jpg: No such file or directory");
  }
}

}  // namespace
