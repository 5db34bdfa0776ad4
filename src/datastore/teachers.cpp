#include "datastore/teachers.h"

#include <unistd.h>

#include <optional>

#include "datastore/errors.h"
#include "datastore/global_path.h"
#include "datastore/line_file.h"
#include "datastore/tema.h"
#include "datastore/user_list_file.h"

namespace {

const char kTeachersFile[] = "teachers";

const TUserListForm<TTeacher> kTeachers = {
    kTeachersFile,
    [](const TUserLines& l) {
      return TTeacher{l[0], l[1], l[2]};
    },
    [](const TTeacher& t) {
      return TUserLines{t.TeacherName, t.TacherSubject, t.TeacherPass};
    },
};

bool Listed(const std::vector<TTeacher>& list, const std::string& n) {
  return FirstIndexWhere(list, [&](const TTeacher& t) { return t.TeacherName == n; }) >= 0;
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
  for (const auto& lines : ReadUserListFile(kTeachersFile))
    List.push_back(kTeachers.FromLines(lines));
}

void TTeachers::Reload() {
  List = StoredList(kTeachers, List);
}

TTeachersHold::TTeachersHold() : lock_(kTeachersFile, TLockKind::Shared) {}

TTeachersHold::TTeachersHold(TTeachers& teachers) : TTeachersHold() {
  teachers.Reload();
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
  return ChangeUserList(kTeachers, List, [&](std::vector<TTeacher>& list) {
    if (Listed(list, n)) return TListChange::AlreadyListed;
    list.push_back({n, s, p});
    return TListChange::Done;
  });
}

template <class OldName>
TListChange TTeachers::Replace(OldName oldName, const std::string& newn, const std::string& news,
                               const std::string& newp) {
  RequireOneLineValues(kTeachersFile, {&newn, &news, &newp});
  const std::string record = RenameRecordPath();
  std::string oldFolder, newFolder;
  bool moved = false;
  TListChange result;
  try {
    result = ChangeUserList(kTeachers, List, [&](std::vector<TTeacher>& list) {
      SettleInterruptedRename();
      const std::optional<std::string> found = oldName(list);
      if (!found || !Listed(list, *found)) return TListChange::NotListed;
      const std::string oldn = *found;
      const bool renamed = newn != oldn;
      if (renamed && Listed(list, newn)) return TListChange::AlreadyListed;
      // A changed name moves the catalog: both names must be folder names
      // (TeacherFolderPath refuses "" or ".."), checked before anything changes.
      if (renamed) oldFolder = TeacherFolderPath(oldn);
      if (renamed) newFolder = TeacherFolderPath(newn);
      if (renamed && DirectoryExists(oldFolder)) {
        WriteLineFile(record, {oldn, newn});
        if (!RenameNoReplace(oldFolder, newFolder)) {
          ::unlink(record.c_str());
          throw EFileError({TFileAction::Rename, oldFolder, 0, TFileFault::None, newFolder});
        }
        moved = true;
        SyncFolder(ParentFolder(oldFolder));
      }
      for (auto& t : list)
        if (t.TeacherName == oldn) t = {newn, news, newp};
      return TListChange::Done;
    });
  } catch (...) {
    // The file still names the old teacher: put his catalog back to match it.
    if (moved) RenameNoReplace(newFolder, oldFolder);
    if (moved) ::unlink(record.c_str());
    throw;
  }
  if (moved) ::unlink(record.c_str());
  return result;
}

TListChange TTeachers::ReplaceAndSave(const std::string& oldn, const std::string& newn,
                                      const std::string& news, const std::string& newp) {
  // Both names must be folder names when the name changes, whatever the list holds.
  if (newn != oldn) {
    TeacherFolderPath(oldn);
    TeacherFolderPath(newn);
  }
  return Replace([&](const std::vector<TTeacher>&) { return std::optional<std::string>(oldn); },
                 newn, news, newp);
}

TListChange TTeachers::ReplaceAtAndSave(std::int32_t Id, const std::string& newn,
                                        const std::string& news, const std::string& newp) {
  return Replace(
      [&](const std::vector<TTeacher>& list) -> std::optional<std::string> {
        if (Id < 0 || static_cast<std::size_t>(Id) >= list.size()) return std::nullopt;
        return list[static_cast<std::size_t>(Id)].TeacherName;
      },
      newn, news, newp);
}
