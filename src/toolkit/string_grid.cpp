/*
 * A grid of text cells that the control draws entirely itself. rows_ holds each row's cells and
 * tag, and colWidths_ holds the column widths. The fixed header rows stay at the top, while the
 * body rows below them scroll vertically by whole rows (topRow_) and horizontally by pixels
 * (hpos_). The scroll bars are painted and hit-tested by the grid itself. Setters that change
 * counts, sizes or scroll style go through Relayout, which picks the bars and clamps scroll
 * positions and the current cell back into range. Keys and clicks move the current cell through
 * UserMoveTo, which asks OnSelectCell before MoveTo moves, repaints and scrolls; a mouse press
 * starts one drag that MouseMove continues and MouseUp ends.
 */
#include "toolkit/string_grid.h"

#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <cstdlib>

#include "toolkit/edit.h"
#include "toolkit/gdk_input.h"
#include "toolkit/guard.h"
#include "toolkit/text_fit.h"

namespace {

// A column edge can be taken this many pixels either side of it.
constexpr int kEdgeGrip = 3;
// The narrowest a column can be dragged to, although SetColWidths itself accepts zero.
constexpr int kMinColWidth = 4;
// Shortest thumb drawn, so a long list still leaves something to grab; on a track shorter than
// this the thumb is the whole track.
constexpr int kMinThumb = 16;

// Returned by reference for out-of-range cells and rows, so a caller always gets a valid object
// instead of an error.
const std::string kNoText;
const TGridRow kNoRow;

// The thumb's offset and length along a track of length track for a view of
// `shown` units out of `total`, scrolled to pos of max.
void ThumbSpan(int track, int shown, int total, int pos, int max, int& offset, int& length) {
  // The length is proportional to the part shown: a track of 200 showing 20 of 100 rows gives 40,
  // while 20 of 1000 gives 4, which is raised to 16; a larger shown than total is cut back to the
  // track.
  length = total > 0 ? std::clamp(track * shown / total, std::min(kMinThumb, track), track) : track;
  // The free part of the track is split in proportion to pos: length 40 on a track of 200, at pos
  // 40 of max 80, gives offset 160*40/80 = 80.
  offset = max > 0 ? (track - length) * pos / max : 0;
}

// The scroll position for a thumb at offset along its track.
int PosOfThumb(int track, int length, int offset, int max) {
  const int room = track - length;
  // A thumb that fills its track, or nothing to scroll, leaves only position 0; this also keeps
  // the division below off zero.
  if (room <= 0 || max <= 0) return 0;
  // Inverse of ThumbSpan, rounded to the nearest position: room 160, max 80 and offset 81 give
  // (6480+80)/160 = 41; clamped because a drag can carry the thumb past either end of its track.
  return std::clamp((offset * max + room / 2) / room, 0, max);
}

}  // namespace

TStringGrid::TStringGrid() {
  SetColor(clWhite);
  colWidths_.assign(static_cast<std::size_t>(colCount_), defaultColWidth_);
  // Five empty rows, each with one cell per column, because every row must hold exactly colCount_
  // cells for Cells to index.
  rows_.assign(5, TRowEntry{TGridRow(static_cast<std::size_t>(colCount_))});
  Widget().set_can_focus(true);
  // Connected before the default handler (the false argument), so a key KeyDown takes, by
  // returning true, goes no further in GTK.
  Widget().signal_key_press_event().connect(
      [this](GdkEventKey* e) {
        bool handled = false;
        Guarded([&] { handled = KeyDown(e->keyval, ShiftFromState(e->state)); });
        return handled;
      },
      false);
}

TStringGrid::~TStringGrid() = default;

// ------------------------------------------------------------------ contents

void TStringGrid::SetColCount(int count) {
  count = std::max(0, count);
  if (count == colCount_) return;
  colCount_ = count;
  // New columns get the default width and empty cells; removed columns lose their text. The
  // current column is clamped, or -1 when no columns are left.
  colWidths_.resize(static_cast<std::size_t>(count), defaultColWidth_);
  for (TRowEntry& r : rows_) r.Cells.resize(static_cast<std::size_t>(count));
  if (count == 0)
    col_ = -1;
  else
    col_ = std::clamp(col_, 0, count - 1);
  Relayout();
}

