// The string grid painted offscreen (header, selection, owner-drawn cells,
// scrolling, scroll bars) and driven through its mouse, wheel and key
// handlers; string_grid_events_test.cpp drives it through GDK events.
#include "toolkit/string_grid.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "toolkit/bitmap.h"

namespace {

// Here the grid lines get a colour of their own, kLine, so line pixels can be told apart from
// header pixels.
constexpr TColor kBody = 0x3E3E00, kHeader = 0x808000, kSelect = 0xA4A400, kLine = 0x00FF00;

// A grid 300 x 200: three columns of 100, rows of 20, a header row and
// `rows` body rows whose cells read "c,r"; scroll bars 10 wide.
class StringGridTest : public ::testing::Test {
 protected:
  // The row count is rows + 1 because row 0 is the header; the cells of the header are filled with
  // "c,0" as well.
  void Make(int rows) {
    grid.SetBounds(0, 0, 300, 200);
    grid.SetColCount(3);
    grid.SetRowCount(rows + 1);
    grid.SetDefaultColWidth(100);
    grid.SetDefaultRowHeight(20);
    grid.ScrollBarSize = 10;
    grid.SetScrollBars(ssNone);  // takes the bar size above
    grid.SetScrollBars(ssAutoBoth);
    grid.RowSelect = true;
    grid.SetColor(kBody);
    grid.FixedColor = kHeader;
    grid.SelectedColor = kSelect;
    grid.GridLineColor = kLine;
    grid.ScrollBarColor = clBlack;
    grid.ScrollThumbColor = clRed;
    for (int r = 0; r <= rows; ++r)
      for (int c = 0; c < 3; ++c) grid.SetCells(c, r, std::to_string(c) + "," + std::to_string(r));
  }
  // The same bitmap is reused on every call and filled white first, so anything the grid leaves
  // unpainted reads white. A reference from an earlier call sees the new paint, which is why the
  // huge-cell test copies the first picture.
  TBitmap& Painted() {
    bmp.SetSize(grid.Width(), grid.Height());
    bmp.Canvas().Brush.Color = clWhite;
    bmp.Canvas().FillRect(0, 0, grid.Width(), grid.Height());
    grid.PaintTo(bmp.Canvas());
    return bmp;
  }
  // The owner-draw handler paints each cell in a colour made of its row and
  // column and records what it was asked to paint.
  void DrawCodes() {
    grid.OnDrawCell = [this](TObject*, TCanvas& canvas, int col, int row, const TRect& rect,
                             TGridDrawState state) {
      drawn.push_back({col, row, rect, state});
      canvas.Brush.Color = Code(col, row);
      canvas.FillRect(rect);
    };
  }
  // Red comes from the column (1, 41 or 81), green from the row mod 256 and blue from the row /
  // 256, so each row below 65536 has its own colour. Example: Code(2, 5007) is RGB(81, 143, 19).
  static TColor Code(int col, int row) { return RGBToColor(col * 40 + 1, row % 256, row / 256); }

