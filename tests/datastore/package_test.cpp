/*
 * These tests check TPackage, which packs one teacher's catalog into a file of records and unpacks
 * such a file into a teacher's catalog. Export writes each chosen file as a name and its content.
 * Line files lose their carriage returns on the way, and binary attachments go unchanged. Import
 * puts the records into the importing teacher's catalog in file order, refuses a bad record before
 * writing any of it, and removes the folders it made for a record that failed. Records parses a
 * package back into a map so that export order never matters, and the fixture empties the data
 * root and the package folder before each test.
 */
#include "datastore/package.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "datastore/errors.h"
#include "datastore/package_records.h"
#include "datastore/test_files.h"
#include "limited_child.h"
#include "support/relaunch.h"

namespace fs = std::filesystem;
using zelmora::test::DataRoot;
using zelmora::test::Length;
using zelmora::test::PutBytes;
using zelmora::test::ReadBytes;
using zelmora::test::Record;
using zelmora::test::Tree;

namespace {

// The records of a package by name (export order is the file system's).
std::map<std::string, std::string> Records(const std::string& bytes) {
  // Each name is read as an 8-byte length and then the name, and each content the same way; at()
  // throws on a package cut inside a length, and a cut inside a name or content leaves pos past
  // the end, so the final check fails.
  std::map<std::string, std::string> out;
  std::size_t pos = 0;
  auto length = [&] {
    std::uint64_t n = 0;
    // The length is rebuilt from the highest byte down, so the little-endian bytes 05 00 00 00 00
    // 00 00 00 give 5.
    for (int i = 7; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(bytes.at(pos + i));
    pos += 8;
    return static_cast<std::size_t>(n);
  };
  while (pos < bytes.size()) {
    const std::size_t n = length();
    std::string name = bytes.substr(pos, n);
    pos += n;
    const std::size_t m = length();
    // Two records with one name would make the later one overwrite the earlier in the map, so a
    // duplicate fails the test.
    EXPECT_FALSE(out.count(name)) << name;
    out[name] = bytes.substr(pos, m);
    pos += m;
  }
  EXPECT_EQ(pos, bytes.size());
  return out;
}

// piece, times times over.
std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// The bytes are made from the index and the seed, so the same call always gives the same data and
// two seeds give different files; the values include CR and LF bytes, which an attachment must
// keep unchanged.
std::string Binary(std::size_t n, unsigned seed) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i)
    s[i] = static_cast<char>((i * 131 + seed * 7 + (i >> 8)) & 0xFF);
  return s;
}

// Packages go to a private folder outside the data root, so comparisons of Tree(DataRoot()) never
// see them.
class Package : public ::testing::Test {
 protected:
  void SetUp() override {
    zelmora::test::ClearDataRoot();
    // The package's folder is removed, so each test creates it first when it needs export to
    // succeed there.
    fs::remove_all(fs::path(pac_).parent_path());
  }
  std::string Catalog(const std::string& teacher) { return DataRoot() + "/teacher/" + teacher; }
  void Put(const std::string& teacher, const std::string& rel, const std::string& bytes) {
    PutBytes(Catalog(teacher) + "/" + rel, bytes);
  }
  std::string pac_ = zelmora::test::PrivateFolder() + "/out/lectures.pac";
};

TEST_F(Package, RecordBytesAreExactAndLineFilesTravelWithLineFeeds) {
  Put("A", "Физика/Ток.d", "2\r\n1\r\nЗакон Ома\r\n\r\n\r\n\r\n\r\n\r\n0\r\n0\r\n0\r\n0\r\n0");
  fs::create_directories(fs::path(pac_).parent_path());
  TPackage::ExportPac("A", pac_);
  // CRLF becomes LF, and the last line gets a line feed that the source lacked.
  EXPECT_EQ(ReadBytes(pac_), Record("Физика/Ток.d", "2\n1\nЗакон Ома\n\n\n\n\n\n0\n0\n0\n0\n0\n"));
  // 8 + 21 bytes of name + 8 + 37 bytes of content
  EXPECT_EQ(ReadBytes(pac_).size(), 8u + 21u + 8u + 37u);
}

