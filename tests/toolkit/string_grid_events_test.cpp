// The string grid in a real window, driven by GDK events through the normal
// dispatch: presses select rows, keys move the selection, the wheel scrolls,
// a header edge drags to size its column, a header click reports its column,
// and the grid stays above a dimming layer on its parent.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/screen.h"
#include "toolkit/dim_layer.h"
#include "toolkit/edit.h"
#include "toolkit/string_grid.h"
#include "toolkit/window_host.h"

namespace {

using zelmora::test::NewEvent;
using zelmora::test::PixelOf;
using zelmora::test::PutEvent;

// kHeader also serves as the grid line colour here, so a pixel on a line between cells reads as
// kHeader; the last check of the column-sizing test relies on that.
constexpr TColor kBody = 0x3E3E00, kHeader = 0x808000, kSelect = 0xA4A400;

// A grid of 3 columns of 100 and 101 rows of 20 (a header and 100 body
// rows), 300 x 200 at (20, 20) of a 400 x 300 window.
class StringGridEventsTest : public ::testing::Test {
 protected:
  // The grid's own GdkWindow must be viewable before any event is put or pixel read, so SetUp
  // waits for it; the ASSERT ends the test there if the window never shows.
  void SetUp() override {
    grid.SetParent(&host.Client);
    grid.SetBounds(20, 20, 300, 200);
    grid.SetColCount(3);
    grid.SetRowCount(101);
    grid.SetDefaultColWidth(100);
    grid.SetDefaultRowHeight(20);
    grid.RowSelect = true;
    grid.SetColor(kBody);
    grid.FixedColor = kHeader;
    grid.SelectedColor = kSelect;
    grid.GridLineColor = kHeader;
    grid.OnClick = [this](TObject*) { ++clicks; };
    grid.OnHeaderClick = [this](TObject*, bool, int col) { headers.push_back(col); };
    ASSERT_TRUE(host.WaitFor([&] {
      auto w = grid.Widget().get_window();
      return w && gdk_window_is_viewable(w->gobj());
    }));
  }

  GdkWindow* Win() { return grid.Widget().get_window()->gobj(); }
  // Event coordinates are relative to Win(), the grid's window, not to the host window.
  void Button(GdkEventType type, int x, int y) {
    GdkEvent* e = NewEvent(type, Win());
    e->button.x = x;
    e->button.y = y;
    e->button.button = 1;
    // A press goes out with no button state and sets held_, so later moves and the release carry
    // GDK_BUTTON1_MASK. Press then Move then Release sends the states 0, mask, mask, which is the
    // drag the grid looks for. Each event gets a fresh, rising time.
    e->button.state = type == GDK_BUTTON_RELEASE || held_ ? GDK_BUTTON1_MASK : 0;
    e->button.time = ++time_;
    held_ = type == GDK_BUTTON_PRESS;
    PutEvent(e);
  }
  void Press(int x, int y) { Button(GDK_BUTTON_PRESS, x, y); }
  void Release(int x, int y) { Button(GDK_BUTTON_RELEASE, x, y); }
  void Click(int x, int y) {
    Press(x, y);
    Release(x, y);
  }
  // While the button is held a move carries the button-1 mask, so a Move between Press and Release
  // is a drag rather than a hover.
  void Move(int x, int y) {
    GdkEvent* e = NewEvent(GDK_MOTION_NOTIFY, Win());
    e->motion.x = x;
    e->motion.y = y;
    e->motion.state = held_ ? GDK_BUTTON1_MASK : 0;
    PutEvent(e);
  }
  void Scroll(int x, int y, GdkScrollDirection dir) { zelmora::test::PutScroll(Win(), x, y, dir); }
  // A key typed into the window; it goes to the focused control.
  void Key(guint keyval) {
    // The event goes to the toplevel's window, not to Win(), so whichever control holds the focus
    // gets the key.
    GdkEvent* e = NewEvent(GDK_KEY_PRESS, grid.Widget().get_toplevel()->get_window()->gobj());
    e->key.keyval = keyval;
    const gunichar uc = gdk_keyval_to_unicode(keyval);
    char utf8[8] = {};
    // Keys such as the arrows, Tab and Escape have no printable character (gdk_keyval_to_unicode
    // gives 0 or a control code), so their string stays empty and their length 0.
    if (uc >= 0x20) g_unichar_to_utf8(uc, utf8);
    e->key.string = g_strdup(utf8);
    e->key.length = static_cast<gint>(strlen(utf8));
    GdkKeymapKey* keys = nullptr;
    gint n = 0;
    // The hardware keycode comes from the first keymap entry for the keyval and stays 0 if the
    // keymap has none.
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_default(), keyval, &keys, &n) && n > 0)
      e->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
    g_free(keys);
    PutEvent(e);
  }
  TColor Pixel(int x, int y) {
    // Pump first, so redraws that earlier events queued are painted before the pixel is read.
    host.Pump();
    return PixelOf(Win(), x, y);
  }

  zelmora::test::WindowHost host{400, 300};
  TStringGrid grid;
  int clicks = 0;
  std::vector<int> headers;

 private:
  bool held_ = false;
  guint32 time_ = 1;
};

