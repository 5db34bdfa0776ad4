/*
 * Builds the main menu's rows from the user's kind, the teacher's name and the current mode, with
 * nothing drawn. TMenuArea::MenuCreate calls it on every mode change and turns each row into a
 * tree item. A row's Mode and UserType become the window's state when it is chosen. A row with
 * utNone logs the user out as a side effect.
 */
#include "ui/menu/logic/menu_table.h"

#include "ui/shell/logic/modes.h"

std::vector<TMenuRow> MenuRows(std::int32_t userType, const std::string& teacherName,
                               std::int32_t currentMode) {
  // Rows that only open a dialog carry the current mode, so choosing them changes no mode.
  const int cur = currentMode;
  switch (userType) {
    // A guest gets free drawing, the two logins and closing, and nothing else.
    case utNone:
      return {
          {"Доска для свободного рисования", "", 2, mPaint, utNone},
          {"Авторизация ученика", "ShowStudentLoginDlg", 3, mNone, utNone},
          {"Авторизация учителя", "ShowTeacherLoginDlg", 4, mNone, utNone},
          {"Закрыть программу", "CloseProgramm", 1, mNone, utNone},
      };
    case utTeacher: {
      // A teacher named AdminName gets only adding a teacher, the about screen, logging out and
      // closing.
      const bool full = teacherName != AdminName;
      std::vector<TMenuRow> rows;
      if (full) {
        rows.push_back({"Доска для свободного рисования", "", 2, mPaint, utTeacher});
        rows.push_back({"Управление лекциями", "", 5, mTeacherDemonstration, utTeacher});
        rows.push_back({"Управление викторинами", "", 6, mTeacherVictorina, utTeacher});
        rows.push_back(
            {"Управление результатами викторин", "", 7, mTeacherVictorinaStat, utTeacher});
        rows.push_back({"Редактирование профиля", "ShowTeacherEditDlg", 8, cur, utTeacher});
      }
      rows.push_back({"Добавить нового учителя", "ShowTeacherAddDlg", 9, cur, utTeacher});
      if (full) {
        rows.push_back({"Добавить ученика", "ShowStudentAddDlg", 10, cur, utTeacher});
        rows.push_back({"Загрузить лекции из пакета", "ShowImportPackageDlg", 11, cur, utTeacher});
        // Import and export share picture 11.
        rows.push_back({"Выгрузить лекции в пакет", "ShowExportPackageDlg", 11, cur, utTeacher});
      }
      rows.push_back({"Информация о программе", "", 12, mAbout, utTeacher});
      // utNone here logs the teacher out when the row is chosen.
      rows.push_back({"Завершить работу учителя", "", 13, mNone, utNone});
      rows.push_back({"Закрыть программу", "CloseProgramm", 1, mNone, utNone});
      return rows;
    }
    case utStudent:
      return {
          {"Доска для свободного рисования", "", 2, mPaint, utStudent},
          {"Принять участие в викторине", "", 14, mStudentVictorina, utStudent},
          {"Редактирование профиля", "ShowStudentEditDlg", 8, cur, utStudent},
          {"Завершить работу ученика", "", 13, mNone, utNone},
          {"Закрыть программу", "CloseProgramm", 1, mNone, utNone},
      };
    // An unknown user kind gets an empty menu.
    default:
      return {};
  }
}
