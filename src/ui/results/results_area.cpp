/*
 * Runs the results mode. The constructor builds the hidden grid and wires its events and the three
 * tool buttons, and EnterMode loads the teacher's results and shows them sorted by name.
 * ShowResults fills the grid for the state's StatMode: either one tagged row per result followed
 * by a sort, or the grouped statistics rows. StatColumn and StatSortUp are shared by filling,
 * sorting, header clicks and drawing, which marks that column's header with a triangle. A deletion
 * follows the selected row's tag back to its entry, then reloads and refills the grid.
 */
#include "ui/results/results_area.h"

#include <utility>
#include <vector>

#include "controls/gbutton.h"
#include "datastore/victorina_results.h"
#include "toolkit/error_text.h"
#include "toolkit/form.h"
#include "toolkit/message_box.h"
#include "ui/palette.h"
#include "ui/results/logic/stat_groups.h"
#include "ui/results/logic/stat_sort.h"
#include "ui/results/logic/stat_views.h"
#include "ui/shell/window.h"

namespace {

// Kept as a named constant so that ApplyStatGridLook can restore the undimmed line colour.
constexpr TColor kGridLineColor = 0x808000;

}  // namespace

TResultsArea::TResultsArea(TMainWindow& w, TWinControl& host, TResultsLinks links)
    : w_(w), links_(std::move(links)) {
  StatSG = std::make_unique<TStringGrid>();
  TStringGrid& g = *StatSG;
  g.Name = "StatSG";
  g.SetParent(&host);
  g.SetColCount(kStatColumns);
  g.SetRowCount(2);
  g.SetFixedRows(1);
  g.RowSelect = true;
  g.ColSizing = true;
  g.SetColor(kPressedColor);
  g.FixedColor = 0x808000;
  g.SelectedColor = kSelectColor;
  g.GridLineColor = kGridLineColor;
  g.GridLineStyle = psDot;
  TFont f = g.Font();
  f.Name = "Segoe UI";
  f.Size = 12;
  f.Color = clWhite;
  g.SetFont(f);
  g.OnDrawCell = [this](TObject* s, TCanvas& c, int col, int row, const TRect& r,
                        TGridDrawState st) { StatSGDrawCell(s, c, col, row, r, st); };
  g.OnHeaderClick = [this](TObject* s, bool isColumn, int index) {
    StatSGHeaderClick(s, isColumn, index);
  };
  g.OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    StatSGMouseDown(s, b, sh, x, y);
  };
  g.OnMouseWheel = [this](TObject* s, TShiftState sh, int delta, TPoint pos, bool& handled) {
    StatSGMouseWheel(s, sh, delta, pos, handled);
  };
  g.Hide();
  // The layout owns these buttons and the area only takes over their clicks, so all three pointers
  // in links must be set before construction.
  links_.ToolResultGB->OnClick = [this](TObject*) { ToolResultGBClick(); };
  links_.ToolStatGB->OnClick = [this](TObject*) { ToolStatGBClick(); };
  links_.ToolResultDeleteGB->OnClick = [this](TObject*) { ToolResultDeleteGBClick(); };
}

TResultsArea::~TResultsArea() = default;

TMainState& TResultsArea::S() {
  return w_.WorkState();
}

void TResultsArea::LoadResults() {
  auto& s = S();
  // A result names its student by position; students added or changed in
  // another copy of the program are named as they are now.
  s.Students->Reload();
  // He is his position in the teachers' list, as his results store him: his
  // name may have been changed in another copy, and given to a newcomer.
  s.VictorinaResults->LoadVictorinaResults(*s.Students, s.TeacherId);
}

void TResultsArea::EnterMode(std::int32_t Mode) {
  if (Mode != mTeacherVictorinaStat) return;
  auto& s = S();
  // Loading comes first, so SkippedFiles below describes this load.
  LoadResults();
  ShowResultsByName();
  const auto& skipped = s.VictorinaResults->SkippedFiles;
  if (skipped.empty()) return;
  std::string msg = "Файлы результатов с ошибкой пропущены:";
  for (const std::string& f : skipped) msg += "\n" + FileNameOnly(f);
  ShowMessage(msg, TMessageKind::Error);
}

void TResultsArea::ShowResultsByName() {
  auto& s = S();
  s.StatMode = smResults;
  // Column 1 holds the student's name in the results view.
  StatColumn = 1;
  StatSortUp = true;
  ShowResults();
}

void TResultsArea::Place() {
  if (S().Mode == mTeacherVictorinaStat) SetStatColWidth();
}

