/*
 * Checks the data store's file helpers from the outside: line files written and read back,
 * whole-file replacement through hidden temporaries, folder creation and removal, existence and
 * same-file checks, and the conversions between text and numbers. Each fixture test starts from an
 * emptied data root, so the entry counts taken with EntriesIn show whether a temporary was left
 * behind. Work that could use up memory runs in a child with a capped address space through
 * OutcomeUnderLimit. The locale test sets the process locale back before its checks, so later
 * tests see the classic one.
 */
#include "datastore/line_file.h"
#include "datastore/file_copy.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <locale>

#include "datastore/errors.h"
#include "limited_child.h"
#include "support/relaunch.h"
#include "test_files.h"

using zelmora::test::PutBytes;
using zelmora::test::ReadBytes;

namespace {

class LineFileTest : public ::testing::Test {
 protected:
  // Runs before every fixture test, so each one starts with an empty data root and its entry
  // counts start from zero.
  void SetUp() override { zelmora::test::ClearDataRoot(); }
  std::string root = zelmora::test::DataRoot();

  // Counts the direct entries of a folder, leaving out "." and "..". A folder that cannot be
  // opened counts as 0, so a missing folder and an empty one look the same here.
  int EntriesIn(const std::string& folder) {
    int count = 0;
    if (DIR* dir = opendir(folder.c_str())) {
      while (dirent* e = readdir(dir))
        if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") ++count;
      closedir(dir);
    }
    return count;
  }
};

TEST_F(LineFileTest, WritesEachLineWithOneLineFeedAndReadsItBack) {
  const std::string path = root + "/a/b/values";
  WriteLineFile(path, {"2", "", "x"});
  // The empty middle value still gets its own line feed, so the file is exactly 5 bytes.
  EXPECT_EQ(ReadBytes(path), std::string("2\n\nx\n", 5));
  EXPECT_EQ(ReadLineFile(path), (TLines{"2", "", "x"}));
  // Only the file itself lands in the new folder: no temporary is left over.
  EXPECT_EQ(EntriesIn(root + "/a/b"), 1);
}

TEST_F(LineFileTest, WritesUtf8TextUnchangedAndEmptyListAsEmptyFile) {
  const std::string path = root + "/text";
  WriteLineFile(path, {"Закон Ома", "  blanks  "});
  EXPECT_EQ(ReadBytes(path), "Закон Ома\n  blanks  \n");
  // An empty list gives zero bytes, not a lone line feed. Reading it back gives no lines, while
  // "\n" reads as one empty line.
  WriteLineFile(path, {});
  EXPECT_EQ(ReadBytes(path), "");
  EXPECT_TRUE(ReadLineFile(path).empty());
}

TEST_F(LineFileTest, SplitsAtEveryKindOfLineBreak) {
  struct Case {
    std::string bytes;
    TLines lines;
  } cases[] = {
      {"a\nb\nc\n", {"a", "b", "c"}},
      {"a\r\nb\r\nc\r\n", {"a", "b", "c"}},
      {"a\rb\rc\r", {"a", "b", "c"}},
      {"a\nb\r\nc", {"a", "b", "c"}},  // last line without its break
      {"a\n\n", {"a", ""}},            // one extra empty line counts
      {"a\r\rb", {"a", "", "b"}},      // CR CR is two breaks
      {"a\n\rb", {"a", "", "b"}},      // LF CR is two breaks, not one pair
      {"\n", {""}},
      {"", {}},
      {"\xEF\xBB\xBFx\ny\n", {"x", "y"}},  // a byte-order mark is skipped
  };
  // Every case overwrites the same file, so nothing from an earlier case can leak into a later
  // one.
  for (const auto& c : cases) {
    PutBytes(root + "/f", c.bytes);
    EXPECT_EQ(ReadLineFile(root + "/f"), c.lines) << "bytes: " << c.bytes;
  }
}

TEST_F(LineFileTest, ReadingAMissingFileOrAFolderIsAFileErrorNamingIt) {
  try {
    ReadLineFile(root + "/missing");
    FAIL() << "no error";
  } catch (const EFileError& e) {
    EXPECT_NE(std::string(e.what()).find(root + "/missing"), std::string::npos);
  }
  // A folder standing at the path is refused in the same way as a missing file.
  ForceDirectories(root + "/folder");
  EXPECT_THROW(ReadLineFile(root + "/folder"), EFileError);
}

TEST_F(LineFileTest, ALineBreakInsideAValueIsRefusedBeforeTheFileIsTouched) {
  const std::string path = root + "/list";
  WriteLineFile(path, {"old"});
  // A break is refused wherever it sits in a value, its end included.
  for (const std::string bad : {"a\nb", "a\rb", "tail\n"}) {
    EXPECT_THROW(WriteLineFile(path, {"first", bad, "third"}), EFileError);
    EXPECT_EQ(ReadBytes(path), "old\n");
  }
  // Only the list itself is in the root, so the refusal came before any temporary was made.
  EXPECT_EQ(EntriesIn(root), 1);
}

TEST_F(LineFileTest, AFirstValueStartingWithAByteOrderMarkIsRefusedSoWhatIsWrittenReadsBack) {
  const std::string path = root + "/list";
  const std::string bom(kByteOrderMark);
  WriteLineFile(path, {"old"});
  // A mark at the very start would be skipped on reading, so writing it would not read back as
  // written.
  EXPECT_THROW(WriteLineFile(path, {bom + "Иванов", "x"}), EFileError);
  EXPECT_EQ(ReadBytes(path), "old\n");
  // Anywhere else it is an ordinary character and reads back as written.
  const TLines later = {"Иванов", bom + "Петров", "a" + bom};
  WriteLineFile(path, later);
  EXPECT_EQ(ReadLineFile(path), later);

  EXPECT_EQ(WithoutLeadingByteOrderMark(bom + "Иванов"), "Иванов");
  // Repeated leading marks are all removed, while a mark after other text stays.
  EXPECT_EQ(WithoutLeadingByteOrderMark(bom + bom + "Иванов"), "Иванов");
  EXPECT_EQ(WithoutLeadingByteOrderMark("a" + bom), "a" + bom);
  EXPECT_EQ(WithoutLeadingByteOrderMark(""), "");
}

TEST_F(LineFileTest, TemporaryNamesDoNotGrowWithTheTarget) {
  // The longest name a file system allows, in one-byte and in two-byte letters.
  const std::string latin = root + "/" + std::string(255, 'x');
  WriteFileAtomically(latin, "a");
  EXPECT_EQ(ReadBytes(latin), "a");
  // 127 two-byte letters plus one byte make 255 bytes. A temporary name made by adding to this
  // name would be too long, so success shows the temporary's name does not grow with the target's.
  const std::string cyrillic = root + "/" + [] {
    std::string n;
    for (int i = 0; i < 127; ++i) n += "ж";
    return n + "x";
  }();
  WriteLineFile(cyrillic, {"b"});
  EXPECT_EQ(ReadBytes(cyrillic), "b\n");
  EXPECT_EQ(EntriesIn(root), 2);
}

TEST_F(LineFileTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  // A folder in the way makes the final rename fail after the bytes were written.
  ForceDirectories(root + "/target/inner");
  // Renaming onto a folder that is not empty fails, and it fails only after the new bytes were
  // written.
  EXPECT_THROW(WriteFileAtomically(root + "/target", "new"), EFileError);
  EXPECT_TRUE(DirectoryExists(root + "/target/inner"));
  // Only the folder is left, so the temporary was removed after the failure.
  EXPECT_EQ(EntriesIn(root), 1);

  // A file in place of a folder of the path: nothing can be created.
  PutBytes(root + "/plain", "keep");
  try {
    WriteLineFile(root + "/plain/child", {"x"});
    FAIL() << "no error";
  } catch (const EFileError& e) {
    // The message names the path that was asked for, not only the part that could not be made.
    EXPECT_NE(std::string(e.what()).find(root + "/plain/child"), std::string::npos);
  }
  EXPECT_EQ(ReadBytes(root + "/plain"), "keep");
}

TEST_F(LineFileTest, ReplacesAnEarlierFileWholeAndKeepsRawBytes) {
  const std::string path = root + "/raw";
  WriteFileAtomically(path, std::string("a long earlier content\0\xFF", 25));
  // The new 3 bytes replace the 25 older ones whole: no tail of the earlier content may remain
  // after them.
  WriteFileAtomically(path, std::string("z\0y", 3));
  EXPECT_EQ(ReadBytes(path), std::string("z\0y", 3));
}

TEST_F(LineFileTest, HiddenFilesBesideATargetAreNewEachTimeAndNeverTheTarget) {
  const std::string path = root + "/c/slide.v";
  ForceDirectories(root + "/c");
  std::string first, second;
  // Returns an open descriptor, 0 or above on success, and hands the name it made back through the
  // last argument.
  const int a = CreateHiddenFileBeside(path, ".part", first);
  const int b = CreateHiddenFileBeside(path, ".part", second);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  close(a);
  close(b);
  EXPECT_NE(first, second);
  for (const std::string& temp : {first, second}) {
    // Temporaries lie in the target's own folder and start with ".zelmora-", the process id and a
    // dash, which is the prefix the crash tests treat as a temporary.
    EXPECT_EQ(temp.rfind(root + "/c/.zelmora-" + std::to_string(getpid()) + "-", 0), 0u) << temp;
    EXPECT_EQ(temp.substr(temp.size() - 5), ".part") << temp;
    EXPECT_EQ(ReadBytes(temp), "");
  }
  EXPECT_FALSE(FileExists(path));
  // Only the two temporaries exist: making them never creates the target.
  EXPECT_EQ(EntriesIn(root + "/c"), 2);

  std::string missing;
  // A missing folder is an error, and the call does not create it.
  EXPECT_THROW(CreateHiddenFileBeside(root + "/none/x.d", ".tmp", missing), EFileError);
  EXPECT_FALSE(DirectoryExists(root + "/none"));
}

TEST(ParentFolderTest, IsTheFolderPartOfAPath) {
  const std::pair<std::string, std::string> cases[] = {
      {"/a/b/c.v", "/a/b"}, {"/x", "/"}, {"name", "."}, {"a/b", "a"}};
  for (const auto& [path, folder] : cases) EXPECT_EQ(ParentFolder(path), folder) << path;
}

// Hex after "$" is read as a 32-bit pattern, so "$FFFFFFFF" gives -1, while decimal "2147483648"
// is refused as out of range.
TEST(StrToIntTest, ReadsDecimalAndDollarHexWithinThirtyTwoBits) {
  struct Case {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"0", 0},
      {"2", 2},
      {"-1", -1},
      {"+7", 7},
      {"007", 7},
      {"  \t42", 42},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"$1F", 31},
      {"$ff", 255},
      {"$00FF8000", 0x00FF8000},
      {"$FFFFFFFF", -1},
      {"-$10", -16},
  };
  for (const auto& c : cases) EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
}