// Only files one or two folders below the catalog are expected, with names ending in .d or .v or
// in such a name plus a further suffix; .JPG in capitals, .txt, a name with no extension, a third
// level and the catalog's own files stay out.
TEST_F(Package, ExportTakesTopicsAndSubtopicsOnlyAndOnlySlideFiles) {
  const std::string jpg = Binary(3000, 1), mp3 = Binary(70000, 2);
  Put("A", "Физика/Ток.d", "2\n1\nt\n");
  Put("A", "Физика/Ток.d.jpg", jpg);
  Put("A", "Физика/Электричество/Вопрос 1.v", "1\n");
  // The .g file is treated as a line file: its lone CR comes out as LF, while the .jpg and .mp3
  // bytes travel untouched.
  Put("A", "Физика/Электричество/Вопрос 1.v.g", "g\r");
  Put("A", "Физика/Электричество/Вопрос 1.v.mp3", mp3);
  // An empty attachment still becomes a record with a zero content length.
  Put("A", "Физика/Пусто.d.jpg", "");
  Put("A", "Физика/Электричество/Глубже/Скрыто.d", "deep\n");  // too deep
  Put("A", "Прямо.d", "in the catalog folder itself\n");
  Put("A", "Физика/заметки.txt", "x");
  Put("A", "Физика/Большое.d.JPG", "x");
  Put("A", "Физика/без расширения", "x");
  Put("B", "Чужое/x.d", "another teacher\n");
  fs::create_directories(fs::path(pac_).parent_path());

  TPackage::ExportPac("A", pac_);
  const std::map<std::string, std::string> expected = {
      {"Физика/Ток.d", "2\n1\nt\n"},
      {"Физика/Ток.d.jpg", jpg},
      {"Физика/Пусто.d.jpg", ""},
      {"Физика/Электричество/Вопрос 1.v", "1\n"},
      {"Физика/Электричество/Вопрос 1.v.g", "g\n"},
      {"Физика/Электричество/Вопрос 1.v.mp3", mp3},
  };
  EXPECT_EQ(Records(ReadBytes(pac_)), expected);
}

TEST_F(Package, NoCatalogWritesNothingAndAnEmptyCatalogAnEmptyPackage) {
  PutBytes(pac_, "an earlier package");
  // A teacher with no catalog leaves the earlier file at the package path untouched.
  TPackage::ExportPac("Никто", pac_);
  EXPECT_EQ(ReadBytes(pac_), "an earlier package");

  fs::create_directories(Catalog("A"));
  Put("A", "loose.d", "1\n");
  // A catalog with nothing at topic level still creates the package, with zero bytes.
  TPackage::ExportPac("A", pac_);
  EXPECT_TRUE(fs::exists(pac_));
  EXPECT_EQ(fs::file_size(pac_), 0u);

  Put("B", "Тема/x.d", "1\n");
  const auto before = Tree(DataRoot());
  // Importing an empty package changes nothing in the data root.
  TPackage::ImportPac("B", pac_);
  EXPECT_EQ(Tree(DataRoot()), before);
  // The first entry listed beside the package must be the package itself.
  EXPECT_EQ(fs::directory_iterator(fs::path(pac_).parent_path())->path(), fs::path(pac_));
}

TEST_F(Package, PackageThatCannotBeCreatedReportsAndLeavesNoFile) {
  Put("A", "Т/x.d", "1\n");
  // Export does not create a missing folder for the package; it throws and leaves the folder
  // absent.
  EXPECT_THROW(TPackage::ExportPac("A", DataRoot() + "/missing folder/x.pac"), EFileError);
  EXPECT_FALSE(fs::exists(DataRoot() + "/missing folder"));
}

TEST_F(Package, APackageNameAsLongAsTheFileSystemAllowsIsWrittenAndRead) {
  Put("A", "Т/a.d", "1\n");
  // 251 + 4 = 255 bytes, the usual limit for one name on Linux file systems; both directions must
  // work at that length.
  const std::string pac =
      fs::path(pac_).parent_path().string() + "/" + std::string(251, 'p') + ".pac";
  fs::create_directories(fs::path(pac_).parent_path());
  TPackage::ExportPac("A", pac);
  EXPECT_EQ(ReadBytes(pac), Record("Т/a.d", "1\n"));
  TPackage::ImportPac("B", pac);
  EXPECT_EQ(Tree(Catalog("B")), (std::map<std::string, std::string>{{"Т/a.d", "1\n"}}));
}

