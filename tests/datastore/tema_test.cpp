/*
 * Checks TTema, which cuts file names and maps a teacher, topic and subtopic to folders under that
 * teacher's catalog. The trim test is pure string work. The fixture clears the data root before
 * each folder test, so every test starts with no folders. Tests create, delete and rename topics,
 * then inspect the disk with PutBytes, ReadBytes and DirectoryExists. Bad names are called
 * plainly, with no expected exception, so a refusal must return quietly and is proven only by what
 * stays unchanged on disk.
 */
#include "datastore/tema.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "datastore/line_file.h"
#include "support/relaunch.h"
#include "test_files.h"

using zelmora::test::PutBytes;
using zelmora::test::ReadBytes;

namespace {

// Concatenates piece the given number of times. A count of zero or less yields an empty string.
std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(TrimFileNameTest, DropsStopSymbolsThenKeepsFiftyCharacters) {
  const std::string cyr50 = Repeat("Ж", 50);
  // Example: 48 d's, five slashes and "efghi" make 53 characters once the slashes are gone, so the
  // cut keeps "ef". 49 a's plus "Жz" keeps the two-byte Ж whole. Spaces, dots and tabs are not
  // stop symbols and stay.
  struct Case {
    std::string input, expected;
  } cases[] = {
      {"Тема: 1/2", "Тема 12"},
      {"a<b>c?d", "abcd"},
      {"///", ""},
      {"<>?*/\\:\"|", ""},
      {"x<y>z?w*v/u\\t:s\"r|q", "xyzwvutsrq"},
      {Repeat("Я", 60), Repeat("Я", 50)},
      {Repeat("a", 50), Repeat("a", 50)},
      {Repeat("a", 51), Repeat("a", 50)},
      // 55 characters, 10 of them slashes: the cut counts after the removal.
      {Repeat("b", 20) + Repeat("/", 10) + Repeat("c", 25), Repeat("b", 20) + Repeat("c", 25)},
      {Repeat("d", 48) + "/////" + "efghi", Repeat("d", 48) + "ef"},
      {"  name  ", "  name  "},
      {".", "."},
      {"..", ".."},
      {"", ""},
      {"a.b\tc", "a.b\tc"},
      {Repeat("😀", 51), Repeat("😀", 50)},
      // Bytes that start no valid sequence count one character each.
      {Repeat("\xFF", 60), Repeat("\xFF", 50)},
      {"ab\xD0", "ab\xD0"},
      {Repeat("a", 49) + "Жz", Repeat("a", 49) + "Ж"},
  };
  for (const auto& c : cases) EXPECT_EQ(TTema::TrimFileName(c.input), c.expected) << c.input;
  // Я takes two bytes in UTF-8, so 50 kept characters are 100 bytes. The cut counts characters,
  // not bytes.
  EXPECT_EQ(TTema::TrimFileName(Repeat("Я", 60)).size(), 100u);
  EXPECT_EQ(TTema::TrimFileName(cyr50), cyr50);
}

class TemaTest : public ::testing::Test {
 protected:
  void SetUp() override { zelmora::test::ClearDataRoot(); }
  const std::string root = zelmora::test::DataRoot();
  const std::string catalog = root + "/teacher/Иванов";
};

// An empty subtopic adds no trailing slash.
TEST_F(TemaTest, PathsJoinNamesWithOneSlashEach) {
  EXPECT_EQ(TTema::GetPath("Иванов", "Физика", ""), catalog + "/Физика");
  EXPECT_EQ(TTema::GetPath("Иванов", "Физика", "Ток"), catalog + "/Физика/Ток");
}

// The root is absent after clearing, so Add must create every level down to the subtopic.
TEST_F(TemaTest, AddCreatesEveryMissingFolderAndExistsSeesOnlyFolders) {
  EXPECT_FALSE(DirectoryExists(root));
  TTema::Add("Иванов", "Физика", "Ток");
  EXPECT_TRUE(DirectoryExists(catalog + "/Физика/Ток"));
  EXPECT_TRUE(TTema::Exists("Иванов", "Физика", ""));
  EXPECT_TRUE(TTema::Exists("Иванов", "Физика", "Ток"));
  // A name that differs only in case names a different folder.
  EXPECT_FALSE(TTema::Exists("Иванов", "физика", ""));
  EXPECT_FALSE(TTema::Exists("Иванов", "Физика", "Напряжение"));

  // Adding again keeps what the folder holds.
  PutBytes(catalog + "/Физика/Ток/a.d", "x");
  TTema::Add("Иванов", "Физика", "Ток");
  EXPECT_EQ(ReadBytes(catalog + "/Физика/Ток/a.d"), "x");

  // A plain file of the topic's name is no topic; a link to a folder is.
  PutBytes(catalog + "/Файл", "x");
  EXPECT_FALSE(TTema::Exists("Иванов", "Файл", ""));
  ASSERT_EQ(symlink((catalog + "/Физика").c_str(), (catalog + "/Ссылка").c_str()), 0);
  EXPECT_TRUE(TTema::Exists("Иванов", "Ссылка", "Ток"));
}

TEST_F(TemaTest, NamesThatAreNoSingleFolderAreRefused) {
  TTema::Add("Иванов", "Физика", "");
  for (const std::string& bad :
       std::vector<std::string>{"", ".", "..", "a/b", std::string("a\0b", 3)}) {
    TTema::Add("Иванов", bad, "x");
    // An empty subtopic names the topic itself and is allowed, so the empty case is tried here as
    // "." instead.
    TTema::Add("Иванов", "Физика", bad == "" ? "." : bad);
    TTema::Add(bad, "Тема", "");
    TTema::Rename("Иванов", "Физика", "", bad, "");
    TTema::Rename("Иванов", "Физика", "", "Физика", bad == "" ? ".." : bad);
  }
  // Nothing was created anywhere but the one topic, and it kept its name.
  EXPECT_TRUE(TTema::Exists("Иванов", "Физика", ""));
  // These are where the bad names would lead: topic "" or "." to catalog/x, teacher "" or "." to
  // teacher/Тема, teacher ".." to the root's Тема, and "a/b" to catalog/a.
  EXPECT_FALSE(DirectoryExists(catalog + "/x"));
  EXPECT_FALSE(DirectoryExists(root + "/teacher/Тема"));
  EXPECT_FALSE(DirectoryExists(root + "/Тема"));
  EXPECT_FALSE(DirectoryExists(catalog + "/a"));
  EXPECT_FALSE(DirectoryExists(catalog + "/Физика/a"));
}

TEST_F(TemaTest, DeleteRemovesATopicWithItsSubtopicsAndNothingElse) {
  PutBytes(catalog + "/Физика/a.d", "1");
  PutBytes(catalog + "/Физика/a.d.jpg", "2");
  PutBytes(catalog + "/Физика/Ток/b.v", "3");
  PutBytes(catalog + "/Химия/c.d", "4");
  // The topic goes with its files, picture and subtopic. The sibling Химия stays.
  TTema::Delete("Иванов", "Физика", "");
  EXPECT_FALSE(DirectoryExists(catalog + "/Физика"));
  EXPECT_EQ(ReadBytes(catalog + "/Химия/c.d"), "4");

  PutBytes(catalog + "/Химия/Кислоты/d.d", "5");
  TTema::Delete("Иванов", "Химия", "Кислоты");
  EXPECT_FALSE(DirectoryExists(catalog + "/Химия/Кислоты"));
  EXPECT_EQ(ReadBytes(catalog + "/Химия/c.d"), "4");

  TTema::Delete("Иванов", "Нет", "");  // a missing folder: nothing happens
  // Names that would widen the delete to the catalog or above it are refused.
  for (const std::string bad : {"", ".", ".."}) {
    TTema::Delete("Иванов", bad, "");
    TTema::Delete("Иванов", "Химия", bad == "" ? "." : bad);
    // Teacher ".." with topic "teacher" would resolve to the teachers' folder itself.
    TTema::Delete(bad, "teacher", "");
  }
  // Химия's slide surviving shows that no refused delete reached the catalog.
  EXPECT_EQ(ReadBytes(catalog + "/Химия/c.d"), "4");
}

TEST_F(TemaTest, DeleteNeverFollowsLinksOutOfTheTree) {
  const std::string outside = zelmora::test::PrivateFolder() + "/outside";
  PutBytes(outside + "/keep", "k");
  TTema::Add("Иванов", "Физика", "Ток");
  ASSERT_EQ(symlink(outside.c_str(), (catalog + "/Физика/Ток/link").c_str()), 0);
  ASSERT_EQ(symlink(outside.c_str(), (catalog + "/Ссылка").c_str()), 0);

  // The link inside the topic is removed as a link, so the outside file survives.
  TTema::Delete("Иванов", "Физика", "");
  EXPECT_FALSE(DirectoryExists(catalog + "/Физика"));
  // A topic that is itself a link goes as a link; its target stays.
  TTema::Delete("Иванов", "Ссылка", "");
  EXPECT_FALSE(TTema::Exists("Иванов", "Ссылка", ""));
  EXPECT_EQ(ReadBytes(outside + "/keep"), "k");
  // Removes the folder outside the data root so it does not outlive the test.
  DeleteTree(outside);
}

TEST_F(TemaTest, RenameMovesTheFolderWithItsSlidesInOneStep) {
  PutBytes(catalog + "/Физика/Ток/a.d", "1");
  TTema::Rename("Иванов", "Физика", "Ток", "Физика", "Напряжение");
  EXPECT_EQ(ReadBytes(catalog + "/Физика/Напряжение/a.d"), "1");
  EXPECT_FALSE(TTema::Exists("Иванов", "Физика", "Ток"));

  // Renaming the topic carries its subtopic and slides along.
  TTema::Rename("Иванов", "Физика", "", "Электричество", "");
  EXPECT_EQ(ReadBytes(catalog + "/Электричество/Напряжение/a.d"), "1");

  TTema::Rename("Иванов", "Нет", "", "Тоже нет", "");  // a missing folder: nothing
  EXPECT_FALSE(TTema::Exists("Иванов", "Тоже нет", ""));
}

// A rename onto an existing folder, even an empty one, is refused. Both folders keep their
// contents and nothing is merged.
TEST_F(TemaTest, RenameOntoAnExistingFolderLeavesBothAsTheyWere) {
  PutBytes(catalog + "/A/a.d", "a");
  PutBytes(catalog + "/B/b.d", "b");
  TTema::Add("Иванов", "Empty", "");
  TTema::Rename("Иванов", "A", "", "B", "");
  TTema::Rename("Иванов", "A", "", "Empty", "");
  EXPECT_EQ(ReadBytes(catalog + "/A/a.d"), "a");
  EXPECT_EQ(ReadBytes(catalog + "/B/b.d"), "b");
  EXPECT_FALSE(FileExists(catalog + "/B/a.d"));
  EXPECT_TRUE(TTema::Exists("Иванов", "Empty", ""));
  EXPECT_FALSE(FileExists(catalog + "/Empty/a.d"));
}

}  // namespace