// A damaged file may hold megabytes where a number belongs; the error keeps
// only the start of it, whole characters, for its message.
TEST(StrToIntTest, AnOverlongValueIsCutInItsError) {
  // 39 one-byte letters, then two two-byte letters, then two million more bytes.
  const std::string value = std::string(39, 'x') + "ЖЖ" + std::string(2000000, 'y');
  try {
    StrToInt(value);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    // The kept part ends after the first "Ж" and gets an ellipsis, so no two-byte letter is split
    // in half.
    EXPECT_EQ(e.Value(), std::string(39, 'x') + "Ж…");
    EXPECT_LT(std::string(e.what()).size(), 200u);
  }
  // The same 40 characters with nothing after them are kept whole, with no ellipsis.
  const std::string shortValue = std::string(39, 'x') + "Ж";
  try {
    StrToInt(shortValue);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Value(), shortValue);
  }
}

TEST(StrToIntTest, RefusesEverythingElse) {
  // Leading blanks pass but trailing ones fail ("2 "). A single sign is allowed before "$" ("-$10"
  // above), but a doubled sign, a C-style "0x" and non-ASCII digits are not.
  for (const char* text : {"", " ", "2 ", " 2 ", "abc", "1.5", "1,5", "2147483648", "-2147483649",
                           "$", "$1FFFFFFFF", "$G", "--1", "-+1", "- 1", "0x10", "1e3", "٣"}) {
    EXPECT_THROW(StrToInt(text), EConvertError) << "'" << text << "'";
  }
}

