// The menu rows of each kind of user: a plain function, checked by table.
#include "ui/menu/logic/menu_table.h"

#include <gtest/gtest.h>

#include "ui/shell/logic/modes.h"

namespace {

std::vector<std::string> Texts(const std::vector<TMenuRow>& rows) {
  std::vector<std::string> t;
  for (const auto& r : rows) t.push_back(r.Text);
  return t;
}

TEST(MenuRows, CountPerKindOfUser) {
  EXPECT_EQ(MenuRows(utNone, "", mNone).size(), 4u);
  EXPECT_EQ(MenuRows(utTeacher, "admin", mNone).size(), 4u);
  EXPECT_EQ(MenuRows(utTeacher, "Иванова", mTeacherDemonstration).size(), 12u);
  EXPECT_EQ(MenuRows(utStudent, "", mStudentVictorina).size(), 5u);
  EXPECT_TRUE(MenuRows(7, "", mNone).empty());
}

TEST(MenuRows, AdministratorSeesOnlyAddTeacherInformationEndAndClose) {
  const auto rows = MenuRows(utTeacher, "admin", mNone);
  EXPECT_EQ(Texts(rows),
            (std::vector<std::string>{"Добавить нового учителя", "Информация о программе",
                                      "Завершить работу учителя", "Закрыть программу"}));
  // Only the exact name counts: a teacher "Admin" gets the full menu.
  EXPECT_EQ(MenuRows(utTeacher, "Admin", mNone).size(), 12u);
  EXPECT_EQ(MenuRows(utTeacher, "admin ", mNone).size(), 12u);
}

// A teacher's rows by rule rather than by copy: an item that opens a dialog
// keeps the screen and the user whatever the screen is, an item that switches
// screens always goes to its own one, and the last two end the session.
TEST(MenuRows, EveryRowOfATeacher) {
  const std::vector<std::string> texts = {"Доска для свободного рисования",
                                          "Управление лекциями",
                                          "Управление викторинами",
                                          "Управление результатами викторин",
                                          "Редактирование профиля",
                                          "Добавить нового учителя",
                                          "Добавить ученика",
                                          "Загрузить лекции из пакета",
                                          "Выгрузить лекции в пакет",
                                          "Информация о программе",
                                          "Завершить работу учителя",
                                          "Закрыть программу"};
  const std::vector<int> images = {2, 5, 6, 7, 8, 9, 10, 11, 11, 12, 13, 1};
  const std::vector<std::string> dialogs = {"ShowTeacherEditDlg", "ShowTeacherAddDlg",
                                            "ShowStudentAddDlg", "ShowImportPackageDlg",
                                            "ShowExportPackageDlg"};
  const std::vector<std::int32_t> screens = {mPaint, mTeacherDemonstration, mTeacherVictorina,
                                             mTeacherVictorinaStat, mAbout};
  for (std::int32_t cur :
       {mNone, mPaint, mTeacherDemonstration, mTeacherVictorina, mTeacherVictorinaStat, mAbout}) {
    SCOPED_TRACE(cur);
    const auto rows = MenuRows(utTeacher, "Петров", cur);
    ASSERT_EQ(Texts(rows), texts);
    std::vector<std::string> actions;
    std::vector<std::int32_t> switches;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(rows[i].Text);
      EXPECT_EQ(rows[i].ImageIndex, images[i]);
      const bool ending = i + 2 >= rows.size();
      if (ending) {
        EXPECT_EQ(rows[i].Mode, mNone);
        EXPECT_EQ(rows[i].UserType, utNone);
        continue;
      }
      EXPECT_EQ(rows[i].UserType, utTeacher);
      if (rows[i].Action.empty()) {
        switches.push_back(rows[i].Mode);
      } else {
        actions.push_back(rows[i].Action);
        EXPECT_EQ(rows[i].Mode, cur);
      }
    }
    EXPECT_EQ(actions, dialogs);
    EXPECT_EQ(switches, screens);
    EXPECT_EQ(rows[10].Action, "");
    EXPECT_EQ(rows[11].Action, "CloseProgramm");
  }
}

TEST(MenuRows, GuestAndStudentRows) {
  const auto guest = MenuRows(utNone, "", mPaint);
  EXPECT_EQ(Texts(guest),
            (std::vector<std::string>{"Доска для свободного рисования", "Авторизация ученика",
                                      "Авторизация учителя", "Закрыть программу"}));
  EXPECT_EQ(guest[1].Action, "ShowStudentLoginDlg");
  EXPECT_EQ(guest[1].Mode, mNone);  // a login item switches to the start screen first
  EXPECT_EQ(guest[2].Action, "ShowTeacherLoginDlg");
  EXPECT_EQ(guest[3].Action, "CloseProgramm");

  const auto student = MenuRows(utStudent, "", mPaint);
  EXPECT_EQ(student[1].Text, "Принять участие в викторине");
  EXPECT_EQ(student[1].Mode, mStudentVictorina);
  EXPECT_EQ(student[1].ImageIndex, 14);
  EXPECT_EQ(student[2].Action, "ShowStudentEditDlg");
  EXPECT_EQ(student[2].Mode, mPaint);  // the profile keeps the current mode
  EXPECT_EQ(student[3].Text, "Завершить работу ученика");
  EXPECT_EQ(student[3].UserType, utNone);
}

}  // namespace
