// The window's dimming: the dimming layer, and the windowed controls of other
// areas that it cannot cover (the chart, the results grid, the agreement
// text), recoloured as if it did.
#include "toolkit/memo.h"
#include "toolkit/string_grid.h"
#include "ui/about/about_area.h"
#include "ui/chart/chart_area.h"
#include "ui/main/main_form.h"
#include "ui/menu/menu_area.h"
#include "ui/palette.h"
#include "ui/results/results_area.h"

void TMainF::SetShadowVisible(bool Shadow) {
  if (Chart && Chart->GraphC->Visible()) ShadowChart(Chart->GraphC.get(), Shadow);
  if (Results && Results->StatSG->Visible()) ShadowStringGrid(Results->StatSG.get(), Shadow);
  if (About && About->AgreementM->Visible()) ShadowMemo(About->AgreementM.get(), Shadow);
  Menu->ShowShadowLayer(Shadow);
}

// The chart keeps its series' own colours in the state and dims every colour.
void TMainF::ShadowChart(TControl*, bool Shadow) {
  if (Chart) Chart->ApplyChartLook(Shadow);
}

void TMainF::ShadowStringGrid(TControl*, bool Shadow) {
  auto& s = State;
  auto look = [&](TColor normal) { return Shadow ? Menu->Dimmed(normal) : normal; };
  s.SGFontColor = look(kGridFontColor);
  s.SGColor = look(kPressedColor);
  s.SGHeaderColor = look(kGridHeaderColor);
  s.SGSelectColor = look(kSelectColor);
  if (Results) Results->ApplyStatGridLook(Shadow);
}

void TMainF::ShadowMemo(TMemo* M, bool Shadow) {
  M->SetColor(Shadow ? Menu->Dimmed(kPressedColor) : kPressedColor);
  TFont f = M->Font();
  f.Color = Shadow ? Menu->Dimmed(kGridFontColor) : kGridFontColor;
  M->SetFont(f);
  M->Invalidate();
}

void TMainF::ShowUser() {
  Menu->ShowUser();
}

void TMainF::MenuHide(bool animated) {
  Menu->MenuHide(animated);
}
