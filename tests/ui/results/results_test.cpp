// The results mode in the real main window: a teacher's results loaded from
// the data root, both views, header clicks through GDK events, the grid's
// pixels with and without the dimming, and deleting a result through the
// styled question.
#include <gtest/gtest.h>
#include <gtkmm/dialog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "toolkit/dim_layer.h"
#include "toolkit/message_box.h"
#include "toolkit/panel.h"
#include "ui/menu/menu_area.h"
#include "ui/results/logic/stat_views.h"
#include "ui/results/results_fixture.h"

namespace results_test {
namespace {

using zelmora::test::PutScroll;

constexpr TColor kBody = 0x3E3E00, kHeader = 0x808000, kSelect = 0xA4A400;

// A colour under the black layer of opacity 200: each channel × 55/255,
// rounded half to even.
TColor Dim(TColor c) {
  auto d = [](int v) { return static_cast<std::uint8_t>(std::nearbyint(v * 55.0 / 255.0)); };
  return RGBToColor(d(Red(c)), d(Green(c)), d(Blue(c)));
}

TEST_F(ResultsTest, NoResultsShowsTheHeaderRowOnlyInBothViews) {
  Open();
  EXPECT_TRUE(Grid().Visible());
  EXPECT_EQ(f->Layout->StatL->Caption(), "Результаты викторин");
  EXPECT_EQ(Grid().RowCount(), 1);
  EXPECT_EQ(Grid().Cells(0, 0), "Дата прохождения");
  EXPECT_EQ(Grid().Cells(6, 0), "Время прохождения, мин");
  ClickTool(*f->Layout->ToolStatGB);
  EXPECT_EQ(f->Layout->StatL->Caption(), "Статистика по результатам викторин");
  EXPECT_EQ(Grid().RowCount(), 1);
  EXPECT_EQ(Grid().Cells(6, 0), "Количество учеников статистической группы");
}

TEST_F(ResultsTest, OpeningListsTheTeachersResultsByStudentNameAndClicksReverseTheSort) {
  SomeResults();
  Open();
  EXPECT_TRUE(f->Layout->StatL->Visible());
  EXPECT_EQ(Grid().RowCount(), 5);
  EXPECT_EQ(Column(1), (Cells{"Аня", "Аня", "Борис", "Вера"}));
  EXPECT_EQ(Grid().Rows(1),
            (TGridRow{"2024-03-04 10-00-00", "Аня", "5А", "1", "Дроби", "4 / 5", "10"}));
  EXPECT_TRUE(f->Layout->ToolStatGB->Visible());
  EXPECT_TRUE(f->Layout->ToolResultDeleteGB->Visible());
  EXPECT_FALSE(f->Layout->ToolResultGB->Visible());

  // Every click reverses the direction, whichever column: the first click on
  // column 6 after the opening's ascending sort sorts it descending.
  ClickHeader(6);
  EXPECT_EQ(f->Results->StatColumn, 6);
  EXPECT_FALSE(f->Results->StatSortUp);
  EXPECT_EQ(Column(6), (Cells{"9", "6", "3", "10"}));
  ClickHeader(6);
  EXPECT_TRUE(f->Results->StatSortUp);
  EXPECT_EQ(Column(6), (Cells{"10", "3", "6", "9"})) << "as text, 10 before 9";
  ClickHeader(0);
  EXPECT_FALSE(f->Results->StatSortUp);
  ClickHeader(0);
  EXPECT_EQ(Column(0), (Cells{"2023-12-31 23-59-59", "2024-03-04 10-00-00", "2024-03-05 14-38-08",
                              "2024-03-06 08-00-00"}))
      << "the oldest end time first";
  // Sorting by the score keeps the rows of equal scores in their present
  // order, here the end time's.
  ClickHeader(5);  // descending
  EXPECT_EQ(Column(5), (Cells{"7 / 10", "7 / 10", "4 / 5", "3 / 5"}));
  EXPECT_EQ(Column(1), (Cells{"Аня", "Вера", "Аня", "Борис"}));
}

TEST_F(ResultsTest, StatisticsGroupByEachOfTheThreeColumnsAndIgnoreOtherHeaders) {
  SomeResults();
  Result("r6", 1, "Дроби", "2024-03-07 10-00-00", 2, 5, 4);  // Аня again: not better
  Open();
  ClickTool(*f->Layout->ToolStatGB);
  EXPECT_EQ(f->State.StatMode, smStatistion);
  EXPECT_EQ(f->Results->StatColumn, 0);
  EXPECT_TRUE(f->Layout->ToolResultGB->Visible());
  EXPECT_TRUE(f->Layout->ToolSaveGB->Visible());
  EXPECT_FALSE(f->Layout->ToolResultDeleteGB->Visible());
  EXPECT_FALSE(f->Layout->ToolStatGB->Visible());
  // r1 Борис 3/5 9', r2 Аня 4/5 10', r4 Аня 7/10 6' of 5А; r3 Вера 7/10 3' of 6Б.
  ASSERT_EQ(Grid().RowCount(), 3);
  EXPECT_EQ(Grid().Rows(1),
            (TGridRow{"5А", "Все", "Все", "4.67 / 6.67", "7 / 6.66666666666667", "8.33", "3"}));
  EXPECT_EQ(Grid().Rows(2),
            (TGridRow{"6Б", "1", "Степени", "7.00 / 10.00", "7 / 10", "3.00", "1"}));

  ClickHeader(1);
  EXPECT_EQ(f->Results->StatColumn, 1);
  EXPECT_EQ(Column(1), (Cells{"2", "1"}));
  ClickHeader(2);
  EXPECT_EQ(Column(2), (Cells{"Дроби", "Степени"}));
  EXPECT_EQ(Column(6), (Cells{"2", "2"}));
  const std::vector<TGridRow> before{Grid().Rows(1), Grid().Rows(2)};
  for (int c : {3, 4, 5, 6}) {
    ClickHeader(c);
    EXPECT_EQ(f->Results->StatColumn, 2) << c;
    EXPECT_EQ((std::vector<TGridRow>{Grid().Rows(1), Grid().Rows(2)}), before) << c;
  }
  ClickTool(*f->Layout->ToolResultGB);
  EXPECT_EQ(f->State.StatMode, smResults);
  EXPECT_EQ(f->Results->StatColumn, 1);
  EXPECT_TRUE(f->Results->StatSortUp);
  EXPECT_EQ(f->Layout->StatL->Caption(), "Результаты викторин");
  EXPECT_EQ(Grid().RowCount(), 6);
}

TEST_F(ResultsTest, ColumnWidthsFollowTheGridWidthInBothViewsAndOnResize) {
  SomeResults();
  ResizeTo(1080, 800);  // the grid is 1080 - 60 - 10 = 1010 wide
  Open();
  ASSERT_EQ(Grid().Width(), 1010);
  EXPECT_EQ(Widths(), (std::vector<int>{152, 202, 101, 101, 202, 101, 101}));
  ClickTool(*f->Layout->ToolStatGB);
  EXPECT_EQ(Widths(), (std::vector<int>{152, 152, 202, 101, 101, 101, 152}));
  ResizeTo(1100, 800);
  ASSERT_EQ(Grid().Width(), 1030);
  EXPECT_EQ(Widths(), (std::vector<int>{154, 154, 206, 103, 103, 103, 154}));
  ClickTool(*f->Layout->ToolResultGB);
  EXPECT_EQ(Widths(), (std::vector<int>{154, 206, 103, 103, 206, 103, 103}));
  ResizeTo(1280, 1024);
}

TEST_F(ResultsTest, PaintedHeaderSelectedRowBodyAndTheThreeSortMarks) {
  SomeResults();
  Open();
  Grid().SetRow(2);
  const TRect h0 = Grid().CellRect(0, 0), h1 = Grid().CellRect(1, 0);
  const TRect r1 = Grid().CellRect(0, 1), r2 = Grid().CellRect(0, 2);
  // The cell's own colour a little right of its text.
  auto inside = [](const TRect& r) { return TPoint{r.Right - 6, r.Bottom - 4}; };
  auto at = [&](TPoint p) { return bmp.Pixel(p.X, p.Y); };
  // The mark's pixels: (4, 6) and (10, 6) lie in the down mark only with
  // the first; (4, 12) in the up and right marks; (4, 6) in the right mark.
  auto mark = [&](const TRect& r) {
    std::string m;
    for (TPoint p : {TPoint{4, 6}, TPoint{10, 6}, TPoint{4, 12}})
      m += bmp.Pixel(r.Left + p.X, r.Top + p.Y) == clWhite ? '#' : '.';
    return m;
  };
  Painted();
  EXPECT_EQ(at(inside(h0)), kHeader);
  EXPECT_EQ(at(inside(h1)), kSelect) << "the active header";
  EXPECT_EQ(at(inside(r1)), kBody);
  EXPECT_EQ(at(inside(r2)), kSelect) << "the current row";
  EXPECT_EQ(at(inside(Grid().CellRect(6, 2))), kSelect) << "the whole row";
  EXPECT_EQ(bmp.Pixel(h0.Right - 1, h0.Top + 10), kBody) << "the header frame";
  EXPECT_EQ(mark(h1), "##.") << "ascending: the mark points down";
  // The body frames are dotted in the grid line colour.
  int dots = 0, gaps = 0;
  for (int x = r1.Left; x < r1.Right - 1; ++x) {
    const TColor c = bmp.Pixel(x, r1.Bottom - 1);
    dots += c == kHeader;
    gaps += c == kBody;
  }
  EXPECT_GT(dots, 10);
  EXPECT_GT(gaps, 10);

  ClickHeader(1);
  Painted();
  EXPECT_EQ(mark(h1), "..#") << "descending: the mark points up";
  ClickTool(*f->Layout->ToolStatGB);
  Painted();
  EXPECT_EQ(at(inside(h0)), kSelect);
  EXPECT_EQ(mark(h0), "#.#") << "statistics: the mark points right";
  EXPECT_EQ(at(inside(h1)), kHeader) << "no longer active";
}

TEST_F(ResultsTest, TheOpenMenuDimsTheGridWhichClosesItOnAClickAndIgnoresTheWheel) {
  for (int i = 0; i < 60; ++i)
    Result("m" + std::to_string(100 + i), i % 4, "Q",
           "2024-01-01 00-00-" + std::to_string(10 + i % 50), 1, 5, 1);
  Open();
  ASSERT_TRUE(Grid().VertScrollBarVisible());
  const TRect h0 = Grid().CellRect(0, 0), r1 = Grid().CellRect(0, 1);
  const int x = h0.Right - 6;
  EXPECT_EQ(zelmora::test::PixelAt(Grid(), x, h0.Bottom - 4), kHeader);
  f->Menu->MenuGBClick();
  ASSERT_TRUE(f->Menu->MainMenuPanel->Visible());
  EXPECT_EQ(zelmora::test::PixelAt(Grid(), x, h0.Bottom - 4), Dim(kHeader));
  EXPECT_EQ(zelmora::test::PixelAt(Grid(), x, r1.Bottom - 4), Dim(kSelect)) << "the current row";
  EXPECT_EQ(zelmora::test::PixelAt(Grid(), x, Grid().CellRect(0, 2).Bottom - 4), Dim(kBody));
  EXPECT_EQ(Dim(kHeader), RGBToColor(0, 28, 28));
  EXPECT_FALSE(Grid().VertScrollBarVisible());
  // The header's text is white dimmed: some pixel of it is (55, 55, 55).
  bool greyText = false;
  for (int tx = h0.Left + 2; tx < h0.Left + 60 && !greyText; ++tx)
    for (int ty = h0.Top + 2; ty < h0.Bottom - 2 && !greyText; ++ty)
      greyText =
          zelmora::test::PixelOf(zelmora::test::GdkOf(Grid()), tx, ty) == RGBToColor(55, 55, 55);
  EXPECT_TRUE(greyText);
  const int top = Grid().TopRow();
  PutScroll(zelmora::test::GdkOf(Grid()), 100, 200, GDK_SCROLL_DOWN);
  EXPECT_EQ(Grid().TopRow(), top) << "the wheel does nothing while dimmed";
  EXPECT_TRUE(f->Menu->MainMenuPanel->Visible());

  ClickAt(Grid(), 100, Grid().CellRect(0, 3).Top + 5);
  EXPECT_FALSE(f->Menu->MainMenuPanel->Visible());
  EXPECT_FALSE(f->Menu->ShadowBGRA->Visible());
  EXPECT_EQ(zelmora::test::PixelAt(Grid(), x, h0.Bottom - 4), kHeader);
  EXPECT_EQ(zelmora::test::PixelAt(Grid(), x, Grid().CellRect(0, 4).Bottom - 4), kBody);
  EXPECT_TRUE(Grid().VertScrollBarVisible());
  PutScroll(zelmora::test::GdkOf(Grid()), 100, 200, GDK_SCROLL_DOWN);
  EXPECT_GT(Grid().TopRow(), top);
}

TEST_F(ResultsTest, DeleteAsksNamingTheEndTimeAndStudentAndNoKeepsEverything) {
  SomeResults();
  Open();
  ClickHeader(6);  // descending by time: 9, 6, 3, 10
  Grid().SetRow(2);
  ASSERT_EQ(Grid().Cells(1, 2), "Аня");
  EXPECT_EQ(DeleteAnswering(false), "Удалить результат викторины \"2023-12-31 23-59-59 Аня\"?");
  EXPECT_TRUE(fs::exists(DataRoot() + "/student/r4.sv"));
  EXPECT_EQ(Grid().RowCount(), 5);
  EXPECT_EQ(Column(6), (Cells{"9", "6", "3", "10"}));

  DeleteAnswering(true);
  EXPECT_FALSE(fs::exists(DataRoot() + "/student/r4.sv"));
  EXPECT_TRUE(fs::exists(DataRoot() + "/student/r5.sv")) << "the other teacher's result";
  EXPECT_EQ(f->State.VictorinaResults->Count, 3);
  EXPECT_EQ(Column(6), (Cells{"9", "3", "10"})) << "reloaded in its sort";
  EXPECT_FALSE(f->Results->StatSortUp);

  // In the statistics view the button does nothing (and is not shown).
  ClickTool(*f->Layout->ToolStatGB);
  f->Results->ToolResultDeleteGBClick();
  EXPECT_FALSE(DialogOpen());
  EXPECT_EQ(f->State.VictorinaResults->Count, 3);
}

TEST_F(ResultsTest, AMalformedResultFileIsNamedInOneMessageAndTheOthersShow) {
  SomeResults();
  zelmora::test::WriteBytes(DataRoot() + "/student/bad1.sv",
                            "1\n1\nДроби\n2024-01-01 00-00-00\nпять\n5\n3\n");
  zelmora::test::WriteBytes(DataRoot() + "/student/bad2.sv",
                            "x\n1\nДроби\n2024-01-01 00-00-00\n5\n5\n3\n");
  int boxes = 0;
  std::string text;
  int rowsWhenShown = 0;
  WhenReady box([] { return OpenMessageBox() != nullptr; },
                [&] {
                  ++boxes;
                  text = LastMessageText();
                  rowsWhenShown = Grid().RowCount();
                  OpenMessageBox()->response(Gtk::RESPONSE_OK);
                });
  Open();
  ASSERT_TRUE(box.Done());
  Pump();
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(text, "Файлы результатов с ошибкой пропущены:\nbad1.sv\nbad2.sv");
  EXPECT_EQ(rowsWhenShown, 5) << "the grid is filled before the message";
  EXPECT_EQ(Column(1), (Cells{"Аня", "Аня", "Борис", "Вера"}));
}

// Two results that differ only in their minutes show the same texts in
// every column but the last: the deletion removes the selected row's own
// file, whichever it is and however the rows were sorted.
TEST_F(ResultsTest, DeletionRemovesTheSelectedRowsOwnFileAmongResultsDifferingInMinutesOnly) {
  const struct {
    const char* what;
    std::vector<int> headerClicks;
    bool viaStatistics;
    const char* minutes;  // of the row selected and deleted
  } cases[] = {
      {"by name, the file listed first", {}, false, "10"},
      {"by name, the file listed last", {}, false, "20"},
      {"by minutes descending", {6}, false, "10"},
      {"by minutes descending, the other", {6}, false, "20"},
      {"by minutes ascending", {6, 6}, false, "20"},
      {"by quiz, then back by name through the statistics", {4}, true, "10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* name : {"m1", "m2", "r0"}) fs::remove(DataRoot() + "/student/" + name + ".sv");
    Result("m1", 1, "Дроби", "2024-03-04 10-00-00", 10, 5, 4);
    Result("m2", 1, "Дроби", "2024-03-04 10-00-00", 20, 5, 4);
    Result("r0", 0, "Дроби", "2024-03-05 14-38-08", 15, 5, 3);
    Open();
    for (int column : c.headerClicks) ClickHeader(column);
    if (c.viaStatistics) {
      ClickTool(*f->Layout->ToolStatGB);
      ClickTool(*f->Layout->ToolResultGB);
    }
    const std::vector<std::string> minutes = Column(6);
    const auto at = std::find(minutes.begin(), minutes.end(), c.minutes);
    ASSERT_NE(at, minutes.end());
    Grid().SetRow(static_cast<int>(at - minutes.begin()) + 1);
    EXPECT_EQ(DeleteAnswering(true), "Удалить результат викторины \"2024-03-04 10-00-00 Аня\"?");
    const bool tenDeleted = std::string(c.minutes) == "10";
    EXPECT_EQ(fs::exists(DataRoot() + "/student/m1.sv"), !tenDeleted);
    EXPECT_EQ(fs::exists(DataRoot() + "/student/m2.sv"), tenDeleted);
    EXPECT_TRUE(fs::exists(DataRoot() + "/student/r0.sv"));
    std::vector<std::string> left = Column(6);
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, tenDeleted ? (Cells{"15", "20"}) : (Cells{"10", "15"})) << "the grid reloaded";
  }
}

// A result file whose quiz line is a megabyte is damaged: it is named as the
// other malformed ones, and the results show and paint as usual.
TEST_F(ResultsTest, AResultFileWithAHugeLineIsNamedAndTheOthersShow) {
  SomeResults();
  Result("big", 1, std::string(1 << 20, 'W'), "2024-03-01 10-00-00", 1, 5, 1);
  std::string text;
  WhenReady box([] { return OpenMessageBox() != nullptr; },
                [&] {
                  text = LastMessageText();
                  OpenMessageBox()->response(Gtk::RESPONSE_OK);
                });
  Open();
  ASSERT_TRUE(box.Done());
  Pump();
  EXPECT_EQ(text, "Файлы результатов с ошибкой пропущены:\nbig.sv");
  EXPECT_EQ(Column(1), (Cells{"Аня", "Аня", "Борис", "Вера"}));
}

// The grid's cells show only the start of a long text, painted as the whole
// text would be, in the header (after the sort mark) and in the body.
TEST_F(ResultsTest, ALongQuizNamePaintsAsTheStartThatItsCellShows) {
  SomeResults();
  std::string quiz;
  for (int i = 0; quiz.size() < 60000; ++i) quiz += "Дроби и степени " + std::to_string(i) + " ";
  Result("long", 1, quiz, "2024-03-01 10-00-00", 1, 5, 1);
  Open();
  ClickHeader(4);  // the quiz column's header is the active one
  const std::vector<std::string> quizzes = Column(4);
  const int row =
      static_cast<int>(std::find(quizzes.begin(), quizzes.end(), quiz) - quizzes.begin()) + 1;
  ASSERT_LT(row, Grid().RowCount());
  const std::string header(1000, 'H');
  Grid().SetCells(4, 0, header + header);
  TBitmap whole;
  whole.Assign(Painted());
  Grid().SetCells(4, row, quiz.substr(0, 600));
  Grid().SetCells(4, 0, header);
  const TBitmap& start = Painted();
  int differ = 0;
  for (int y = 0; y < start.Height(); ++y)
    for (int x = 0; x < start.Width(); ++x) differ += start.Pixel(x, y) != whole.Pixel(x, y);
  EXPECT_EQ(differ, 0);
}

// Tests run as root, who may delete anything: the deletion runs with the
// rights of nobody, from a folder that nobody may change.
TEST_F(ResultsTest, ADeletionThatFailsIsReportedAndTheResultStays) {
  SomeResults();
  Open();
  Grid().SetRow(1);
  ::chmod(zelmora::test::PrivateFolder().c_str(), 0755);
  ASSERT_EQ(::chmod((DataRoot() + "/student").c_str(), 0555), 0);
  std::string text;
  WhenReady yes([&] { return DialogOpen(); }, [&] { CustomDialogF->YesGBClick(); });
  WhenReady box([] { return OpenMessageBox() != nullptr; },
                [&] {
                  text = LastMessageText();
                  OpenMessageBox()->response(Gtk::RESPONSE_OK);
                });
  const bool dropped = ::geteuid() != 0 || ::seteuid(65534) == 0;
  ClickTool(*f->Layout->ToolResultDeleteGB);
  if (::getuid() == 0) {
    ASSERT_EQ(::seteuid(0), 0);
  }
  ::chmod((DataRoot() + "/student").c_str(), 0755);
  ASSERT_TRUE(dropped);
  ASSERT_TRUE(yes.Done());
  ASSERT_TRUE(box.Done());
  EXPECT_EQ(text, "Не удалось удалить результат викторины \"2024-03-04 10-00-00 Аня\".");
  EXPECT_TRUE(fs::exists(DataRoot() + "/student/r2.sv"));
  EXPECT_EQ(Grid().RowCount(), 5);
  EXPECT_EQ(Grid().Cells(0, 1), "2024-03-04 10-00-00");
}

}  // namespace
}  // namespace results_test