TEST(StrToBoolTest, ReadsWordsInAnyCaseAndNumbers) {
  struct Case {
    const char* text;
    bool value;
  } cases[] = {{"-1", true},   {"0", false},   {"5", true},      {"True", true},   {"TRUE", true},
               {"true", true}, {"tRuE", true}, {"False", false}, {"FALSE", false}, {" 1", true}};
  // Any nonzero number is true. " 1" passes through the number path, which allows leading blanks,
  // but the words must stand unpadded.
  for (const auto& c : cases) EXPECT_EQ(StrToBool(c.text), c.value) << c.text;
  for (const char* text : {"", "yes", "T", " True", "True ", "1.0"})
    EXPECT_THROW(StrToBool(text), EConvertError) << "'" << text << "'";
}

TEST(NumberTextTest, WritesIntegersAndBooleansPlainly) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-1), "-1");
  EXPECT_EQ(IntToStr(1234567), "1234567");
  EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
  // True is written as "-1", the form the reader above also takes as true.
  EXPECT_EQ(BoolToStr(true), "-1");
  EXPECT_EQ(BoolToStr(false), "0");
}

TEST(NumberTextTest, IgnoresAProcessLocaleWithCommaAndGrouping) {
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // The name is copied at once, because the next setlocale call may overwrite the buffer it points
  // to.
  const std::string saved = previous ? previous : "C";
  if (!std::setlocale(LC_ALL, "ru_RU.UTF-8")) GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
  std::locale::global(std::locale("ru_RU.UTF-8"));
  const std::string written = IntToStr(1234567) + "|" + IntToStr(-5);
  const std::int32_t read = StrToInt("1234567");
  const bool fractionRefused = [] {
    try {
      StrToInt("1,5");
      return false;
    } catch (const EConvertError&) {
      return true;
    }
  }();
  // Both locales are set back before any check runs. The results are kept in locals above for this
  // reason.
  std::locale::global(std::locale::classic());
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(written, "1234567|-5");
  EXPECT_EQ(read, 1234567);
  EXPECT_TRUE(fractionRefused);
}