void TResultsArea::SetStatColWidth() {
  // The widths follow the current StatMode; for any other mode the list is empty and no column
  // changes.
  const std::vector<int> widths = StatColWidths(S().StatMode, StatSG->Width());
  for (std::size_t c = 0; c < widths.size(); ++c)
    StatSG->SetColWidths(static_cast<int>(c), widths[c]);
}

void TResultsArea::ShowResults() {
  auto& s = S();
  SetStatColWidth();
  const TStatView* view = StatView(s.StatMode);
  if (!view) return;
  TStringGrid& g = *StatSG;
  // The statistics view starts with the header row only; GroupStatResults sets its real row count.
  g.SetRowCount(s.StatMode == smResults ? s.VictorinaResults->Count + 1 : 1);
  links_.SetStatCaption(view->Caption);
  g.SetColCount(kStatColumns);
  g.SetRows(0, TGridRow(view->Headers.begin(), view->Headers.end()));
  if (s.StatMode == smResults) {
    const auto& files = s.VictorinaResults->VictorinaFiles;
    // Each row is tagged with its entry, which sorting takes along: the row
    // names the one file a deletion removes.
    for (std::size_t i = 0; i < files.size(); ++i)
      g.SetRows(static_cast<int>(i) + 1, ResultRow(files[i]), static_cast<int>(i));
    // The sort runs after every row is set, so each tag moves with its row. It reuses the column
    // and direction from the last sort.
    SortStatResults(StatColumn, StatSortUp);
  } else {
    // In the statistics view, StatColumn is the grouping column, 0 to 2.
    GroupStatResults(StatColumn);
  }
}

void TResultsArea::SortStatResults(std::int32_t Column, bool up) {
  StatSG->SortRows([Column, up](const TGridRow& a, const TGridRow& b) {
    return StatRowBefore(a, b, Column, up);
  });
}

void TResultsArea::GroupStatResults(std::int32_t GroupColumn) {
  // Every grouping rebuilds the groups from all loaded results. These rows carry no entry tags.
  const std::vector<TStatGroup> groups =
      GroupAttempts(BestAttempts(S().VictorinaResults->VictorinaFiles), GroupColumn);
  TStringGrid& g = *StatSG;
  g.SetRowCount(static_cast<int>(groups.size()) + 1);
  for (std::size_t i = 0; i < groups.size(); ++i)
    g.SetRows(static_cast<int>(i) + 1, StatRow(groups[i]));
  g.Invalidate();
}

void TResultsArea::ApplyStatGridLook(bool Shadow) {
  // The state's SG colours are what StatSGDrawCell paints every cell with, so they change along
  // with the grid's own properties.
  auto look = [&](TColor normal) { return Shadow ? links_.Dimmed(normal) : normal; };
  auto& s = S();
  s.SGFontColor = look(kGridFontColor);
  s.SGColor = look(kPressedColor);
  s.SGHeaderColor = look(kGridHeaderColor);
  s.SGSelectColor = look(kSelectColor);
  TStringGrid& g = *StatSG;
  g.SetColor(look(kPressedColor));
  g.GridLineColor = look(kGridLineColor);
  g.SetScrollBars(Shadow ? ssNone : ssAutoBoth);
  g.Invalidate();
}

void TResultsArea::ShadowChanged(bool Shadow) {
  if (StatSG->Visible()) ApplyStatGridLook(Shadow);
}

