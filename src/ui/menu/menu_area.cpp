#include "ui/menu/menu_area.h"

#include "toolkit/dim_layer.h"
#include "toolkit/panel.h"
#include "ui/main/main_form.h"

void TMenuArea::HideForMode() {
  F.MenuCreate();
}

void TMenuArea::Place() {
  // An open side panel keeps its side and the window's height; the dimming
  // covers the whole window.
  if (TPanel* p = F.State.MenuPanel) {
    p->SetLeft(p->Tag == 1 ? F.ClientWidth() - p->Width() : 0);
    p->SetHeight(F.ClientHeight());
  }
  if (F.ShadowBGRA->Visible()) F.ShadowBGRA->SetBounds(0, 0, F.ClientWidth(), F.ClientHeight());
}