void TStringGrid::SetRowCount(int count) {
  count = std::max(0, count);
  if (count == RowCount()) return;
  // New rows get one empty cell per column.
  rows_.resize(static_cast<std::size_t>(count),
               TRowEntry{TGridRow(static_cast<std::size_t>(colCount_))});
  // With fewer rows than header rows, every remaining row becomes a header row.
  fixedRows_ = std::min(fixedRows_, count);
  Relayout();
}

void TStringGrid::SetFixedRows(int count) {
  count = std::clamp(count, 0, RowCount());
  if (count == fixedRows_) return;
  fixedRows_ = count;
  // The body starts anew at its first row.
  topRow_ = row_ = count;
  Relayout();
}

const std::string& TStringGrid::Cells(int ACol, int ARow) const {
  // Any index out of range, negative included, gives the shared empty string.
  if (ACol < 0 || ACol >= colCount_ || ARow < 0 || ARow >= RowCount()) return kNoText;
  return rows_[static_cast<std::size_t>(ARow)].Cells[static_cast<std::size_t>(ACol)];
}

void TStringGrid::SetCells(int ACol, int ARow, const std::string& text) {
  if (ACol < 0 || ACol >= colCount_ || ARow < 0 || ARow >= RowCount()) return;
  rows_[static_cast<std::size_t>(ARow)].Cells[static_cast<std::size_t>(ACol)] = text;
  InvalidateRow(ARow);
}

const TGridRow& TStringGrid::Rows(int ARow) const {
  if (ARow < 0 || ARow >= RowCount()) return kNoRow;
  return rows_[static_cast<std::size_t>(ARow)].Cells;
}

void TStringGrid::SetRows(int ARow, TGridRow cells, int tag) {
  if (ARow < 0 || ARow >= RowCount()) return;
  // Padded or cut to exactly colCount_ cells, whatever the caller passes.
  cells.resize(static_cast<std::size_t>(colCount_));
  rows_[static_cast<std::size_t>(ARow)] = {std::move(cells), tag};
  InvalidateRow(ARow);
}

int TStringGrid::RowTag(int ARow) const {
  if (ARow < 0 || ARow >= RowCount()) return kNoRowTag;
  return rows_[static_cast<std::size_t>(ARow)].Tag;
}

void TStringGrid::Clean() {
  // Row and column counts stay; only texts and tags are cleared.
  for (TRowEntry& r : rows_) {
    for (std::string& c : r.Cells) c.clear();
    r.Tag = kNoRowTag;
  }
  Invalidate();
}

void TStringGrid::SortRows(const std::function<bool(const TGridRow&, const TGridRow&)>& less) {
  // Only body rows are sorted, and stably, so equal rows keep their order. row_ is left unchanged,
  // so the current row becomes whichever row lands at that index.
  std::stable_sort(rows_.begin() + fixedRows_, rows_.end(),
                   [&](const TRowEntry& a, const TRowEntry& b) { return less(a.Cells, b.Cells); });
  Invalidate();
}

// ------------------------------------------------------------------ geometry

void TStringGrid::SetDefaultColWidth(int width) {
  defaultColWidth_ = std::max(0, width);
  // Every column is reset to the new default, discarding widths set one by one.
  colWidths_.assign(static_cast<std::size_t>(colCount_), defaultColWidth_);
  Relayout();
}

void TStringGrid::SetDefaultRowHeight(int height) {
  // At least 1, because rowHeight_ is a divisor in MouseToCell, VisibleRowCount, Relayout and
  // Paint.
  height = std::max(1, height);
  if (height == rowHeight_) return;
  rowHeight_ = height;
  Relayout();
}

int TStringGrid::ColWidths(int ACol) const {
  if (ACol < 0 || ACol >= colCount_) return 0;
  return colWidths_[static_cast<std::size_t>(ACol)];
}

