#include "ui/results/logic/stat_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "locale_guard.h"

namespace {

// Rows of two cells: the key in column 0 and a tag that tells rows apart.
std::vector<std::string> SortedTags(std::vector<TStatRow> rows, int column, bool up) {
  std::stable_sort(rows.begin(), rows.end(), [&](const TStatRow& a, const TStatRow& b) {
    return StatRowBefore(a, b, column, up);
  });
  std::vector<std::string> tags;
  for (const TStatRow& r : rows) tags.push_back(r[1]);
  return tags;
}

using Tags = std::vector<std::string>;

TEST(StatSort, CellsCompareAsTextByTheLocalesCollation) {
  zelmora::test::RussianLocale ru;
  ASSERT_TRUE(ru.Available()) << "ru_RU.UTF-8 is not installed";
  const struct {
    const char* what;
    std::vector<TStatRow> rows;
    bool up;
    Tags order;
  } cases[] = {
      {"numbers as text: 10 before 9",
       {{"9", "a"}, {"10", "b"}, {"100", "c"}},
       true,
       {"b", "c", "a"}},
      {"descending", {{"9", "a"}, {"10", "b"}, {"100", "c"}}, false, {"a", "c", "b"}},
      {"end times: the oldest first",
       {{"2024-03-05 14-38-08", "a"}, {"2023-12-31 23-59-59", "b"}, {"2024-03-05 09-00-00", "c"}},
       true,
       {"b", "c", "a"}},
      // By bytes "Ё" (D0 81) would come before "А" (D0 90), and "ё" (D1 91)
      // after "я" (D1 8F).
      {"collation, not bytes",
       {{"Яна", "a"}, {"ёж", "b"}, {"Анна", "c"}, {"Ёлка", "d"}},
       true,
       {"c", "b", "d", "a"}},
      {"scores", {{"4 / 5", "a"}, {"10 / 10", "b"}, {"3 / 5", "c"}}, true, {"b", "c", "a"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SortedTags(c.rows, 0, c.up), c.order) << c.what;
}

TEST(StatSort, CaseCountsAndEqualKeysKeepTheirPresentOrder) {
  zelmora::test::RussianLocale ru;
  ASSERT_TRUE(ru.Available());
  // Upper and lower case are told apart: the two orders of input agree.
  EXPECT_EQ(SortedTags({{"иванов", "low"}, {"Иванов", "up"}}, 0, true),
            SortedTags({{"Иванов", "up"}, {"иванов", "low"}}, 0, true));
  // Ties stay as they stand, ascending and descending alike.
  const std::vector<TStatRow> rows{{"5А", "1"}, {"6Б", "2"}, {"5А", "3"}, {"6Б", "4"}, {"5А", "5"}};
  EXPECT_EQ(SortedTags(rows, 0, true), (Tags{"1", "3", "5", "2", "4"}));
  EXPECT_EQ(SortedTags(rows, 0, false), (Tags{"2", "4", "1", "3", "5"}));
  // A column a row does not have compares as empty text.
  EXPECT_EQ(SortedTags({{"b", "x"}, {"a", "y"}}, 9, true), (Tags{"x", "y"}));
}

}  // namespace
