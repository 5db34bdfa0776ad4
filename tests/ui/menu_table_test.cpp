// The menu rows of each kind of user, the dimming blend, the top bar titles
// and the styled dialog's vertical layout: plain functions, checked by table.
#include <gtest/gtest.h>

#include "ui/custom_dialog.h"
#include "ui/main_form.h"
#include "ui/menu_table.h"
#include "ui/state.h"

namespace {

// Gathers each row's Text in menu order, so a whole menu can be checked against one expected list.
std::vector<std::string> Texts(const std::vector<TMenuRow>& rows) {
  std::vector<std::string> t;
  for (const auto& r : rows) t.push_back(r.Text);
  return t;
}

// A guest and the administrator get 4 rows, a named teacher 12 and a student 5; an unknown user
// type (7) gets an empty menu.
TEST(MenuRows, CountPerKindOfUser) {
  EXPECT_EQ(MenuRows(utNone, "", mNone).size(), 4u);
  EXPECT_EQ(MenuRows(utTeacher, "admin", mNone).size(), 4u);
  EXPECT_EQ(MenuRows(utTeacher, "Иванова", mTeacherDemonstration).size(), 12u);
  EXPECT_EQ(MenuRows(utStudent, "", mStudentVictorina).size(), 5u);
  EXPECT_TRUE(MenuRows(7, "", mNone).empty());
}

// The administrator is recognised by an exact match: a change of case ("Admin") or a trailing
// space ("admin ") gives the full teacher menu of 12 rows.
TEST(MenuRows, AdministratorSeesOnlyAddTeacherInformationEndAndClose) {
  const auto rows = MenuRows(utTeacher, "admin", mNone);
  EXPECT_EQ(Texts(rows),
            (std::vector<std::string>{"Добавить нового учителя", "Информация о программе",
                                      "Завершить работу учителя", "Закрыть программу"}));
  // Only the exact name counts: a teacher "Admin" gets the full menu.
  EXPECT_EQ(MenuRows(utTeacher, "Admin", mNone).size(), 12u);
  EXPECT_EQ(MenuRows(utTeacher, "admin ", mNone).size(), 12u);
}

// A row that opens a dialog has an Action and keeps the current mode as its Mode. A row that
// switches screens has no Action and names its own screen. The last two rows carry mNone and
// utNone, which ends the session.
TEST(MenuRows, EveryRowOfATeacher) {
  struct Row {
    const char* text;
    const char* action;
    int image, mode, user;
  };
  // With this current mode, the "Управление викторинами" row and every dialog row share the same
  // Mode. Only the Action column tells them apart.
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
  // Asserted rather than expected, so the loop below never indexes past the end of `expected`.
  ASSERT_EQ(rows.size(), std::size(expected));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // On a failure, the trace names the row text, not just its index.
    SCOPED_TRACE(expected[i].text);
    EXPECT_EQ(rows[i].Text, expected[i].text);
    EXPECT_EQ(rows[i].Action, expected[i].action);
    EXPECT_EQ(rows[i].ImageIndex, expected[i].image);
    EXPECT_EQ(rows[i].Mode, expected[i].mode);
    EXPECT_EQ(rows[i].UserType, expected[i].user);
  }
}

// Beyond the four guest rows, the indices below rely on the student layout. Row 1 is the quiz, row
// 2 the profile dialog and row 3 the end of the session.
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

// BlendColors weighs the second colour by the last argument and the first by 255 minus it. With
// black at 200, each channel becomes its value × 55 / 255, rounded to nearest.
TEST(BlendColors, DimmingTakesEveryChannelTo55Of255) {
  struct Case {
    int in, out;
  };
  for (Case c : {Case{255, 55}, Case{164, 35}, Case{128, 28}, Case{88, 19}, Case{62, 13},
                 Case{0, 0}, Case{1, 0}, Case{7, 2}, Case{139, 30}}) {
    SCOPED_TRACE(c.in);
    const TColor in = RGBToColor(c.in, c.in, c.in);
    // For example, 164 × 55 / 255 = 35.37 gives 35, and 7 × 55 / 255 = 1.51 gives 2.
    EXPECT_EQ(TMainF::BlendColors(in, clBlack, 200), RGBToColor(c.out, c.out, c.out));
  }
  // Channels stay apart: teal $808000 becomes red 0, green and blue 28.
  EXPECT_EQ(TMainF::BlendColors(0x808000, clBlack, 200), RGBToColor(0, 28, 28));
}

