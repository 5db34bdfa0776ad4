/*
 * Builds the catalog area and, on entering a mode, loads the teacher tree for quiz taking or the
 * topic tree for both teacher modes.
 */
#include "ui/catalog/catalog_area.h"

#include "ui/shell/window.h"

TCatalogArea::TCatalogArea(TMainWindow& w, TCatalogLinks links) : w_(w), links_(std::move(links)) {}

TCatalogArea::~TCatalogArea() = default;

TMainState& TCatalogArea::S() const {
  return w_.WorkState();
}

void TCatalogArea::EnterMode(std::int32_t Mode) {
  switch (Mode) {
    case mStudentVictorina:
      LoadVictorinaTreeView();
      break;
    case mTeacherVictorina:
    case mTeacherDemonstration:
      LoadTreeView();
      break;
    default:
      break;
  }
}