TEST(TrimTest, RemovesBlanksAndControlCharactersAtBothEndsOnly) {
  EXPECT_EQ(Trim(" 2 "), "2");
  // Control characters such as 0x01 and 0x1F count as blanks at the ends, but the blank inside "a
  // b" stays.
  EXPECT_EQ(Trim("\t\x01 a b \r\x1f"), "a b");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim("Тема"), "Тема");
}

TEST_F(LineFileTest, ExistenceFollowsLinksAndTellsFilesFromFolders) {
  ForceDirectories(root + "/dir");
  PutBytes(root + "/file", "x");
  // Links to a folder and to a file are followed by both checks.
  ASSERT_EQ(symlink((root + "/dir").c_str(), (root + "/dirlink").c_str()), 0);
  ASSERT_EQ(symlink((root + "/file").c_str(), (root + "/filelink").c_str()), 0);
  EXPECT_TRUE(DirectoryExists(root + "/dir"));
  EXPECT_TRUE(DirectoryExists(root + "/dirlink"));
  EXPECT_FALSE(DirectoryExists(root + "/file"));
  EXPECT_TRUE(FileExists(root + "/file"));
  EXPECT_TRUE(FileExists(root + "/filelink"));
  EXPECT_FALSE(FileExists(root + "/dir"));
  EXPECT_FALSE(FileExists(root + "/none"));
}

TEST_F(LineFileTest, DeleteTreeRemovesLinksButNothingTheyPointAt) {
  const std::string outside = zelmora::test::PrivateFolder() + "/outside";
  PutBytes(outside + "/precious", "keep");
  PutBytes(root + "/tree/sub/file", "x");
  // The link inside the tree points at a folder outside the data root.
  ASSERT_EQ(symlink(outside.c_str(), (root + "/tree/sub/link").c_str()), 0);
  DeleteTree(root + "/tree");
  EXPECT_FALSE(DirectoryExists(root + "/tree"));
  EXPECT_EQ(ReadBytes(outside + "/precious"), "keep");
  // The outside folder is not in the data root, so the next SetUp would not clear it.
  DeleteTree(outside);
}

}  // namespace

TEST_F(LineFileTest, SameFileComparesFilesNotSpellings) {
  ForceDirectories(root + "/a");
  PutBytes(root + "/a/track.mp3", "ID3");
  PutBytes(root + "/other.mp3", "ID3");
  ASSERT_EQ(::symlink((root + "/a").c_str(), (root + "/link").c_str()), 0);
  ASSERT_EQ(::link((root + "/a/track.mp3").c_str(), (root + "/hard.mp3").c_str()), 0);
  // The same file under a spelling with "..", through a linked folder, or through a hard link
  // counts as the same. A missing file is never the same.
  EXPECT_TRUE(SameFile(root + "/a/track.mp3", root + "/a/../a/./track.mp3"));
  EXPECT_TRUE(SameFile(root + "/a/track.mp3", root + "/link/track.mp3"));
  EXPECT_TRUE(SameFile(root + "/a/track.mp3", root + "/hard.mp3"));
  EXPECT_FALSE(SameFile(root + "/a/track.mp3", root + "/other.mp3"));
  EXPECT_FALSE(SameFile(root + "/a/track.mp3", root + "/missing.mp3"));
}