  struct Drawn {
    int col, row;
    TRect rect;
    TGridDrawState state;
  };
  TStringGrid grid;
  TBitmap bmp;
  std::vector<Drawn> drawn;
};

TEST_F(StringGridTest, DefaultPaintingShowsHeaderBodySelectedRowAndDottedLines) {
  Make(4);
  grid.GridLineStyle = psDot;
  grid.SetRow(2);
  TBitmap& b = Painted();
  EXPECT_EQ(b.Pixel(50, 10), kHeader);
  EXPECT_EQ(b.Pixel(50, 30), kBody);
  // Row 2 covers y 40..59 under the header and row 1.
  EXPECT_EQ(b.Pixel(50, 50), kSelect) << "row 2, column 0";
  EXPECT_EQ(b.Pixel(250, 50), kSelect) << "the whole row";
  EXPECT_EQ(b.Pixel(50, 70), kBody);
  EXPECT_EQ(b.Pixel(150, 150), kBody) << "below the last row: the background";
  // Grid lines along the right and bottom edges of every cell, dotted.
  int on = 0;
  // y 39 is the bottom line of row 1. Along x 2..91, 45 of the 90 pixels are set, so the dots fall
  // on every other pixel.
  for (int x = 2; x < 92; ++x) on += b.Pixel(x, 39) == kLine;
  EXPECT_EQ(on, 45);
  // On the vertical line at x 99, two neighbouring pixels differ: one is set and the other is not.
  EXPECT_NE(b.Pixel(99, 35) == kLine, b.Pixel(99, 36) == kLine);
  // The text is written at (left + 2, top + 2) in the grid's font colour.
  grid.Font().Color = clWhite;
  bool text = false;
  TBitmap& again = Painted();
  // The scan covers the top-left part of row 1, column 0, and looks for any white pixel of the
  // text.
  for (int x = 2; x < 30 && !text; ++x)
    for (int y = 22; y < 38 && !text; ++y) text = again.Pixel(x, y) == clWhite;
  EXPECT_TRUE(text);
}

TEST_F(StringGridTest, OwnerDrawGetsOnlyVisibleCellsWithRectsAndStates) {
  Make(100);
  DrawCodes();
  grid.SetRow(3);
  grid.SetCol(1);
  TBitmap& b = Painted();
  EXPECT_TRUE(grid.VertScrollBarVisible());
  // 101 rows of 20 overflow the height, so the vertical bar comes, and it leaves 290 of width for
  // 300 pixels of columns, so the horizontal bar comes too.
  EXPECT_TRUE(grid.HorzScrollBarVisible()) << "the vertical bar takes 10 of the 300 pixels";
  ASSERT_EQ(grid.VisibleRowCount(), 8);  // (200 - 10 - 20) / 20
  // Header and rows 1..9 (the ninth shows in part), three columns each.
  ASSERT_EQ(drawn.size(), 30u);
  for (const Drawn& d : drawn) {
    SCOPED_TRACE(std::to_string(d.col) + "," + std::to_string(d.row));
    // With the top row at 1, each drawn row r stands at y r * 20, so rects follow straight from
    // the column and row.
    EXPECT_EQ(d.rect, Bounds(d.col * 100, d.row * 20, 100, 20));
    EXPECT_EQ((d.state & gdFixed) != 0, d.row == 0);
    EXPECT_EQ((d.state & gdSelected) != 0, d.row == 3);
    EXPECT_EQ((d.state & gdFocused) != 0, d.row == 3 && d.col == 1);
  }
  EXPECT_EQ(b.Pixel(150, 70), Code(1, 3));
  // Row 9 spans y 180..199, but the horizontal bar takes 190..199, so only its upper half shows.
  EXPECT_EQ(b.Pixel(5, 185), Code(0, 9)) << "a row shown in part";
  EXPECT_EQ(b.Pixel(295, 100), clBlack) << "the bar's track";
  EXPECT_EQ(b.Pixel(295, 5), clRed) << "its thumb, at the top";
}

TEST_F(StringGridTest, OwnerDrawIsClippedToItsCell) {
  Make(3);
  grid.OnDrawCell = [](TObject*, TCanvas& canvas, int col, int row, const TRect&, TGridDrawState) {
    canvas.Brush.Color = col == 1 && row == 1 ? clRed : clBlue;
    // The fill and the text both reach far past the cell, but what lands outside it must not show.
    canvas.FillRect(-1000, -1000, 1000, 1000);
    canvas.TextOut(0, 0, "a long text that would run over every other cell");
  };
  TBitmap& b = Painted();
  EXPECT_EQ(b.Pixel(150, 30), clRed);
  EXPECT_EQ(b.Pixel(99, 30), clBlue);
  EXPECT_EQ(b.Pixel(200, 30), clBlue);
  // Cell 1,1 spans x 100..199 and y 20..39, so each pixel checked just outside it must keep the
  // neighbouring cell's blue.
  EXPECT_EQ(b.Pixel(150, 19), clBlue);
  EXPECT_EQ(b.Pixel(150, 40), clBlue);
  EXPECT_EQ(b.Pixel(150, 100), kBody) << "below the rows";
}

TEST_F(StringGridTest, ScrolledToTheMiddlePaintsTheRowsThereUnderTheHeader) {
  Make(10000);
  DrawCodes();
  grid.SetTopRow(5000);
  EXPECT_EQ(grid.TopRow(), 5000);
  TBitmap& b = Painted();
  EXPECT_EQ(b.Pixel(50, 10), Code(0, 0)) << "the header stays";
  // Row 5000 sits right under the header at y 20..39, so y 170 is (170 - 20) / 20 = 7 rows lower,
  // row 5007.
  EXPECT_EQ(b.Pixel(50, 30), Code(0, 5000));
  EXPECT_EQ(b.Pixel(250, 170), Code(2, 5007));
  EXPECT_EQ(grid.CellRect(0, 5001), Bounds(0, 40, 100, 20));
  int col = -1, row = -1;
  ASSERT_TRUE(grid.MouseToCell(150, 45, col, row));
  EXPECT_EQ(col, 1);
  EXPECT_EQ(row, 5001);
  ASSERT_TRUE(grid.MouseToCell(150, 5, col, row));
  EXPECT_EQ(row, 0);
  // Only the header and the nine rows 5000..5008 in view are painted; rows scrolled past are never
  // drawn.
  for (const Drawn& d : drawn) EXPECT_TRUE(d.row == 0 || (d.row >= 5000 && d.row <= 5008));
  // The thumb stands half way down the track (190 high, rows 20 .. 169).
  const int thumbY = 95;
  EXPECT_EQ(b.Pixel(295, thumbY), clRed);
  EXPECT_EQ(b.Pixel(295, 5), clBlack);
  EXPECT_EQ(b.Pixel(295, 185), clBlack);

  // The top row is held so that the last row ends the view.
  grid.SetTopRow(20000);
  // With 8 visible rows the highest top row is 10000 - 8 + 1 = 9993; below 1 it stops at the first
  // body row.
  EXPECT_EQ(grid.TopRow(), 10000 - 8 + 1);
  grid.SetTopRow(-5);
  EXPECT_EQ(grid.TopRow(), 1);
}

TEST_F(StringGridTest, NoBodyRowsShowsTheHeaderOnly) {
  Make(0);
  DrawCodes();
  // Row -1 means there is no current row.
  EXPECT_EQ(grid.Row(), -1);
  EXPECT_FALSE(grid.VertScrollBarVisible());
  TBitmap& b = Painted();
  EXPECT_EQ(drawn.size(), 3u);
  EXPECT_EQ(b.Pixel(50, 10), Code(0, 0));
  EXPECT_EQ(b.Pixel(50, 30), kBody);
  // Keys, wheel and presses below the header change nothing.
  int asked = 0;
  grid.OnSelectCell = [&](TObject*, int, int, bool&) { ++asked; };
  // The keys report themselves handled even with nothing to move to.
  EXPECT_TRUE(grid.KeyDown(GDK_KEY_Down, 0));
  EXPECT_TRUE(grid.KeyDown(GDK_KEY_End, 0));
  // A delta of -120 is one notch down.
  grid.MouseWheel(0, -120, Point(50, 50));
  grid.MouseDown(mbLeft, ssLeft, 50, 50);
  grid.MouseUp(mbLeft, 0, 50, 50);
  EXPECT_EQ(grid.Row(), -1);
  EXPECT_EQ(grid.TopRow(), 1);
  EXPECT_EQ(asked, 0);
  // Rows coming back make the first body row current again.
  grid.SetRowCount(3);
  EXPECT_EQ(grid.Row(), 1);
}

TEST_F(StringGridTest, FewerRowsWhileScrolledDownPullTheViewAndTheRowBack) {
  Make(100);
  grid.SetRow(95);
  // The current row is scrolled into view at the bottom: 95 - 8 + 1 = 88.
  EXPECT_EQ(grid.TopRow(), 95 - 8 + 1) << "the current row scrolled into view, at the bottom";
  grid.SetRowCount(21);
  // Only rows 1..20 are left, so the current row drops to 20 and the top row to 20 - 8 + 1 = 13.
  EXPECT_EQ(grid.Row(), 20);
  EXPECT_EQ(grid.TopRow(), 13);
  grid.SetRowCount(5);
  // Four body rows fit in the view, so the top row goes back to 1 and the vertical bar is no
  // longer needed.
  EXPECT_EQ(grid.TopRow(), 1);
  EXPECT_FALSE(grid.VertScrollBarVisible());
  DrawCodes();
  TBitmap& b = Painted();
  EXPECT_EQ(b.Pixel(50, 90), Code(0, 4));
  // Row 4 spans y 80..99; at y 110 there is no row, so the background shows.
  EXPECT_EQ(b.Pixel(50, 110), kBody);
  // Growing again keeps what the rows held and adds empty ones.
  grid.SetRowCount(7);
  EXPECT_EQ(grid.Cells(2, 4), "2,4");
  EXPECT_EQ(grid.Cells(2, 6), "");
  // Column 3 lies outside the grid, and its cell reads as empty.
  EXPECT_EQ(grid.Cells(3, 4), "") << "outside the grid";
}

TEST_F(StringGridTest, ColumnsWiderThanTheGridScrollSideways) {
  Make(3);
  DrawCodes();
  // 100 + 250 + 100 = 450 against 300 of width; three body rows fit, so no vertical bar is needed.
  grid.SetColWidths(1, 250);  // 450 in all
  EXPECT_EQ(grid.GridWidth(), 450);
  EXPECT_TRUE(grid.HorzScrollBarVisible());
  EXPECT_FALSE(grid.VertScrollBarVisible());
  grid.SetHorzScrollPos(1000);
  // The scroll position is held to 450 - 300 = 150.
  EXPECT_EQ(grid.HorzScrollPos(), 150);
  TBitmap& b = Painted();
  EXPECT_EQ(b.Pixel(5, 10), Code(1, 0)) << "the header scrolls with its columns";
  // At position 150, x 5 is grid x 155, inside column 1 (100..349), and x 295 is 445, inside
  // column 2.
  EXPECT_EQ(b.Pixel(5, 30), Code(1, 1));
  EXPECT_EQ(b.Pixel(295, 30), Code(2, 1));
  EXPECT_EQ(b.Pixel(150, 195), clRed) << "the thumb, at the right end";
  EXPECT_EQ(b.Pixel(50, 195), clBlack);
  // Cell rects move with the scroll, so column 0 starts at -150.
  EXPECT_EQ(grid.CellRect(0, 1), Bounds(-150, 20, 100, 20));
  // Without horizontal bars the columns are cut off at the edge.
  grid.SetScrollBars(ssAutoVertical);
  EXPECT_FALSE(grid.HorzScrollBarVisible());
  EXPECT_EQ(grid.HorzScrollPos(), 150) << "still within reach by keys";
  grid.SetScrollBars(ssNone);
  grid.SetColWidths(1, 100);
  // With ssNone and 300 of columns again, nothing overflows, so the position drops to 0.
  EXPECT_EQ(grid.HorzScrollPos(), 0);
}

TEST_F(StringGridTest, ScrollBarsCanBeRemovedAndComeBackWhenNeeded) {
  Make(100);
  // 200 + 100 + 100 = 400 overflows the width, so both bars are shown.
  grid.SetColWidths(0, 200);
  EXPECT_TRUE(grid.VertScrollBarVisible());
  EXPECT_TRUE(grid.HorzScrollBarVisible());
  grid.SetScrollBars(ssNone);
  EXPECT_FALSE(grid.VertScrollBarVisible());
  EXPECT_FALSE(grid.HorzScrollBarVisible());
  DrawCodes();
  TBitmap& b = Painted();
  // With no bars, column 1 spans x 200..299 and row 9 spans y 180..199, so the corner pixel is
  // cell 1,9.
  EXPECT_EQ(b.Pixel(295, 195), Code(1, 9)) << "cells reach the corner";
  // The whole 200 pixels less the header now holds rows: (200 - 20) / 20 = 9.
  EXPECT_EQ(grid.VisibleRowCount(), 9);
  grid.SetScrollBars(ssAutoBoth);
  EXPECT_TRUE(grid.VertScrollBarVisible());
  EXPECT_TRUE(grid.HorzScrollBarVisible());
}

TEST_F(StringGridTest, KeysMoveTheCurrentRowAndScrollItIntoView) {
  Make(100);
  std::vector<int> asked;
  grid.OnSelectCell = [&](TObject*, int, int row, bool& can) {
    asked.push_back(row);
    // Every move to row 50 is refused.
    can = row != 50;
  };
  const std::vector<std::tuple<unsigned, int, int>> steps = {
      // key, current row after it, top row after it
      {GDK_KEY_Down, 2, 1},      {GDK_KEY_Up, 1, 1},          {GDK_KEY_Up, 1, 1},
      {GDK_KEY_Page_Down, 9, 2}, {GDK_KEY_Page_Down, 17, 10}, {GDK_KEY_End, 100, 93},
      {GDK_KEY_Page_Up, 92, 92}, {GDK_KEY_Home, 1, 1},
  };
  for (const auto& [key, row, top] : steps) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(grid.KeyDown(key, 0));
    EXPECT_EQ(grid.Row(), row);
    EXPECT_EQ(grid.TopRow(), top);
  }
  EXPECT_EQ(asked, (std::vector<int>{2, 1, 9, 17, 100, 92, 1})) << "no ask without a move";
  // A refused move stays where it was.
  grid.SetRow(49);
  // Down from 49 asks about row 50, is refused, and stays at 49.
  grid.KeyDown(GDK_KEY_Down, 0);
  EXPECT_EQ(grid.Row(), 49);
  // A key the grid does not use returns false.
  EXPECT_FALSE(grid.KeyDown(GDK_KEY_a, 0));
}

