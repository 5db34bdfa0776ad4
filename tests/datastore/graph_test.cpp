/*
 * Tests TGraph's file format and accessors. A graph file holds 44 lines: the 40 cells of Data
 * (rows 1 to 4, columns 1 to 10) written row by row, then the colours of the three lines and of
 * the background, each as a name or as "$" hex. Loading leaves the graph untouched when the file
 * is missing or has another line count, but a bad colour throws after the values before it were
 * stored. The accessors map parameter and column indices onto Data and turn typed cell text into
 * numbers with GoodParametrValue, also under a decimal-comma locale.
 */
#include "datastore/graph.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "datastore/errors.h"
#include "datastore/test_files.h"
#include "support/relaunch.h"

using zelmora::test::DataRoot;
using zelmora::test::PutBytes;
using zelmora::test::ReadBytes;

namespace {

class GraphFile : public ::testing::Test {
 protected:
  void SetUp() override { zelmora::test::ClearDataRoot(); }
  // Neither the topic nor the subtopic folder exists after SetUp, so saving must create both.
  std::string path_ = DataRoot() + "/teacher/T/Физика/Ток/Опыт.d.g";

  // A graph with something in every cell and colours other than the defaults.
  static TGraph Filled() {
    // Every cell differs and no colour is a default, so a load that changed nothing can be told
    // apart from one that reset the graph.
    TGraph g;
    for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 10; ++j)
        g.Data[i][j] = "r" + std::to_string(i) + "c" + std::to_string(j);
    g.ColorLine1 = 0xFF8000;
    g.ColorLine2 = 0x0000FF;
    g.ColorLine3 = 0x123456;
    g.ColorBck = 0xFFFFFF;
    return g;
  }
};

TEST_F(GraphFile, NewGraphIsWrittenAsEmptyCellsAndDefaultColourNames) {
  TGraph g;
  g.SaveToFile(path_);  // the topic and subtopic folders do not exist yet
  EXPECT_EQ(ReadBytes(path_), std::string(40, '\n') + "clTeal\nclGreen\nclYellow\nclGray\n");

  TGraph loaded = Filled();
  // Loading into a filled graph shows that a load overwrites every cell and every colour.
  loaded.LoadFromFile(path_);
  EXPECT_EQ(loaded.Data, TGraphData());
  EXPECT_EQ(loaded.ColorLine1, 0x808000u);
  EXPECT_EQ(loaded.ColorLine2, 0x008000u);
  EXPECT_EQ(loaded.ColorLine3, 0x00FFFFu);
  EXPECT_EQ(loaded.ColorBck, 0x808080u);
}

TEST_F(GraphFile, CellsGoRowByRowAndSurviveARoundTripUntrimmed) {
  TGraph g = Filled();
  g.Data[2][1] = "  Серия 1 ";
  g.SaveToFile(path_);
  const std::string bytes = ReadBytes(path_);
  EXPECT_EQ(bytes.substr(0, 24), "r1c1\nr1c2\nr1c3\nr1c4\nr1c5");
  // Leading and trailing spaces survive the save, and r2c1 follows r1c10, so the order is row by
  // row.
  EXPECT_NE(bytes.find("r1c10\n  Серия 1 \nr2c2\n"), std::string::npos);
  // The unnamed colours are written as "$" hex; 0x0000FF and 0xFFFFFF are written by name.
  EXPECT_NE(bytes.find("r4c10\n$00FF8000\nclRed\n$00123456\nclWhite\n"), std::string::npos);

  TGraph back;
  back.LoadFromFile(path_);
  EXPECT_EQ(back.Data, g.Data);
  EXPECT_EQ(back.Data[2][1], "  Серия 1 ");
  EXPECT_EQ(back.ColorLine1, 0xFF8000u);
  EXPECT_EQ(back.ColorLine3, 0x123456u);
  EXPECT_EQ(back.ColorBck, 0xFFFFFFu);
}

TEST_F(GraphFile, ColourLinesAcceptDecimalHexAndAnyCaseNames) {
  // Forty empty cells, then colours in decimal, short hex and upper case. A CR LF ending and a
  // last line with no line break are read too.
  std::string body = std::string(40, '\n') + "8421376\n$808000\nCLTEAL\r\nclgray";
  PutBytes(path_, body);
  TGraph g;
  g.LoadFromFile(path_);
  EXPECT_EQ(g.ColorLine1, 0x808000u);
  EXPECT_EQ(g.ColorLine2, 0x808000u);
  EXPECT_EQ(g.ColorLine3, 0x808000u);
  g.SaveToFile(path_);
  EXPECT_EQ(ReadBytes(path_), std::string(40, '\n') + "clTeal\nclTeal\nclTeal\nclGray\n");
}

