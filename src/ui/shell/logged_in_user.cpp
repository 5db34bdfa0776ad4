/*
 * Rereads the logged-in teacher's or student's entry from its list and takes it into the state
 * when it differs. For a teacher whose name changed, the paths of the slide in hand and of its
 * track are first moved from the old catalog folder to the new one.
 */
#include "ui/shell/logged_in_user.h"

#include "datastore/errors.h"
#include "datastore/slide.h"
#include "datastore/tema.h"
#include "ui/shell/state.h"

namespace {

// A path inside folder `from`, as it reads once that folder moved to `to`.
std::string MovedWithFolder(const std::string& path, const std::string& from,
                            const std::string& to) {
  // The added slash stops a sibling folder that only begins with from from matching. The kept tail
  // starts with its slash: "/c/A/s" with from "/c/A" and to "/c/B" gives "/c/B/s".
  return path.starts_with(from + "/") ? to + path.substr(from.size()) : path;
}

bool SameTeacher(const TTeacher& a, const TTeacher& b) {
  return a.TeacherName == b.TeacherName && a.TacherSubject == b.TacherSubject &&
         a.TeacherPass == b.TeacherPass;
}

bool SameStudent(const TStudent& a, const TStudent& b) {
  return a.StudentName == b.StudentName && a.StudentGroup == b.StudentGroup &&
         a.StudentClass == b.StudentClass;
}

}  // namespace

void MoveSlideInHandWithCatalog(TMainState& s, const std::string& oldName,
                                const std::string& newName) {
  // The same name means the same folder, so there is nothing to rewrite.
  if (oldName == newName) return;
  const std::string from = TeacherFolderPath(oldName), to = TeacherFolderPath(newName);
  s.SlideMP3FileName = MovedWithFolder(s.SlideMP3FileName, from, to);
  // Both the shown slide and the one being made are rewritten, and either may be null.
  for (TSlide* slide : {s.Slide.get(), s.NewSlide.get()})
    if (slide) slide->FileName = MovedWithFolder(slide->FileName, from, to);
}

bool FollowLoggedInTeacher(TMainState& s) {
  if (s.UserType != utTeacher || s.TeacherId < 0 || !s.Teachers) return false;
  // Reloading first lets a change written by another copy be seen.
  s.Teachers->Reload();
  const TTeacher now = s.Teachers->GetById(s.TeacherId);
  // All three fields must match. A changed subject or password alone still replaces Teacher but
  // moves no paths.
  if (SameTeacher(now, s.Teacher)) return false;
  // Nothing may be written for him under a name that is no folder of its own.
  TeacherFolderPath(now.TeacherName);
  MoveSlideInHandWithCatalog(s, s.Teacher.TeacherName, now.TeacherName);
  // Paths move before Teacher is replaced, because the old name is read from it.
  s.Teacher = now;
  return true;
}

bool FollowLoggedInStudent(TMainState& s) {
  if (s.UserType != utStudent || s.StudentId < 0 || !s.Students) return false;
  s.Students->Reload();
  const TStudent now = s.Students->GetById(s.StudentId);
  if (SameStudent(now, s.Student)) return false;
  s.Student = now;
  return true;
}
