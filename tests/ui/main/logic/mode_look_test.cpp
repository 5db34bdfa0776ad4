// The top bar's titles.
#include "ui/main/logic/mode_look.h"

#include <gtest/gtest.h>

#include "ui/main/logic/modes.h"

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
