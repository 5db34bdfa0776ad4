// A grid of text cells: ColCount columns by RowCount rows, the first
// FixedRows rows a header that stays in place while the body scrolls.
//
// Every row has the height DefaultRowHeight and every column its own width
// (ColWidths, also changed by dragging a header row's column edge when
// ColSizing is on). The body scrolls vertically by whole rows (TopRow) and
// horizontally by pixels, with the wheel, the keys and the grid's own scroll
// bars, which show only where the cells do not fit and only as ScrollBars
// allows. Painting touches only the rows in view, so the cost of a paint
// does not grow with RowCount.
//
// The current cell (Col, Row) is set by a press on a body cell and by the
// arrow, page, Home and End keys; with RowSelect the whole current row counts
// as selected. A press and release on the same header cell is a header click.
//
// With Editing on, a press on a body cell, F2, Enter or a typed character
// opens an edit field over the current cell (InplaceEditor); what is typed
// goes into the cell at once. In the field, Enter closes it, Escape closes it
// and gives the cell its text back, and the up, down, page and Tab keys take
// the field to another cell. Scrolling the cell out of view closes it.
//
// Each cell is painted by OnDrawCell when it is set, or else by
// DefaultDrawCell; the canvas is clipped to the cell and comes with the
// grid's font and the cell's background as brush, the grid line pen as pen.
// A cell's text is laid out only as far as the cell can show it
// (CellTextShown), so a paint costs the same whatever the cells hold.
// Colours are plain fields: change them and call Invalidate (the dimming
// recolours a grid it cannot cover).
//
// Each row carries a tag of its owner's (the index of what the row shows)
// that stays with the row when the rows are sorted.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/control.h"

// How a cell stands, as bit flags.
using TGridDrawState = unsigned;
constexpr TGridDrawState gdSelected = 1u << 0;  // the current cell, or its row with RowSelect
constexpr TGridDrawState gdFocused = 1u << 1;   // the current cell itself
constexpr TGridDrawState gdFixed = 1u << 2;     // a header row's cell

using TDrawCellEvent = std::function<void(TObject* Sender, TCanvas& Canvas, int ACol, int ARow,
                                          const TRect& Rect, TGridDrawState State)>;
// IsColumn is true for a column's header cell (the grid has no row headers).
using THeaderClickEvent = std::function<void(TObject* Sender, bool IsColumn, int Index)>;
// Asked before the user moves the current cell; CanSelect false keeps it.
using TSelectCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;
using TGridRow = std::vector<std::string>;

class TEdit;

class TStringGrid : public TWinControl {
 public:
  TStringGrid();
  ~TStringGrid() override;

  // --- shape and contents ---
  int ColCount() const { return colCount_; }
  void SetColCount(int count);
  // Fewer rows than FixedRows lowers FixedRows with them.
  int RowCount() const { return static_cast<int>(rows_.size()); }
  void SetRowCount(int count);
  int FixedRows() const { return fixedRows_; }
  void SetFixedRows(int count);
  // Empty outside the grid.
  const std::string& Cells(int ACol, int ARow) const;
  void SetCells(int ACol, int ARow, const std::string& text);
  // A whole row, ColCount cells; setting it takes ColCount cells (missing
  // ones empty) and gives the row the tag.
  const TGridRow& Rows(int ARow) const;
  void SetRows(int ARow, TGridRow cells, int tag = kNoRowTag);
  // The row's tag; kNoRowTag for a row never given one and outside the grid.
  static constexpr int kNoRowTag = -1;
  int RowTag(int ARow) const;
  // Empties every cell and takes every row's tag.
  void Clean();
  // Sorts the body rows (the header stays) by less, keeping rows that compare
  // equal in their present order; each row takes its tag along. The current
  // row keeps its number.
  void SortRows(const std::function<bool(const TGridRow& A, const TGridRow& B)>& less);

  // --- geometry ---
  int DefaultColWidth() const { return defaultColWidth_; }
  // Sets every column's width.
  void SetDefaultColWidth(int width);
  int DefaultRowHeight() const { return rowHeight_; }
  void SetDefaultRowHeight(int height);
  int ColWidths(int ACol) const;
  void SetColWidths(int ACol, int width);
  // Sum of the column widths.
  int GridWidth() const;
  // The cell's rectangle in client coordinates where it stands at the present
  // scroll positions (possibly outside the view); empty outside the grid.
  TRect CellRect(int ACol, int ARow) const;
  // The cell shown at (X, Y); false where no cell is shown.
  bool MouseToCell(int X, int Y, int& ACol, int& ARow) const;
  // Body rows that fit whole between the header and the bottom.
  int VisibleRowCount() const;