TEST_F(GraphFile, WrongLineCountOrMissingFileLeavesGraphAsItWas) {
  const TGraph before = Filled();
  // 0, 43 and 45 lines all differ from 44, so nothing is loaded and nothing throws.
  for (int count : {0, 43, 45}) {
    SCOPED_TRACE(count);
    std::string body;
    for (int i = 0; i < count; ++i) body += "clRed\n";
    PutBytes(path_, body);
    TGraph g = Filled();
    g.LoadFromFile(path_);
    EXPECT_EQ(g.Data, before.Data);
    EXPECT_EQ(g.ColorLine1, before.ColorLine1);
    EXPECT_EQ(g.ColorBck, before.ColorBck);
  }
  TGraph g = Filled();
  // A missing file is ignored the same way, without an exception.
  g.LoadFromFile(DataRoot() + "/nothing.g");
  EXPECT_EQ(g.Data, before.Data);
}

TEST_F(GraphFile, BadColourFailsAfterCellsAndEarlierColoursWereRead) {
  std::string body;
  for (int i = 1; i <= 40; ++i) body += "v" + std::to_string(i) + "\n";
  // The third colour is bad: cells and the first two colours are already stored when the error is
  // thrown, while ColorLine3 keeps its default.
  body += "clRed\nclBlue\nnot a colour\nclWhite\n";
  PutBytes(path_, body);
  TGraph g;
  EXPECT_THROW(g.LoadFromFile(path_), EConvertError);
  EXPECT_EQ(g.Data[1][1], "v1");
  EXPECT_EQ(g.Data[4][10], "v40");
  EXPECT_EQ(g.ColorLine1, 0x0000FFu);
  EXPECT_EQ(g.ColorLine2, 0xFF0000u);
  EXPECT_EQ(g.ColorLine3, 0x00FFFFu);  // still the default
}

TEST_F(GraphFile, UnwritableTargetReportsFileError) {
  PutBytes(DataRoot() + "/blocker", "x");  // a file where a folder should be
  TGraph g;
  EXPECT_THROW(g.SaveToFile(DataRoot() + "/blocker/a.d.g"), EFileError);
}

TEST_F(GraphFile, TeacherPathOverloadsUseTheSlideFolder) {
  TGraph g = Filled();
  // An empty subtopic puts the file straight in the topic folder: teacher/T/Физика/Опыт.d.g.
  g.SaveToFile("T", "Физика", "", "Опыт", ".d.g");
  EXPECT_EQ(ReadBytes(DataRoot() + "/teacher/T/Физика/Опыт.d.g").substr(0, 5), "r1c1\n");
  g.SaveToFile("T", "Физика", "Ток", "Опыт", ".d.g");
  TGraph back;
  back.LoadFromFile("T", "Физика", "Ток", "Опыт", ".d.g");
  EXPECT_EQ(back.Data, g.Data);
  EXPECT_EQ(back.ColorLine2, 0x0000FFu);
}

TEST(GoodParametrValue, CleansTypedTextIntoNumberText) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"12,5", "12.5"}, {"1.2.3", "1.23"}, {"3,,4", "3.4"},       {".5", "5"},
      {"-.5", "-5"},    {"5.", "5"},       {"1 000,5", "1000.5"}, {"12,5 кг", "12.5"},
      {"--7", "-7"},    {"7-", "7"},       {"a-5", "-5"},         {"1e5", "15"},
      {"-0", "-0"},     {"0012", "0012"},  {"abc", "0"},          {"", "0"},
      {"-", "0"},       {"-,", "0"},       {"١٢", "0"},           {"٣4", "4"},
  };
  // For example, a comma becomes a point ("12,5" gives "12.5"), only one point is kept ("1.2.3"
  // gives "1.23"), a point with no digit before or after it is dropped (".5" and "5." give "5"),
  // and only one minus is kept, placed first ("a-5" and "--7" give "-5" and "-7"). Other
  // characters, non-ASCII digits among them, are removed, and a result with no digit becomes "0".
  for (const auto& c : cases) EXPECT_EQ(TGraph::GoodParametrValue(c.in), c.out) << c.in;
}

