#include "ui/saving/logic/save_rules.h"

#include <gtest/gtest.h>

TEST(SaveRulesTest, KindOnScreen) {
  // Mode 1 (free board) counts as a picture whatever slide was shown.
  EXPECT_EQ(KindOnScreen(1, false, 0, 3), 1);
  EXPECT_EQ(KindOnScreen(1, true, 2, 3), 1);
  // A slide being made shows the new slide's kind, otherwise the shown one's.
  EXPECT_EQ(KindOnScreen(4, true, 2, 3), 2);
  EXPECT_EQ(KindOnScreen(4, false, 2, 3), 3);
  EXPECT_EQ(KindOnScreen(3, false, 0, 1), 1);
}

TEST(SaveRulesTest, MessagesNameTheFileWithoutItsFolder) {
  EXPECT_EQ(SavedFileMessage("/home/t/Изображение.jpg"), "Файл \"Изображение.jpg\" сохранен.");
  EXPECT_EQ(SavedFileMessage("plain.txt"), "Файл \"plain.txt\" сохранен.");
  EXPECT_EQ(PackageSavedMessage("/tmp/Пакет_Иванов.pac"), "Пакет \"Пакет_Иванов.pac\" сохранен.");
  EXPECT_EQ(PackageLoadedMessage("/a/b/x.pac"), "Пакет \"x.pac\" загружен.");
}

TEST(SaveRulesTest, GridTitlesAndFileNames) {
  EXPECT_EQ(GridTitle(1), "Результаты викторин");
  EXPECT_EQ(GridTitle(2), "Статистика по результатам викторин");
  EXPECT_EQ(GridFileName(1, "Иванов"), "Результаты викторин_Иванов");
  EXPECT_EQ(GridFileName(2, "Иванов"), "Статистика по результатам викторин_Иванов");
}