TEST_F(StringGridTest, CellSelectionMovesAcrossColumnsAndScrollsThemIntoView) {
  Make(3);
  grid.RowSelect = false;
  // The columns are 100, 100 and 250, 450 in all.
  grid.SetColWidths(2, 250);
  grid.KeyDown(GDK_KEY_Right, 0);
  grid.KeyDown(GDK_KEY_Right, 0);
  EXPECT_EQ(grid.Col(), 2);
  // Selecting column 2 scrolls just far enough for its right edge to meet the view's: 450 - 300 =
  // 150.
  EXPECT_EQ(grid.HorzScrollPos(), 450 - 300);
  grid.KeyDown(GDK_KEY_Right, 0);
  // Right at the last column goes nowhere.
  EXPECT_EQ(grid.Col(), 2);
  grid.KeyDown(GDK_KEY_Left, 0);
  grid.KeyDown(GDK_KEY_Left, 0);
  EXPECT_EQ(grid.Col(), 0);
  EXPECT_EQ(grid.HorzScrollPos(), 0);
}

TEST_F(StringGridTest, WheelScrollsUnlessItsHandlerTakesIt) {
  Make(100);
  EXPECT_TRUE(grid.MouseWheel(0, -120, Point(50, 50)));
  EXPECT_EQ(grid.TopRow(), 4);
  // +240 is two notches up, six rows, but the top row stops at 1.
  grid.MouseWheel(0, 240, Point(50, 50));
  EXPECT_EQ(grid.TopRow(), 1);
  EXPECT_EQ(grid.Row(), 1) << "the wheel does not move the current row";
  // A handler that sets handled takes the wheel, and the grid does not scroll.
  grid.OnMouseWheel = [](TObject*, TShiftState, int, TPoint, bool& handled) { handled = true; };
  grid.MouseWheel(0, -120, Point(50, 50));
  EXPECT_EQ(grid.TopRow(), 1);
}