TEST_F(Package, ImportedLineFilesHoldWhatTheLineReaderFindsWrittenAsLines) {
  const std::string bom = "\xEF\xBB\xBF";
  for (const std::string& bytes :
       {std::string("a\r\nb\rc"), std::string(""), std::string("\r"), std::string("a\r\r\n\n"),
        bom + "a\n", bom, std::string("\xEF\xBB"), std::string("\xEFx"), "x" + bom + "\r",
        std::string("\r\n\r\n"), std::string("a\rb\r")}) {
    SCOPED_TRACE(bytes);
    // The data root is cleared on each pass because the reference file and catalog B both live
    // there.
    zelmora::test::ClearDataRoot();
    PutBytes(DataRoot() + "/reference", bytes);
    PutBytes(pac_, Record("Т/a.d", bytes));
    TPackage::ImportPac("B", pac_);
    // Whatever ReadLineFile finds in the raw bytes, joined by JoinLines, is what import must
    // write, with BOMs, partial BOMs, lone CRs and empty input included.
    EXPECT_EQ(ReadBytes(Catalog("B") + "/Т/a.d"),
              JoinLines(ReadLineFile(DataRoot() + "/reference")));
  }
  // A second mark would start the first value: refused as the line writer refuses it.
  PutBytes(pac_, Record("Т/b.d", bom + bom + "a\n"));
  // The refused record's file must not exist afterwards, not even partly written.
  EXPECT_THROW(TPackage::ImportPac("B", pac_), EFileError);
  EXPECT_FALSE(fs::exists(Catalog("B") + "/Т/b.d"));
}

TEST_F(Package, ImportLandsInTheImportingTeachersCatalog) {
  const std::string jpg = Binary(2 << 20, 3);  // spans more than one buffer
  Put("A", "Физика/Ток.d", "2\n1\nt\n");
  Put("A", "Физика/Ток.d.jpg", jpg);
  Put("A", "Физика/Пусто.d.jpg", "");
  Put("A", "Физика/Электричество/Вопрос 1.v", "1\r\n0");
  fs::create_directories(fs::path(pac_).parent_path());
  TPackage::ExportPac("A", pac_);

  // A file of the same name is replaced and the importer's other files stay.
  Put("B", "Физика/Ток.d", "old\n");    // replaced
  Put("B", "Физика/Своё.d", "mine\n");  // left alone
  TPackage::ImportPac("B", pac_);
  const std::map<std::string, std::string> expected = {
      {"Физика/Ток.d", "2\n1\nt\n"},
      {"Физика/Ток.d.jpg", jpg},
      {"Физика/Пусто.d.jpg", ""},
      {"Физика/Своё.d", "mine\n"},
      {"Физика/Электричество/Вопрос 1.v", "1\n0\n"},
  };
  EXPECT_EQ(Tree(Catalog("B")), expected);
  // A second import of the same package gives the same tree.
  TPackage::ImportPac("B", pac_);
  EXPECT_EQ(Tree(Catalog("B")), expected);
}

TEST_F(Package, BackslashNamesUnpackIntoTheSameFolders) {
  // Backslashes act as folder separators, so Тема\Под\a.v lands in Тема/Под, and the .v content
  // loses its CR.
  PutBytes(pac_, Record("Тема\\Под\\a.v", "1\r\n") + Record("Тема/b.d.jpg", "JPG"));
  TPackage::ImportPac("B", pac_);
  EXPECT_EQ(Tree(Catalog("B")),
            (std::map<std::string, std::string>{{"Тема/Под/a.v", "1\n"}, {"Тема/b.d.jpg", "JPG"}}));
}

TEST_F(Package, MissingPackageDoesNothing) {
  // No exception is expected for a missing package, and no catalog is made for B.
  TPackage::ImportPac("B", pac_);
  EXPECT_FALSE(fs::exists(Catalog("B")));
}

