// The menu rows of each kind of user: a plain function, checked by table.
#include "ui/menu/logic/menu_table.h"

#include <gtest/gtest.h>

#include "ui/main/logic/modes.h"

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

TEST(MenuRows, EveryRowOfATeacher) {
  struct Row {
    const char* text;
    const char* action;
    int image, mode, user;
  };
  const int cur = mTeacherVictorina;
  const Row expected[] = {
      {"Доска для свободного рисования", "", 2, mPaint, utTeacher},
      {"Управление лекциями", "", 5, mTeacherDemonstration, utTeacher},
      {"Управление викторинами", "", 6, mTeacherVictorina, utTeacher},
      {"Управление результатами викторин", "", 7, mTeacherVictorinaStat, utTeacher},
      {"Редактирование профиля", "ShowTeacherEditDlg", 8, cur, utTeacher},
      {"Добавить нового учителя", "ShowTeacherAddDlg", 9, cur, utTeacher},
      {"Добавить ученика", "ShowStudentAddDlg", 10, cur, utTeacher},
      {"Загрузить лекции из пакета", "ShowImportPackageDlg", 11, cur, utTeacher},
      {"Выгрузить лекции в пакет", "ShowExportPackageDlg", 11, cur, utTeacher},
      {"Информация о программе", "", 12, mAbout, utTeacher},
      {"Завершить работу учителя", "", 13, mNone, utNone},
      {"Закрыть программу", "CloseProgramm", 1, mNone, utNone},
  };
  const auto rows = MenuRows(utTeacher, "Петров", cur);
  ASSERT_EQ(rows.size(), std::size(expected));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(expected[i].text);
    EXPECT_EQ(rows[i].Text, expected[i].text);
    EXPECT_EQ(rows[i].Action, expected[i].action);
    EXPECT_EQ(rows[i].ImageIndex, expected[i].image);
    EXPECT_EQ(rows[i].Mode, expected[i].mode);
    EXPECT_EQ(rows[i].UserType, expected[i].user);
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
