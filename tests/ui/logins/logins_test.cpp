/*
 * Tests the login and profile dialogs of TLogins in two ways. LoginsTest calls each dialog method
 * directly against list files written under a cleared data root. TFakeWindow answers the input
 * dialog from a script and logs every message and every refresh of the user panel or mode, so each
 * test can compare the files byte for byte, the shared TMainState and the order of events.
 * LoginsWindowTest starts the real application windows, opens dialogs through the main menu, fills
 * their fields, sends Enter and reads the boxes that come up. Several window tests run a second
 * copy of the program in its own process on the same data root, to show that list changes, locks
 * and positions are seen across copies.
 */
#include "ui/logins/logins.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gdk/gdkkeysyms.h>
#include <gtkmm/dialog.h>

#include "controls/gbutton.h"
#include "datastore/errors.h"
#include "datastore/line_file.h"
#include "datastore/package.h"
#include "datastore/teachers.h"
#include "datastore/user_list_file.h"
#include "support/files.h"
#include "support/other_copy.h"
#include "support/relaunch.h"
#include "support/stopped_copy.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/message_box.h"
#include "toolkit/panel.h"
#include "toolkit/tree_view.h"
#include "ui/dialogs/custom_dialog.h"
#include "ui/error_box_watch.h"
#include "ui/main/app_windows.h"
#include "ui/main/main_form.h"
#include "ui/main_window_fixture.h"
#include "ui/menu/logic/menu_table.h"
#include "ui/menu/menu_area.h"
#include "ui/results/results_area.h"

namespace fs = std::filesystem;

using zelmora::test::ReadBytes;
using zelmora::test::WriteBytes;

namespace {

// Three lines per teacher, name then subject then password, so the two entries sit at positions 0
// and 1; tests compare files against this string byte for byte, so any change here shifts every
// expected file.
const std::string kTeachersBytes =
    "Петров\nФизика\npw1\n"
    "Сидорова\nХимия\npw2\n";
// name, subgroup, class: two students share a name in one class.
const std::string kStudentsBytes =
    "Иванов Иван\n1\n7А\n"
    "Иванов Иван\n2\n7А\n"
    "Смирнова\n1\n8Б\n";

// Stands in for the window: answers the input dialog from a script, records what was asked,
// the messages, and the state each time the user panel or the mode is shown.
struct TFakeWindow {
  // When false the dialog counts as cancelled: InputQuery leaves the values untouched and returns
  // false, so what the dialog offered stays readable in Initial.
  bool Confirm = true;
  // Copied over the dialog's values as a whole when Confirm is true.
  std::vector<std::string> Answer;

  // Counts every dialog across Run calls until Win is replaced with a fresh TFakeWindow, while
  // Caption, Prompts, Initial and Masked keep only the last dialog.
  int Asked = 0;
  std::string Caption;
  std::vector<std::string> Prompts, Initial;
  std::vector<bool> Masked;
  // Messages and Events grow in call order; the refusal tests expect exactly one message and no
  // event.
  std::vector<std::string> Messages;
  std::vector<std::string> Events;

  // The callbacks capture this window and st by reference, so both must outlive the returned
  // TLoginUi; each callback reads st only when it is called, which is what lets Events record the
  // state at the moment of each refresh.
  TLoginUi Ui(TMainState& st) {
    TLoginUi ui;
    ui.InputQuery = [this](const std::string& c, const std::vector<std::string>& p,
                           std::vector<std::string>& v, const std::vector<bool>& m) {
      ++Asked;
      Caption = c;
      Prompts = p;
      // Taken before the answer overwrites v, so it holds the values the dialog offered.
      Initial = v;
      Masked = m;
      if (Confirm) v = Answer;
      return Confirm;
    };
    ui.ShowMessage = [this](const std::string& m) { Messages.push_back(m); };
    // Example: a student login that logs "ShowUser ut=2 mode=0 /name" shows that the user type was
    // already set while the mode still held its earlier value 0.
    ui.ShowUser = [this, &st] {
      Events.push_back("ShowUser ut=" + std::to_string(st.UserType) +
                       " mode=" + std::to_string(st.Mode) + " " + st.Teacher.TeacherName + "/" +
                       st.Student.StudentName);
    };
    ui.ShowMode = [this, &st] { Events.push_back("ShowMode mode=" + std::to_string(st.Mode)); };
    return ui;
  }
};

using TMethod = void (TLogins::*)();

// Each test starts from a cleared data root holding the two lists above, loaded into St; St and
// Win are fields, so their contents carry across several Run calls within one test.
class LoginsTest : public ::testing::Test {
 public:
  void SetUp() override {
    // Clearing first keeps leftovers from an earlier test, such as a teacher folder or a changed
    // list, out of this one; the refusal test calls SetUp again for each case for the same reason.
    zelmora::test::ClearDataRoot();
    Root = zelmora::test::DataRoot();
    fs::create_directories(Root);
    WriteBytes(TeachersPath(), kTeachersBytes);
    WriteBytes(StudentsPath(), kStudentsBytes);
    LoadLists();
  }

  // Replaces both in-memory lists with fresh ones read from disk; tests call it after rewriting a
  // list file so that St matches the file.
  void LoadLists() {
    St.Teachers = std::make_unique<TTeachers>();
    St.Teachers->Load();
    St.Students = std::make_unique<TStudents>();
    St.Students->Load();
  }

  std::string TeachersPath() const { return Root + "/teachers"; }
  std::string StudentsPath() const { return Root + "/students"; }
  std::string TeacherFolder(const std::string& n) const { return Root + "/teacher/" + n; }

  // A new TLogins is built for every call, with a TLoginUi freshly bound to Win and St, so only
  // St, Win and the files carry over between calls.
  void Run(TMethod m) {
    TLogins logins(St, Win.Ui(St));
    (logins.*m)();
  }

  // As the login leaves him: his entry and his position (-1 for the built-in admin).
  void LogInAsTeacher(const std::string& n, const std::string& s, const std::string& p) {
    // Sets the state directly instead of going through the login dialog, so nothing is logged; the
    // position comes from the in-memory list, e.g. 0 for the first listed teacher.
    St.UserType = utTeacher;
    St.Teacher = {n, s, p};
    St.TeacherId = St.Teachers->GetIdByName(n);
    St.Mode = mTeacherDemonstration;
  }
  void LogInAsStudent(const std::string& n, const std::string& g, const std::string& c) {
    St.UserType = utStudent;
    St.Student = {n, g, c};
    // The lookup needs all three values: the second of the two same-named students, subgroup "2"
    // in class "7А", gets 1.
    St.StudentId = St.Students->GetId(n, g, c);
    St.Mode = mStudentVictorina;
  }

