// Another copy exports a teacher's catalog and is stopped in the middle of
// it (a long export): it holds back a rename of that teacher and nothing
// else. Each case here is a real copy of its own beside it.
#include <gtest/gtest.h>
#include <signal.h>

#include <functional>
#include <string>

#include "datastore/errors.h"
#include "datastore/package.h"
#include "datastore/student_victorina.h"
#include "datastore/students.h"
#include "datastore/teachers.h"
#include "support/relaunch.h"
#include "support/stopped_copy.h"
#include "test_files.h"

using zelmora::test::DataRoot;
using zelmora::test::PutBytes;
using zelmora::test::ReadBytes;

namespace {

// Question file placed in Петров's topic Q; the his_quiz_taken case reads its question text
// "Сколько?" back while his catalog is held.
const char kQuestion[] = "2\n0\nСколько?\nодин\nдва\n\n\n\n0\n-1\n0\n0\n0\n";

// Folder holding one teacher's catalog under the data root; renaming a teacher moves this folder,
// which is why a held catalog blocks that rename.
std::string Catalog(const std::string& teacher) {
  return DataRoot() + "/teacher/" + teacher;
}

// What another copy does while Петров's catalog is exported: "done", or
// what refused it.
struct BesideExport {
  // Names the case both in printed output and in the generated test name, so it may hold only
  // letters, digits and underscores.
  const char* what;
  // Runs in this process while the other copy is stopped; a failed ASSERT inside it only leaves
  // the lambda, and the test goes on to compare outcomes.
  std::function<void()> act;
  const char* outcome;
};

// Lets gtest print a case by its name rather than dumping the bytes of a struct that holds a
// std::function.
void PrintTo(const BesideExport& c, std::ostream* os) {
  *os << c.what;
}

class CatalogHoldTest : public ::testing::TestWithParam<BesideExport> {};

// Each case seeds a fresh data root, stops an exporting copy, acts beside it, then lets the export
// finish and checks that it exited with 0.
TEST_P(CatalogHoldTest, ALongExportHoldsBackOnlyARenameOfItsTeacher) {
  const BesideExport& c = GetParam();
  zelmora::test::ClearDataRoot();
  // Three lines per teacher, so Иванова is index 0 and Петров is index 1; the lock and list
  // indices below rely on this order.
  PutBytes(DataRoot() + "/teachers", "Иванова\nФизика\n1\nПетров\nХимия\n2\n");
  PutBytes(DataRoot() + "/students", "Аня\n1\n9В\n");
  PutBytes(Catalog("Петров") + "/Q/a.v", kQuestion);
  PutBytes(Catalog("Иванова") + "/T/b.d", "slide");
  // The other copy takes the catalog lock for index 1 (Петров) and is stopped by SIGSTOP at its
  // rename step for ".pac", so it still holds the lock while c.act() runs.
  zelmora::test::StoppedCopy exporting(zelmora::test::TStep::RenameTo, ".pac", SIGSTOP, [] {
    const TTeacherCatalogLock hold(1);
    TPackage::ExportPac("Петров", zelmora::test::PrivateFolder() + "/Петров.pac");
  });
  // Without a copy actually stopped under the lock, a "done" outcome would prove nothing.
  ASSERT_TRUE(exporting.Stopped());

  std::string outcome = "done";
  try {
    c.act();
  } catch (const EFileError& e) {
    // Only a CatalogInUse fault maps to the expected text; any other file error keeps its message,
    // so a mismatch shows why. Other exceptions are not caught and fail the test.
    outcome = e.Fault() == TFileFault::CatalogInUse ? "his catalog in use" : e.what();
  }
  EXPECT_EQ(outcome, c.outcome);
  // Status 0 shows the export still finishes after whatever the case did beside it.
  EXPECT_EQ(exporting.Resume(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogHoldTest,
    ::testing::Values(
        BesideExport{"student_added",
                     [] {
                       TStudents s;
                       ASSERT_EQ(s.AddAndSave("Борис", "2", "9В"), TListChange::Done);
                     },
                     "done"},
        BesideExport{"student_profile_changed",
                     [] {
                       TStudents s;
                       ASSERT_EQ(s.ReplaceAtAndSave(0, "Аня", "2", "10А"), TListChange::Done);
                     },
                     "done"},
        BesideExport{"teacher_added",
                     [] {
                       TTeachers t;
                       ASSERT_EQ(t.AddAndSave("Орлов", "Музыка", "3"), TListChange::Done);
                     },
                     "done"},
        BesideExport{"another_teacher_renamed",
                     [] {
                       TTeachers t;
                       t.Load();
                       ASSERT_EQ(t.ReplaceAtAndSave(0, "Иванова-Орлова", "Физика", "1"),
                                 TListChange::Done);
                       // The slide is found under the new name, so renaming another teacher really
                       // moved her catalog folder.
                       ASSERT_EQ(ReadBytes(Catalog("Иванова-Орлова") + "/T/b.d"), "slide");
                     },
                     "done"},
        BesideExport{"another_teachers_catalog_written",
                     [] {
                       // Index 0 is Иванова: a lock on another teacher's catalog is taken without
                       // waiting for Петров's.
                       const TTeacherCatalogLock hold(0);
                       PutBytes(Catalog("Иванова") + "/T/c.d", "slide");
                     },
                     "done"},
        BesideExport{"his_catalog_exported_once_more",
                     [] {
                       const TTeacherCatalogLock hold(1);
                       // The test expects this to succeed, so the lock held by the stopped export
                       // does not keep a second export of the same catalog out. The package is
                       // written beside the data root.
                       TPackage::ExportPac("Петров", DataRoot() + "/../again.pac");
                     },
                     "done"},
        BesideExport{"his_quiz_taken",
                     [] {
                       TTeachers t;
                       t.Load();
                       TStudentVictorina v;
                       v.BeginVictorina(t, 0, 1, "Q");
                       v.ReadQuestion(0, "Петров");
                       // Reading his question from the held catalog still works.
                       ASSERT_EQ(v.Questions.at(0).Slide.Text, "Сколько?");
                     },
                     "done"},
        BesideExport{"his_subject_changed",
                     [] {
                       TTeachers t;
                       t.Load();
                       // The name stays Петров, so no catalog folder is renamed and only the
                       // subject line changes.
                       ASSERT_EQ(t.ReplaceAtAndSave(1, "Петров", "Биология", "2"),
                                 TListChange::Done);
                     },
                     "done"},
        BesideExport{"his_rename",
                     [] {
                       TTeachers t;
                       t.Load();
                       // No result is checked here: the expected outcome is the CatalogInUse error
                       // thrown while renaming his catalog from Петров to Сидоров.
                       t.ReplaceAtAndSave(1, "Сидоров", "Химия", "2");
                     },
                     "his catalog in use"}),
    [](const ::testing::TestParamInfo<BesideExport>& info) {
      // Gives each instance its readable name instead of a number.
      return std::string(info.param.what);
    });

}  // namespace
