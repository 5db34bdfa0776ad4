#pragma once
// The graph constructor: the cells of a graph in a grid turned on its side
// (grid column c is the graph's row c + 1, grid row r its column r + 1), and
// the colours of the three series in swatches that open the colour dialog.
#include <memory>

#include "toolkit/color.h"
#include "toolkit/panel.h"
#include "ui/dialogs/dialog_form.h"

class TGraph;
class TLabel;
class TGButton;
class TStringGrid;
class TColorDialog;

// A colour swatch: a panel in its colour with a lowered bevel.
class TColorSwatch : public TPanel {
 public:
  void Paint(TCanvas& Canvas) override;
};

class TGraphConstructorF : public TDialogForm {
 public:
  TGraphConstructorF();
  ~TGraphConstructorF() override;

  // Shows the dialog modally on Graph's cells and colours. On OK every value
  // cell is cleaned into a number, the corner cell emptied, cells and colours
  // are written into Graph and the result is true; on Cancel Graph stays as
  // it was.
  bool EditGraph(TGraph& Graph);

  std::unique_ptr<TLabel> GraphL;
  std::unique_ptr<TColorSwatch> ColorLine1, ColorLine2, ColorLine3;
  std::unique_ptr<TStringGrid> GraphSG;
  std::unique_ptr<TGButton> OKGB;
  std::unique_ptr<TGButton> CancelGB;
  std::unique_ptr<TColorDialog> ColorDialog;

  void FormShow() override;
  void GraphSGDrawCell(TCanvas& Canvas, int aCol, int aRow, const TRect& aRect);
  void ColorLine1Click(TColorSwatch* Sender);
  void OKGBClick();
  void CancelGBClick();

 private:
  TGraph* graph_ = nullptr;  // the graph being edited, during EditGraph
};