TEST_F(LineFileTest, CopyFileWholeReplacesTheTargetOrLeavesIt) {
  const std::string bytes("\xFF\xFB\x90\0tail", 8);
  PutBytes(root + "/track.mp3", bytes);
  PutBytes(root + "/copy.mp3", "old");
  CopyFileWhole(root + "/track.mp3", root + "/copy.mp3");
  EXPECT_EQ(ReadBytes(root + "/copy.mp3"), bytes);
  EXPECT_THROW(CopyFileWhole(root + "/missing.mp3", root + "/copy.mp3"), EFileError);
  EXPECT_EQ(ReadBytes(root + "/copy.mp3"), bytes);
  // Only the source and the copy exist, so the failed copy left no temporary beside the target.
  EXPECT_EQ(EntriesIn(root), 2);  // no temporary file left behind
}

TEST_F(LineFileTest, ForceDirectoriesTellsTheHighestFolderItMadeForRemovingThemAgain) {
  ForceDirectories(root + "/kept");
  // "kept" already exists, so the highest folder made is "kept/a". The doubled slash makes no
  // extra level.
  EXPECT_EQ(ForceDirectories(root + "/kept/a//b/c"), root + "/kept/a");
  EXPECT_TRUE(DirectoryExists(root + "/kept/a/b/c"));
  // When every folder is already there, nothing is made and the result is empty.
  EXPECT_EQ(ForceDirectories(root + "/kept/a/b/c"), "");
  EXPECT_EQ(ForceDirectories(root + "/new"), root + "/new");

  // Only empty folders go, deepest first, and none above the highest made.
  PutBytes(root + "/kept/a/b/file", "x");
  // The empty "c" goes, but "b" holds a file and stays, so nothing above it is removed either.
  RemoveFoldersMade(root + "/kept/a/b/c", root + "/kept/a");
  EXPECT_FALSE(DirectoryExists(root + "/kept/a/b/c"));
  EXPECT_TRUE(FileExists(root + "/kept/a/b/file"));
  ::unlink((root + "/kept/a/b/file").c_str());
  RemoveFoldersMade(root + "/kept/a/b", root + "/kept/a");
  EXPECT_FALSE(DirectoryExists(root + "/kept/a"));
  EXPECT_TRUE(DirectoryExists(root + "/kept"));
  RemoveFoldersMade(root + "/kept", "");            // nothing was made
  // "/ke" begins the same way as "/kept" but is not a folder above it, so nothing is removed.
  RemoveFoldersMade(root + "/kept", root + "/ke");  // not a folder above it
  EXPECT_TRUE(DirectoryExists(root + "/kept"));
}

TEST_F(LineFileTest, ForceDirectoriesNeedsMemoryInProportionToThePathOnly) {
  SKIP_WHERE_ADDRESS_SPACE_CANNOT_BE_CAPPED();
  // 50,000 folders in a path of 100 KB: the folders below a file cannot be
  // made, and in an open folder as many are made as the system allows.
  std::string folders;
  // 50,000 levels of "/a" make a path of 100,000 bytes.
  for (int i = 0; i < 50000; ++i) folders += "/a";
  PutBytes(root + "/file", "x");
  EXPECT_EQ(zelmora::test::OutcomeUnderLimit(
                [&] {
                  // Nothing can be made below a file, so the result must be empty. Throwing turns
                  // a wrong answer into "another exception".
                  if (!ForceDirectories(root + "/file" + folders).empty()) throw std::exception();
                },
                rlim_t{1} << 30),
            "returned");
  EXPECT_EQ(zelmora::test::OutcomeUnderLimit(
                [&] {
                  if (ForceDirectories(root + "/open" + folders) != root + "/open")
                    throw std::exception();
                },
                rlim_t{1} << 30),
            "returned");
  // At least the first 1,000 levels were really made.
  EXPECT_TRUE(DirectoryExists(root + "/open" + folders.substr(0, 2000)));
}
