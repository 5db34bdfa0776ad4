/*
 * Tests the statistics logic of the results view. BestAttempts reduces result entries to one best
 * entry per student and quiz, with another subgroup or question count kept apart. GroupAttempts
 * gathers those entries by the chosen grid column, and StatRow turns each group into the seven
 * text cells of a row. Sums are checked at the edges of 32-bit input.
 */
#include "ui/results/logic/stat_groups.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <string>
#include <vector>

#include "datastore/victorina_results.h"
#include "locale_guard.h"

namespace {

// Builds one result entry. Its FileName is derived from the end time, so each entry in a test can
// be told apart by file: the default end gives "/r/2024-01-01 10-00-00.sv".
TVictorinaFile Attempt(const std::string& name, const std::string& cls, const std::string& group,
                       const std::string& quiz, int good, int questions, int minutes,
                       const std::string& end = "2024-01-01 10-00-00") {
  TVictorinaFile r;
  r.FileName = "/r/" + end + ".sv";
  r.StudentName = name;
  r.StudentClass = cls;
  r.StudentGroup = group;
  r.TemaPodtema = quiz;
  r.EndTime = end;
  r.TimeVictorina = minutes;
  r.QuestionCount = questions;
  r.GoodAnswerCount = good;
  return r;
}

// Runs the whole chain in order: best attempts first, then groups by the column, then one row per
// group in the order GroupAttempts returns them.
std::vector<TStatRow> Rows(const std::vector<TVictorinaFile>& results, int column) {
  std::vector<TStatRow> rows;
  for (const TStatGroup& g : GroupAttempts(BestAttempts(results), column))
    rows.push_back(StatRow(g));
  return rows;
}

TEST(StatGroups, BestAttemptCountsOnceWithTheHighestScoreAndTheFirstOfEqualOnes) {
  const std::vector<TVictorinaFile> results{
      Attempt("Аня", "5А", "1", "Дроби", 3, 5, 9, "2024-01-01 10-00-00"),
      Attempt("Борис", "5А", "1", "Дроби", 2, 5, 4, "2024-01-01 10-05-00"),
      Attempt("Аня", "5А", "1", "Дроби", 4, 5, 6, "2024-01-02 10-00-00"),
      Attempt("Аня", "5А", "1", "Дроби", 4, 5, 2, "2024-01-03 10-00-00"),  // equal: not taken
      Attempt("Аня", "5А", "1", "Дроби", 1, 5, 1, "2024-01-04 10-00-00"),  // worse: not taken
      Attempt("Аня", "5А", "2", "Дроби", 1, 5, 1, "2024-01-05 10-00-00"),  // another subgroup
  };
  // best[0] takes the score, minutes and end time of the 4-of-5 attempt of 2024-01-02, but keeps
  // the file name of Аня's first entry. So the winning values go into the entry first met, and the
  // later equal 4 of 5 does not replace them.
  const std::vector<TVictorinaFile> best = BestAttempts(results);
  // The three entries are Аня in subgroup 1, Борис, and Аня in subgroup 2, in the order first met.
  ASSERT_EQ(best.size(), 3u);
  EXPECT_EQ(best[0].StudentName, "Аня");
  EXPECT_EQ(best[0].GoodAnswerCount, 4);
  EXPECT_EQ(best[0].TimeVictorina, 6);
  EXPECT_EQ(best[0].EndTime, "2024-01-02 10-00-00");
  EXPECT_EQ(best[0].FileName, "/r/2024-01-01 10-00-00.sv") << "the entry first met is kept";
  EXPECT_EQ(best[1].StudentName, "Борис");
  EXPECT_EQ(best[2].StudentGroup, "2");
}

TEST(StatGroups, GroupedRowsOfTheThreeColumnsWithTheirAveragesAndFormats) {
  zelmora::test::RussianLocale ru;  // numbers keep their "." all the same
  const std::vector<TVictorinaFile> twoOf5A{
      Attempt("Аня", "5А", "1", "Дроби", 4, 5, 3),
      Attempt("Борис", "5А", "2", "Степени", 7, 10, 6),
  };
  const struct {
    const char* what;
    std::vector<TVictorinaFile> results;
    int column;
    std::vector<TStatRow> rows;
  } cases[] = {
      {"no results", {}, 0, {}},
      {"two best attempts of 5А by class",
       twoOf5A,
       0,
       {{"5А", "Все", "Все", "5.50 / 7.50", "7 / 7.5", "4.50", "2"}}},
      {"a group of one keeps its own texts",
       {Attempt("Аня", "5А", "1", "Дроби", 4, 5, 3)},
       0,
       {{"5А", "1", "Дроби", "4.00 / 5.00", "4 / 5", "3.00", "1"}}},
      {"a second attempt shows Все even where both agree",
       {Attempt("Аня", "5А", "1", "Дроби", 4, 5, 3), Attempt("Борис", "5А", "1", "Дроби", 2, 5, 5)},
       1,
       {{"Все", "1", "Все", "3.00 / 5.00", "4 / 5", "4.00", "2"}}},
      {"by quiz, groups in the order first met",
       {Attempt("Аня", "5А", "1", "Дроби", 4, 5, 3),
        Attempt("Борис", "6Б", "2", "Степени", 1, 3, 1),
        Attempt("Вера", "6Б", "2", "Дроби", 5, 5, 4)},
       2,
       {{"Все", "Все", "Дроби", "4.50 / 5.00", "5 / 5", "3.50", "2"},
        {"6Б", "2", "Степени", "1.00 / 3.00", "1 / 3", "1.00", "1"}}},
      {"a quiz whose question count changed counts the student once per count",
       {Attempt("Аня", "5А", "1", "Дроби", 2, 3, 2), Attempt("Аня", "5А", "1", "Дроби", 2, 4, 2),
        Attempt("Аня", "5А", "1", "Дроби", 3, 4, 2), Attempt("Аня", "5А", "1", "Дроби", 1, 3, 9)},
       2,
       {{"Все", "Все", "Дроби", "2.50 / 3.50", "3 / 3.5", "2.00", "2"}}},
      {"the general form of 16/3 questions",
       {Attempt("А", "5А", "1", "Q", 1, 5, 1), Attempt("Б", "5А", "1", "Q", 2, 5, 1),
        Attempt("В", "5А", "1", "Q", 3, 6, 2)},
       0,
       {{"5А", "Все", "Все", "2.00 / 5.33", "3 / 5.33333333333333", "1.33", "3"}}},
      {"another column matches nothing",
       {Attempt("Аня", "5А", "1", "Дроби", 4, 5, 3), Attempt("Борис", "5А", "1", "Дроби", 2, 5, 5)},
       4,
       {{"5А", "1", "Дроби", "4.00 / 5.00", "4 / 5", "3.00", "1"},
        {"5А", "1", "Дроби", "2.00 / 5.00", "2 / 5", "5.00", "1"}}},
  };
  // In the changed-count case, the best entry for 3 questions is 2 of 3 and for 4 questions is 3
  // of 4. That gives 2.50 / 3.50, best 3 over 3.5, and 2.00 minutes for 2 entries.
  for (const auto& c : cases) EXPECT_EQ(Rows(c.results, c.column), c.rows) << c.what;
}

// A result file holds any 32-bit numbers; the group's sums must not wrap.
TEST(StatGroups, SumsOfTheLargestNumbersAverageExactly) {
  // Two attempts at kMax already sum past the 32-bit range. The row must still average them to
  // kMax exactly.
  constexpr std::int32_t kMax = 2147483647;
  EXPECT_EQ(Rows({Attempt("Аня", "5А", "1", "Q", kMax, kMax, kMax),
                  Attempt("Борис", "5А", "1", "Q", kMax, kMax, kMax)},
                 0),
            (std::vector<TStatRow>{{"5А", "Все", "Все", "2147483647.00 / 2147483647.00",
                                    "2147483647 / 2147483647", "2147483647.00", "2"}}));
  // (-2147483648 + -2) / 2 is -1073741825, so the negative sum must not wrap either.
  EXPECT_EQ(Rows({Attempt("Аня", "5А", "1", "Q", -2147483648, kMax, -2147483648),
                  Attempt("Борис", "5А", "1", "Q", -2, kMax, -2)},
                 0)[0][3],
            "-1073741825.00 / 2147483647.00");

  // As many attempts as a group can count, nearly all at the largest time.
  TStatGroup g;
  // The group is filled in by hand, with sums set beyond what two attempts reach: AllGoodAnsver /
  // UserCount is exactly kMax.
  g.TemaPodtema = "Q";
  g.StudentClass = "5А";
  g.StudentGroup = "1";
  g.BestGoodAnswer = kMax;
  g.UserCount = kMax;
  g.AllGoodAnsver = std::int64_t{kMax} * kMax;
  g.AllQuestions = 4611685967311146184;
  // AllTime / UserCount is 2147483646.9950000001…, just above the half hundredth, so the time cell
  // must read 2147483647.00 rather than the .99 a rounded double quotient would give.
  g.AllTime = std::int64_t{kMax} * kMax - 10737418;
  EXPECT_EQ(StatRow(g), (TStatRow{"5А", "1", "Q", "2147483647.00 / 2147483625.20",
                                  "2147483647 / 2147483625.19715", "2147483647.00", "2147483647"}));
}

}  // namespace
