/*
 * Tests the catalog listing helpers against real folders built under a cleared data root. The
 * cases check which names count as hidden, which entries ListSubfolders and ListFilesEndingIn
 * return, how DropLastChars trims a name by characters, and which folders ListQuizRows reports.
 * Listings are sorted before they are compared, because the order in which a directory is read is
 * not fixed.
 */
#include "datastore/catalog_listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/relaunch.h"

namespace fs = std::filesystem;

namespace {

// Makes any missing parent folders first, so a deep path can be created in one call.
void Touch(const std::string& path, const std::string& content = "x") {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path) << content;
}

std::vector<std::string> Sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

class CatalogListing : public ::testing::Test {
 protected:
  void SetUp() override {
    zelmora::test::ClearDataRoot();
    root_ = zelmora::test::DataRoot() + "/listing";
    fs::create_directories(root_);
  }
  std::string root_;
};

TEST_F(CatalogListing, HiddenNamesAreThoseWithOneLeadingDot) {
  EXPECT_TRUE(IsHiddenName(".git"));
  EXPECT_TRUE(IsHiddenName(".s.d"));
  EXPECT_FALSE(IsHiddenName("."));
  EXPECT_FALSE(IsHiddenName(".."));
  EXPECT_FALSE(IsHiddenName("..x"));
  EXPECT_FALSE(IsHiddenName("a.b"));
}

TEST_F(CatalogListing, FoldersSkipHiddenAndFollowLinksWhileSlidesSeeEverything) {
  fs::create_directories(root_ + "/Тема");
  fs::create_directories(root_ + "/.hidden");
  fs::create_directories(root_ + "/..odd");
  fs::create_directories(zelmora::test::DataRoot() + "/elsewhere");
  fs::create_directory_symlink(zelmora::test::DataRoot() + "/elsewhere", root_ + "/linked");
  Touch(root_ + "/file.d");
  // "..odd" is listed while ".hidden" is not, by the one-dot rule above. The link to a folder
  // counts as a subfolder, and the plain file is left out. A missing folder gives an empty list,
  // not an error.
  EXPECT_EQ(Sorted(ListSubfolders(root_)), (std::vector<std::string>{"..odd", "linked", "Тема"}));
  EXPECT_TRUE(ListSubfolders(root_ + "/missing").empty());

  const std::string t = root_ + "/Тема";
  for (const char* f : {"b.d", "a.d", "Б.d", "a.v", "a.d.jpg", ".s.d", "x.D"}) Touch(t + "/" + f);
  fs::create_directories(t + "/folder.d");
  // Hidden files are kept here (".s.d"). The suffix match is case-sensitive ("x.D" is out) and
  // must end the name ("a.d.jpg" is out). The folder "folder.d" is not listed.
  EXPECT_EQ(Sorted(ListFilesEndingIn(t, ".d")),
            (std::vector<std::string>{".s.d", "a.d", "b.d", "Б.d"}));
  EXPECT_EQ(DropLastChars("Б.d", 2), "Б");
  // Counts characters, not bytes: each Cyrillic letter is two UTF-8 bytes, yet "Привет" loses only
  // "ет". A name shorter than the count gives "".
  EXPECT_EQ(DropLastChars("Привет", 2), "Прив");
  EXPECT_EQ(DropLastChars("a", 2), "");
}

TEST_F(CatalogListing, QuizRowsForTopicsAndSubtopicsHoldingQuestions) {
  Touch(root_ + "/T/q.v");
  Touch(root_ + "/T/S1/q1.v");
  Touch(root_ + "/T/S1/q2.v");
  Touch(root_ + "/T/S2/lecture.d");
  Touch(root_ + "/U/S/q.v");  // questions only in a subtopic: no row U
  Touch(root_ + "/V/notes.txt");
  // Rows are paths relative to root joined by '/', one for each topic or subtopic folder that
  // directly holds a .v file. Lecture slides and other files give no row.
  EXPECT_EQ(Sorted(ListQuizRows(root_)), (std::vector<std::string>{"T", "T/S1", "U/S"}));
  EXPECT_TRUE(ListQuizRows(root_ + "/missing").empty());
}

}  // namespace