TEST_F(StringGridTest, PressesSelectRowsSizeColumnsAndReportHeaderClicks) {
  Make(100);
  std::vector<int> headers;
  grid.OnHeaderClick = [&](TObject*, bool isColumn, int index) {
    EXPECT_TRUE(isColumn);
    headers.push_back(index);
  };
  auto click = [&](int x, int y) {
    grid.MouseDown(mbLeft, ssLeft, x, y);
    grid.MouseUp(mbLeft, 0, x, y);
  };
  // y 65 lies in row 3 and x 150 in column 1.
  click(150, 65);
  EXPECT_EQ(grid.Row(), 3);
  EXPECT_EQ(grid.Col(), 1);
  click(150, 10);
  EXPECT_EQ(headers, (std::vector<int>{1}));
  EXPECT_EQ(grid.Row(), 3) << "a header click selects nothing";
  // Pressed on one header, released on another: no click.
  grid.MouseDown(mbLeft, ssLeft, 150, 10);
  grid.MouseUp(mbLeft, 0, 250, 10);
  EXPECT_EQ(headers.size(), 1u);

  // Column edges only size with ColSizing.
  grid.MouseDown(mbLeft, ssLeft, 100, 10);
  grid.MouseMove(ssLeft, 140, 10);
  grid.MouseUp(mbLeft, 0, 140, 10);
  EXPECT_EQ(grid.ColWidths(0), 100);
  EXPECT_EQ(headers, (std::vector<int>{1, 1})) << "without sizing, a click on column 1";
  grid.ColSizing = true;
  // With ColSizing, x 102 is close enough to column 0's edge at 100 to show the sizing cursor; x
  // 150 is not.
  grid.MouseMove(0, 102, 10);
  EXPECT_EQ(grid.Cursor(), crSizeWE);
  grid.MouseMove(0, 150, 10);
  EXPECT_EQ(grid.Cursor(), crDefault);
  grid.MouseDown(mbLeft, ssLeft, 102, 10);
  // The edge moves 40 pixels, so column 0 goes from 100 to 140, and its last pixel is now at 139.
  grid.MouseMove(ssLeft, 142, 12);
  grid.MouseUp(mbLeft, 0, 142, 12);
  EXPECT_EQ(grid.ColWidths(0), 140);
  EXPECT_EQ(grid.ColWidths(1), 100);
  EXPECT_EQ(headers.size(), 2u) << "sizing is no header click";
  DrawCodes();
  TBitmap& b = Painted();
  EXPECT_EQ(b.Pixel(139, 30), Code(0, 1));
  EXPECT_EQ(b.Pixel(140, 30), Code(1, 1));
  // Sized down, a column keeps a few pixels, and its edge is still there to
  // widen it again.
  grid.MouseDown(mbLeft, ssLeft, 140, 10);
  // Dragged down to 0, the column stops at 4 pixels wide, and its edge at x 4 can still be taken
  // to widen it to 60.
  grid.MouseMove(ssLeft, 0, 10);
  grid.MouseUp(mbLeft, 0, 0, 10);
  EXPECT_EQ(grid.ColWidths(0), 4);
  grid.MouseDown(mbLeft, ssLeft, 4, 10);
  grid.MouseMove(ssLeft, 60, 10);
  grid.MouseUp(mbLeft, 0, 60, 10);
  EXPECT_EQ(grid.ColWidths(0), 60);
  // Body rows have no edges to take.
  grid.MouseDown(mbLeft, ssLeft, 160, 30);
  grid.MouseMove(ssLeft, 200, 30);
  grid.MouseUp(mbLeft, 0, 200, 30);
  EXPECT_EQ(grid.ColWidths(1), 100);
  EXPECT_EQ(grid.Row(), 1);
}

