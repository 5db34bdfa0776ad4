/*
 * Edits a TGraph's value table and three line colours in a modal dialog. EditGraph points graph_
 * at the caller's graph only while ShowModal runs. FormShow copies the colours into three
 * clickable swatches and the table into a 4 by 10 grid. OK cleans the value cells, writes
 * everything back and closes with mrOk; Cancel leaves the graph untouched. Row 0 and column 0 are
 * drawn as bold headings.
 */
#include "ui/dialogs/graph_constructor.h"

#include "controls/gbutton.h"
#include "datastore/graph.h"
#include "toolkit/label.h"
#include "toolkit/std_dialogs.h"
#include "toolkit/string_grid.h"
#include "ui/palette.h"

void TColorSwatch::Paint(TCanvas& Canvas) {
  TPanel::Paint(Canvas);
  // r and b are the last pixel column and row, so the edge lines fall inside the swatch.
  const int r = Width() - 1, b = Height() - 1;
  Canvas.Pen = TPen{clGray};
  Canvas.Polyline({{0, b}, {0, 0}, {r, 0}});
  Canvas.Pen = TPen{clWhite};
  // Grey goes on the top and left, white on the right and bottom.
  Canvas.Polyline({{r, 0}, {r, b}, {0, b}});
}

namespace {

constexpr int kCols = 4;
constexpr int kRows = 10;
constexpr int kColWidth = 150;
constexpr int kGridLeft = 20;
constexpr int kGridTop = 76;
constexpr int kGridHeight = 220;
constexpr int kSwatchWidth = 138;
constexpr int kSwatchHeight = 23;
constexpr TColor kHeaderCellColor = kPanelColor;
constexpr TColor kValueCellColor = kPressedColor;

}  // namespace

TGraphConstructorF::TGraphConstructorF() : TDialogForm(641, 376, "Конструктор графиков") {
  TWinControl& client = Client();

  GraphL = MakeDialogHeading(client, "Конструктор графиков", Bounds(1, 12, 639, 24));

  std::unique_ptr<TColorSwatch>* swatches[] = {&ColorLine1, &ColorLine2, &ColorLine3};
  for (int i = 0; i < 3; ++i) {
    auto& s = *swatches[i];
    s = std::make_unique<TColorSwatch>();
    s->Name = "ColorLine" + std::to_string(i + 1);
    s->SetParent(&client);
    // Each swatch is centred over grid column i + 1. For i = 0 its left edge is 20 + 150 + (150 -
    // 138) / 2 = 176.
    s->SetBounds(kGridLeft + (i + 1) * kColWidth + (kColWidth - kSwatchWidth) / 2, 44, kSwatchWidth,
                 kSwatchHeight);
    s->SetCursor(crHandPoint);
    TColorSwatch* sender = s.get();
    // Each swatch passes itself, so one handler serves all three.
    s->OnClick = [this, sender](TObject*) { ColorLine1Click(sender); };
  }

  GraphSG = std::make_unique<TStringGrid>();
  GraphSG->SetParent(&client);
  GraphSG->SetBounds(kGridLeft, kGridTop, kCols * kColWidth, kGridHeight);
  GraphSG->SetColCount(kCols);
  GraphSG->SetRowCount(kRows);
  GraphSG->SetFixedRows(0);
  GraphSG->SetDefaultColWidth(kColWidth);
  // 220 / 10 gives 22-pixel rows, which fill the grid's height exactly, so no scroll bars are
  // needed.
  GraphSG->SetDefaultRowHeight(kGridHeight / kRows);
  GraphSG->SetScrollBars(ssNone);
  GraphSG->SetEditing(true);
  GraphSG->GridLineStyle = psDot;
  GraphSG->GridLineColor = clTeal;
  GraphSG->SetColor(kValueCellColor);
  GraphSG->Font().Name = "Segoe UI";
  GraphSG->Font().Color = clWhite;
  GraphSG->OnDrawCell = [this](TObject*, TCanvas& Canvas, int ACol, int ARow, const TRect& Rect,
                               TGridDrawState) { GraphSGDrawCell(Canvas, ACol, ARow, Rect); };

  OKGB = MakeDialogButton(client, "ОК", Bounds(180, 320, 120, 30));
  OKGB->OnClick = [this](TObject*) { OKGBClick(); };
  CancelGB = MakeDialogButton(client, "Отмена", Bounds(341, 320, 120, 30));
  CancelGB->OnClick = [this](TObject*) { CancelGBClick(); };

  ColorDialog = std::make_unique<TColorDialog>("Выбор цвета");
}

TGraphConstructorF::~TGraphConstructorF() = default;

bool TGraphConstructorF::EditGraph(TGraph& Graph) {
  graph_ = &Graph;
  const int result = ShowModal();
  // Cleared after the modal loop so a later FormShow or OK without a graph leaves the data alone.
  graph_ = nullptr;
  return result == mrOk;
}

void TGraphConstructorF::FormShow() {
  if (!graph_) return;
  const TGraph& g = *graph_;
  ColorLine1->SetColor(g.ColorLine1);
  ColorLine2->SetColor(g.ColorLine2);
  ColorLine3->SetColor(g.ColorLine3);
  // Whatever an earlier Cancel left in the grid is overwritten.
  GraphSG->SetEditorMode(false);
  for (int c = 0; c < kCols; ++c)
    for (int r = 0; r < kRows; ++r) GraphSG->SetCells(c, r, g.Data[c + 1][r + 1]);
  GraphSG->SetCol(1);
  GraphSG->SetRow(1);
}

void TGraphConstructorF::GraphSGDrawCell(TCanvas& Canvas, int aCol, int aRow, const TRect& aRect) {
  const bool heading = aCol == 0 || aRow == 0;
  Canvas.Brush.Color = heading ? kHeaderCellColor : kValueCellColor;
  Canvas.Font.Color = clWhite;
  Canvas.Font.Style = heading ? fsBold : 0;
  // Brush and font are set first so the default cell drawing uses them.
  GraphSG->DefaultDrawCell(Canvas, aCol, aRow, aRect, 0);
}

void TGraphConstructorF::ColorLine1Click(TColorSwatch* Sender) {
  ColorDialog->Color = Sender->Color();
  // If the colour dialog is cancelled, the swatch keeps its colour. The graph itself changes only
  // on OK.
  if (ColorDialog->Execute()) Sender->SetColor(ColorDialog->Color);
}

void TGraphConstructorF::OKGBClick() {
  GraphSG->SetEditorMode(false);
  // The corner cell is always stored empty.
  GraphSG->SetCells(0, 0, "");
  // Only the value cells, columns 1 to 3 and rows 1 to 9, go through GoodParametrValue; heading
  // cells are saved as typed.
  for (int c = 1; c < kCols; ++c)
    for (int r = 1; r < kRows; ++r)
      GraphSG->SetCells(c, r, TGraph::GoodParametrValue(GraphSG->Cells(c, r)));
  if (graph_) {
    TGraph& g = *graph_;
    for (int c = 0; c < kCols; ++c)
      for (int r = 0; r < kRows; ++r) g.Data[c + 1][r + 1] = GraphSG->Cells(c, r);
    g.ColorLine1 = ColorLine1->Color();
    g.ColorLine2 = ColorLine2->Color();
    g.ColorLine3 = ColorLine3->Color();
  }
  SetModalResult(mrOk);
}

void TGraphConstructorF::CancelGBClick() {
  GraphSG->SetEditorMode(false);
  // Grid edits made before Cancel are not saved, and FormShow reloads the grid from the graph next
  // time.
  SetModalResult(mrCancel);
}