TEST_F(StringGridEventsTest, ClickSelectsTheRowAndRepaintsBothRows) {
  std::vector<int> asked;
  grid.OnSelectCell = [&](TObject*, int, int row, bool&) { asked.push_back(row); };
  EXPECT_EQ(Pixel(250, 30), kSelect) << "the first body row starts current";
  // Rows are 20 high under a 20-high header, so y 65 lies in body row 3 (60..79). OnSelectCell is
  // asked once, for that row only.
  Click(250, 65);
  EXPECT_EQ(grid.Row(), 3);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(asked, (std::vector<int>{3}));
  EXPECT_EQ(Pixel(250, 65), kSelect);
  EXPECT_EQ(Pixel(250, 30), kBody);
  EXPECT_EQ(Pixel(250, 10), kHeader);
}

TEST_F(StringGridEventsTest, ArrowAndPageKeysMoveTheSelectionOnceFocused) {
  // This first click gives the grid the keyboard focus; without it the keys would go elsewhere.
  Click(50, 30);  // takes the focus
  Key(GDK_KEY_Down);
  Key(GDK_KEY_Down);
  EXPECT_EQ(grid.Row(), 3);
  Key(GDK_KEY_Up);
  EXPECT_EQ(grid.Row(), 2);
  Key(GDK_KEY_End);
  // End goes to the last body row and scrolls so that it ends the view.
  EXPECT_EQ(grid.Row(), 100);
  EXPECT_EQ(grid.TopRow(), 100 - grid.VisibleRowCount() + 1);
  Key(GDK_KEY_Page_Up);
  EXPECT_EQ(grid.Row(), 100 - grid.VisibleRowCount());
  Key(GDK_KEY_Home);
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.TopRow(), 1);
  EXPECT_EQ(Pixel(50, 30), kSelect);
}

TEST_F(StringGridEventsTest, WheelScrollsThreeRowsANotchAndRepaints) {
  grid.OnDrawCell = [](TObject*, TCanvas& canvas, int, int row, const TRect& rect, TGridDrawState) {
    // The green channel carries the row number, so a pixel tells which row is painted there; the
    // header, row 0, paints black.
    canvas.Brush.Color = RGBToColor(0, row, 0);
    canvas.FillRect(rect);
  };
  Scroll(50, 50, GDK_SCROLL_DOWN);
  // One notch scrolls three rows, so the top row goes from 1 to 4; down and then up brings it back
  // to 4.
  EXPECT_EQ(grid.TopRow(), 4);
  EXPECT_EQ(Pixel(50, 30), RGBToColor(0, 4, 0));
  Scroll(50, 50, GDK_SCROLL_DOWN);
  Scroll(50, 50, GDK_SCROLL_UP);
  EXPECT_EQ(grid.TopRow(), 4);
  EXPECT_EQ(Pixel(50, 10), RGBToColor(0, 0, 0)) << "the header stays";
  EXPECT_EQ(grid.Row(), 1);
}

TEST_F(StringGridEventsTest, DragOnAHeaderEdgeSizesTheColumn) {
  grid.ColSizing = true;
  Move(150, 10);
  EXPECT_EQ(grid.Cursor(), crDefault);
  // Column 0 ends at x 100, and 101 is within reach of that edge, while 150 is not.
  Move(101, 10);
  EXPECT_EQ(grid.Cursor(), crSizeWE);
  Press(101, 10);
  Move(131, 12);
  // The drag moves the edge 60 pixels, so column 0 grows from 100 to 160 and column 1 keeps its
  // width.
  Move(161, 12);
  Release(161, 12);
  EXPECT_EQ(grid.ColWidths(0), 160);
  EXPECT_EQ(grid.ColWidths(1), 100);
  EXPECT_TRUE(headers.empty());
  EXPECT_EQ(Pixel(130, 40), kBody) << "column 0 reaches past its old edge";
  EXPECT_EQ(Pixel(159, 40), kHeader) << "its grid line, at its new edge";
}

TEST_F(StringGridEventsTest, HeaderClickReportsItsColumnOnly) {
  // In the header row, x 250 lies in column 2 and x 50 in column 0.
  Click(250, 10);
  Click(50, 10);
  EXPECT_EQ(headers, (std::vector<int>{2, 0}));
  EXPECT_EQ(grid.Row(), 1);
  // The press is on column 1 and the release on column 2, so no header click is reported.
  Press(150, 10);
  Release(250, 10);
  EXPECT_EQ(headers.size(), 2u) << "released over another header";
}