TEST_F(StringGridTest, ScrollBarTrackPagesAndThumbDrags) {
  Make(100);
  // 90 + 100 + 100 = 290 fits beside the 10-wide vertical bar, so there is no horizontal bar.
  grid.SetColWidths(0, 90);  // no horizontal bar: track 200 high
  ASSERT_FALSE(grid.HorzScrollBarVisible());
  // The thumb: 200 * 9 / 100 = 18 high at the top.
  grid.MouseDown(mbLeft, ssLeft, 295, 100);
  grid.MouseUp(mbLeft, 0, 295, 100);
  EXPECT_EQ(grid.TopRow(), 1 + 9);
  EXPECT_EQ(grid.Row(), 1) << "the bar does not select";
  grid.SetTopRow(1);
  grid.MouseDown(mbLeft, ssLeft, 295, 5);
  // The top row can range over 1..92, 91 rows; half of that range is 45.5, which comes out as 46.
  grid.MouseMove(ssLeft, 295, 5 + 91);  // half of the 182 pixels of room
  EXPECT_EQ(grid.TopRow(), 1 + 46);
  // Dragging far past the track stops at the last top row, 92.
  grid.MouseMove(ssLeft, 295, 1000);
  EXPECT_EQ(grid.TopRow(), 92);
  grid.MouseUp(mbLeft, 0, 295, 1000);
  // After the release a move with the button state no longer drags the thumb.
  grid.MouseMove(ssLeft, 295, 5);
  EXPECT_EQ(grid.TopRow(), 92) << "the drag ended";
}