  std::string Root;
  TMainState St;
  TFakeWindow Win;
};

TEST_F(LoginsTest, DialogsAskWithTheirCaptionsFieldsMasksAndValues) {
  LogInAsTeacher("Петров", "Физика", "pw1");
  // Only a teacher is logged in, but St.Student is filled so that the student profile dialog has
  // values to offer.
  St.Student = {"Смирнова", "1", "8Б"};
  struct Case {
    TMethod method;
    std::string caption;
    std::vector<std::string> prompts;
    std::vector<bool> masked;
    std::vector<std::string> initial;
  } cases[] = {
      {&TLogins::ShowStudentAddDlg,
       "Добавление ученика",
       {"ФИО", "Класс", "Подгруппа"},
       {false, false, false},
       {"", "", ""}},
      {&TLogins::ShowStudentLoginDlg,
       "Авторизация ученика",
       {"ФИО", "Класс", "Подгруппа"},
       {false, false, false},
       {"", "", ""}},
      // Name, class, subgroup on screen; the list keeps name, subgroup, class.
      {&TLogins::ShowStudentEditDlg,
       "Редактирование профиля ученика",
       {"ФИО", "Класс", "Подгруппа"},
       {false, false, false},
       {"Смирнова", "8Б", "1"}},
      {&TLogins::ShowTeacherLoginDlg,
       "Авторизация учителя",
       {"ФИО", "Пароль"},
       {false, true},
       {"", ""}},
      {&TLogins::ShowTeacherAddDlg,
       "Добавление учителя",
       {"ФИО", "Предмет", "Пароль"},
       {false, false, true},
       {"", "", ""}},
      {&TLogins::ShowTeacherEditDlg,
       "Редактирование профиля учителя",
       {"ФИО", "Предмет", "Пароль"},
       {false, false, true},
       {"Петров", "Физика", "pw1"}},
  };
  Win.Confirm = false;  // look only
  // With every dialog cancelled nothing is saved and the records hold only what each dialog
  // offered, so the cases cannot affect one another.
  for (const auto& c : cases) {
    Run(c.method);
    EXPECT_EQ(Win.Caption, c.caption);
    EXPECT_EQ(Win.Prompts, c.prompts) << c.caption;
    EXPECT_EQ(Win.Masked, c.masked) << c.caption;
    EXPECT_EQ(Win.Initial, c.initial) << c.caption;
  }
  // Each of the six methods asks exactly once: none asks a second question or asks again.
  EXPECT_EQ(Win.Asked, 6);
}

// Every refusal: one message with its fixed text, and nothing else changes, on disk or in memory.
TEST_F(LoginsTest, RefusalsShowTheirMessageAndChangeNothing) {
  struct Case {
    const char* what;
    std::function<void(LoginsTest&)> before;
    TMethod method;
    std::vector<std::string> answer;
    std::string message;
  };
  // A guest keeps the cleared state: no user type, no mode, no names.
  auto guest = [](LoginsTest&) {};
  auto teacher = [](LoginsTest& t) { t.LogInAsTeacher("Петров", "Физика", "pw1"); };
  auto student = [](LoginsTest& t) { t.LogInAsStudent("Смирнова", "1", "8Б"); };
  // The student cases show that the typed order is name, class, subgroup, that every value must
  // match exactly with letter case counted, and that retyping a student's own values is refused
  // just like taking another student's; the teacher cases show that the built-in name must be
  // typed exactly, that a listed or built-in name can be neither added nor taken by a rename, and
  // that "." and ".." are refused as teacher names.
  const Case cases[] = {
      {"adding a stored student",
       teacher,
       &TLogins::ShowStudentAddDlg,
       {"Иванов Иван", "7А", "2"},
       "Ученик с такими данными уже существует в программе"},
      {"student login with another subgroup",
       guest,
       &TLogins::ShowStudentLoginDlg,
       {"Смирнова", "8Б", "2"},
       "Ученика с такими данными не существует в программе"},
      {"student login with class and subgroup swapped",
       guest,
       &TLogins::ShowStudentLoginDlg,
       {"Смирнова", "1", "8Б"},
       "Ученика с такими данными не существует в программе"},
      {"student login with another case",
       guest,
       &TLogins::ShowStudentLoginDlg,
       {"смирнова", "8Б", "1"},
       "Ученика с такими данными не существует в программе"},
      {"student profile confirmed unchanged",
       student,
       &TLogins::ShowStudentEditDlg,
       {"Смирнова", "8Б", "1"},
       "Ученик с новыми данными уже существует в программе"},
      {"student profile changed into another student",
       student,
       &TLogins::ShowStudentEditDlg,
       {"Иванов Иван", "7А", "1"},
       "Ученик с новыми данными уже существует в программе"},
      {"teacher login with a wrong password",
       guest,
       &TLogins::ShowTeacherLoginDlg,
       {"Петров", "pw2"},
       "Неверный пароль"},
      {"teacher login with an unknown name",
       guest,
       &TLogins::ShowTeacherLoginDlg,
       {"Иванов", "pw1"},
       "Учителя с такими данными не существует в программе"},
      {"built-in profile typed with a capital",
       guest,
       &TLogins::ShowTeacherLoginDlg,
       {"Admin", AdminPassword},
       "Учителя с такими данными не существует в программе"},
      {"built-in profile with another password",
       guest,
       &TLogins::ShowTeacherLoginDlg,
       {"admin", "Zelmora1"},
       "Неверный пароль"},
      {"adding a teacher named admin",
       teacher,
       &TLogins::ShowTeacherAddDlg,
       {"admin", "Информатика", "x"},
       "Учитель с таким именем уже существует в программе"},
      {"adding a stored teacher",
       teacher,
       &TLogins::ShowTeacherAddDlg,
       {"Сидорова", "Биология", "x"},
       "Учитель с таким именем уже существует в программе"},
      {"adding a teacher whose name is no folder",
       teacher,
       &TLogins::ShowTeacherAddDlg,
       {"..", "Биология", "x"},
       "Недопустимое имя учителя"},
      {"editing the built-in profile",
       [](LoginsTest& t) { t.LogInAsTeacher("admin", "-", AdminPassword); },
       &TLogins::ShowTeacherEditDlg,
       {"admin2", "-", "x"},
       "Этот профиль редактированию не подлежит"},
      {"teacher renamed to another stored teacher",
       teacher,
       &TLogins::ShowTeacherEditDlg,
       {"Сидорова", "Физика", "pw1"},
       "Учитель с таким новым именем уже существует в программе"},
      {"teacher renamed to the built-in administrator's name",
       teacher,
       &TLogins::ShowTeacherEditDlg,
       {"admin", "Физика", "pw1"},
       "Учитель с таким именем уже существует в программе"},
      {"teacher renamed to no folder name",
       teacher,
       &TLogins::ShowTeacherEditDlg,
       {".", "Физика", "pw1"},
       "Недопустимое имя учителя"},
      {"teacher renamed onto a folder that is in the way",
       [](LoginsTest& t) {
         // Both folders exist, so moving the logged-in teacher's catalog to the new name would run
         // into a folder already there; the folder listing compared below shows that neither
         // folder was touched.
         t.LogInAsTeacher("Петров", "Физика", "pw1");
         fs::create_directories(t.TeacherFolder("Петров") + "/Механика");
         fs::create_directories(t.TeacherFolder("Новиков") + "/Оптика");
       },
       &TLogins::ShowTeacherEditDlg,
       {"Новиков", "Физика", "pw1"},
       "Каталог учителя нельзя переименовать: папка с таким именем уже существует"},
  };
  for (const auto& c : cases) {
    // Each case starts again from the written lists and cleared folders, then resets the user and
    // the window, so only the case's own setup counts.
    SetUp();
    St.UserType = utNone;
    St.Mode = mNone;
    St.Teacher = {};
    St.Student = {};
    Win = TFakeWindow{};
    c.before(*this);
    // Every path under the teacher folders, sorted because directory iteration order is
    // unspecified; when no teacher folder exists the list is empty.
    const auto folders = [&] {
      std::vector<std::string> names;
      if (fs::exists(Root + "/teacher"))
        for (const auto& e : fs::recursive_directory_iterator(Root + "/teacher"))
          names.push_back(e.path().string());
      std::sort(names.begin(), names.end());
      return names;
    };
    const auto foldersBefore = folders();
    // The snapshots are taken after the case's setup, so the case's own logged-in user is what
    // must survive the refusal.
    const int userType = St.UserType, mode = St.Mode;
    const TTeacher teacher = St.Teacher;
    const TStudent student = St.Student;
    const int teacherCount = St.Teachers->Count(), studentCount = St.Students->Count();

    Win.Answer = c.answer;
    Run(c.method);

    // Exactly one message, equal to the case's text: a second message or different wording fails.
    EXPECT_EQ(Win.Messages, std::vector<std::string>{c.message}) << c.what;
    EXPECT_EQ(ReadBytes(TeachersPath()), kTeachersBytes) << c.what;
    EXPECT_EQ(ReadBytes(StudentsPath()), kStudentsBytes) << c.what;
    EXPECT_EQ(folders(), foldersBefore) << c.what;
    // No ShowUser or ShowMode: a refused dialog refreshes neither the panel nor the mode.
    EXPECT_TRUE(Win.Events.empty()) << c.what;
    EXPECT_EQ(St.UserType, userType) << c.what;
    EXPECT_EQ(St.Mode, mode) << c.what;
    EXPECT_EQ(St.Teacher.TeacherName, teacher.TeacherName) << c.what;
    EXPECT_EQ(St.Teacher.TacherSubject, teacher.TacherSubject) << c.what;
    EXPECT_EQ(St.Student.StudentName, student.StudentName) << c.what;
    EXPECT_EQ(St.Student.StudentGroup, student.StudentGroup) << c.what;
    EXPECT_EQ(St.Teachers->Count(), teacherCount) << c.what;
    EXPECT_EQ(St.Students->Count(), studentCount) << c.what;
  }
}

TEST_F(LoginsTest, CancelChangesNothingAndSaysNothing) {
  LogInAsTeacher("Петров", "Физика", "pw1");
  St.Student = {"Смирнова", "1", "8Б"};
  // Every dialog is cancelled while a teacher is logged in and a student profile is set, so any
  // save or refresh on cancel would show in the checks below.
  Win.Confirm = false;
  for (TMethod m :
       {&TLogins::ShowStudentAddDlg, &TLogins::ShowStudentLoginDlg, &TLogins::ShowStudentEditDlg,
        &TLogins::ShowTeacherLoginDlg, &TLogins::ShowTeacherAddDlg, &TLogins::ShowTeacherEditDlg})
    Run(m);
  EXPECT_EQ(Win.Asked, 6);
  EXPECT_TRUE(Win.Messages.empty());
  EXPECT_TRUE(Win.Events.empty());
  EXPECT_EQ(St.UserType, utTeacher);
  EXPECT_EQ(St.Mode, mTeacherDemonstration);
  EXPECT_EQ(St.Teacher.TeacherName, "Петров");
  EXPECT_EQ(ReadBytes(TeachersPath()), kTeachersBytes);
  EXPECT_EQ(ReadBytes(StudentsPath()), kStudentsBytes);
}

TEST_F(LoginsTest, StudentLoginSetsTheUserBeforeShowingHimThenTheMode) {
  Win.Answer = {"Иванов Иван", "7А", "2"};
  Run(&TLogins::ShowStudentLoginDlg);
  EXPECT_TRUE(Win.Messages.empty());
  EXPECT_EQ(St.UserType, utStudent);
  EXPECT_EQ(St.Mode, mStudentVictorina);
  EXPECT_EQ(St.Student.StudentName, "Иванов Иван");
  EXPECT_EQ(St.Student.StudentGroup, "2");
  EXPECT_EQ(St.Student.StudentClass, "7А");
  // ShowUser runs with ut=2 while the mode is still 0, then ShowMode reports 2: the user is set
  // and shown before the mode changes.
  EXPECT_EQ(Win.Events,
            (std::vector<std::string>{"ShowUser ut=2 mode=0 /Иванов Иван", "ShowMode mode=2"}));
  // The logged-in student is the second Иванов Иван, not the first of that name.
  EXPECT_EQ(
      St.Students->GetId(St.Student.StudentName, St.Student.StudentGroup, St.Student.StudentClass),
      1);
  // A lookup by name alone finds the first same-named entry, position 0, which is not the student
  // who logged in.
  EXPECT_EQ(St.Students->GetIdByName("Иванов Иван"), 0);
}

TEST_F(LoginsTest, AStudentsPositionNeedsNameSubgroupAndClassTogether) {
  EXPECT_EQ(St.Students->GetId("Иванов Иван", "1", "7А"), 0);
  EXPECT_EQ(St.Students->GetId("Иванов Иван", "2", "7А"), 1);
  EXPECT_EQ(St.Students->GetId("Смирнова", "1", "8Б"), 2);
  // The arguments go name, subgroup, class; with class and subgroup swapped nothing is found, and
  // an empty list also gives -1.
  EXPECT_EQ(St.Students->GetId("Смирнова", "8Б", "1"), -1);
  EXPECT_EQ(TStudents{}.GetId("Смирнова", "1", "8Б"), -1);
}

TEST_F(LoginsTest, StudentAddKeepsTheFileOrderAndAllowsAnotherClass) {
  LogInAsTeacher("Петров", "Физика", "pw1");
  Win.Answer = {"Смирнова", "9В", "1"};
  Run(&TLogins::ShowStudentAddDlg);
  EXPECT_TRUE(Win.Messages.empty());
  // Adding a student leaves the teacher's session as it was, so nothing is refreshed.
  EXPECT_TRUE(Win.Events.empty());
  // The new entry is appended after the three existing ones in the file's own order, name then
  // subgroup then class; the same name in another class does not count as a duplicate.
  EXPECT_EQ(ReadBytes(StudentsPath()), kStudentsBytes + "Смирнова\n1\n9В\n");
  EXPECT_EQ(St.UserType, utTeacher);
  EXPECT_EQ(St.Teacher.TeacherName, "Петров");
}

TEST_F(LoginsTest, StudentProfileEditRewritesTheEntryInPlace) {
  LogInAsStudent("Иванов Иван", "2", "7А");
  Win.Answer = {"Иванов Иван Петрович", "8А", "3"};
  Run(&TLogins::ShowStudentEditDlg);
  EXPECT_TRUE(Win.Messages.empty());
  // Only position 1 changes; the same-named entry at position 0 and the last entry keep their
  // bytes.
  EXPECT_EQ(ReadBytes(StudentsPath()),
            "Иванов Иван\n1\n7А\nИванов Иван Петрович\n3\n8А\nСмирнова\n1\n8Б\n");
  EXPECT_EQ(St.Student.StudentName, "Иванов Иван Петрович");
  EXPECT_EQ(St.Student.StudentGroup, "3");
  EXPECT_EQ(St.Student.StudentClass, "8А");
  EXPECT_EQ(St.Mode, mStudentVictorina);
  // One ShowUser with the new name and no ShowMode, since the mode stays 2.
  EXPECT_EQ(Win.Events, std::vector<std::string>{"ShowUser ut=2 mode=2 /Иванов Иван Петрович"});
}

TEST_F(LoginsTest, TeacherLoginTakesTheSubjectFromTheList) {
  Win.Answer = {"Сидорова", "pw2"};
  Run(&TLogins::ShowTeacherLoginDlg);
  EXPECT_TRUE(Win.Messages.empty());
  EXPECT_EQ(St.UserType, utTeacher);
  EXPECT_EQ(St.Mode, mTeacherDemonstration);
  EXPECT_EQ(St.Teacher.TeacherName, "Сидорова");
  // The subject is not typed at login; it comes from the stored entry.
  EXPECT_EQ(St.Teacher.TacherSubject, "Химия");
  EXPECT_EQ(St.Teacher.TeacherPass, "pw2");
  // ut=1 with the old mode 0, then ShowMode with 4: the same order as the student login.
  EXPECT_EQ(Win.Events,
            (std::vector<std::string>{"ShowUser ut=1 mode=0 Сидорова/", "ShowMode mode=4"}));
}

TEST_F(LoginsTest, AListedTeacherWhoseNameIsNoFolderNameCannotLogIn) {
  // Each bad name is tried with its stored password "pw" and with a wrong one, and both get the
  // name message, so the name is checked before the password.
  for (const std::string bad : {"..", ".", "", "a/b"}) {
    for (const std::string password : {"pw", "wrong"}) {
      SCOPED_TRACE("\"" + bad + "\" with " + password);
      // A list edited by hand.
      WriteBytes(TeachersPath(), kTeachersBytes + bad + "\nФизика\npw\n");
      // Each iteration rewrites the list from the base bytes, so only one bad entry is present at
      // a time.
      LoadLists();
      St.UserType = utNone;
      St.Mode = mNone;
      St.Teacher = {};
      Win = TFakeWindow{};
      Win.Answer = {bad, password};
      Run(&TLogins::ShowTeacherLoginDlg);
      EXPECT_EQ(Win.Messages, std::vector<std::string>{"Недопустимое имя учителя"});
      EXPECT_TRUE(Win.Events.empty());
      EXPECT_EQ(St.UserType, utNone);
      EXPECT_EQ(St.Mode, mNone);
      EXPECT_EQ(St.Teacher.TeacherName, "");
    }
  }
}

TEST_F(LoginsTest, BuiltInAdministratorStartsOnTheStartScreen) {
  // Starting in another mode shows that the administrator's login resets the mode to 0 instead of
  // keeping it.
  St.Mode = mPaint;
  Win.Answer = {"admin", "zelmora1"};
  Run(&TLogins::ShowTeacherLoginDlg);
  EXPECT_TRUE(Win.Messages.empty());
  EXPECT_EQ(St.UserType, utTeacher);
  EXPECT_EQ(St.Mode, mNone);
  EXPECT_EQ(St.Teacher.TeacherName, "admin");
  EXPECT_EQ(St.Teacher.TacherSubject, "-");
  EXPECT_EQ(St.Teacher.TeacherPass, "zelmora1");
  // ShowUser still sees the old mode 1; ShowMode then reports 0.
  EXPECT_EQ(Win.Events,
            (std::vector<std::string>{"ShowUser ut=1 mode=1 admin/", "ShowMode mode=0"}));
  // The built-in profile is never written to the list.
  EXPECT_EQ(ReadBytes(TeachersPath()), kTeachersBytes);
}

TEST_F(LoginsTest, StoredAdminHidesTheBuiltInProfile) {
  // A listed entry under the built-in name, with its own subject and password, appended after the
  // two teachers.
  WriteBytes(TeachersPath(), kTeachersBytes + "admin\nМатематика\nsecret\n");
  LoadLists();
  Win.Answer = {"admin", AdminPassword};
  Run(&TLogins::ShowTeacherLoginDlg);
  // The built-in password is refused, since the listed entry is the one checked.
  EXPECT_EQ(Win.Messages, std::vector<std::string>{"Неверный пароль"});
  EXPECT_EQ(St.UserType, utNone);

  Win = TFakeWindow{};
  Win.Answer = {"admin", "secret"};
  Run(&TLogins::ShowTeacherLoginDlg);
  EXPECT_TRUE(Win.Messages.empty());
  // The listed entry logs in as an ordinary teacher, in demonstration mode with the listed
  // subject, not on the start screen.
  EXPECT_EQ(St.Mode, mTeacherDemonstration);
  EXPECT_EQ(St.Teacher.TacherSubject, "Математика");
}

TEST_F(LoginsTest, TeacherAddAppendsWithoutMakingAFolder) {
  LogInAsTeacher("admin", "-", AdminPassword);
  Win.Answer = {"Новиков", "История", "pw3"};
  Run(&TLogins::ShowTeacherAddDlg);
  EXPECT_TRUE(Win.Messages.empty());
  EXPECT_TRUE(Win.Events.empty());
  EXPECT_EQ(ReadBytes(TeachersPath()), kTeachersBytes + "Новиков\nИстория\npw3\n");
  // The list gains the entry, but no catalog folder is created for the new teacher.
  EXPECT_FALSE(fs::exists(TeacherFolder("Новиков")));
  EXPECT_EQ(St.Teacher.TeacherName, "admin");
}

TEST_F(LoginsTest, TeacherEditKeepingTheNameMovesNoFolder) {
  fs::create_directories(TeacherFolder("Петров") + "/Механика");
  LogInAsTeacher("Петров", "Физика", "pw1");
  Win.Answer = {"Петров", "Астрономия", "pw9"};
  Run(&TLogins::ShowTeacherEditDlg);
  EXPECT_TRUE(Win.Messages.empty());
  // Entry 0 is rewritten in place with the new subject and password; the second teacher's entry is
  // untouched.
  EXPECT_EQ(ReadBytes(TeachersPath()), "Петров\nАстрономия\npw9\nСидорова\nХимия\npw2\n");
  // Because the name is kept, the catalog and its subfolder stay where they were.
  EXPECT_TRUE(fs::is_directory(TeacherFolder("Петров") + "/Механика"));
  EXPECT_EQ(St.Teacher.TacherSubject, "Астрономия");
  EXPECT_EQ(St.Teacher.TeacherPass, "pw9");
  EXPECT_EQ(St.Mode, mTeacherDemonstration);
  EXPECT_EQ(Win.Events, std::vector<std::string>{"ShowUser ut=1 mode=4 Петров/"});
}

// The built-in administrator's name is no teacher's: the profile refuses it
// as the add does, and the teacher keeps his name, his catalog and his login.
TEST_F(LoginsTest, TeacherRenamedToAdminIsRefusedAndKeepsHisCatalogAndLogin) {
  fs::create_directories(TeacherFolder("Петров") + "/Механика");
  LogInAsTeacher("Петров", "Физика", "pw1");
  Win.Answer = {"admin", "Астрономия", "pw9"};
  Run(&TLogins::ShowTeacherEditDlg);
  EXPECT_EQ(Win.Messages,
            std::vector<std::string>{"Учитель с таким именем уже существует в программе"});
  EXPECT_EQ(ReadBytes(TeachersPath()), kTeachersBytes);
  EXPECT_TRUE(fs::is_directory(TeacherFolder("Петров") + "/Механика"));
  // No folder is created under the refused name.
  EXPECT_FALSE(fs::exists(TeacherFolder("admin")));
  EXPECT_EQ(St.Teacher.TeacherName, "Петров");
  EXPECT_EQ(St.Teacher.TacherSubject, "Физика");

  // He logs in as himself, and the built-in profile as the administrator.
  for (const auto& [typed, name] :
       {std::pair{std::vector<std::string>{"Петров", "pw1"}, "Петров"},
        std::pair{std::vector<std::string>{"admin", AdminPassword}, "admin"}}) {
    // Window and user type are reset each time, so the messages and the user come only from this
    // login.
    Win = TFakeWindow{};
    St.UserType = utNone;
    Win.Answer = typed;
    Run(&TLogins::ShowTeacherLoginDlg);
    EXPECT_TRUE(Win.Messages.empty()) << name;
    EXPECT_EQ(St.UserType, utTeacher) << name;
    EXPECT_EQ(St.Teacher.TeacherName, name);
  }
}

// Another copy of the program changed the logged-in profile, or listed the new
// values, since this copy read the list. She is her position: her dialog starts
// from her entry as the file holds it and the change lands there. A name that
// the other copy listed meanwhile is refused with the list's own words.
TEST_F(LoginsTest, ProfileEditsMeetTheListAsAnotherCopyLeftIt) {
  LogInAsStudent("Смирнова", "1", "8Б");
  // Rewritten behind St's back: position 2 now holds another name and class, while St still
  // remembers the old entry.
  WriteBytes(StudentsPath(), "Иванов Иван\n1\n7А\nИванов Иван\n2\n7А\nСмирнова Анна\n1\n9А\n");
  Win.Answer = {"Смирнова-Орлова", "9А", "1"};
  Run(&TLogins::ShowStudentEditDlg);
  // The dialog offers the file's entry at position 2, not the one St remembered, so the profile
  // dialog reads the list before asking.
  EXPECT_EQ(Win.Initial, (std::vector<std::string>{"Смирнова Анна", "9А", "1"}));
  EXPECT_TRUE(Win.Messages.empty());
  EXPECT_EQ(ReadBytes(StudentsPath()),
            "Иванов Иван\n1\n7А\nИванов Иван\n2\n7А\nСмирнова-Орлова\n1\n9А\n");
  EXPECT_EQ(St.Student.StudentName, "Смирнова-Орлова");
  EXPECT_EQ(St.StudentId, 2);
  // The first ShowUser shows the entry as the file held it, the second the saved one.
  EXPECT_EQ(Win.Events, (std::vector<std::string>{"ShowUser ut=2 mode=2 /Смирнова Анна",
                                                  "ShowUser ut=2 mode=2 /Смирнова-Орлова"}));

  Win = TFakeWindow{};
  LogInAsTeacher("Петров", "Физика", "pw1");
  // St.Teachers is not reloaded, so the refusal below shows that the check sees an entry that only
  // the file holds.
  WriteBytes(TeachersPath(), kTeachersBytes + "Орлов\nИстория\npw3\n");
  Win.Answer = {"Орлов", "Физика", "pw1"};
  Run(&TLogins::ShowTeacherEditDlg);
  EXPECT_EQ(Win.Messages,
            std::vector<std::string>{"Учитель с таким новым именем уже существует в программе"});
  EXPECT_EQ(St.Teacher.TeacherName, "Петров");
  EXPECT_EQ(ReadBytes(TeachersPath()), kTeachersBytes + "Орлов\nИстория\npw3\n");
  EXPECT_TRUE(Win.Events.empty());
}

// A list file that cannot be written: the error reaches the caller before the logged-in user
// changes or is shown again.
TEST_F(LoginsTest, UnwritableListEndsTheEditBeforeTheUserChanges) {
  LogInAsStudent("Смирнова", "1", "8Б");
  // The list file becomes a directory with content in it, so saving the list fails and the edit
  // must let EFileError out of Run.
  fs::remove(StudentsPath());
  fs::create_directories(StudentsPath() + "/in the way");
  Win.Answer = {"Смирнова-Орлова", "8Б", "1"};
  EXPECT_THROW(Run(&TLogins::ShowStudentEditDlg), EFileError);
  // The old name is kept and nothing was shown, so the user is changed only after the save
  // succeeds.
  EXPECT_EQ(St.Student.StudentName, "Смирнова");
  EXPECT_TRUE(Win.Events.empty());

  LogInAsTeacher("Петров", "Физика", "pw1");
  fs::remove(TeachersPath());
  fs::create_directories(TeachersPath() + "/in the way");
  Win.Answer = {"Петров", "Астрономия", "pw1"};
  EXPECT_THROW(Run(&TLogins::ShowTeacherEditDlg), EFileError);
  EXPECT_EQ(St.Teacher.TacherSubject, "Физика");
  EXPECT_TRUE(Win.Events.empty());
  // The failure arrives as the exception, not as a message.
  EXPECT_TRUE(Win.Messages.empty());
}

TEST_F(LoginsTest, LineBreaksNeverReachTheListFiles) {
  LogInAsTeacher("Петров", "Физика", "pw1");
  // Carriage returns and line feeds are removed wherever they occur: "10\nА" becomes "10А" and
  // "1\r" becomes "1"; a line break left in a value would split it over two lines and shift every
  // later field in the list.
  Win.Answer = {"Орлов\r\n", "10\nА", "1\r"};
  Run(&TLogins::ShowStudentAddDlg);
  Win.Answer = {"Лебедев", "Гео\nграфия", "p\nw"};
  Run(&TLogins::ShowTeacherAddDlg);
  EXPECT_TRUE(Win.Messages.empty());
  // Values are stored as name, subgroup, class, so the typed class and subgroup appear in the file
  // in the opposite order.
  EXPECT_EQ(ReadBytes(StudentsPath()), kStudentsBytes + "Орлов\n1\n10А\n");
  EXPECT_EQ(ReadBytes(TeachersPath()), kTeachersBytes + "Лебедев\nГеография\npw\n");
}

TEST_F(LoginsTest, ALeadingByteOrderMarkIsDroppedFromTypedValues) {
  // Read back, the first value of a list file would lose it, and the student
  // could not be found again.
  LogInAsTeacher("Петров", "Физика", "pw1");
  // Without the students file the list loads empty, so the new student becomes the file's first
  // value, the place where the mark would matter.
  fs::remove(StudentsPath());
  LoadLists();
  const std::string bom = "\xEF\xBB\xBF";
  // The mark leads both the name and the class; both are stored without it.
  Win.Answer = {bom + "Орлов", bom + "10А", "1"};
  Run(&TLogins::ShowStudentAddDlg);
  EXPECT_TRUE(Win.Messages.empty());
  EXPECT_EQ(ReadBytes(StudentsPath()), "Орлов\n1\n10А\n");
}

// The real program under Xvfb: the menu opens the real styled dialog, the fields are filled and
// confirmed with Enter typed into the last field, refusals come in the window system's box.
class LoginsWindowTest : public ::testing::Test {
 public:
  // Each test gets fresh list files and a fresh set of application windows; MainF is read only
  // after Create, and the test waits until the main form can be seen on the display.
  void SetUp() override {
    zelmora::test::ClearDataRoot();
    fs::create_directories(zelmora::test::DataRoot());
    WriteBytes(zelmora::test::DataRoot() + "/teachers", kTeachersBytes);
    WriteBytes(zelmora::test::DataRoot() + "/students", kStudentsBytes);
    windows_ = std::make_unique<TAppWindows>();
    windows_->Create();
    f_ = MainF;
    ASSERT_TRUE(zelmora::test::WaitFor([&] { return zelmora::test::Viewable(f_->Client()); }));
  }
  // Destroying the windows ends each test with no window or dialog left over.
  void TearDown() override { windows_.reset(); }