TEST(GraphAccessors, NamesValuesAndIndexBounds) {
  TGraph g;
  g.Data[1][2] = "Пн";
  g.Data[1][10] = "Вт";
  g.Data[2][1] = "Серия";
  g.Data[4][1] = "Третья";
  g.Data[3][5] = "12,5 кг";
  g.Data[4][10] = "-0012";
  // GetParametrName(i) reads row 1, column i+1, so indices 1 to 9 are valid. GetColumnName(j)
  // reads row j+1, column 1, so indices 1 to 3 are valid. Any other index gives "".
  EXPECT_EQ(g.GetParametrName(1), "Пн");
  EXPECT_EQ(g.GetParametrName(9), "Вт");
  EXPECT_EQ(g.GetColumnName(1), "Серия");
  EXPECT_EQ(g.GetColumnName(3), "Третья");
  for (int bad : {0, 10, -1}) EXPECT_EQ(g.GetParametrName(bad), "") << bad;
  for (int bad : {0, 4}) EXPECT_EQ(g.GetColumnName(bad), "") << bad;

  // GetParametrValue(p, c) reads row c+1, column p+1: (4, 2) reads Data[3][5], "12,5 кг", cleaned
  // to "12.5". (9, 3) reads "-0012", giving -12.
  EXPECT_FLOAT_EQ(g.GetParametrValue(4, 2), 12.5f);
  EXPECT_FLOAT_EQ(g.GetParametrValue(9, 3), -12.0f);
  EXPECT_FLOAT_EQ(g.GetParametrValue(1, 1), 0.0f);  // empty cell
  EXPECT_FLOAT_EQ(g.GetParametrValue(10, 1), 0.0f);
  EXPECT_FLOAT_EQ(g.GetParametrValue(1, -1), 0.0f);
  // Sixty nines cannot fit in a float; the value reads as 0 instead of throwing.
  g.Data[2][2] = std::string(60, '9');  // beyond float's range
  EXPECT_FLOAT_EQ(g.GetParametrValue(1, 1), 0.0f);

  // Data checks its bounds and starts at 1: row 0 and column 11 throw std::out_of_range.
  EXPECT_THROW(g.Data[0][1], std::out_of_range);
  EXPECT_THROW(g.Data[1][11], std::out_of_range);
}

TEST(GraphAccessors, ValuesReadTheSameUnderALocaleWithADecimalComma) {
  const char* previous = std::setlocale(LC_ALL, nullptr);
  const std::string saved = previous ? previous : "C";
  // The case is skipped where the locale is not installed. Values are read while it is active, and
  // both locale settings are restored before any check, so the following tests run under the
  // previous locale.
  if (!std::setlocale(LC_ALL, "ru_RU.UTF-8")) GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
  std::locale::global(std::locale("ru_RU.UTF-8"));
  TGraph g;
  g.Data[2][2] = "12,5";
  g.Data[3][3] = "-0.25";
  g.Data[4][4] = "1 000,75";
  // Each of the three reads must parse with a point whatever the global locale says.
  const float values[] = {g.GetParametrValue(1, 1), g.GetParametrValue(2, 2),
                          g.GetParametrValue(3, 3)};
  const std::string cleaned = TGraph::GoodParametrValue("3,5");
  std::locale::global(std::locale::classic());
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_FLOAT_EQ(values[0], 12.5f);
  EXPECT_FLOAT_EQ(values[1], -0.25f);
  EXPECT_FLOAT_EQ(values[2], 1000.75f);
  EXPECT_EQ(cleaned, "3.5");
}

TEST(GraphAccessors, AssignCopiesCellsAndColoursAndClearRestoresDefaults) {
  TGraph a;
  a.Data[3][7] = "7";
  a.ColorLine2 = 0x111111;
  a.ColorBck = 0x222222;
  TGraph b;
  b.Data[1][1] = "old";
  // Assign replaces the existing content, so "old" in Data[1][1] is gone.
  b.Assign(a);
  EXPECT_EQ(b.Data, a.Data);
  EXPECT_EQ(b.ColorLine2, 0x111111u);
  EXPECT_EQ(b.ColorBck, 0x222222u);
  // Clear empties every cell and brings back the default colours for the lines and the background.
  b.Clear();
  EXPECT_EQ(b.Data, TGraphData());
  EXPECT_EQ(b.ColorLine1, 0x808000u);
  EXPECT_EQ(b.ColorLine2, 0x008000u);
  EXPECT_EQ(b.ColorBck, 0x808080u);
}

}  // namespace
