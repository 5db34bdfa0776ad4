/*
 * Checks the pure saving rules: which kind of content counts as on screen in a mode, how save and
 * load messages name a file by its last path part only, and the title and file name of each
 * results view.
 */
#include "ui/saving/logic/save_rules.h"

#include <gtest/gtest.h>

#include "datastore/slide.h"
#include "ui/shell/logic/modes.h"

TEST(SaveRulesTest, KindOnScreen) {
  // The free board counts as a picture whatever slide was shown.
  EXPECT_EQ(KindOnScreen(mPaint, false, tiNone, tiMusic), tiImage);
  // In paint mode even a set flag with tiGraph still gives a picture, so the mode decides before
  // the flag.
  EXPECT_EQ(KindOnScreen(mPaint, true, tiGraph, tiMusic), tiImage);
  // A slide being made shows the new slide's kind, otherwise the shown one's.
  EXPECT_EQ(KindOnScreen(mTeacherDemonstration, true, tiGraph, tiMusic), tiGraph);
  EXPECT_EQ(KindOnScreen(mTeacherDemonstration, false, tiGraph, tiMusic), tiMusic);
  // The quiz mode, with the flag clear, also takes the fourth argument's kind.
  EXPECT_EQ(KindOnScreen(mTeacherVictorina, false, tiNone, tiImage), tiImage);
}

TEST(SaveRulesTest, MessagesNameTheFileWithoutItsFolder) {
  EXPECT_EQ(SavedFileMessage("/home/t/Изображение.jpg"), "Файл \"Изображение.jpg\" сохранен.");
  // A name with no folder is shown whole.
  EXPECT_EQ(SavedFileMessage("plain.txt"), "Файл \"plain.txt\" сохранен.");
  EXPECT_EQ(PackageSavedMessage("/tmp/Пакет_Иванов.pac"), "Пакет \"Пакет_Иванов.pac\" сохранен.");
  EXPECT_EQ(PackageLoadedMessage("/a/b/x.pac"), "Пакет \"x.pac\" загружен.");
}

TEST(SaveRulesTest, GridTitlesAndFileNames) {
  EXPECT_EQ(GridTitle(smResults), "Результаты викторин");
  EXPECT_EQ(GridTitle(smStatistion), "Статистика по результатам викторин");
  // The file name is the view's title, an underscore, then the teacher's name.
  EXPECT_EQ(GridFileName(smResults, "Иванов"), "Результаты викторин_Иванов");
  EXPECT_EQ(GridFileName(smStatistion, "Иванов"), "Статистика по результатам викторин_Иванов");
}
