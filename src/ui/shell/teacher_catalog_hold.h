#pragma once
// Work on the logged-in teacher's catalog folder, done whole under his
// current name.
#include <string>

#include "datastore/teachers.h"

class TMainWindow;

// While it lives, no other copy renames a teacher (a rename moves his catalog
// folder under the lists' exclusive lock), and Name() is the logged-in
// teacher's name as the list held it when the hold began; the window has
// followed his entry (the user panel, the slide in hand). A save, a topic
// change or an import done inside one hold lands whole under that one name.
// Throws as TUserListLock does (another copy changing the lists for longer
// than the lock's wait) and as FollowLoggedInTeacher does; then nothing is
// held. Keep it short: no dialog or box while it lives.
class TTeacherCatalogHold {
 public:
  explicit TTeacherCatalogHold(TMainWindow& w);
  TTeacherCatalogHold(const TTeacherCatalogHold&) = delete;
  TTeacherCatalogHold& operator=(const TTeacherCatalogHold&) = delete;

  const std::string& Name() const { return name_; }

 private:
  TTeachersHold hold_;
  std::string name_;
};
