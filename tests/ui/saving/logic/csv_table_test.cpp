#include "ui/saving/logic/csv_table.h"

#include <gtest/gtest.h>

TEST(CsvTableTest, Cells) {
  const std::string nul("a\0b", 3);
  const std::string quotedNul = std::string("\"a\0b\"", 5);
  struct {
    std::string cell, written;
  } cases[] = {
      {"Иванов Пётр", "Иванов Пётр"},        // a blank stays unquoted
      {"7,50", "7,50"},                      // so does a comma
      {"", ""},                              // empty cell: nothing
      {"a;b", "\"a;b\""},                    // semicolon: quoted
      {"Тема \"1\"", "\"Тема \"\"1\"\"\""},  // quote: quoted and doubled
      {nul, quotedNul},
      {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
      {"=1+2", "'=1+2"},
      {"+7", "'+7"},
      {"-1", "'-1"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\tx", "'\tx"},
      {"\rx", "'\rx"},
      {"5-3", "5-3"},  // only the first character counts
      {"12:30", "12:30"},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvCell(c.cell), c.written) << c.cell;
}

TEST(CsvTableTest, TableIsLinesEndedByLineFeedWithoutByteOrderMark) {
  const std::string csv = CsvTable({{"ФИО", "Класс", ""}, {"a;b", "", "x"}, {"", "", ""}});
  EXPECT_EQ(csv, "ФИО;Класс;\n\"a;b\";;x\n;;\n");
  EXPECT_TRUE(CsvTable({}).empty());
}
