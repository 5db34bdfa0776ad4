#pragma once
// Work on the logged-in teacher's catalog folder, done whole under his
// current name.
#include <string>

#include "datastore/teachers.h"

class TMainWindow;

// While it lives, no other copy renames the logged-in teacher (his rename
// waits for work in his catalog: TTeacherCatalogLock), and Name() is his name
// as the list held it when the hold began, the name of his catalog folder;
// the window has followed his entry (the user panel, the slide in hand). A
// save, a topic change, an import or an export done inside one hold lands
// whole under that one name. Nobody else's work waits for it. Throws as
// TTeacherCatalogLock does (a rename of him in another copy going on past the
// lock's wait) and as FollowLoggedInTeacher does; then nothing is held. Keep
// it short: no dialog or box while it lives.
class TTeacherCatalogHold {
 public:
  explicit TTeacherCatalogHold(TMainWindow& w);
  TTeacherCatalogHold(const TTeacherCatalogHold&) = delete;
  TTeacherCatalogHold& operator=(const TTeacherCatalogHold&) = delete;

  const std::string& Name() const { return name_; }

 private:
  TTeacherCatalogLock lock_;
  std::string name_;
};