  // --- scrolling ---
  // The first body row shown; held so that the last row ends the view.
  int TopRow() const { return topRow_; }
  void SetTopRow(int row);
  // How far the columns are scrolled to the left, in pixels.
  int HorzScrollPos() const { return hpos_; }
  void SetHorzScrollPos(int pos);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle style);
  bool VertScrollBarVisible() const { return vbar_; }
  bool HorzScrollBarVisible() const { return hbar_; }
  // Thickness of the scroll bars.
  int ScrollBarSize = 14;
  // Rows moved by one notch of the wheel.
  int WheelRows = 3;

  // --- current cell ---
  // -1 while there are no body rows (or no columns).
  int Row() const { return row_; }
  int Col() const { return col_; }
  // Moves the current cell and scrolls it into view; OnSelectCell is not asked.
  void SetRow(int row);
  void SetCol(int col);
  bool RowSelect = false;
  bool ColSizing = false;

  // --- editing in place ---
  bool Editing() const { return editing_; }
  // Turning editing off closes an open field.
  void SetEditing(bool on);
  bool EditorMode() const;
  // Opens the field over the current cell (with Editing on) or closes it.
  void SetEditorMode(bool on);
  // The field, once it has been opened; null before.
  TEdit* InplaceEditor() const { return editor_.get(); }

  // --- look ---
  TColor FixedColor = clBtnFace;
  TColor SelectedColor = clHighlight;
  TColor GridLineColor = clSilver;
  TPenStyle GridLineStyle = psSolid;
  TColor ScrollBarColor = clBtnFace;
  TColor ScrollThumbColor = clGray;

  // --- events ---
  TDrawCellEvent OnDrawCell;
  THeaderClickEvent OnHeaderClick;
  TSelectCellEvent OnSelectCell;

  // The start of the cell's text that shows when it is written from X
  // (client coordinates) to the cell's right edge in the canvas's font. An
  // OnDrawCell handler writes this, not Cells: a cell may hold megabytes.
  std::string CellTextShown(TCanvas& Canvas, int ACol, int ARow, int X) const;

  // Fills the cell with the canvas brush, writes its text at (left + 2,
  // top + 2) and draws grid lines along its right and bottom edges.
  void DefaultDrawCell(TCanvas& Canvas, int ACol, int ARow, const TRect& Rect,
                       TGridDrawState State);

  void Paint(TCanvas& Canvas) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  bool MouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;
  void MouseLeave() override;
  void CaptureLost() override;
  // Arrow, page, Home and End keys (GDK key values); true when the key moved
  // or could have moved the current cell.
  bool KeyDown(unsigned Key, TShiftState Shift);
  void SetFocus();

 protected:
  void Resize() override;

 private:
  enum class TDrag { None, ColEdge, VertThumb, HorzThumb, Header };

  // Data area: the client less the scroll bars.
  TRect DataRect() const;
  int BodyRows() const { return RowCount() - fixedRows_; }
  int MaxTopRow() const;
  int MaxHorzPos() const;
  int ColLeft(int ACol) const;  // in grid coordinates, before scrolling
  void Relayout();
  void InvalidateRow(int row);
  // Moves the current cell as the user asked (OnSelectCell decides).
  void UserMoveTo(int col, int row);
  void MoveTo(int col, int row);
  void ScrollIntoView(int col, int row);
  int ColEdgeAt(int X, int Y) const;
  void SetSizingCursor(bool on);
  // Editing: fills the field from the current cell, keeps it over that cell.
  void LoadEditor();
  void PlaceEditor();
  bool EditorKey(unsigned key);
  bool KeyOpensEditor(unsigned Key, TShiftState Shift);

  // Scroll bars: track and thumb rectangles in client coordinates.
  TRect VertTrack() const;
  TRect HorzTrack() const;
  TRect VertThumb() const;
  TRect HorzThumb() const;
  void PaintScrollBars(TCanvas& canvas);

  int colCount_ = 5;
  int fixedRows_ = 1;
  int defaultColWidth_ = 64;
  int rowHeight_ = 24;
  std::vector<int> colWidths_;
  // A row's cells and its tag, which go everywhere together.
  struct TRowEntry {
    TGridRow Cells;
    int Tag = kNoRowTag;
  };
  std::vector<TRowEntry> rows_;
  int topRow_ = 1;
  int hpos_ = 0;
  int row_ = 1;
  int col_ = 0;
  TScrollStyle scrollBars_ = ssAutoBoth;
  bool vbar_ = false;
  bool hbar_ = false;

  TDrag drag_ = TDrag::None;
  int dragIndex_ = -1;  // the column being sized or whose header was pressed
  int dragOrigin_ = 0;  // pointer position at the press
  int dragStart_ = 0;   // width, row or offset at the press
  bool editing_ = false;
  std::unique_ptr<TEdit> editor_;
  std::string editOriginal_;
  bool loadingEditor_ = false;
  bool sizingCursor_ = false;
  TCursor ownCursor_ = crDefault;
};