// What is named as the package but is no file is refused, never taken for
// an empty package and never waited on (a pipe has no writer).
TEST_F(Package, AFolderOrAPipeGivenAsThePackageIsAFileError) {
  // OutcomeUnderLimit runs the call in a child with a 1 GiB address-space limit and returns how it
  // ended; "EFileError" means that error was thrown, rather than a hang or a success.
  SKIP_WHERE_ADDRESS_SPACE_CANNOT_BE_CAPPED();
  const std::string folder = fs::path(pac_).parent_path().string() + "/folder.pac";
  const std::string pipe = fs::path(pac_).parent_path().string() + "/pipe.pac";
  fs::create_directories(folder);
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& package : {folder, pipe}) {
    SCOPED_TRACE(package);
    EXPECT_EQ(zelmora::test::OutcomeUnderLimit([&] { TPackage::ImportPac("B", package); },
                                               rlim_t{1} << 30, 10),
              "EFileError");
    EXPECT_FALSE(fs::exists(Catalog("B")));
  }
  // A pipe in the catalog stops an export with a file error the same way.
  Put("A", "Т/a.d", "1\n");
  // The pipe lies inside a topic folder; export must end with the same error and leave no package,
  // although the package's folder exists by now.
  ASSERT_EQ(::mkfifo((Catalog("A") + "/Т/b.jpg").c_str(), 0600), 0);
  EXPECT_EQ(zelmora::test::OutcomeUnderLimit([&] { TPackage::ExportPac("A", pac_); },
                                             rlim_t{1} << 30, 10),
            "EFileError");
  EXPECT_FALSE(fs::exists(pac_));
}

TEST_F(Package, CutPackageKeepsEarlierRecordsAndWritesNothingOfTheCutOne) {
  const std::string first = Record("Т/a.d", "1\n");
  const std::string second = Record("Т/Под/b.d.jpg", "0123456789");
  // cut points inside the second record: its name length, name, content length, content
  for (std::size_t keep :
       {std::size_t{3}, std::size_t{8 + 4}, std::size_t{8 + 13 + 5}, second.size() - 1}) {
    SCOPED_TRACE(keep);
    zelmora::test::ClearDataRoot();
    PutBytes(pac_, first + second.substr(0, keep));
    EXPECT_THROW(TPackage::ImportPac("B", pac_), EFileError);
    EXPECT_EQ(Tree(Catalog("B")), (std::map<std::string, std::string>{{"Т/a.d", "1\n"}}));
    // A cut record leaves no folder behind, so Под must not exist.
    EXPECT_FALSE(fs::exists(Catalog("B") + "/Т/Под"));
  }
}