TEST_F(StringGridTest, SortKeepsTheHeaderTheCurrentRowNumberAndTiesInOrder) {
  Make(0);
  grid.SetColCount(2);
  const std::vector<TGridRow> rows = {{"b", "1"}, {"a", "2"}, {"b", "3"}, {"a", "4"}, {"c", "5"}};
  grid.SetRowCount(1 + static_cast<int>(rows.size()));
  // The third argument is the row's tag, 10..14 for body rows 1..5.
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) grid.SetRows(i + 1, rows[i], 10 + i);
  grid.SetRows(0, {"z"});
  EXPECT_EQ(grid.Rows(0), (TGridRow{"z", ""})) << "a short row is filled up";
  grid.SetRow(4);
  // The header stays first, and rows with equal keys keep their order: the "a" rows come out as 2
  // and then 4.
  grid.SortRows([](const TGridRow& a, const TGridRow& b) { return a[0] < b[0]; });
  std::vector<std::string> order;
  std::vector<int> tags;
  for (int r = 0; r < grid.RowCount(); ++r) {
    order.push_back(grid.Cells(1, r));
    tags.push_back(grid.RowTag(r));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"", "2", "4", "1", "3", "5"}));
  EXPECT_EQ(tags, (std::vector<int>{TStringGrid::kNoRowTag, 11, 13, 10, 12, 14}))
      << "each row's tag goes with it";
  // The current row keeps its number, 4, rather than following the row that stood there before the
  // sort.
  EXPECT_EQ(grid.Row(), 4);
  grid.SetRows(1, {"y"});
  EXPECT_EQ(grid.RowTag(1), TStringGrid::kNoRowTag) << "a row set anew without a tag";
  grid.SetRowCount(8);
  EXPECT_EQ(grid.RowTag(7), TStringGrid::kNoRowTag) << "a new row";
  EXPECT_EQ(grid.RowTag(8), TStringGrid::kNoRowTag) << "outside the grid";
  // Clean empties every cell and tag but keeps the row count.
  grid.Clean();
  EXPECT_EQ(grid.Cells(0, 0), "");
  EXPECT_EQ(grid.RowTag(2), TStringGrid::kNoRowTag);
  EXPECT_EQ(grid.RowCount(), 8);
}

