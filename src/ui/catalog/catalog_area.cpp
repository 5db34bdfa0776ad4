#include "ui/catalog/catalog_area.h"

#include "ui/main/main_form.h"

void TCatalogArea::EnterMode(std::int32_t Mode) {
  switch (Mode) {
    case mStudentVictorina:
      F.LoadVictorinaTreeView();
      break;
    case mTeacherVictorina:
    case mTeacherDemonstration:
      F.LoadTreeView();
      break;
    default:
      break;
  }
}