void TStringGrid::SetColWidths(int ACol, int width) {
  if (ACol < 0 || ACol >= colCount_) return;
  width = std::max(0, width);
  if (colWidths_[static_cast<std::size_t>(ACol)] == width) return;
  colWidths_[static_cast<std::size_t>(ACol)] = width;
  Relayout();
}

int TStringGrid::GridWidth() const {
  int w = 0;
  for (int cw : colWidths_) w += cw;
  return w;
}

int TStringGrid::ColLeft(int ACol) const {
  int x = 0;
  // The left edge in unscrolled grid pixels; the loop is linear in the column index.
  for (int c = 0; c < ACol; ++c) x += colWidths_[static_cast<std::size_t>(c)];
  return x;
}

TRect TStringGrid::CellRect(int ACol, int ARow) const {
  if (ACol < 0 || ACol >= colCount_ || ARow < 0 || ARow >= RowCount()) return {};
  const int left = ColLeft(ACol) - hpos_;
  // Header rows sit at fixed places. A body row sits below the headers, offset by its distance
  // from topRow_: with 1 fixed row, height 20 and topRow_ 5, row 7 has top (1+7-5)*20 = 60. Rows
  // above topRow_ get tops inside or above the header.
  const int top =
      ARow < fixedRows_ ? ARow * rowHeight_ : (fixedRows_ + ARow - topRow_) * rowHeight_;
  return Bounds(left, top, ColWidths(ACol), rowHeight_);
}

bool TStringGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
  const TRect data = DataRect();
  if (!data.Contains(X, Y)) return false;
  // Y picks a screen row, and rows below the headers map into the body from topRow_: Y 45, height
  // 20, 1 fixed row and topRow_ 5 give screen row 2, which is grid row 6.
  int row = Y / rowHeight_;
  if (row >= fixedRows_) row = row - fixedRows_ + topRow_;
  if (row >= RowCount()) return false;
  int x = -hpos_;
  // The first column whose right edge lies past X; a point right of the last column hits nothing.
  for (int c = 0; c < colCount_; ++c) {
    x += colWidths_[static_cast<std::size_t>(c)];
    if (X < x) {
      ACol = c;
      ARow = row;
      return true;
    }
  }
  return false;
}

TRect TStringGrid::DataRect() const {
  // The client area less the room taken by whichever bars are shown.
  return Rect(0, 0, std::max(0, Width() - (vbar_ ? ScrollBarSize : 0)),
              std::max(0, Height() - (hbar_ ? ScrollBarSize : 0)));
}

int TStringGrid::VisibleRowCount() const {
  // Counts the whole body rows that fit below the headers; a partly shown last row is not counted.
  return std::max(0, (DataRect().Height() - fixedRows_ * rowHeight_) / rowHeight_);
}

int TStringGrid::MaxTopRow() const {
  // The topRow_ that puts the last body row at the bottom of the view; it equals fixedRows_ when
  // every row fits.
  return fixedRows_ + std::max(0, BodyRows() - VisibleRowCount());
}

int TStringGrid::MaxHorzPos() const {
  return std::max(0, GridWidth() - DataRect().Width());
}

void TStringGrid::Relayout() {
  // Each bar takes room from the other direction: settle in a few rounds.
  const bool vAllowed = scrollBars_ != ssNone, hAllowed = scrollBars_ == ssAutoBoth;
  bool v = false, h = false;
  // Three rounds settle cases such as a grid that is too wide but whose rows just fit. Round 1
  // gives only h; round 2 finds that the bar's height leaves too little room and adds v; round 3
  // confirms both.
  for (int round = 0; round < 3; ++round) {
    const int w = Width() - (v ? ScrollBarSize : 0);
    const int hgt = Height() - (h ? ScrollBarSize : 0);
    const int fit = std::max(0, (hgt - fixedRows_ * rowHeight_) / rowHeight_);
    v = vAllowed && BodyRows() > fit;
    h = hAllowed && GridWidth() > w;
  }
  vbar_ = v;
  hbar_ = h;
  // Clamped only after the bars are known, because the bars shrink DataRect and so change
  // MaxTopRow and MaxHorzPos.
  topRow_ = std::clamp(topRow_, fixedRows_, MaxTopRow());
  hpos_ = std::clamp(hpos_, 0, MaxHorzPos());
  // Without body rows or columns there is no current row; otherwise the current row is kept inside
  // the body.
  if (BodyRows() <= 0 || colCount_ == 0) {
    row_ = -1;
  } else {
    row_ = std::clamp(row_, fixedRows_, RowCount() - 1);
  }
  // When columns appear after there were none, column 0 becomes current.
  if (colCount_ > 0 && col_ < 0) col_ = 0;
  Invalidate();
  // PlaceEditor runs last, so it sees the settled scroll positions.
  PlaceEditor();
}

