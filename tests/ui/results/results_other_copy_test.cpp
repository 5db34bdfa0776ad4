// The results grid while another copy of the program works on the same data
// root, as a second process: it deletes results and takes their freed names
// for new attempts, or renames the teacher, after this copy has read them.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "datastore/student_victorina.h"
#include "support/other_copy.h"
#include "toolkit/panel.h"
#include "toolkit/tree_view.h"
#include "ui/error_box_watch.h"
#include "ui/menu/menu_area.h"
#include "ui/results/results_fixture.h"

namespace results_test {
namespace {

using std::chrono::minutes;
using Clock = std::chrono::system_clock;

// An attempt of the student at Петров's quiz Дроби, begun at `begun` and
// ended the given minutes later, stored as the quiz stores it; its file.
std::string Attempt(int student, Clock::time_point begun, int taken) {
  TTeachers teachers;
  teachers.Load();
  int calls = 0;  // made and begun at `begun`, then ended
  TStudentVictorina attempt{[&] { return ++calls <= 2 ? begun : begun + minutes(taken); }};
  attempt.BeginVictorina(teachers, student, 1, "Дроби");
  return attempt.EndVictorina();
}

std::vector<std::string> Lines(const std::string& path) {
  return ReadLineFile(path);
}

// A row shows a result as its copy read it. Meanwhile another copy deletes
// it, or writes an attempt begun in the same second, or both: then the new
// attempt takes the freed file name. «Да» on the row deletes its file only
// while the file holds what the row shows; the grid is read again in every
// case.
TEST_F(ResultsTest, ARowIsDeletedOnlyWhileItsFileHoldsWhatItShows) {
  const Clock::time_point begun = Clock::from_time_t(1709647629);  // 2024-03-05, in the day
  const struct {
    const char* what;
    bool otherDeletes;  // the other copy deletes Борис's result
    bool otherWrites;   // then it stores Вера's attempt of the same second
    bool stays;         // Борис's file name still holds a result afterwards
    bool beside;        // Вера's result lies under a name of its own
    Cells names;        // the grid's names, read again
  } cases[] = {
      {"deleted, and its name taken by a new attempt", true, true, true, false, {"Аня", "Вера"}},
      {"deleted only", true, false, false, false, {"Аня"}},
      {"a new attempt of the same second beside it", false, true, false, true, {"Аня", "Вера"}},
      {"untouched", false, false, false, false, {"Аня"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(DataRoot() + "/student");
    fs::create_directories(DataRoot() + "/student");
    Result("r2", 1, "Дроби", "2024-03-04 10-00-00", 10, 5, 4);  // Аня's
    const std::string boris = Attempt(0, begun, 12);
    const std::vector<std::string> shown = Lines(boris);
    Open();
    ASSERT_EQ(Column(1), (Cells{"Аня", "Борис"}));

    const std::string vera = zelmora::test::InOtherCopy([&] {
      if (c.otherDeletes) TVictorinaResults::Delete(boris);
      return c.otherWrites ? Attempt(2, begun, 5) : std::string();
    });
    ASSERT_EQ(vera.rfind("error", 0), std::string::npos) << vera;
    EXPECT_EQ(vera == boris, c.otherWrites && !c.beside);

    ClickRow(2);
    const std::string named = "\"" + Grid().Cells(0, 2) + " Борис\"";
    zelmora::test::ErrorBoxWatch boxes;
    EXPECT_EQ(DeleteAnswering(true), "Удалить результат викторины " + named + "?");
    const Cells expectedBoxes = c.stays ? Cells{"Результат викторины " + named +
                                                " изменен в другой копии программы и не удален."}
                                        : Cells{};
    EXPECT_EQ(boxes.Texts, expectedBoxes);
    ASSERT_EQ(fs::exists(boris), c.stays);
    if (c.stays) {
      ASSERT_EQ(Lines(boris).size(), 7u);
      EXPECT_EQ(Lines(boris)[0], "2") << "Вера's result, kept";
      EXPECT_NE(Lines(boris), shown);
    }
    if (c.otherWrites) {
      EXPECT_TRUE(fs::exists(vera));
    }
    EXPECT_EQ(Column(1), c.names);
    EXPECT_EQ(f->State.VictorinaResults->Count, static_cast<std::int32_t>(c.names.size()));
    if (c.otherWrites) {
      EXPECT_EQ(Grid().Rows(2)[6], "5") << "Вера's minutes";
    }
  }
}

// Another copy renames Петров while he is logged in here, and may give his
// old name to a newcomer; this copy reads its lists again. His results
// still name him by his position, and so are his.
TEST_F(ResultsTest, TheResultsOfATeacherRenamedInAnotherCopyStillShow) {
  const struct {
    const char* what;
    bool newcomer;  // a new teacher takes the old name
  } cases[] = {{"renamed", false}, {"renamed, and his old name given to a newcomer", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(DataRoot() + "/teachers");
    TTeachers teachers;
    teachers.AddAndSave("Другой", "Физика", "pw");
    teachers.AddAndSave("Петров", "Математика", "pw");
    fs::remove_all(DataRoot() + "/student");
    fs::create_directories(DataRoot() + "/student");
    Result("r2", 1, "Дроби", "2024-03-04 10-00-00", 10, 5, 4);
    Result("r3", 2, "Степени", "2024-03-06 08-00-00", 3, 10, 7);
    Result("n1", 0, "Химия", "2024-03-07 09-00-00", 8, 4, 4, 2);  // the newcomer's
    LogIn();

    ASSERT_EQ(zelmora::test::InOtherCopy([&] {
                TTeachers teachers;
                teachers.Load();
                teachers.ReplaceAndSave("Петров", "Петров-Водкин", "Математика", "pw");
                if (c.newcomer) teachers.AddAndSave("Петров", "Химия", "pw2");
                return std::string();
              }),
              "");
    // This copy reads its lists again, as it does when he confirms his
    // profile here.
    f->State.Teachers->Reload();
    ASSERT_EQ(f->State.Teachers->GetById(1).TeacherName, "Петров-Водкин");

    OpenResults();
    EXPECT_EQ(Column(1), (Cells{"Аня", "Вера"}));
    EXPECT_EQ(Column(4), (Cells{"Дроби", "Степени"}));
    ClickTool(*f->Layout->ToolStatGB);
    EXPECT_EQ(Column(6), (Cells{"1", "1"})) << "the statistics of his two results";
    EXPECT_EQ(Column(0), (Cells{"5А", "6Б"}));
  }
}

// Another copy renames a student and the teacher while the results screen
// is open here. The teacher picks its item in the menu again: the lists are
// read again and the grid names the student as she is called now, in the
// results view by name.
TEST_F(ResultsTest, PickingTheResultsItemAgainReadsTheListsAgain) {
  SomeResults();
  Open();
  ASSERT_EQ(Column(1), (Cells{"Аня", "Аня", "Борис", "Вера"}));
  ClickTool(*f->Layout->ToolStatGB);
  ASSERT_EQ(f->State.StatMode, smStatistion);

  ASSERT_EQ(zelmora::test::InOtherCopy([] {
              TStudents students;
              students.Load();
              TTeachers teachers;
              teachers.Load();
              const bool done =
                  students.ReplaceAtAndSave(1, "Анна", "1", "5А") == TListChange::Done &&
                  teachers.ReplaceAndSave("Петров", "Петров-Водкин", "Математика", "pw") ==
                      TListChange::Done;
              return std::string(done ? "done" : "refused");
            }),
            "done");

  const std::string item = "Управление результатами викторин";
  zelmora::test::ClickMiddle(*f->MenuGB);
  ASSERT_TRUE(f->Menu->MainMenuPanel->Visible());
  const TTreeNode* row = nullptr;
  for (TTreeNode* n : f->Menu->MenuTV->VisibleNodes())
    if (n->Text() == item) row = n;
  ASSERT_NE(row, nullptr);
  const TRect r = row->DisplayRect(false);
  ClickAt(*f->Menu->MenuTV, 20, (r.Top + r.Bottom) / 2);
  Pump();

  EXPECT_FALSE(f->Menu->MainMenuPanel->Visible());
  EXPECT_EQ(f->State.Mode, mTeacherVictorinaStat);
  EXPECT_EQ(f->State.StatMode, smResults);
  EXPECT_EQ(Column(1), (Cells{"Анна", "Анна", "Борис", "Вера"}));
  EXPECT_EQ(f->Menu->UserNameL->Caption(), "Петров-Водкин\n\nМатематика");
}

}  // namespace
}  // namespace results_test
