// A teacher's name becomes his catalog folder's name. A hand-edited list may
// hold names that are no single folder name; none of them may lead a path to
// the data root, the teachers' folder or another teacher's catalog.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "datastore/errors.h"
#include "datastore/graph.h"
#include "datastore/package.h"
#include "datastore/package_records.h"
#include "datastore/slide.h"
#include "datastore/teachers.h"
#include "datastore/tema.h"
#include "support/relaunch.h"
#include "test_files.h"

namespace fs = std::filesystem;
using zelmora::test::DataRoot;
using zelmora::test::PutBytes;
using zelmora::test::Record;
using zelmora::test::Tree;

namespace {

// For each bad name, every use must throw EFileError and leave the snapshot of the data root
// unchanged. Checks run after each use, so a change made by one use also fails the uses that
// follow it.
TEST(TeacherFolderNames, ANameThatIsNoSingleFolderIsRefusedWhereverItWouldBecomeAPath) {
  // Both package files sit in the private folder. The loop removes their folder before each name,
  // so out.pac can only exist if an export wrote it.
  const std::string pac = zelmora::test::PrivateFolder() + "/names/in.pac";
  const std::string out = zelmora::test::PrivateFolder() + "/names/out.pac";
  // Each entry pairs a label, used in the failure trace, with a call that receives the bad name as
  // a teacher name.
  const struct {
    const char* what;
    std::function<void(const std::string&)> use;
  } uses[] = {
      {"catalog folder", [](const std::string& t) { TeacherFolderPath(t); }},
      {"topic path", [](const std::string& t) { TTema::GetPath(t, "Т", ""); }},
      {"topic exists", [](const std::string& t) { TTema::Exists(t, "Т", "Под"); }},
      {"package import", [&](const std::string& t) { TPackage::ImportPac(t, pac); }},
      {"package export", [&](const std::string& t) { TPackage::ExportPac(t, out); }},
      {"slide save", [](const std::string& t) { TSlide().SaveToFile(t, "Т", "", "s", ".d"); }},
      {"slide load", [](const std::string& t) { TSlide().LoadFromFile(t, "Т", "", "s", ".d"); }},
      {"slide load by path",
       [](const std::string& t) { TSlide().LoadFromFile(t, DataRoot() + "/Т/s.d"); }},
      {"slide exists", [](const std::string& t) { TSlide::Exists(t, "Т", "", "s", ".d"); }},
      {"slide delete", [](const std::string& t) { TSlide::Delete(t, "Т", "", "s", ".d"); }},
      {"graph save", [](const std::string& t) { TGraph().SaveToFile(t, "Т", "", "s", ".d"); }},
      {"rename from it",
       [](const std::string& t) {
         // The hand-edited list holds the bad name as its second teacher, so the rename finds it
         // as the old name.
         TTeachers list;
         list.Load();
         list.ReplaceAndSave(t, "Новиков", "Физика", "pw");
       }},
      {"rename to it",
       [](const std::string& t) {
         // Петров is listed and valid, so only the new name can cause the refusal.
         TTeachers list;
         list.Load();
         list.ReplaceAndSave("Петров", t, "Физика", "pw");
       }},
  };
  // The last name is built with an explicit length of 3, because a plain literal would end at the
  // embedded NUL.
  for (const std::string& bad :
       std::vector<std::string>{"..", ".", "", "a/b", "/", std::string("a\0b", 3)}) {
    // Each name starts from a fresh data root, so leftovers from one name cannot hide a fault for
    // another.
    zelmora::test::ClearDataRoot();
    fs::remove_all(fs::path(pac).parent_path());
    // A data root whose list was edited by hand: the bad name is a teacher.
    PutBytes(DataRoot() + "/teachers", "Петров\nФизика\npw\n" + bad + "\nХимия\npw\n");
    // These files lie where a bad name could lead: another teacher's catalog, teacher/a/b for
    // "a/b", and Т/s.d at the root for a path that climbs to the data root. Writing, moving or
    // deleting any of them changes the snapshot.
    PutBytes(DataRoot() + "/teacher/Петров/Т/s.d", "2\n");
    PutBytes(DataRoot() + "/teacher/a/b/Т/s.d", "2\n");
    PutBytes(DataRoot() + "/Т/s.d", "2\n");
    PutBytes(DataRoot() + "/student/2024-01-01 10-00-00.sv", "0\n");
    // The package carries its own teachers list and a slide, so an import that went through would
    // change the tree.
    PutBytes(pac, Record("teachers", "Чужой\nx\nx\n") + Record("Т/s.d", "3\n"));
    const auto before = Tree(DataRoot(), true);
    for (const auto& use : uses) {
      SCOPED_TRACE(std::string(use.what) + " for \"" + bad + "\"");
      EXPECT_THROW(use.use(bad), EFileError);
      EXPECT_EQ(Tree(DataRoot(), true), before);
      EXPECT_FALSE(fs::exists(out));
    }
  }
}

// Names that only look odd are accepted unchanged. "..." and ".a" are not dot entries, and a
// backslash is no separator in these paths.
TEST(TeacherFolderNames, AnyOtherNameIsItsOwnFolderUnderTheTeachersFolder) {
  for (const std::string good : {"Петров", "...", ".a", "a b", "a\\b", "admin"}) {
    SCOPED_TRACE(good);
    EXPECT_EQ(TeacherFolderPath(good), DataRoot() + "/teacher/" + good);
    EXPECT_EQ(TTema::GetPath(good, "Т", "П"), DataRoot() + "/teacher/" + good + "/Т/П");
  }
}

}  // namespace
