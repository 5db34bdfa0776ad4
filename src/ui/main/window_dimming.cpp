// The window's dimming: the dimming layer of the menu area, and the areas
// whose windowed controls it cannot cover (the chart, the results grid, the
// agreement text), which recolour them as if it did; and the menu's calls the
// window passes on (the user panel and following the logged-in user into it,
// hiding the menu).
#include "toolkit/dim_layer.h"
#include "ui/main/main_form.h"
#include "ui/menu/menu_area.h"
#include "ui/shell/logged_in_user.h"

void TMainF::SetShadowVisible(bool Shadow) {
  for (TArea* a : Areas) a->ShadowChanged(Shadow);
  Menu->ShowShadowLayer(Shadow);
}

bool TMainF::ShadowVisible() const {
  return Menu && Menu->ShadowBGRA && Menu->ShadowBGRA->Visible();
}

void TMainF::ShowUser() {
  Menu->ShowUser();
}

void TMainF::FollowLoggedInUser() {
  const bool teacherChanged = FollowLoggedInTeacher(State);
  const bool studentChanged = FollowLoggedInStudent(State);
  if (teacherChanged || studentChanged) ShowUser();
}

void TMainF::MenuHide(bool animated) {
  Menu->MenuHide(animated);
}
