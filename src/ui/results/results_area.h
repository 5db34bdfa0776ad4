#pragma once
// The results mode: the teacher's quiz results in the grid StatSG under the
// caption StatL, in the results view (one row per attempt, sorted by any
// column) or the statistics view (best attempts grouped by class, subgroup
// or quiz); the tool buttons that switch views and delete a result; and the
// grid's look under the dimming layer, which cannot cover it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "toolkit/color.h"
#include "toolkit/string_grid.h"
#include "toolkit/types.h"
#include "ui/shell/area.h"

class TGButton;
class TMainWindow;
struct TMainState;

// What the results area needs of the layout, which owns the caption and the
// tool buttons, and of the dimming layer.
struct TResultsLinks {
  // The caption over the grid.
  std::function<void(const std::string& Caption)> SetStatCaption;
  TGButton* ToolResultGB = nullptr;
  TGButton* ToolStatGB = nullptr;
  TGButton* ToolResultDeleteGB = nullptr;
  std::function<void()> ToolButtonsHide;
  std::function<void()> ToolResultButtonsShow;
  std::function<void()> ToolStatButtonsShow;
  // A colour as it looks under the dimming layer.
  std::function<TColor(TColor)> Dimmed;
};

class TResultsArea : public TArea {
 public:
  // The grid goes onto host, the window's client area.
  TResultsArea(TMainWindow& w, TWinControl& host, TResultsLinks links);
  ~TResultsArea() override;

  std::unique_ptr<TStringGrid> StatSG;
  // The column the results are sorted or grouped by, and the sort's direction.
  std::int32_t StatColumn = 0;
  bool StatSortUp = false;

  // Opening the results mode loads the teacher's results and shows them by
  // student name, ascending; a resize sets the column widths again.
  void EnterMode(std::int32_t Mode) override;
  void Place() override;
  void ShowResults();
  void SetStatColWidth();
  void SortStatResults(std::int32_t Column, bool up);
  void GroupStatResults(std::int32_t GroupColumn);
  // The grid's colours, scroll bars and cells (the state's SG colours)
  // dimmed or back to normal.
  void ApplyStatGridLook(bool Shadow);
  // The layer cannot cover the grid: a shown grid is recoloured.
  void ShadowChanged(bool Shadow) override;

  void StatSGDrawCell(TObject* Sender, TCanvas& Canvas, int ACol, int ARow, const TRect& Rect,
                      TGridDrawState State);
  void StatSGHeaderClick(TObject* Sender, bool IsColumn, int Index);
  void StatSGMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void StatSGMouseWheel(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos,
                        bool& Handled);
  void ToolResultGBClick();
  void ToolStatGBClick();
  void ToolResultDeleteGBClick();

 private:
  // Loads the results of the logged-in teacher, by his position, into the
  // working state.
  void LoadResults();
  // The results view, sorted by student name, ascending.
  void ShowResultsByName();
  TMainState& S();

  TMainWindow& w_;
  TResultsLinks links_;
};