TEST(BlendColors, RoundsToNearestAndResolvesSystemColours) {
  // (100 × 128 + 0 × 127) / 255 = 50.196 -> 50; (255 × 128) / 255 = 128.
  EXPECT_EQ(TMainF::BlendColors(RGBToColor(0, 255, 0), RGBToColor(100, 0, 0), 128),
            RGBToColor(50, 127, 0));
  // 3 × 127 / 255 = 1.494 -> 1, 3 × 128 / 255 = 1.506 -> 2.
  EXPECT_EQ(TMainF::BlendColors(RGBToColor(3, 0, 0), clBlack, 128), RGBToColor(1, 0, 0));
  // A weight of 127 leaves 128 for the first colour: 3 × 128 / 255 = 1.506 rounds up to 2.
  EXPECT_EQ(TMainF::BlendColors(RGBToColor(3, 0, 0), clBlack, 127), RGBToColor(2, 0, 0));
  // A weight of 0 returns the first colour unchanged, and 255 returns the second.
  EXPECT_EQ(TMainF::BlendColors(0x123456, clWhite, 0), 0x123456u);
  EXPECT_EQ(TMainF::BlendColors(0x123456, 0x654321, 255), 0x654321u);
  // A system colour is first turned into its plain value.
  EXPECT_EQ(TMainF::BlendColors(clWindow, clBlack, 0), ColorToRGB(clWindow));
}

// Titles are compared byte for byte, so the doubled spaces between words in some titles are part
// of the expected value. Modes outside the seven, such as 7 or -1, give an empty title.
TEST(ModeTitle, SevenModesKeepTheirSpacing) {
  EXPECT_EQ(ModeTitle(mNone), "ВЫБЕРИТЕ  РЕЖИМ  ЧЕРЕЗ  МЕНЮ");
  EXPECT_EQ(ModeTitle(mPaint), "ДОСКА  ДЛЯ  СВОБОДНОГО  РИСОВАНИЯ");
  EXPECT_EQ(ModeTitle(mStudentVictorina), "УЧАСТИЕ В ВИКТОРИНЕ");
  EXPECT_EQ(ModeTitle(mTeacherVictorina), "УПРАВЛЕНИЕ  ВИКТОРИНАМИ");
  EXPECT_EQ(ModeTitle(mTeacherDemonstration), "УПРАВЛЕНИЕ ЛЕКЦИЯМИ");
  EXPECT_EQ(ModeTitle(mTeacherVictorinaStat), "УПРАВЛЕНИЕ  РЕЗУЛЬТАТАМИ  ВИКТОРИН");
  EXPECT_EQ(ModeTitle(mAbout), "ИНФОРМАЦИЯ О ПРОГРАММЕ");
  EXPECT_EQ(ModeTitle(7), "");
  EXPECT_EQ(ModeTitle(-1), "");
}

// The layout follows these rules: the first label sits 25 below the caption's end; each edit sits
// at label top + label height + 5; the next label or the buttons come at edit top + 23 + 20; the
// height is buttons top + 32 + 20.
TEST(CustomDialogLayout, RunningTopFromCaptionFieldsAndButtons) {
  // A one-line caption of 15 pixels and one field.
  auto l = LayOutCustomDialog(15, {15}, 23, 32);
  EXPECT_EQ(l.CaptionTop, 20);
  EXPECT_EQ(l.LabelTop[0], 60);
  EXPECT_EQ(l.EditTop[0], 80);
  EXPECT_EQ(l.ButtonsTop, 123);
  EXPECT_EQ(l.Height, 175);
  // Slots without a field hold -1.
  EXPECT_EQ(l.LabelTop[1], -1);

  // No caption, no fields: buttons at 20 in a window 72 high.
  l = LayOutCustomDialog(-1, {}, 23, 32);
  EXPECT_EQ(l.CaptionTop, -1);
  EXPECT_EQ(l.ButtonsTop, 20);
  EXPECT_EQ(l.Height, 72);

  // Three fields, the second label wrapped to two lines.
  l = LayOutCustomDialog(15, {15, 30, 15}, 23, 32);
  // Traced: the second label sits at 80 + 23 + 20 = 123 and its edit at 123 + 30 + 5 = 158. The
  // third label is at 201 and its edit at 221, then the buttons at 221 + 43 = 264 and the height
  // at 264 + 52 = 316.
  EXPECT_EQ(l.LabelTop, (std::array<int, 3>{60, 123, 201}));
  EXPECT_EQ(l.EditTop, (std::array<int, 3>{80, 158, 221}));
  EXPECT_EQ(l.ButtonsTop, 264);
  EXPECT_EQ(l.Height, 316);
}

}  // namespace
