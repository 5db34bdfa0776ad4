#include "datastore/teachers.h"

#include "datastore/errors.h"
#include "datastore/line_file.h"
#include "datastore/tema.h"
#include "datastore/user_list_file.h"

namespace {
const char kTeachersFile[] = "teachers";
}

void TTeachers::Load() {
  for (const auto& lines : ReadUserListFile(kTeachersFile))
    List.push_back({lines[0], lines[1], lines[2]});
}

bool TTeachers::Find(const std::string& n) const {
  return GetIdByName(n) >= 0;
}

bool TTeachers::Find(const std::string& n, const std::string& p) const {
  for (const auto& t : List)
    if (t.TeacherName == n && t.TeacherPass == p) return true;
  return false;
}

bool TTeachers::Find(const std::string& n, const std::string& s, const std::string& p) const {
  for (const auto& t : List)
    if (t.TeacherName == n && t.TacherSubject == s && t.TeacherPass == p) return true;
  return false;
}

std::string TTeachers::GetSubject(const std::string& n, const std::string& p) const {
  for (const auto& t : List)
    if (t.TeacherName == n && t.TeacherPass == p) return t.TacherSubject;
  return std::string();
}

TTeacher TTeachers::GetById(std::int32_t Id) const {
  return EntryAt(List, Id);
}

std::int32_t TTeachers::GetIdByName(const std::string& n) const {
  return FirstIndexWhere(List, [&](const TTeacher& t) { return t.TeacherName == n; });
}

void TTeachers::AddAndSave(const std::string& n, const std::string& s, const std::string& p) {
  RequireOneLineValues(kTeachersFile, {&n, &s, &p});
  List.push_back({n, s, p});
  Save();
}

void TTeachers::ReplaceAndSave(const std::string& oldn, const std::string& newn,
                               const std::string& news, const std::string& newp) {
  RequireOneLineValues(kTeachersFile, {&newn, &news, &newp});
  if (!Find(oldn)) return;

  const std::string oldFolder = TeacherFolderPath(oldn);
  const std::string newFolder = TeacherFolderPath(newn);
  const bool moveFolder = newn != oldn && DirectoryExists(oldFolder);
  // A name like ".." would point the catalog at another folder of the data root.
  const bool refused = newn != oldn && !TTema::IsFolderName(newn);
  if (refused || (moveFolder && !RenameNoReplace(oldFolder, newFolder)))
    throw EFileError("Cannot rename the catalog folder \"" + oldFolder + "\" to \"" + newFolder +
                     "\"");

  const std::vector<TTeacher> before = List;
  for (auto& t : List)
    if (t.TeacherName == oldn) t = {newn, news, newp};
  try {
    Save();
  } catch (...) {
    // The file still names the old teacher: put his catalog and the list back
    // to match it.
    if (moveFolder) RenameNoReplace(newFolder, oldFolder);
    List = before;
    throw;
  }
}

void TTeachers::Save() const {
  std::vector<TUserLines> entries;
  entries.reserve(List.size());
  for (const auto& t : List) entries.push_back({t.TeacherName, t.TacherSubject, t.TeacherPass});
  WriteUserListFile(kTeachersFile, entries);
}
