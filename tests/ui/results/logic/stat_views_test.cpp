/*
 * Tests the table descriptions of the results and statistics views. StatView gives each view's
 * caption, headers and column shares, and null for a mode without a view. StatColWidths turns the
 * shares into pixel widths for a given grid width, and ResultRow turns one result entry into the
 * seven cells of a results row.
 */
#include "ui/results/logic/stat_views.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "datastore/victorina_results.h"
#include "ui/shell/logic/modes.h"

namespace {

// Each view's shares add up to 95 percent, not 100.
TEST(StatViews, CaptionsAndHeadersOfBothViews) {
  const TStatView* results = StatView(smResults);
  const TStatView* stats = StatView(smStatistion);
  ASSERT_NE(results, nullptr);
  ASSERT_NE(stats, nullptr);
  EXPECT_EQ(StatView(smNone), nullptr);
  EXPECT_STREQ(results->Caption, "Результаты викторин");
  EXPECT_STREQ(stats->Caption, "Статистика по результатам викторин");
  EXPECT_STREQ(results->Headers[0], "Дата прохождения");
  EXPECT_STREQ(results->Headers[5], "Количество правильных ответов");
  EXPECT_STREQ(results->Headers[6], "Время прохождения, мин");
  EXPECT_STREQ(stats->Headers[3], "Среднее количество правильных ответов");
  EXPECT_STREQ(stats->Headers[6], "Количество учеников статистической группы");
  for (const TStatView* v : {results, stats})
    EXPECT_EQ(std::accumulate(v->Percents.begin(), v->Percents.end(), 0), 95) << v->Caption;
}

// The shares are 15, 20, 10, 10, 20, 10, 10 for results and 15, 15, 20, 10, 10, 10, 15 for
// statistics. A width of 0 gives all zeros, and a mode without a view, such as 7, gives no
// columns.
TEST(StatViews, ColumnWidthsAreSharesOfTheGridRoundedHalfToEven) {
  const struct {
    std::int32_t mode;
    int width;
    std::vector<int> widths;
  } cases[] = {
      // 15 % of 1010 is 151.5: the even 152; 10 % is 101.
      {smResults, 1010, {152, 202, 101, 101, 202, 101, 101}},
      {smStatistion, 1010, {152, 152, 202, 101, 101, 101, 152}},
      // After a resize to 1030: 15 % is 154.5, the even 154; 20 % is 206.
      {smResults, 1030, {154, 206, 103, 103, 206, 103, 103}},
      {smStatistion, 1030, {154, 154, 206, 103, 103, 103, 154}},
      // 10 % of 1015 is 101.5 (102), 15 % is 152.25 (152), 20 % is 203.
      {smResults, 1015, {152, 203, 102, 102, 203, 102, 102}},
      {smResults, 0, {0, 0, 0, 0, 0, 0, 0}},
      {smNone, 1010, {}},
      {7, 1010, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StatColWidths(c.mode, c.width), c.widths) << c.mode << " at " << c.width;
}

// The date cell takes EndTime, not the time in the file name (14-38-08 against 14-30-00). The
// class cell comes before the group cell, and the score cell is good answers over questions.
TEST(StatViews, AResultRowShowsItsFieldsAndTheScoreWithBlanksAroundTheSlash) {
  TVictorinaFile r;
  r.FileName = "/x/2024-03-05 14-30-00.sv";
  r.StudentName = "Аня";
  r.StudentGroup = "1";
  r.StudentClass = "5А";
  r.TemaPodtema = "Дроби/Сложение";
  r.EndTime = "2024-03-05 14-38-08";
  r.TimeVictorina = 8;
  r.QuestionCount = 10;
  r.GoodAnswerCount = 7;
  EXPECT_EQ(ResultRow(r),
            (TStatRow{"2024-03-05 14-38-08", "Аня", "5А", "1", "Дроби/Сложение", "7 / 10", "8"}));
}

}  // namespace