void TStringGrid::Resize() {
  Relayout();
  TWinControl::Resize();
}

void TStringGrid::InvalidateRow(int row) {
  // Filling a long grid touches rows far out of view: nothing to repaint.
  if (row >= fixedRows_ && (row < topRow_ || row > topRow_ + VisibleRowCount())) return;
  // The full width is repainted; CellRect only supplies the row's top and bottom.
  const TRect r = CellRect(0, row);
  InvalidateRect(Rect(0, r.Top, Width(), r.Bottom));
}

// ----------------------------------------------------------------- scrolling

void TStringGrid::SetTopRow(int row) {
  // Clamped to the scroll range; an unchanged value repaints nothing.
  row = std::clamp(row, fixedRows_, MaxTopRow());
  if (row == topRow_) return;
  topRow_ = row;
  Invalidate();
  PlaceEditor();
}

void TStringGrid::SetHorzScrollPos(int pos) {
  pos = std::clamp(pos, 0, MaxHorzPos());
  if (pos == hpos_) return;
  hpos_ = pos;
  Invalidate();
  PlaceEditor();
}

void TStringGrid::SetScrollBars(TScrollStyle style) {
  if (style == scrollBars_) return;
  scrollBars_ = style;
  Relayout();
}

void TStringGrid::ScrollIntoView(int col, int row) {
  // Only body rows scroll. A row below the view becomes the last whole row shown: with 10 visible
  // rows, row 25 sets topRow_ to 16.
  if (row >= fixedRows_) {
    if (row < topRow_)
      SetTopRow(row);
    else if (row >= topRow_ + VisibleRowCount())
      SetTopRow(row - std::max(1, VisibleRowCount()) + 1);
  }
  // With RowSelect the whole row is the selection, so no column is scrolled to. The right edge is
  // brought in first and the left edge second, so a column wider than the view shows its left
  // part.
  if (col >= 0 && col < colCount_ && !RowSelect) {
    const int left = ColLeft(col), right = left + ColWidths(col), shown = DataRect().Width();
    if (right - hpos_ > shown) SetHorzScrollPos(right - shown);
    if (left < hpos_) SetHorzScrollPos(left);
  }
}

// ------------------------------------------------------------- current cell

void TStringGrid::MoveTo(int col, int row) {
  // For the cell that is already current, the view only scrolls to it; LoadEditor is not run
  // again.
  if (row == row_ && col == col_) {
    ScrollIntoView(col, row);
    return;
  }
  // Both the old and the new row are repainted so the highlight moves. MoveTo neither checks
  // ranges nor asks OnSelectCell.
  const int oldRow = row_;
  row_ = row;
  col_ = col;
  InvalidateRow(oldRow);
  InvalidateRow(row);
  ScrollIntoView(col, row);
  LoadEditor();
}

void TStringGrid::UserMoveTo(int col, int row) {
  if (BodyRows() <= 0 || colCount_ == 0) return;
  // Targets are clamped before OnSelectCell sees them, so paging lands on the edge: in 8 rows,
  // row_ 3 plus a page of 10 gives row 7.
  row = std::clamp(row, fixedRows_, RowCount() - 1);
  col = std::clamp(col, 0, colCount_ - 1);
  // OnSelectCell is asked only for a real move and can refuse it by clearing its flag;
  // re-selecting the same cell still scrolls it into view.
  if (row != row_ || col != col_) {
    bool can = true;
    if (OnSelectCell) OnSelectCell(this, col, row, can);
    if (!can) return;
  }
  MoveTo(col, row);
}

