// Copying a track beside a slide: one file whatever the spelling of its path,
// and a copy that lands whole or not at all.
#include "datastore/file_copy.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "datastore/errors.h"
#include "support/relaunch.h"
#include "test_files.h"

namespace fs = std::filesystem;
using zelmora::test::PutBytes;
using zelmora::test::ReadBytes;

namespace {

class FileCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zelmora::test::ClearDataRoot();
    dir_ = zelmora::test::DataRoot() + "/copy";
    PutBytes(dir_ + "/a/track.mp3", std::string(70000, 'a') + "end");
    fs::create_symlink(dir_ + "/a/track.mp3", dir_ + "/link.mp3");
  }
  std::string dir_;
};

TEST_F(FileCopyTest, OneFileWhateverTheSpellingOfItsPath) {
  const std::string track = dir_ + "/a/track.mp3";
  for (const std::string& other :
       {track, dir_ + "/a/./track.mp3", dir_ + "/a/../a/track.mp3", dir_ + "/link.mp3"})
    EXPECT_TRUE(SameFile(track, other)) << other;
  PutBytes(dir_ + "/b.mp3", ReadBytes(track));
  EXPECT_FALSE(SameFile(track, dir_ + "/b.mp3"));
  EXPECT_FALSE(SameFile(track, dir_ + "/missing.mp3"));
  EXPECT_FALSE(SameFile(dir_ + "/missing.mp3", dir_ + "/missing.mp3"));
}

TEST_F(FileCopyTest, CopyReplacesTheTargetWholeAndNeverCutsItsSourceShort) {
  const std::string track = dir_ + "/a/track.mp3";
  const std::string bytes = ReadBytes(track);
  PutBytes(dir_ + "/t/old.mp3", "old");
  CopyFileWhole(track, dir_ + "/t/old.mp3");
  EXPECT_EQ(ReadBytes(dir_ + "/t/old.mp3"), bytes);
  // Missing folders are made.
  CopyFileWhole(track, dir_ + "/new/deep/x.mp3");
  EXPECT_EQ(ReadBytes(dir_ + "/new/deep/x.mp3"), bytes);

  // Onto itself, by a link: refused, the track keeps its bytes.
  EXPECT_THROW(CopyFileWhole(dir_ + "/link.mp3", track), EFileError);
  EXPECT_EQ(ReadBytes(track), bytes);
  // A source that cannot be read leaves the target as it was.
  EXPECT_THROW(CopyFileWhole(dir_ + "/missing.mp3", dir_ + "/t/old.mp3"), EFileError);
  EXPECT_EQ(ReadBytes(dir_ + "/t/old.mp3"), bytes);
  // No temporary file is left beside the targets.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ + "/t"), fs::directory_iterator()), 1);
}

}  // namespace