  // Being visible is not enough: the dialog must also be viewable on the display before its fields
  // are filled.
  static bool DialogOpen() {
    return CustomDialogF->Visible() && zelmora::test::Viewable(CustomDialogF->Client());
  }

  // Opens the main menu and chooses the row with this text, as a click on it would.
  void Choose(const std::string& text) {
    // Calls the handlers directly instead of sending real clicks, so an exception from the chosen
    // item reaches the test rather than the event loop.
    f_->Menu->MenuGBClick();
    zelmora::test::Pump();
    for (TTreeNode* n : f_->Menu->MenuTV->VisibleNodes())
      if (n->Text() == text) {
        const TRect r = n->DisplayRect(false);
        // x=20 falls inside the row and y is its vertical middle: a row from 40 to 60 gives 50.
        f_->Menu->MenuTVMouseDown(mbLeft, 0, 20, (r.Top + r.Bottom) / 2);
        zelmora::test::Pump();
        return;
      }
    ADD_FAILURE() << "no menu item " << text;
  }

  // Opens the main menu and clicks the row with this text as a user does, so
  // that an error reaches the event loop and its box.
  void ClickMenuRow(const std::string& text) {
    zelmora::test::ClickMiddle(*f_->MenuGB);
    zelmora::test::Pump();
    for (TTreeNode* n : f_->Menu->MenuTV->VisibleNodes())
      if (n->Text() == text) {
        const TRect r = n->DisplayRect(false);
        // Unlike Choose, no pump follows; the caller waits for the dialog and any error box
        // itself.
        zelmora::test::ClickAt(*f_->Menu->MenuTV, 20, (r.Top + r.Bottom) / 2);
        return;
      }
    ADD_FAILURE() << "no menu item " << text;
  }