void TStringGrid::SetRow(int row) {
  // Header rows and rows out of range are ignored, and OnSelectCell is not asked.
  if (row < fixedRows_ || row >= RowCount()) return;
  MoveTo(col_, row);
}

void TStringGrid::SetCol(int col) {
  // Needs a current row, so without body rows the column stays as it was.
  if (col < 0 || col >= colCount_ || row_ < 0) return;
  MoveTo(col, row_);
}

void TStringGrid::SetFocus() {
  Widget().grab_focus();
}

bool TStringGrid::KeyDown(unsigned Key, TShiftState Shift) {
  // The editor gets the first pick of each key. Keys not handled here return false and are left to
  // GTK.
  if (KeyOpensEditor(Key, Shift)) return true;
  // A page is the number of whole body rows shown, at least one.
  const int page = std::max(1, VisibleRowCount());
  switch (Key) {
    case GDK_KEY_Up:
    case GDK_KEY_KP_Up:
      UserMoveTo(col_, row_ - 1);
      return true;
    case GDK_KEY_Down:
    case GDK_KEY_KP_Down:
      UserMoveTo(col_, row_ + 1);
      return true;
    case GDK_KEY_Page_Up:
    case GDK_KEY_KP_Page_Up:
      UserMoveTo(col_, row_ - page);
      return true;
    case GDK_KEY_Page_Down:
    case GDK_KEY_KP_Page_Down:
      UserMoveTo(col_, row_ + page);
      return true;
    case GDK_KEY_Home:
    case GDK_KEY_KP_Home:
      UserMoveTo(col_, fixedRows_);
      return true;
    case GDK_KEY_End:
    case GDK_KEY_KP_End:
      UserMoveTo(col_, RowCount() - 1);
      return true;
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left:
      // In row-select mode, Left and Right scroll by the default column width instead of changing
      // the column.
      if (RowSelect)
        SetHorzScrollPos(hpos_ - defaultColWidth_);
      else
        UserMoveTo(col_ - 1, row_);
      return true;
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right:
      if (RowSelect)
        SetHorzScrollPos(hpos_ + defaultColWidth_);
      else
        UserMoveTo(col_ + 1, row_);
      return true;
    default:
      return false;
  }
}

// --------------------------------------------------------------------- mouse

int TStringGrid::ColEdgeAt(int X, int Y) const {
  // Edges can be grabbed only inside the header rows, only inside the data area, and only when
  // ColSizing is set.
  if (!ColSizing || Y < 0 || Y >= fixedRows_ * rowHeight_ || !DataRect().Contains(X, Y)) return -1;
  // The nearest edge; of edges equally near (a column sized down to nothing)
  // the later column's, so that it can be widened again.
  int best = -1, bestDistance = kEdgeGrip + 1;
  int x = -hpos_;
  for (int c = 0; c < colCount_; ++c) {
    x += colWidths_[static_cast<std::size_t>(c)];
    const int d = std::abs(X - x);
    if (d <= bestDistance && d <= kEdgeGrip) {
      best = c;
      bestDistance = d;
    }
  }
  return best;
}

void TStringGrid::SetSizingCursor(bool on) {
  if (on == sizingCursor_) return;
  // The control's own cursor is saved only when switching to the sizing cursor, so repeated calls
  // do not save crSizeWE over it.
  if (on) ownCursor_ = Cursor();
  sizingCursor_ = on;
  SetCursor(on ? crSizeWE : ownCursor_);
}

void TStringGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Widget().get_can_focus()) Widget().grab_focus();
  // Any press cancels a drag left over from before.
  drag_ = TDrag::None;
  if (Button == mbLeft) {
    const TRect vThumb = VertThumb(), hThumb = HorzThumb();
    if (vbar_ && VertTrack().Contains(X, Y)) {
      if (vThumb.Contains(X, Y)) {
        drag_ = TDrag::VertThumb;
        dragOrigin_ = Y;
        // dragStart_ keeps the thumb's offset on its track and dragOrigin_ the press point;
        // MouseMove adds the mouse's travel to that offset.
        dragStart_ = vThumb.Top - VertTrack().Top;
      } else {
        // A press on the track outside the thumb pages by one view towards the press.
        const int page = std::max(1, VisibleRowCount());
        SetTopRow(topRow_ + (Y < vThumb.Top ? -page : page));
      }
    } else if (hbar_ && HorzTrack().Contains(X, Y)) {
      if (hThumb.Contains(X, Y)) {
        drag_ = TDrag::HorzThumb;
        dragOrigin_ = X;
        dragStart_ = hThumb.Left - HorzTrack().Left;
      } else {
        const int page = std::max(1, DataRect().Width());
        SetHorzScrollPos(hpos_ + (X < hThumb.Left ? -page : page));
      }
    } else if (int edge = ColEdgeAt(X, Y); edge >= 0) {
      // Tested before the cells, so a press near an edge in the header resizes the column instead
      // of clicking the header.
      drag_ = TDrag::ColEdge;
      dragIndex_ = edge;
      dragOrigin_ = X;
      dragStart_ = ColWidths(edge);
    } else if (int col, row; MouseToCell(X, Y, col, row)) {
      // A header press only records the column; MouseUp fires the click if the release is on the
      // same header cell.
      if (row < fixedRows_) {
        drag_ = TDrag::Header;
        dragIndex_ = col;
      } else {
        UserMoveTo(col, row);
        // Runs only when editing_ is set and the pressed cell is now current, that is when
        // OnSelectCell did not refuse it.
        if (editing_ && row == row_ && col == col_) SetEditorMode(true);
      }
    }
  }
  TWinControl::MouseDown(Button, Shift, X, Y);
}

void TStringGrid::MouseMove(TShiftState Shift, int X, int Y) {
  switch (drag_) {
    case TDrag::ColEdge:
      // The start width plus the mouse's travel, never under kMinColWidth: a column 80 wide
      // dragged from X 300 to 270 becomes 50.
      SetColWidths(dragIndex_, std::max(kMinColWidth, dragStart_ + X - dragOrigin_));
      break;
    case TDrag::VertThumb: {
      const TRect track = VertTrack(), thumb = VertThumb();
      // The dragged thumb offset becomes a body-relative position, and MaxTopRow() - fixedRows_ is
      // the scroll range.
      SetTopRow(fixedRows_ + PosOfThumb(track.Height(), thumb.Height(),
                                        dragStart_ + Y - dragOrigin_, MaxTopRow() - fixedRows_));
      break;
    }
    case TDrag::HorzThumb: {
      const TRect track = HorzTrack(), thumb = HorzThumb();
      SetHorzScrollPos(
          PosOfThumb(track.Width(), thumb.Width(), dragStart_ + X - dragOrigin_, MaxHorzPos()));
      break;
    }
    case TDrag::None:
      // Without a drag, hovering over a header edge shows the sizing cursor.
      SetSizingCursor(ColEdgeAt(X, Y) >= 0);
      break;
    case TDrag::Header:
      break;
  }
  TWinControl::MouseMove(Shift, X, Y);
}

void TStringGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // The header test is worked out before the base MouseUp runs, but the click fires after it. It
  // counts only for a release on the pressed header cell and off any column edge.
  const TDrag drag = Button == mbLeft ? drag_ : TDrag::None;
  if (Button == mbLeft) drag_ = TDrag::None;
  int col = -1, row = -1;
  const bool onHeader = drag == TDrag::Header && MouseToCell(X, Y, col, row) && row < fixedRows_ &&
                        col == dragIndex_ && ColEdgeAt(X, Y) < 0;
  // After an edge drag, the cursor matches the place where the mouse was let go.
  if (drag == TDrag::ColEdge) SetSizingCursor(ColEdgeAt(X, Y) >= 0);
  TWinControl::MouseUp(Button, Shift, X, Y);
  if (onHeader && OnHeaderClick) OnHeaderClick(this, true, col);
}

