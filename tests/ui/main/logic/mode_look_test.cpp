// The top bar's titles.
#include "ui/main/logic/mode_look.h"

#include <gtest/gtest.h>

#include "ui/shell/logic/modes.h"

namespace {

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

}  // namespace

namespace {

// The catalog button shows only on the screens that have a catalog: the
// lectures' on the lectures' screen, the quizzes' on both quiz screens.
TEST(ModeLook, CatalogHintOnlyWhereThereIsACatalog) {
  for (std::int32_t mode = -1; mode <= 7; ++mode) {
    SCOPED_TRACE(mode);
    const TModeLook look = ModeLook(mode);
    EXPECT_EQ(look.Title != nullptr, mode >= mNone && mode <= mAbout);
    const std::string hint = look.CatalogHint ? look.CatalogHint : "";
    if (mode == mTeacherDemonstration)
      EXPECT_EQ(hint, "Каталог лекций");
    else if (mode == mTeacherVictorina || mode == mStudentVictorina)
      EXPECT_EQ(hint, "Каталог викторин");
    else
      EXPECT_EQ(hint, "");
  }
}

}  // namespace