TEST_F(Package, HostileRecordsAreRefusedBeforeAnythingOfThemIsWritten) {
  const struct {
    const char* what;
    std::string record;
  } cases[] = {
      {"empty name", Record("", "x")},
      {"absolute", Record("/tmp/zelmora-escape.d", "x")},
      {"parent", Record("../Чужой/x.d", "x")},
      {"parent inside", Record("Т/../../../x.d", "x")},
      {"parent by backslash", Record("Т\\..\\..\\x.d", "x")},
      {"only parent", Record("..", "x")},
      {"folder", Record("Т/Под/", "x")},
      {"NUL", Record(std::string("Т/a\0.d", 6), "x")},
      {"line feed in a folder", Record("Т\n/a.v", "x")},
      {"carriage return in a folder", Record("Т/По\rд/a.v", "x")},
      {"line feed in a file name", Record("Т/a\n.v", "x")},
      {"negative name length", Length(-5) + "Т/a.d" + Length(1) + "x"},
      {"negative content length", Length(5) + "Т/x.d" + Length(-1) + "x"},
      {"huge name length", Length(std::int64_t{1} << 62) + "Т/a.d"},
      {"huge content length", Length(5) + "Т/x.d" + Length(std::int64_t{1} << 62) + "x"},
      {"empty part", Record("Т//x.d", "x")},
      {"empty part by backslash", Record("Т\\\\x.d", "x")},
      {"dot part", Record("Т/./x.d", "x")},
      {"dot first", Record("./x.d", "x")},
      {"name longer than 4096 bytes", Record("Т/" + std::string(4096, 'a') + ".d", "x")},
      {"named as a temporary", Record("Т/.zelmora-123-0.part", "x")},
      {"named as a temporary of this process",
       Record("Т/.zelmora-" + std::to_string(::getpid()) + "-7.tmp", "x")},
      {"in a folder named as a temporary", Record("Т/.zelmora-99-1.tmp/x.d", "x")},
  };
  // Each bad record sits between a good one before and one after: import must stop at it, so
  // after.d is never written.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    zelmora::test::ClearDataRoot();
    const std::string before = Record("Т/first.d", "1\n");
    PutBytes(pac_, before + c.record + Record("Т/after.d", "2\n"));
    EXPECT_THROW(TPackage::ImportPac("B", pac_), EFileError);
    // Only the record before the bad one was written, and only inside B's catalog.
    EXPECT_EQ(Tree(DataRoot()),
              (std::map<std::string, std::string>{{"teacher/B/Т/first.d", "1\n"}}));
    // An absolute name must not reach outside the catalog into /tmp.
    EXPECT_FALSE(fs::exists("/tmp/zelmora-escape.d"));
    // Not even a folder of the bad record: its name could never be a quiz.
    std::vector<std::string> folders;
    // B's catalog may hold only Т: no folder named by the bad record, such as Т\n or one built
    // from a parent step, may appear.
    for (const auto& e : fs::directory_iterator(Catalog("B")))
      folders.push_back(e.path().filename());
    EXPECT_EQ(folders, std::vector<std::string>{"Т"});
    // Inside Т only first.d is allowed, so a bad record leaves neither a folder like Под nor a
    // temporary file.
    EXPECT_EQ(FolderEntries(Catalog("B") + "/Т"), std::vector<std::string>{"first.d"});
  }
}

TEST_F(Package, RecordThatCannotBeWrittenEndsTheImport) {
  // A folder at the target path makes writing Т/a.d fail, and z.d after it is never written.
  fs::create_directories(Catalog("B") + "/Т/a.d");  // a folder where the file belongs
  PutBytes(pac_, Record("Т/first.d", "1\n") + Record("Т/a.d", "x\n") + Record("Т/z.d", "z\n"));
  EXPECT_THROW(TPackage::ImportPac("B", pac_), EFileError);
  EXPECT_EQ(Tree(Catalog("B")), (std::map<std::string, std::string>{{"Т/first.d", "1\n"}}));
}

TEST_F(Package, ClaimedLengthsAreBoundedBeforeAnythingIsReadOrAllocated) {
  SKIP_WHERE_ADDRESS_SPACE_CANNOT_BE_CAPPED();
  // A name claimed at 3 GB in a (sparse) package that really is that long,
  // and a name of 50,000 folders: either would need gigabytes if trusted.
  const std::int64_t claim = std::int64_t{3} << 30;
  const std::string sparse = fs::path(pac_).parent_path().string() + "/sparse.pac";
  PutBytes(sparse, Record("Т/first.d", "1\n") + Length(claim));
  // resize_file extends the file with a hole, so the package really is more than 3 GiB long
  // without using that much disk, and the claimed name length can't be refused just because the
  // file ends too soon.
  fs::resize_file(sparse, fs::file_size(sparse) + static_cast<std::uintmax_t>(claim) + 16);
  // This name is 100,003 bytes, made of 50,000 "a/" parts.
  PutBytes(pac_, Record("Т/first.d", "1\n") + Record(Repeat("a/", 50000) + "x.d", "x"));
  for (const std::string& package : {sparse, pac_}) {
    SCOPED_TRACE(package);
    zelmora::test::ClearDataRoot();
    EXPECT_EQ(zelmora::test::OutcomeUnderLimit([&] { TPackage::ImportPac("B", package); },
                                               rlim_t{1} << 30),
              "EFileError");
    // In both packages the first record is written before the refusal, and nothing else is.
    EXPECT_EQ(Tree(DataRoot()),
              (std::map<std::string, std::string>{{"teacher/B/Т/first.d", "1\n"}}));
  }
  fs::remove(sparse);
}

