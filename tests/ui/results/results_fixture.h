#pragma once
// The results mode in the real main window, on a fresh data root: two
// teachers, four students and result files written as the quiz writes them;
// Петров logs in and opens the mode as the menu does.
#include <gtk/gtk.h>

#include <filesystem>
#include <string>
#include <vector>

#include "controls/gbutton.h"
#include "datastore/students.h"
#include "datastore/teachers.h"
#include "datastore/victorina_results.h"
#include "support/app_windows_suite.h"
#include "support/files.h"
#include "support/relaunch.h"
#include "toolkit/bitmap.h"
#include "toolkit/label.h"
#include "toolkit/string_grid.h"
#include "ui/dialogs/custom_dialog.h"
#include "ui/layout/layout_area.h"
#include "ui/main/main_form.h"
#include "ui/main_window_fixture.h"
#include "ui/results/results_area.h"

namespace results_test {

namespace fs = std::filesystem;
using zelmora::test::ClickAt;
using zelmora::test::DataRoot;
using zelmora::test::Pump;
using zelmora::test::Viewable;
using zelmora::test::WaitFor;
using zelmora::test::WhenReady;

using Cells = std::vector<std::string>;

class ResultsTest : public zelmora::test::AppWindowsSuite {
 protected:
  void SetUp() override {
    zelmora::test::ClearDataRoot();
    fs::create_directories(DataRoot() + "/student");
    f = MainF;
    ASSERT_TRUE(WaitFor([&] { return Viewable(f->Client()); }));
    TTeachers teachers;
    teachers.AddAndSave("Другой", "Физика", "pw");      // position 0
    teachers.AddAndSave("Петров", "Математика", "pw");  // position 1
    TStudents students;
    students.AddAndSave("Борис", "2", "5А");  // 0
    students.AddAndSave("Аня", "1", "5А");    // 1
    students.AddAndSave("Вера", "1", "6Б");   // 2
    students.AddAndSave("вера", "1", "6Б");   // 3
  }
  void TearDown() override {
    f->MenuHide(false);
    f->State.Mode = mNone;
    f->ShowMode();
    Pump();
  }

  // A result file of teacher 1 (Петров) unless told otherwise.
  static void Result(const std::string& name, int student, const std::string& quiz,
                     const std::string& end, int minutes, int questions, int good,
                     int teacher = 1) {
    zelmora::test::WriteBytes(DataRoot() + "/student/" + name + ".sv",
                              std::to_string(student) + "\n" + std::to_string(teacher) + "\n" +
                                  quiz + "\n" + end + "\n" + std::to_string(minutes) + "\n" +
                                  std::to_string(questions) + "\n" + std::to_string(good) + "\n");
  }
  static void SomeResults() {
    Result("r1", 0, "Дроби", "2024-03-05 14-38-08", 9, 5, 3);
    Result("r2", 1, "Дроби", "2024-03-04 10-00-00", 10, 5, 4);
    Result("r3", 2, "Степени", "2024-03-06 08-00-00", 3, 10, 7);
    Result("r4", 1, "Степени", "2023-12-31 23-59-59", 6, 10, 7);
    Result("r5", 0, "Дроби", "2024-01-01 00-00-00", 9, 5, 2, 0);  // the other teacher's
  }
  // Logs Петров in as the login does: the lists read from this data root,
  // his entry and his position.
  void LogIn() {
    f->State.Teachers = std::make_unique<TTeachers>();
    f->State.Teachers->Load();
    f->State.Students = std::make_unique<TStudents>();
    f->State.Students->Load();
    f->State.Teacher = TTeacher{"Петров", "Математика", "pw"};
    f->State.TeacherId = 1;
    f->State.UserType = utTeacher;
  }
  // Opens the results mode as the menu does.
  void OpenResults() {
    f->State.Mode = mTeacherVictorinaStat;
    f->ShowMode();
    Pump();
  }
  void Open() {
    LogIn();
    OpenResults();
  }
  TStringGrid& Grid() { return *f->Results->StatSG; }
  std::vector<std::string> Column(int c) {
    std::vector<std::string> cells;
    for (int r = 1; r < Grid().RowCount(); ++r) cells.push_back(Grid().Cells(c, r));
    return cells;
  }
  // A click on the header cell of column c, as the user makes it.
  void ClickHeader(int c) {
    const TRect r = Grid().CellRect(c, 0);
    ClickAt(Grid(), (r.Left + r.Right) / 2, r.Top + 10);
  }
  void ClickTool(TGButton& b) {
    ASSERT_TRUE(b.Visible());
    ClickAt(f->Client(), b.Left() + b.Width() / 2, b.Top() + b.Height() / 2);
  }
  // A click on the body row r, as the user selects it.
  void ClickRow(int r) {
    const TRect cell = Grid().CellRect(0, r);
    ClickAt(Grid(), cell.Left + 10, cell.Top + 5);
    ASSERT_EQ(Grid().Row(), r);
  }
  bool DialogOpen() { return CustomDialogF->Visible() && Viewable(CustomDialogF->Client()); }
  // Clicks the delete button and the answer's button in its question; the
  // question's text.
  std::string DeleteAnswering(bool yes) {
    std::string asked;
    WhenReady answer([&] { return DialogOpen(); },
                     [&] {
                       asked = CustomDialogF->CaptionL->Caption();
                       const TGButton& b = yes ? *CustomDialogF->YesGB : *CustomDialogF->NoGB;
                       ClickAt(CustomDialogF->Client(), b.Left() + b.Width() / 2,
                               b.Top() + b.Height() / 2);
                     });
    ClickTool(*f->Layout->ToolResultDeleteGB);
    EXPECT_TRUE(answer.Done());
    EXPECT_FALSE(DialogOpen());
    return asked;
  }
  // The grid painted offscreen.
  TBitmap& Painted() {
    bmp.SetSize(Grid().Width(), Grid().Height());
    Grid().PaintTo(bmp.Canvas());
    return bmp;
  }
  void ResizeTo(int w, int h) {
    f->Window().resize(w, h);
    ASSERT_TRUE(WaitFor([&] { return f->ClientWidth() == w && f->ClientHeight() == h; }));
    Pump();
  }
  std::vector<int> Widths() {
    std::vector<int> w;
    for (int c = 0; c < Grid().ColCount(); ++c) w.push_back(Grid().ColWidths(c));
    return w;
  }

  TMainF* f = nullptr;
  TBitmap bmp;
};

}  // namespace results_test
