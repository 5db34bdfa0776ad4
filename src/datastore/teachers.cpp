#include "datastore/teachers.h"

#include <unistd.h>

#include "datastore/errors.h"
#include "datastore/global_path.h"
#include "datastore/line_file.h"
#include "datastore/tema.h"
#include "datastore/user_list_file.h"

namespace {

const char kTeachersFile[] = "teachers";

// A catalog move in progress: the teacher's old and new name, written before
// his folder moves and removed once the list names him by the new one.
std::string RenameRecordPath() {
  return GetGlobalPath() + "/.teacher-rename";
}

// Makes the catalog folder agree with the list after a rename that was cut
// off: the list is written after the move, so while it still names the old
// teacher the move is undone, and once it names only the new one the move is
// finished.
void SettleInterruptedRename() {
  const std::string record = RenameRecordPath();
  if (!FileExists(record)) return;
  const TLines names = ReadLineFile(record);
  if (names.size() == 2 && TTema::IsFolderName(names[0]) && TTema::IsFolderName(names[1])) {
    bool listNamesOld = false;
    for (const auto& entry : ReadUserListFile(kTeachersFile))
      listNamesOld = listNamesOld || entry[0] == names[0];
    const std::string oldFolder = TeacherFolderPath(names[0]);
    const std::string newFolder = TeacherFolderPath(names[1]);
    if (listNamesOld && !DirectoryExists(oldFolder))
      RenameNoReplace(newFolder, oldFolder);
    else if (!listNamesOld && !DirectoryExists(newFolder))
      RenameNoReplace(oldFolder, newFolder);
    SyncFolder(ParentFolder(oldFolder));
  }
  ::unlink(record.c_str());
}

}  // namespace

void TTeachers::Load() {
  SettleInterruptedRename();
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
  try {
    Save();
  } catch (...) {
    List.pop_back();  // the list stays as the file holds it
    throw;
  }
}

void TTeachers::ReplaceAndSave(const std::string& oldn, const std::string& newn,
                               const std::string& news, const std::string& newp) {
  RequireOneLineValues(kTeachersFile, {&newn, &news, &newp});
  if (!Find(oldn)) return;
  const bool renamed = newn != oldn;
  // A changed name moves the catalog: both names must be folder names
  // (TeacherFolderPath refuses "" or ".."), checked before anything changes.
  const std::string oldFolder = renamed ? TeacherFolderPath(oldn) : std::string();
  const std::string newFolder = renamed ? TeacherFolderPath(newn) : std::string();
  SettleInterruptedRename();

  const bool moveFolder = renamed && DirectoryExists(oldFolder);
  const std::string record = RenameRecordPath();
  if (moveFolder) WriteLineFile(record, {oldn, newn});
  if (moveFolder && !RenameNoReplace(oldFolder, newFolder)) {
    ::unlink(record.c_str());
    throw EFileError({TFileAction::Rename, oldFolder, 0, TFileFault::None, newFolder});
  }
  if (moveFolder) SyncFolder(ParentFolder(oldFolder));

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
    if (moveFolder) ::unlink(record.c_str());
    throw;
  }
  if (moveFolder) ::unlink(record.c_str());
}

void TTeachers::Save() const {
  std::vector<TUserLines> entries;
  entries.reserve(List.size());
  for (const auto& t : List) entries.push_back({t.TeacherName, t.TacherSubject, t.TeacherPass});
  WriteUserListFile(kTeachersFile, entries);
}