void TStringGrid::MouseLeave() {
  // During a column drag the sizing cursor stays even outside the control.
  if (drag_ != TDrag::ColEdge) SetSizingCursor(false);
  TWinControl::MouseLeave();
}

void TStringGrid::CaptureLost() {
  // Losing the mouse grab ends any drag, so later moves neither resize nor scroll.
  drag_ = TDrag::None;
}

bool TStringGrid::MouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  // The base handler gets the first chance. Otherwise each notch of 120 scrolls WheelRows rows:
  // WheelDelta 120 with WheelRows 3 moves topRow_ up by 3. The wheel is reported as handled either
  // way.
  if (TWinControl::MouseWheel(Shift, WheelDelta, MousePos)) return true;
  SetTopRow(topRow_ - WheelDelta * WheelRows / 120);
  return true;
}

// --------------------------------------------------------------- scroll bars

TRect TStringGrid::VertTrack() const {
  if (!vbar_) return {};
  // The strip at the right edge runs down to the top of the horizontal bar when both bars show,
  // leaving the corner out.
  return Rect(Width() - ScrollBarSize, 0, Width(), DataRect().Bottom);
}

TRect TStringGrid::HorzTrack() const {
  if (!hbar_) return {};
  return Rect(0, Height() - ScrollBarSize, DataRect().Right, Height());
}

TRect TStringGrid::VertThumb() const {
  const TRect track = VertTrack();
  if (track.IsEmpty()) return {};
  int offset = 0, length = 0;
  // Positions are counted from the first body row, so topRow_ equal to fixedRows_ is position 0.
  ThumbSpan(track.Height(), VisibleRowCount(), BodyRows(), topRow_ - fixedRows_,
            MaxTopRow() - fixedRows_, offset, length);
  return Rect(track.Left, track.Top + offset, track.Right, track.Top + offset + length);
}

TRect TStringGrid::HorzThumb() const {
  const TRect track = HorzTrack();
  if (track.IsEmpty()) return {};
  int offset = 0, length = 0;
  ThumbSpan(track.Width(), DataRect().Width(), GridWidth(), hpos_, MaxHorzPos(), offset, length);
  return Rect(track.Left + offset, track.Top, track.Left + offset + length, track.Bottom);
}

void TStringGrid::PaintScrollBars(TCanvas& canvas) {
  canvas.Brush.Style = bsSolid;
  // Both bars are drawn the same way; a bar that is not shown has an empty track and is skipped.
  for (const auto& [track, thumb] :
       {std::pair{VertTrack(), VertThumb()}, std::pair{HorzTrack(), HorzThumb()}}) {
    if (track.IsEmpty()) continue;
    canvas.Brush.Color = ScrollBarColor;
    canvas.FillRect(track);
    canvas.Brush.Color = ScrollThumbColor;
    // The thumb is inset 2 pixels on every side within its span.
    canvas.FillRect(Rect(thumb.Left + 2, thumb.Top + 2, thumb.Right - 2, thumb.Bottom - 2));
  }
  // When both bars show, the square where they meet is filled with the bar colour.
  if (vbar_ && hbar_) {
    canvas.Brush.Color = ScrollBarColor;
    canvas.FillRect(Rect(Width() - ScrollBarSize, Height() - ScrollBarSize, Width(), Height()));
  }
}

// ------------------------------------------------------------------ painting

std::string TStringGrid::CellTextShown(TCanvas& Canvas, int ACol, int ARow, int X) const {
  // The cell's text cut to fit between X and the cell's right edge.
  return TextShownIn(Canvas, Cells(ACol, ARow), CellRect(ACol, ARow).Right - X);
}

void TStringGrid::DefaultDrawCell(TCanvas& Canvas, int ACol, int ARow, const TRect& Rect,
                                  TGridDrawState) {
  Canvas.FillRect(Rect);
  const int x = Rect.Left + 2;
  // The text starts 2 pixels inside the cell and is cut to the room left after that inset.
  Canvas.TextRect(Rect, x, Rect.Top + 2, TextShownIn(Canvas, Cells(ACol, ARow), Rect.Right - x));
  // Lines are drawn only on the bottom and right edges; the neighbouring cells supply the top and
  // left ones.
  Canvas.Polyline({{Rect.Left, Rect.Bottom - 1},
                   {Rect.Right - 1, Rect.Bottom - 1},
                   {Rect.Right - 1, Rect.Top - 1}});
}