TEST_F(StringGridEventsTest, ThumbDragScrollsAndTheBarsGoAwayOnRequest) {
  ASSERT_TRUE(grid.VertScrollBarVisible());
  grid.ScrollThumbColor = clRed;
  // The vertical bar lies along the right edge of the 300-wide grid, and x is the middle of its
  // width.
  const int x = 300 - grid.ScrollBarSize / 2;
  EXPECT_EQ(Pixel(x, 6), clRed);
  Press(x, 6);
  Move(x, 100);
  // The drag runs past the grid's bottom, so the top row stops at the last value that still fills
  // the view.
  Move(x, 400);
  Release(x, 400);
  EXPECT_EQ(grid.TopRow(), 101 - grid.VisibleRowCount());
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(Pixel(x, 180), clRed);
  // Once the bar is gone, the body is painted where it stood.
  grid.SetScrollBars(ssNone);
  EXPECT_EQ(Pixel(x, 180), kBody);
}

TEST_F(StringGridEventsTest, StaysAboveADimmingLayerOnItsParent) {
  TDimLayer layer;
  layer.SetParent(&host.Client);
  layer.SetBounds(0, 0, 400, 300);
  // The layer covers the whole client area and is brought to the front, yet the grid still paints
  // its own undimmed body colour.
  layer.BringToFront();
  EXPECT_EQ(Pixel(50, 40), kBody);
  EXPECT_EQ(host.PixelAt(5, 5), RGBToColor(55, 55, 55)) << "white, dimmed";
}

TEST_F(StringGridEventsTest, CellsAreEditedInPlaceAndTheFieldFollowsTheCell) {
  // With no fixed rows, row 0 starts at the top, so y 45 lies in row 2 and x 150 in column 1.
  grid.SetRowCount(10);
  grid.SetFixedRows(0);
  grid.SetScrollBars(ssNone);
  grid.RowSelect = false;
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 3; ++c) grid.SetCells(c, r, std::to_string(c) + "," + std::to_string(r));
  EXPECT_EQ(grid.Row(), 0);
  Click(150, 45);
  Key(GDK_KEY_F2);
  EXPECT_FALSE(grid.EditorMode()) << "editing is off";

  grid.SetEditing(true);
  Click(150, 45);
  ASSERT_TRUE(grid.EditorMode());
  TEdit& field = *grid.InplaceEditor();
  // The field takes the cell's exact rectangle, column 1 at x 100 and row 2 at y 40.
  EXPECT_EQ(field.BoundsRect(), Bounds(100, 40, 100, 20));
  EXPECT_EQ(field.Text(), "1,2");
  field.SetText("42");
  // Position -1 puts the cursor at the end, so the typed 7 is added after "42".
  field.Entry().set_position(-1);
  Key(GDK_KEY_7);
  EXPECT_EQ(grid.Cells(1, 2), "427") << "typed text goes into the cell at once";

  Key(GDK_KEY_Down);
  EXPECT_EQ(grid.Row(), 3);
  ASSERT_TRUE(grid.EditorMode());
  // Moving down carries the field to row 3 and loads that cell's text into it.
  EXPECT_EQ(field.BoundsRect(), Bounds(100, 60, 100, 20));
  EXPECT_EQ(field.Text(), "1,3");
  field.SetText("x");
  // Escape drops the change to row 3 and closes the field; row 2 keeps what was typed there before
  // the move.
  Key(GDK_KEY_Escape);
  EXPECT_FALSE(grid.EditorMode());
  EXPECT_EQ(grid.Cells(1, 3), "1,3") << "Escape gives the text back";
  EXPECT_EQ(grid.Cells(1, 2), "427");

  // The grid has the keys again: a typed character opens the field with it.
  Key(GDK_KEY_5);
  // The typed character replaces the cell's text instead of being added to it.
  ASSERT_TRUE(grid.EditorMode());
  EXPECT_EQ(grid.Cells(1, 3), "5");
  Key(GDK_KEY_Tab);
  // Tab moves to the next column and keeps the open field, now showing 2,3; the 5 stays in cell
  // 1,3.
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_EQ(field.Text(), "2,3");
  // Return closes the field and keeps what it holds; F2 then opens it again.
  Key(GDK_KEY_Return);
  EXPECT_FALSE(grid.EditorMode());
  EXPECT_EQ(grid.Cells(1, 3), "5");
  Key(GDK_KEY_F2);
  EXPECT_TRUE(grid.EditorMode());
  grid.SetEditing(false);
  EXPECT_FALSE(grid.EditorMode());
}

TEST_F(StringGridEventsTest, ScrollingTheEditedCellAwayClosesTheField) {
  grid.SetEditing(true);
  // The click at y 30 makes row 1 current and, with editing on, opens the field on it.
  Click(50, 30);
  ASSERT_TRUE(grid.EditorMode());
  // One notch moves the top row to 4, so row 1 leaves the view and the field closes.
  Scroll(50, 50, GDK_SCROLL_DOWN);
  EXPECT_FALSE(grid.EditorMode());
  grid.SetTopRow(1);
  // With row 1 back in view, Return opens the field on the current cell.
  Key(GDK_KEY_Return);
  EXPECT_TRUE(grid.EditorMode());
  grid.SetRowCount(1);
  EXPECT_FALSE(grid.EditorMode()) << "its row is gone";
}

}  // namespace