TEST_F(Package, AFailedRecordTakesBackTheFoldersMadeForItAndNothingElse) {
  const std::string bom = "\xEF\xBB\xBF";
  // Each case gives the folders made before the import, the package, and the files and sorted
  // folders expected in B's catalog afterwards.
  const struct {
    const char* what;
    std::vector<std::string> folders;  // there before the import
    std::string package;
    std::map<std::string, std::string> files;  // afterwards
    std::vector<std::string> foldersAfter;
  } cases[] = {
      {"a record inside a file that an earlier record writes",
       {},
       Record("t/a.jpg", "J") + Record("t/a.jpg/b.jpg", "x"),
       {{"t/a.jpg", "J"}},
       {"t"}},
      {"a line file refused half-way in new folders",
       {},
       Record("Т/first.d", "1\n") + Record("Новая/Под/b.d", bom + bom + "a\n"),
       {{"Т/first.d", "1\n"}},
       {"Т"}},
      {"a line file refused half-way below an empty folder that was there",
       {"Пустая"},
       Record("Пустая/Под/c.d", bom + bom + "a\n"),
       {},
       {"Пустая"}},
      {"the records after a file that cannot be moved into place",
       {"Т/a.d"},
       Record("Т/first.d", "1\n") + Record("Т/a.d", "x\n") + Record("Новая/Под/z.d", "z\n"),
       {{"Т/first.d", "1\n"}},
       {"Т", "Т/a.d"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    zelmora::test::ClearDataRoot();
    // In the first case a record needs a folder where the earlier record wrote a file; in the next
    // two, folders made for a refused line file are removed, while Пустая, which existed before,
    // stays.
    for (const auto& folder : c.folders) fs::create_directories(Catalog("B") + "/" + folder);
    PutBytes(pac_, c.package);
    EXPECT_THROW(TPackage::ImportPac("B", pac_), EFileError);
    EXPECT_EQ(Tree(Catalog("B")), c.files);
    std::vector<std::string> folders;
    for (const auto& e : fs::recursive_directory_iterator(Catalog("B")))
      if (e.is_directory()) folders.push_back(fs::relative(e.path(), Catalog("B")).string());
    // recursive_directory_iterator has no fixed order, so the folders are sorted before the
    // comparison.
    std::sort(folders.begin(), folders.end());
    EXPECT_EQ(folders, c.foldersAfter);
  }
}

TEST_F(Package, ExportRemovesTheLeftoversOfKilledWritersBesideThePackage) {
  const pid_t ended = ::fork();
  // _exit ends the child without running gtest's or atexit's cleanup in the copied process, and
  // waitpid reaps it, so its pid belongs to a process that has ended.
  if (ended == 0) ::_exit(0);
  ::waitpid(ended, nullptr, 0);
  const std::string folder = fs::path(pac_).parent_path().string();
  const std::string dead = std::to_string(ended);
  const std::vector<std::string> stale = {".zelmora-" + dead + "-0.part",
                                          ".zelmora-" + dead + "-17.tmp"};
  // The parent of the test process is still running, so its leftover must stay; the same goes for
  // a non-numeric pid, a name without the leading dot, and a file in a subfolder.
  const std::vector<std::string> kept = {
      ".zelmora-" + std::to_string(::getppid()) + "-0.part",  // its writer still runs
      ".zelmora-x-1.part", "zelmora-" + dead + "-1.part", "Под/.zelmora-" + dead + "-2.part"};
  for (const auto& name : stale) PutBytes(folder + "/" + name, "x");
  for (const auto& name : kept) PutBytes(folder + "/" + name, "x");
  Put("A", "Т/a.d", "1\n");

  TPackage::ExportPac("A", pac_);
  EXPECT_EQ(ReadBytes(pac_), Record("Т/a.d", "1\n"));
  // Export removed only the two dead writer's leftovers beside the package.
  for (const auto& name : stale) EXPECT_FALSE(fs::exists(folder + "/" + name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(folder + "/" + name)) << name;
}

}  // namespace