// A cell can hold megabytes (a damaged file's line): it paints exactly as
// the start of its text that the cell shows, and the rows after it are drawn.
TEST_F(StringGridTest, AHugeCellPaintsAsItsVisibleStartAndTheRowsAfterIt) {
  Make(4);
  grid.Font().Color = clWhite;
  std::string shown;
  // The shown text is at least 400 bytes, more than a 100-wide cell can show; the huge text adds 8
  // MiB of 'W' after it.
  for (int i = 0; shown.size() < 400; ++i) shown += "Дроби " + std::to_string(i) + " ";
  const std::string huge = shown + std::string(8 << 20, 'W');
  const struct {
    const char* what;
    bool ownerDraw;
  } ways[] = {{"default drawing", false}, {"owner draw writing the shown text", true}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.what);
    // The handler is reset on each round, so the default-drawing round runs without the owner
    // draw.
    grid.OnDrawCell = nullptr;
    if (way.ownerDraw)
      grid.OnDrawCell = [this](TObject*, TCanvas& canvas, int col, int row, const TRect& rect,
                               TGridDrawState) {
        canvas.FillRect(rect);
        // CellTextShown gives the start of the cell's text that fits from this x onward, so the
        // handler need not write the whole text.
        canvas.TextOut(rect.Left + 2, rect.Top + 2,
                       grid.CellTextShown(canvas, col, row, rect.Left + 2));
      };
    grid.SetCells(1, 2, shown);
    TBitmap expected;
    // Assign copies the picture, because the next Painted call paints over the same bitmap.
    expected.Assign(Painted());
    grid.SetCells(1, 2, huge);
    const TBitmap& b = Painted();
    int differ = 0;
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x) differ += b.Pixel(x, y) != expected.Pixel(x, y);
    // The cell with the huge text must paint exactly as the one with only the shown start.
    EXPECT_EQ(differ, 0);
    // The row after the huge one shows its text.
    bool text = false;
    // Row 3, under the huge cell, spans y 60..79, and the scan looks for white text in its column
    // 0.
    for (int x = 2; x < 30 && !text; ++x)
      for (int y = 62; y < 78 && !text; ++y) text = b.Pixel(x, y) == clWhite;
    EXPECT_TRUE(text);
  }
}

}  // namespace