void TStringGrid::Paint(TCanvas& Canvas) {
  Canvas.Brush.Color = Color();
  Canvas.Brush.Style = bsSolid;
  // The background is filled first, so the area beyond the last column or row shows the grid
  // colour.
  Canvas.FillRect(ClientRect());
  const TRect data = DataRect();
  TRect clip = Canvas.ClipRect();
  // The clip is narrowed to the data area, so cells never paint over the scroll bars.
  clip = Rect(std::max(clip.Left, data.Left), std::max(clip.Top, data.Top),
              std::min(clip.Right, data.Right), std::min(clip.Bottom, data.Bottom));
  cairo_t* cr = Canvas.Handle();

  // Only the columns and rows that meet the clip are visited.
  int firstCol = 0, firstX = -hpos_;
  // firstX ends as the screen left of the first column reaching past clip.Left. With hpos_ 50,
  // widths of 64 and clip.Left 20, column 0 ends at 14, so painting starts at column 1 at x 14.
  while (firstCol < colCount_ && firstX + ColWidths(firstCol) <= clip.Left)
    firstX += ColWidths(firstCol++);
  auto paintRow = [&](int row, int top) {
    // Rows that miss the clip vertically are skipped.
    if (top >= clip.Bottom || top + rowHeight_ <= clip.Top) return;
    const bool fixed = row < fixedRows_;
    const bool inSelectedRow = !fixed && row == row_;
    int x = firstX;
    for (int c = firstCol; c < colCount_ && x < clip.Right; ++c) {
      const TRect cell = Bounds(x, top, ColWidths(c), rowHeight_);
      x = cell.Right;
      // A zero-width column is skipped, but x has already moved past it.
      if (cell.IsEmpty()) continue;
      TGridDrawState state = 0;
      if (fixed) state |= gdFixed;
      // The current cell is focused and selected; with RowSelect, every cell of the current row is
      // selected too.
      if (inSelectedRow && c == col_) state |= gdFocused | gdSelected;
      if (inSelectedRow && RowSelect) state |= gdSelected;
      Canvas.Font = Font();
      Canvas.Brush.Style = bsSolid;
      // Header rows take FixedColor before any selection colour.
      Canvas.Brush.Color = fixed ? FixedColor : (state & gdSelected) ? SelectedColor : Color();
      Canvas.Pen = TPen{GridLineColor, 1, GridLineStyle};
      // Saving and restoring the cairo state around each cell keeps its clip, and anything
      // OnDrawCell changes on the context, from reaching later cells.
      cairo_save(cr);
      Canvas.SetClipRect(Rect(std::max(cell.Left, clip.Left), std::max(cell.Top, clip.Top),
                              std::min(cell.Right, clip.Right),
                              std::min(cell.Bottom, clip.Bottom)));
      if (OnDrawCell)
        OnDrawCell(this, Canvas, c, row, cell, state);
      else
        DefaultDrawCell(Canvas, c, row, cell, state);
      cairo_restore(cr);
    }
  };
  // Header rows are painted at their fixed tops, whatever topRow_ is.
  for (int r = 0; r < fixedRows_; ++r) paintRow(r, r * rowHeight_);
  const int bodyTop = fixedRows_ * rowHeight_;
  // Body painting starts at the first row that meets the clip: clip.Top 95, bodyTop 20 and height
  // 20 give topRow_ + 3.
  const int first = topRow_ + std::max(0, (clip.Top - bodyTop) / rowHeight_);
  for (int r = first; r < RowCount(); ++r) {
    const int top = bodyTop + (r - topRow_) * rowHeight_;
    if (top >= clip.Bottom) break;
    paintRow(r, top);
  }
  Canvas.Pen = TPen();
  PaintScrollBars(Canvas);
}
