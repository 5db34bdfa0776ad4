// The window's dimming: the dimming layer, and the windowed controls of other
// areas that it cannot cover (the chart, the results grid, the agreement
// text), recoloured as if it did.
#include "toolkit/memo.h"
#include "ui/main/main_form.h"
#include "ui/menu/menu_area.h"
#include "ui/palette.h"

void TMainF::SetShadowVisible(bool Shadow) {
  if (GraphC && GraphC->Visible()) ShadowChart(GraphC, Shadow);
  if (StatSG && StatSG->Visible()) ShadowStringGrid(StatSG, Shadow);
  if (AgreementM && AgreementM->Visible()) ShadowMemo(AgreementM, Shadow);
  Menu->ShowShadowLayer(Shadow);
}

void TMainF::ShadowChart(TControl*, bool Shadow) {
  if (ApplyChartLook) ApplyChartLook(Shadow);
}

void TMainF::ShadowStringGrid(TControl*, bool Shadow) {
  auto& s = State;
  auto look = [&](TColor normal) { return Shadow ? Menu->Dimmed(normal) : normal; };
  s.SGFontColor = look(kGridFontColor);
  s.SGColor = look(kPressedColor);
  s.SGHeaderColor = look(kGridHeaderColor);
  s.SGSelectColor = look(kSelectColor);
  if (ApplyStatGridLook) ApplyStatGridLook(Shadow);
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
