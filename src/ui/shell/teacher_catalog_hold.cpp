#include "ui/shell/teacher_catalog_hold.h"

#include "ui/shell/window.h"

TTeacherCatalogHold::TTeacherCatalogHold(TMainWindow& w) : lock_("teachers", TLockKind::Shared) {
  w.FollowLoggedInUser();
  name_ = w.WorkState().Teacher.TeacherName;
}