  // Fills the open dialog's fields and presses Enter in the last one.
  static void FillAndEnter(const std::vector<std::string>& values) {
    TEdit* last = nullptr;
    for (std::size_t i = 0; i < values.size(); ++i) {
      // Fields are named Value1E, Value2E and so on in prompt order, so values[0] goes into
      // Value1E.
      last = CustomDialogF->FieldByName("Value" + std::to_string(i + 1) + "E");
      last->SetText(values[i]);
    }
    // Enter goes to the last field, as when a user finishes the form; the pump lets the focus
    // settle first.
    last->SetFocus();
    zelmora::test::Pump();
    GdkEvent* e = gdk_event_new(GDK_KEY_PRESS);
    // The event keeps its own reference to the window, which gdk_event_free releases;
    // gdk_event_put queues a copy, so the event can be freed straight after.
    e->key.window = GDK_WINDOW(g_object_ref(CustomDialogF->Window().get_window()->gobj()));
    e->key.send_event = TRUE;
    e->key.keyval = GDK_Return;
    e->key.string = g_strdup("\r");
    e->key.length = 1;
    gdk_event_put(e);
    gdk_event_free(e);
  }

  std::unique_ptr<TAppWindows> windows_;
  TMainF* f_ = nullptr;
};

TEST_F(LoginsWindowTest, StudentAndTeacherLogInThroughTheRealDialogs) {
  using zelmora::test::WhenReady;
  std::string caption;
  std::vector<std::string> prompts;
  {
    // The answer is set up before the menu choice opens the dialog, and it must be done by the
    // time Choose returns, as the assert checks.
    WhenReady answer(DialogOpen, [&] {
      caption = CustomDialogF->CaptionL->Caption();
      for (int i = 1; i <= 3; ++i) {
        TEdit* e = CustomDialogF->FieldByName("Value" + std::to_string(i) + "E");
        // A missing or hidden field is recorded as hidden; the student login must show all three.
        prompts.push_back(e && e->Visible() ? "shown" : "hidden");
      }
      FillAndEnter({"Смирнова", "8Б", "1"});
    });
    Choose("Авторизация ученика");
    ASSERT_TRUE(answer.Done());
  }
  EXPECT_TRUE(zelmora::test::WaitFor([&] { return !DialogOpen(); }));
  EXPECT_EQ(caption, "Авторизация ученика");
  EXPECT_EQ(prompts, (std::vector<std::string>{"shown", "shown", "shown"}));
  EXPECT_EQ(f_->State.UserType, utStudent);
  EXPECT_EQ(f_->State.Mode, mStudentVictorina);
  EXPECT_EQ(f_->MenuTextL->Caption(), "УЧАСТИЕ В ВИКТОРИНЕ");
  EXPECT_EQ(f_->Menu->UserTypeL->Caption(), "УЧЕНИК");
  // The student panel shows the name, a blank line, then class and subgroup.
  EXPECT_EQ(f_->Menu->UserNameL->Caption(), "Смирнова\n\n8Б\n1");

  // Logging out makes the user a guest again before the teacher login.
  Choose("Завершить работу ученика");
  ASSERT_EQ(f_->State.UserType, utNone);

  // A wrong password: the message box says so, and the user stays a guest.
  char passwordChar = 0;
  std::string refusal;
  {
    // Both watchers are in place before the choice: first the dialog is answered, then the refusal
    // box is read and closed with OK.
    WhenReady box([] { return OpenMessageBox() != nullptr; },
                  [&] {
                    refusal = LastMessageText();
                    OpenMessageBox()->response(Gtk::RESPONSE_OK);
                  });
    WhenReady answer(DialogOpen, [&] {
      passwordChar = CustomDialogF->Value2E->PasswordChar();
      FillAndEnter({"Петров", "pw2"});
    });
    Choose("Авторизация учителя");
    ASSERT_TRUE(answer.Done());
    // The box can come up after Choose returns, so this waits for it instead of checking at once.
    ASSERT_TRUE(zelmora::test::WaitFor([&] { return box.Done(); }));
  }
  EXPECT_EQ(passwordChar, '*');
  EXPECT_EQ(refusal, "Неверный пароль");
  EXPECT_EQ(f_->State.UserType, utNone);
  EXPECT_EQ(f_->Menu->UserTypeL->Caption(), "ГОСТЬ");

  {
    WhenReady answer(DialogOpen, [&] { FillAndEnter({"Петров", "pw1"}); });
    Choose("Авторизация учителя");
    ASSERT_TRUE(answer.Done());
  }
  EXPECT_EQ(f_->State.UserType, utTeacher);
  EXPECT_EQ(f_->State.Mode, mTeacherDemonstration);
  EXPECT_EQ(f_->MenuTextL->Caption(), "УПРАВЛЕНИЕ ЛЕКЦИЯМИ");
  // The teacher panel shows the name, a blank line and the subject.
  EXPECT_EQ(f_->Menu->UserNameL->Caption(), "Петров\n\nФизика");
  // Logging in, rightly or wrongly, writes nothing to either list.
  EXPECT_EQ(ReadBytes(zelmora::test::DataRoot() + "/teachers"), kTeachersBytes);
  EXPECT_EQ(ReadBytes(zelmora::test::DataRoot() + "/students"), kStudentsBytes);
}

TEST_F(LoginsWindowTest, TeacherProfileEditShowsTheNewSubjectAndKeepsTheMode) {
  using zelmora::test::WhenReady;
  {
    WhenReady answer(DialogOpen, [&] { FillAndEnter({"Петров", "pw1"}); });
    Choose("Авторизация учителя");
    ASSERT_TRUE(answer.Done());
  }
  ASSERT_EQ(f_->State.Mode, mTeacherDemonstration);

  std::vector<std::string> initial;
  char masked = 0;
  {
    WhenReady answer(DialogOpen, [&] {
      for (int i = 1; i <= 3; ++i)
        initial.push_back(CustomDialogF->FieldByName("Value" + std::to_string(i) + "E")->Text());
      // The third field, the password, is masked.
      masked = CustomDialogF->Value3E->PasswordChar();
      FillAndEnter({"Петров", "Астрономия", "pw1"});
    });
    Choose("Редактирование профиля");
    ASSERT_TRUE(answer.Done());
  }
  EXPECT_EQ(initial, (std::vector<std::string>{"Петров", "Физика", "pw1"}));
  EXPECT_EQ(masked, '*');
  // The panel follows the saved subject, and the mode stays demonstration.
  EXPECT_EQ(f_->Menu->UserNameL->Caption(), "Петров\n\nАстрономия");
  EXPECT_EQ(f_->State.Mode, mTeacherDemonstration);
  EXPECT_EQ(ReadBytes(zelmora::test::DataRoot() + "/teachers"),
            "Петров\nАстрономия\npw1\nСидорова\nХимия\npw2\n");
}

// The profile dialog confirmed with the built-in administrator's name: the
// window system's box says the name is taken, the list file, the user panel
// and the menu stay his, and he logs in again as himself.
TEST_F(LoginsWindowTest, TeacherProfileRefusesTheAdministratorsName) {
  using zelmora::test::WhenReady;
  // Opens the menu and clicks the row with this text, as the user does.
  auto click = [&](const std::string& text) {
    // Real clicks, so a refusal reaches the event loop and its box; the menu panel must be open
    // before the row is clicked.
    zelmora::test::ClickMiddle(*f_->MenuGB);
    ASSERT_TRUE(f_->Menu->MainMenuPanel->Visible()) << text;
    for (TTreeNode* n : f_->Menu->MenuTV->VisibleNodes())
      if (n->Text() == text) {
        const TRect r = n->DisplayRect(false);
        zelmora::test::ClickAt(*f_->Menu->MenuTV, 20, (r.Top + r.Bottom) / 2);
        zelmora::test::Pump();
        return;
      }
    ADD_FAILURE() << "no menu item " << text;
  };
  // Logs the teacher in with his stored entry and checks his mode and panel; used both before and
  // after the refused edit.
  auto logIn = [&] {
    WhenReady answer(DialogOpen, [&] { FillAndEnter({"Петров", "pw1"}); });
    click("Авторизация учителя");
    EXPECT_TRUE(answer.Done());
    EXPECT_EQ(f_->State.Mode, mTeacherDemonstration);
    EXPECT_EQ(f_->Menu->UserNameL->Caption(), "Петров\n\nФизика");
  };
  logIn();

  std::string refusal;
  {
    WhenReady box([] { return OpenMessageBox() != nullptr; },
                  [&] {
                    refusal = LastMessageText();
                    OpenMessageBox()->response(Gtk::RESPONSE_OK);
                  });
    // The refusal box comes after the dialog, so its watcher is set up first.
    WhenReady answer(DialogOpen, [&] { FillAndEnter({"admin", "Физика", "pw1"}); });
    click("Редактирование профиля");
    ASSERT_TRUE(answer.Done());
    ASSERT_TRUE(zelmora::test::WaitFor([&] { return box.Done(); }));
  }
  EXPECT_EQ(refusal, "Учитель с таким именем уже существует в программе");
  // The list, the logged-in name, the panel and the mode all stay as they were.
  EXPECT_EQ(ReadBytes(zelmora::test::DataRoot() + "/teachers"), kTeachersBytes);
  EXPECT_EQ(f_->State.Teacher.TeacherName, "Петров");
  EXPECT_EQ(f_->Menu->UserNameL->Caption(), "Петров\n\nФизика");
  EXPECT_EQ(f_->State.Mode, mTeacherDemonstration);

  click("Завершить работу учителя");
  ASSERT_EQ(f_->State.UserType, utNone);
  logIn();
  // His own menu, not the administrator's four items.
  EXPECT_EQ(f_->Menu->MenuTV->VisibleNodes().size(), 12u);
}

// Two copies of the program on one data root: this window, and another copy (a
// process of its own) that loaded the lists when it started, before this one
// wrote. Each sees what the other wrote, without a restart, and loses nothing.
TEST_F(LoginsWindowTest, ACopyOnTheSameDataRootLogsInWhomAnotherCopyAdded) {
  using zelmora::test::WhenReady;
  // Shared by both callbacks, so the lists the first callback loads are the ones the second adds
  // to.
  auto otherLists = std::make_shared<std::pair<TTeachers, TStudents>>();
  // The first callback loads the lists when the other copy starts, before this copy writes; the
  // second runs only on Go and returns an empty string when it succeeds.
  zelmora::test::OtherCopy other(
      [otherLists] {
        otherLists->first.Load();
        otherLists->second.Load();
      },
      [otherLists] {
        otherLists->second.AddAndSave("Зайцева Ольга", "2", "9В");
        otherLists->first.AddAndSave("Орлова", "История", "pw3");
        return std::string();
      });
  ASSERT_TRUE(other.Started());

  auto logIn = [&](const std::string& item, const std::vector<std::string>& values) {
    WhenReady answer(DialogOpen, [&] { FillAndEnter(values); });
    Choose(item);
    ASSERT_TRUE(answer.Done());
  };
  // This copy's teacher adds a student whom the other copy has not seen.
  logIn("Авторизация учителя", {"Петров", "pw1"});
  // This add appends to the students file after the other copy has already loaded it.
  logIn("Добавить ученика", {"Новиков Пётр", "9В", "1"});
  Choose("Завершить работу учителя");
  // Go lets the other copy add its student and teacher from its stale lists; Finish waits for it
  // and returns its text, empty when nothing failed.
  other.Go();
  ASSERT_EQ(other.Finish(), "");
  // Both new students are present, this copy's first: the other copy's save kept the entry it
  // never loaded.
  EXPECT_EQ(ReadBytes(zelmora::test::DataRoot() + "/students"),
            kStudentsBytes + "Новиков Пётр\n1\n9В\nЗайцева Ольга\n2\n9В\n");
  EXPECT_EQ(ReadBytes(zelmora::test::DataRoot() + "/teachers"),
            kTeachersBytes + "Орлова\nИстория\npw3\n");

  // This copy logs in a student and a teacher it never loaded itself, so its logins read the files
  // as they now stand.
  logIn("Авторизация ученика", {"Зайцева Ольга", "9В", "2"});
  EXPECT_EQ(f_->State.UserType, utStudent);
  EXPECT_EQ(f_->Menu->UserNameL->Caption(), "Зайцева Ольга\n\n9В\n2");
  Choose("Завершить работу ученика");
  logIn("Авторизация учителя", {"Орлова", "pw3"});
  EXPECT_EQ(f_->State.UserType, utTeacher);
  EXPECT_EQ(f_->Menu->UserNameL->Caption(), "Орлова\n\nИстория");
}

// A result names its student by position: a student whom another copy added
// after this one started is named on this copy's results screen.
TEST_F(LoginsWindowTest, ResultsNameAStudentWhomAnotherCopyAdded) {
  using zelmora::test::WhenReady;
  // The other copy runs to its end before this test goes on; it returns an empty string when
  // nothing failed.
  ASSERT_EQ(zelmora::test::InOtherCopy([] {
              TStudents s;
              s.Load();
              s.AddAndSave("Зайцева Ольга", "2", "9В");  // position 3
              return std::string();
            }),
            "");
  fs::create_directories(zelmora::test::DataRoot() + "/student");
  // A result for the newly added student, written under the student folder that the results screen
  // reads.
  WriteBytes(zelmora::test::DataRoot() + "/student/2026-12-13 10-00-00.sv",
             "3\n0\nДроби\n2026-12-13 10-20-00\n20\n5\n4\n");
  {
    WhenReady answer(DialogOpen, [&] { FillAndEnter({"Петров", "pw1"}); });
    Choose("Авторизация учителя");
    ASSERT_TRUE(answer.Done());
  }
  Choose("Управление результатами викторин");
  ASSERT_EQ(f_->State.Mode, mTeacherVictorinaStat);
  // Row 1 is the only result row; column 1 holds the student's name and column 2 her class, taken
  // from the list as the other copy left it.
  ASSERT_EQ(f_->Results->StatSG->RowCount(), 2);
  EXPECT_EQ(f_->Results->StatSG->Cells(1, 1), "Зайцева Ольга");
  EXPECT_EQ(f_->Results->StatSG->Cells(2, 1), "9В");
}

// Another copy holds the students' list's lock and does not let go (stopped, or hung):
// the real «Добавление ученика» gives up after a bounded wait, its error box
// names the list and says why, the list stays as it was, and the window goes
// on; once the other copy lets go, the same add goes through.
TEST_F(LoginsWindowTest, AStudentAddMeetingAListHeldByAnotherCopyIsRefusedAndTheWindowGoesOn) {
  using zelmora::test::WhenReady;
  {
    WhenReady answer(DialogOpen, [&] { FillAndEnter({"Петров", "pw1"}); });
    Choose("Авторизация учителя");
    ASSERT_TRUE(answer.Done());
  }
  // Lives in the other copy: created when that copy starts, released only in the callback Go runs.
  std::unique_ptr<TUserListLock> held;  // the other copy's own
  // The students list's lock is taken as the other copy starts, so this copy's add meets a list
  // that is held.
  zelmora::test::OtherCopy other([&] { held = std::make_unique<TUserListLock>("students"); },
                                 [&] {
                                   held.reset();
                                   return std::string();
                                 });
  ASSERT_TRUE(other.Started());
  {
    zelmora::test::ErrorBoxWatch boxes;
    WhenReady answer(DialogOpen, [&] { FillAndEnter({"Новиков Пётр", "9В", "1"}); });
    // A real click, so the failed save travels through the event loop to an error box instead of
    // out of the test.
    ClickMenuRow("Добавить ученика");
    EXPECT_TRUE(zelmora::test::WaitFor([&] { return answer.Done(); }));
    // Exactly one error box, shown and then closed; its text names the students file and the other
    // copy.
    ASSERT_TRUE(boxes.ShownAndClosed(1));
    EXPECT_EQ(boxes.Texts, std::vector<std::string>{"Не удалось сохранить файл \"students\": его "
                                                    "сейчас изменяет другая копия программы."});
  }
  // The refused add leaves the file byte for byte, and the teacher stays logged in with his mode.
  EXPECT_EQ(ReadBytes(zelmora::test::DataRoot() + "/students"), kStudentsBytes);
  EXPECT_EQ(f_->State.UserType, utTeacher);
  EXPECT_EQ(f_->State.Mode, mTeacherDemonstration);

  // Once the other copy releases the lock and finishes, the same add succeeds and appends the
  // entry.
  other.Go();
  ASSERT_EQ(other.Finish(), "");
  {
    WhenReady answer(DialogOpen, [&] { FillAndEnter({"Новиков Пётр", "9В", "1"}); });
    Choose("Добавить ученика");
    ASSERT_TRUE(answer.Done());
  }
  EXPECT_EQ(ReadBytes(zelmora::test::DataRoot() + "/students"),
            kStudentsBytes + "Новиков Пётр\n1\n9В\n");
}

// Another copy exports a teacher's catalog and is stopped in the middle of
// it, holding his catalog all the while: here nobody else waits for it (a
// student added, this teacher's own rename), and no box comes up. The only
// thing it holds back is a rename of the teacher it exports, which is refused
// after the wait with a box that says why.
TEST_F(LoginsWindowTest, AnotherCopysLongExportHoldsBackOnlyARenameOfItsOwnTeacher) {
  using zelmora::test::WhenReady;
  namespace t = zelmora::test;
  // Each teacher gets a catalog with one topic folder and one file, so a move of the folder can be
  // checked by reading the file.
  for (const char* teacher : {"Петров", "Сидорова"})
    fs::create_directories(t::DataRoot() + "/teacher/" + teacher + "/Тема");
  WriteBytes(t::DataRoot() + "/teacher/Петров/Тема/a.d", "x");
  WriteBytes(t::DataRoot() + "/teacher/Сидорова/Тема/b.d", "y");
  const auto exportInOtherCopy = [](std::int32_t id, const std::string& name) {
    // The other copy takes the catalog lock for the teacher at position id, runs the export into a
    // private folder and is stopped with SIGSTOP at the step named by TStep::RenameTo and ".pac",
    // still holding the lock.
    return std::make_unique<t::StoppedCopy>(t::TStep::RenameTo, ".pac", SIGSTOP, [id, name] {
      const TTeacherCatalogLock hold(id);
      TPackage::ExportPac(name, t::PrivateFolder() + "/" + name + ".pac");
    });
  };
  {
    WhenReady answer(DialogOpen, [&] { FillAndEnter({"Петров", "pw1"}); });
    Choose("Авторизация учителя");
    ASSERT_TRUE(answer.Done());
  }
  // Position 1 is the second teacher, not the logged-in one, so nothing this copy does next should
  // wait on that lock.
  auto other = exportInOtherCopy(1, "Сидорова");
  ASSERT_TRUE(other->Stopped());
  std::vector<std::string> boxes;
  {
    t::ErrorBoxWatch errors;
    // Any box is recorded and closed so none can block the test; both lists must end up empty.
    WhenReady box([] { return OpenMessageBox() != nullptr; },
                  [&] {
                    boxes.push_back(LastMessageText());
                    OpenMessageBox()->response(Gtk::RESPONSE_OK);
                  });
    {
      WhenReady answer(DialogOpen, [&] { FillAndEnter({"Новиков Пётр", "9В", "1"}); });
      Choose("Добавить ученика");
      ASSERT_TRUE(answer.Done());
    }
    {
      // This rename moves the logged-in teacher's catalog, which the other copy is not holding.
      WhenReady answer(DialogOpen, [&] { FillAndEnter({"Петров-Водкин", "Физика", "pw1"}); });
      Choose("Редактирование профиля");
      ASSERT_TRUE(answer.Done());
    }
    t::Pump();
    EXPECT_EQ(boxes, std::vector<std::string>{});
    EXPECT_EQ(errors.Texts, std::vector<std::string>{});
  }
  EXPECT_EQ(ReadBytes(t::DataRoot() + "/students"), kStudentsBytes + "Новиков Пётр\n1\n9В\n");
  // The file under the renamed catalog shows that the folder moved with its content.
  EXPECT_EQ(ReadBytes(t::DataRoot() + "/teacher/Петров-Водкин/Тема/a.d"), "x");
  // The stopped copy is killed so that its lock is gone before the next export takes one.
  other->Kill();

  // Now his own catalog is exported elsewhere: his rename waits, and is refused.
  other = exportInOtherCopy(0, "Петров-Водкин");
  // Position 0 is the logged-in teacher, whose catalog now lives under the new name, so renaming
  // him back would have to move the catalog that is held.
  ASSERT_TRUE(other->Stopped());
  // Kept to compare after the refusal: the list must not change when the folder cannot be moved.
  const std::string teachers = ReadBytes(t::DataRoot() + "/teachers");
  {
    t::ErrorBoxWatch errors;
    WhenReady answer(DialogOpen, [&] { FillAndEnter({"Петров", "Физика", "pw1"}); });
    ClickMenuRow("Редактирование профиля");
    EXPECT_TRUE(t::WaitFor([&] { return answer.Done(); }));
    ASSERT_TRUE(errors.ShownAndClosed(1));
    EXPECT_EQ(errors.Texts, std::vector<std::string>{"Не удалось переименовать папку "
                                                     "\"Петров-Водкин\" в \"Петров\": в ней "
                                                     "сейчас работает другая копия программы."});
  }
  EXPECT_EQ(ReadBytes(t::DataRoot() + "/teachers"), teachers);
  EXPECT_EQ(ReadBytes(t::DataRoot() + "/teacher/Петров-Водкин/Тема/a.d"), "x");
  // The panel keeps the name the teacher had before the refused rename.
  EXPECT_EQ(f_->Menu->UserNameL->Caption(), "Петров-Водкин\n\nФизика");
  // Resuming lets the stopped export go on; the test expects Resume to report 0.
  EXPECT_EQ(other->Resume(), 0);
}

// A logged-in user is his position. Another copy changed the entry of the
// user logged in here (her class, his name): the profile dialog here starts
// from the entry as the list holds it now, its change lands at the same
// position, and the user panel follows. No box comes up.
TEST_F(LoginsWindowTest, ProfileDialogsStartFromTheEntryAnotherCopyChangedAndKeepThePosition) {
  using zelmora::test::WhenReady;
  std::vector<std::string> boxes;
  // Watches for the whole test: any box at all is recorded and closed, and the list must be empty
  // at the end.
  WhenReady noBox([] { return OpenMessageBox() != nullptr; },
                  [&] {
                    boxes.push_back(LastMessageText());
                    OpenMessageBox()->response(Gtk::RESPONSE_OK);
                  });
  // Runs one change in another copy and fails the test if that copy returns anything but an empty
  // string.
  auto changeInOtherCopy = [](const std::function<void()>& change) {
    ASSERT_EQ(zelmora::test::InOtherCopy([change] {
                change();
                return std::string();
              }),
              "");
  };
  // Reads the fields the dialog offers before filling them, so the test can check that the dialog
  // started from the list's current entry.
  auto editProfile = [&](const std::vector<std::string>& values) {
    std::vector<std::string> initial;
    WhenReady answer(DialogOpen, [&] {
      for (int i = 1; i <= static_cast<int>(values.size()); ++i)
        initial.push_back(CustomDialogF->FieldByName("Value" + std::to_string(i) + "E")->Text());
      FillAndEnter(values);
    });
    Choose("Редактирование профиля");
    EXPECT_TRUE(answer.Done());
    return initial;
  };

  {
    WhenReady answer(DialogOpen, [&] { FillAndEnter({"Смирнова", "8Б", "1"}); });
    Choose("Авторизация ученика");
    ASSERT_TRUE(answer.Done());
  }
  // The third listed student sits at position 2; it is that position, not her values, that
  // identifies her once the other copy changes her class.
  ASSERT_EQ(f_->State.StudentId, 2);
  changeInOtherCopy([] {
    TStudents s;
    s.Load();
    // Only her class changes, at position 2 of the file.
    s.ReplaceAndSave("Смирнова", "1", "8Б", "Смирнова", "1", "9А");
  });
  // The menu's user panel shows her as she is now.
  f_->Menu->MenuGBClick();
  zelmora::test::Pump();
  // Opening the menu refreshes the panel from the list, so it shows the new class.
  EXPECT_EQ(f_->Menu->UserNameL->Caption(), "Смирнова\n\n9А\n1");
  f_->MenuHide(false);
  EXPECT_EQ(editProfile({"Смирнова Анна", "9А", "1"}),
            (std::vector<std::string>{"Смирнова", "9А", "1"}));
  EXPECT_EQ(ReadBytes(zelmora::test::DataRoot() + "/students"),
            "Иванов Иван\n1\n7А\nИванов Иван\n2\n7А\nСмирнова Анна\n1\n9А\n");
  EXPECT_EQ(f_->State.StudentId, 2);
  // Position 2 now holds the new three values, so looking them up gives the same id the state
  // keeps.
  EXPECT_EQ(f_->State.Students->GetId("Смирнова Анна", "1", "9А"), f_->State.StudentId);
  EXPECT_EQ(f_->Menu->UserNameL->Caption(), "Смирнова Анна\n\n9А\n1");
  Choose("Завершить работу ученика");

  {
    WhenReady answer(DialogOpen, [&] { FillAndEnter({"Петров", "pw1"}); });
    Choose("Авторизация учителя");
    ASSERT_TRUE(answer.Done());
  }
  // A catalog under the name this copy logged in with, made before the other copy renames the
  // entry.
  fs::create_directories(zelmora::test::DataRoot() + "/teacher/Петров/Механика");
  changeInOtherCopy([] {
    TTeachers t;
    t.Load();
    t.ReplaceAndSave("Петров", "Петров-Водкин", "Физика", "pw1");
  });
  // The dialog offers the renamed entry; confirming it with a new subject saves entry 0 and leaves
  // the catalog under the new name, with the old folder gone.
  EXPECT_EQ(editProfile({"Петров-Водкин", "Астрономия", "pw1"}),
            (std::vector<std::string>{"Петров-Водкин", "Физика", "pw1"}));
  EXPECT_EQ(ReadBytes(zelmora::test::DataRoot() + "/teachers"),
            "Петров-Водкин\nАстрономия\npw1\nСидорова\nХимия\npw2\n");
  EXPECT_TRUE(fs::is_directory(zelmora::test::DataRoot() + "/teacher/Петров-Водкин/Механика"));
  EXPECT_FALSE(fs::exists(zelmora::test::DataRoot() + "/teacher/Петров"));
  EXPECT_EQ(f_->State.TeacherId, 0);
  EXPECT_EQ(f_->Menu->UserNameL->Caption(), "Петров-Водкин\n\nАстрономия");
  EXPECT_EQ(boxes, std::vector<std::string>{});
}

}  // namespace
