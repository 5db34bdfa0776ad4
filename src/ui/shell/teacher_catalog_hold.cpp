#include "ui/shell/teacher_catalog_hold.h"

#include "ui/shell/window.h"

TTeacherCatalogHold::TTeacherCatalogHold(TMainWindow& w) : hold_(*w.WorkState().Teachers) {
  w.FollowLoggedInUser();
  name_ = w.WorkState().Teacher.TeacherName;
}
