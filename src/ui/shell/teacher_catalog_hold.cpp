#include "ui/shell/teacher_catalog_hold.h"

#include "ui/shell/window.h"

TTeacherCatalogHold::TTeacherCatalogHold(TMainWindow& w) : lock_(w.WorkState().TeacherId) {
  // The list is read once, by following him, under the hold.
  w.FollowLoggedInUser();
  name_ = w.WorkState().Teacher.TeacherName;
}
