#include "datastore/bounded_line_file.h"

#include <gtest/gtest.h>

#include <string>

#include "datastore/errors.h"
#include "support/relaunch.h"
#include "test_files.h"

using zelmora::test::PutBytes;

namespace {

class BoundedLineFileTest : public ::testing::Test {
 protected:
  void SetUp() override { zelmora::test::ClearDataRoot(); }
  std::string path = zelmora::test::DataRoot() + "/f";
};

// Within its bounds the reader splits exactly as ReadLineFile, also where a
// CR LF pair or a line is cut by the pieces it reads.
TEST_F(BoundedLineFileTest, SplitsAsTheWholeFileReaderDoes) {
  const std::string piece(65535, 'a');
  const std::string cases[] = {
      "a\nb\nc\n",
      "a\r\nb\r\nc\r\n",
      "a\rb\rc\r",
      "a\nb\r\nc",
      "a\n\n",
      "a\r\rb",
      "a\n\rb",
      "\n",
      "",
      "\xEF\xBB\xBFx\ny\n",
      "\xEF\xBB",
      piece + "\r\nb",                // the pair split between two pieces
      piece + "\r\rb",                // two breaks split the same way
      piece + "a" + piece + "bc\nd",  // a line over three pieces
  };
  for (const std::string& bytes : cases) {
    PutBytes(path, bytes);
    const TLines whole = ReadLineFile(path);
    const TBoundedLines read = ReadBoundedLineFile(path, 100, 200000);
    EXPECT_EQ(read.Lines, whole) << bytes.substr(0, 20);
    EXPECT_EQ(read.Count, whole.size()) << bytes.substr(0, 20);
    EXPECT_FALSE(read.TooLong) << bytes.substr(0, 20);
  }
}

TEST_F(BoundedLineFileTest, KeepsTheFirstLinesCutAndCountsAndFlagsTheRest) {
  const struct {
    std::string bytes;
    TLines lines;
    std::size_t count;
    bool tooLong;
  } cases[] = {
      {"1\n22\n333\n4444\n", {"1", "22"}, 4, false},
      {"1\n22\n333", {"1", "22"}, 3, false},
      {"1234\n1\n", {"1234", "1"}, 2, false},   // the longest allowed
      {"12345\n1\n", {"12345", "1"}, 2, true},  // cut to one byte more
      {"123456789\r\n1", {"12345", "1"}, 2, true},
      {"1\n1\n123456789\n", {"1", "1"}, 3, true},  // a line not kept still counts
  };
  for (const auto& c : cases) {
    PutBytes(path, c.bytes);
    const TBoundedLines read = ReadBoundedLineFile(path, 2, 4);
    EXPECT_EQ(read.Lines, c.lines) << c.bytes;
    EXPECT_EQ(read.Count, c.count) << c.bytes;
    EXPECT_EQ(read.TooLong, c.tooLong) << c.bytes;
  }
}

TEST_F(BoundedLineFileTest, AFileThatCannotBeReadIsAFileErrorNamingIt) {
  try {
    ReadBoundedLineFile(path + "-missing", 7, 10);
    FAIL() << "no error";
  } catch (const EFileError& e) {
    EXPECT_NE(std::string(e.what()).find(path + "-missing"), std::string::npos);
  }
  ForceDirectories(path + "-folder");
  EXPECT_THROW(ReadBoundedLineFile(path + "-folder", 7, 10), EFileError);
}

}  // namespace