void TResultsArea::StatSGDrawCell(TObject*, TCanvas& Canvas, int ACol, int ARow, const TRect& Rect,
                                  TGridDrawState) {
  const auto& s = S();
  TStringGrid& g = *StatSG;
  Canvas.Font.Color = s.SGFontColor;
  // Each cell frames itself one pixel to the left and above, over its
  // neighbours' edges, so that neighbouring frames share their lines.
  const TRect R(Rect.Left - 1, Rect.Top - 1, Rect.Right, Rect.Bottom);
  Canvas.Brush.Style = bsSolid;
  if (ARow == 0) {
    Canvas.Font.Style = fsBold;
    Canvas.Brush.Color = s.SGHeaderColor;
    Canvas.Pen = TPen{s.SGColor, 1, psSolid};
  } else {
    Canvas.Font.Style = 0;
    // The selected row is found by comparing with the grid's current row, not by the draw state.
    Canvas.Brush.Color = ARow == g.Row() ? s.SGSelectColor : s.SGColor;
    Canvas.Pen = TPen{g.GridLineColor, 1, g.GridLineStyle};
  }
  Canvas.Rectangle(R);
  Canvas.TextOut(Rect.Left + 2, Rect.Top + 2, g.CellTextShown(Canvas, ACol, ARow, Rect.Left + 2));
  // Only StatColumn's header cell gets the marker, painted over the text just drawn.
  if (ARow != 0 || ACol != StatColumn) return;

  Canvas.Brush.Color = s.SGSelectColor;
  Canvas.Pen = TPen{s.SGColor, 1, psSolid};
  Canvas.Rectangle(R);
  Canvas.Brush.Color = s.SGFontColor;
  Canvas.Pen.Color = s.SGFontColor;
  const int x = Rect.Left, y = Rect.Top;
  // The statistics view marks its grouping column with a right-pointing triangle. The results
  // view's triangle points down when ascending and up when descending.
  if (s.StatMode == smStatistion)
    Canvas.Polygon({{x + 2, y + 4}, {x + 12, y + 10}, {x + 2, y + 14}});
  else if (StatSortUp)
    Canvas.Polygon({{x + 2, y + 4}, {x + 12, y + 4}, {x + 8, y + 14}});
  else
    Canvas.Polygon({{x + 2, y + 14}, {x + 12, y + 14}, {x + 8, y + 4}});
  Canvas.Brush.Color = s.SGSelectColor;
  Canvas.TextOut(x + 16, y + 2, g.CellTextShown(Canvas, ACol, ARow, x + 16));
}

void TResultsArea::StatSGHeaderClick(TObject*, bool, int Index) {
  auto& s = S();
  if (s.StatMode == smResults) {
    // Each click flips the direction, even on a new column: after an ascending sort, clicking
    // another column sorts it descending.
    StatColumn = Index;
    StatSortUp = !StatSortUp;
    SortStatResults(StatColumn, StatSortUp);
  } else if (s.StatMode == smStatistion && Index >= 0 && Index <= 2) {
    StatColumn = Index;
    GroupStatResults(StatColumn);
  }
  StatSG->Invalidate();
}

void TResultsArea::StatSGMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
  // While the dimming layer is shown, a click on the grid closes the menu, since the layer cannot
  // cover the grid to catch the click.
  if (w_.ShadowVisible()) w_.MenuHide(false);
}

void TResultsArea::StatSGMouseWheel(TObject*, TShiftState, int, TPoint, bool& Handled) {
  // Marking the wheel handled keeps the grid from scrolling under the layer.
  if (w_.ShadowVisible()) Handled = true;
}

void TResultsArea::ToolResultGBClick() {
  links_.ToolButtonsHide();
  links_.ToolResultButtonsShow();
  // Switching back resets the view to column 1, ascending.
  ShowResultsByName();
}

void TResultsArea::ToolStatGBClick() {
  auto& s = S();
  links_.ToolButtonsHide();
  links_.ToolStatButtonsShow();
  s.StatMode = smStatistion;
  // The statistics view always opens grouped by class.
  StatColumn = 0;
  ShowResults();
}

void TResultsArea::ToolResultDeleteGBClick() {
  auto& s = S();
  // Only results-view rows carry entry tags.
  if (s.StatMode != smResults) return;
  const int r = StatSG->Row();
  if (r <= 0) return;
  // The row's own entry: a search by the row's texts cannot tell apart two
  // results that differ only in their minutes.
  const int k = StatSG->RowTag(r);
  // A tag outside the loaded list ends the deletion without asking.
  if (k < 0 || k >= s.VictorinaResults->Count) return;
  // A copy, so the name used in the messages outlives the reload below.
  const TVictorinaFile entry = s.VictorinaResults->VictorinaFiles[static_cast<std::size_t>(k)];
  const std::string named = "\"" + entry.EndTime + " " + entry.StudentName + "\"";
  if (w_.CustomMessageDlg("Удалить результат викторины " + named + "?") != mrYes) return;
  // A file already gone leaves nothing to delete: the grid is read again
  // without it.
  const TResultDeletion outcome = TVictorinaResults::Delete(entry);
  // The results are reloaded whatever the outcome, so the grid is read again before any message
  // shows.
  LoadResults();
  ShowResults();
  // Without a word, a result left alone would pass for deleted or stay
  // unexplained.
  if (outcome == TResultDeletion::Changed)
    ShowMessage("Результат викторины " + named + " изменен в другой копии программы и не удален.",
                TMessageKind::Error);
  else if (outcome == TResultDeletion::Failed)
    ShowMessage("Не удалось удалить результат викторины " + named + ".", TMessageKind::Error);
}
