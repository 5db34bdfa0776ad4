#include "datastore/teachers.h"

#include <unistd.h>

#include "datastore/errors.h"
#include "datastore/global_path.h"
#include "datastore/line_file.h"
#include "datastore/tema.h"
#include "datastore/user_list_file.h"

namespace {

const char kTeachersFile[] = "teachers";

TTeacher FromLines(const TUserLines& lines) {
  return {lines[0], lines[1], lines[2]};
}

bool Listed(const std::vector<TTeacher>& list, const std::string& n) {
  return FirstIndexWhere(list, [&](const TTeacher& t) { return t.TeacherName == n; }) >= 0;
}

void Save(const std::vector<TTeacher>& list) {
  std::vector<TUserLines> entries;
  entries.reserve(list.size());
  for (const auto& t : list) entries.push_back({t.TeacherName, t.TacherSubject, t.TeacherPass});
  WriteUserListFile(kTeachersFile, entries);
}

// A catalog move in progress: the teacher's old and new name, written before
// his folder moves and removed once the list names him by the new one.
std::string RenameRecordPath() {
  return GetGlobalPath() + "/.teacher-rename";
}

// Makes the catalog folder agree with the list after a rename that was cut
// off: the list is written after the move, so while it still names the old
// teacher the move is undone, and once it names only the new one the move is
// finished. Runs under the lists' lock, since another copy's rename in
// progress looks just the same.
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
  if (FileExists(RenameRecordPath())) {
    TUserListLock lock(kTeachersFile);
    SettleInterruptedRename();
  }
  for (const auto& lines : ReadUserListFile(kTeachersFile)) List.push_back(FromLines(lines));
}

void TTeachers::Reload() {
  List = StoredList(kTeachersFile, List, FromLines);
}

bool TTeachers::Find(const std::string& n) const {
  return Listed(List, n);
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

TListChange TTeachers::AddAndSave(const std::string& n, const std::string& s,
                                  const std::string& p) {
  RequireOneLineValues(kTeachersFile, {&n, &s, &p});
  TUserListLock lock(kTeachersFile);
  List = StoredList(kTeachersFile, List, FromLines);
  if (Listed(List, n)) return TListChange::AlreadyListed;
  std::vector<TTeacher> changed = List;
  changed.push_back({n, s, p});
  Save(changed);  // on failure the list stays as the file holds it
  List = std::move(changed);
  return TListChange::Done;
}

TListChange TTeachers::ReplaceAndSave(const std::string& oldn, const std::string& newn,
                                      const std::string& news, const std::string& newp) {
  RequireOneLineValues(kTeachersFile, {&newn, &news, &newp});
  const bool renamed = newn != oldn;
  // A changed name moves the catalog: both names must be folder names
  // (TeacherFolderPath refuses "" or ".."), checked before anything changes.
  const std::string oldFolder = renamed ? TeacherFolderPath(oldn) : std::string();
  const std::string newFolder = renamed ? TeacherFolderPath(newn) : std::string();
  TUserListLock lock(kTeachersFile);
  SettleInterruptedRename();
  List = StoredList(kTeachersFile, List, FromLines);
  if (!Listed(List, oldn)) return TListChange::NotListed;
  if (renamed && Listed(List, newn)) return TListChange::AlreadyListed;

  const bool moveFolder = renamed && DirectoryExists(oldFolder);
  const std::string record = RenameRecordPath();
  if (moveFolder) WriteLineFile(record, {oldn, newn});
  if (moveFolder && !RenameNoReplace(oldFolder, newFolder)) {
    ::unlink(record.c_str());
    throw EFileError({TFileAction::Rename, oldFolder, 0, TFileFault::None, newFolder});
  }
  if (moveFolder) SyncFolder(ParentFolder(oldFolder));

  std::vector<TTeacher> changed = List;
  for (auto& t : changed)
    if (t.TeacherName == oldn) t = {newn, news, newp};
  try {
    Save(changed);
  } catch (...) {
    // The file still names the old teacher: put his catalog back to match it.
    if (moveFolder) RenameNoReplace(newFolder, oldFolder);
    if (moveFolder) ::unlink(record.c_str());
    throw;
  }
  List = std::move(changed);
  if (moveFolder) ::unlink(record.c_str());
  return TListChange::Done;
}
