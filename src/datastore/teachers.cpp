#include "datastore/teachers.h"

#include <cerrno>
#include <optional>

#include "datastore/errors.h"
#include "datastore/global_path.h"
#include "datastore/line_file.h"
#include "datastore/teacher_rename_record.h"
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

}  // namespace

void TTeachers::Load() {
  SettleInterruptedRenameWithin(0);
  for (const auto& lines : ReadUserListFile(kTeachersFile))
    List.push_back(kTeachers.FromLines(lines));
}

void TTeachers::Reload() {
  SettleInterruptedRenameWithin(0);
  List = StoredList(kTeachers, List);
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

std::string TTeachers::CatalogNameOf(std::int32_t Id) const {
  return TeacherCatalogName(GetById(Id).TeacherName);
}

TListChange TTeachers::AddAndSave(const std::string& n, const std::string& s,
                                  const std::string& p) {
  RequireOneLineValues(kTeachersFile, {&n, &s, &p});
  return ChangeUserList(kTeachers, List, [&](std::vector<TTeacher>& list) {
    // A rename record left by a kill must never outlive a change of the
    // list: a newcomer could take the old name it holds.
    SettleInterruptedRename();
    if (Listed(list, n)) return TListChange::AlreadyListed;
    list.push_back({n, s, p});
    return TListChange::Done;
  });
}

TListChange TTeachers::ReplaceLocked(const std::string& oldn, const std::string& newn,
                                     const std::string& news, const std::string& newp,
                                     const std::string& oldFolder, const std::string& newFolder) {
  const bool renamed = newn != oldn;
  if (renamed && Listed(List, newn)) return TListChange::AlreadyListed;
  std::vector<TTeacher> list = List;
  for (auto& t : list)
    if (t.TeacherName == oldn) t = {newn, news, newp};
  const bool moves = renamed && DirectoryExists(oldFolder);
  if (moves) {
    RecordTeacherRename({oldn, newn});
    if (!RenameNoReplace(oldFolder, newFolder)) {
      ForgetTeacherRename();
      throw EFileError({TFileAction::Rename, oldFolder, 0, TFileFault::None, newFolder});
    }
    SyncFolder(ParentFolder(oldFolder));
  }
  try {
    WriteUserList(kTeachers, list);
  } catch (...) {
    // The file still names the old teacher: his catalog goes back to match it.
    if (moves) RenameNoReplace(newFolder, oldFolder);
    if (moves) ForgetTeacherRename();
    throw;
  }
  if (moves) ForgetTeacherRename();
  List = std::move(list);
  return TListChange::Done;
}

template <class Position>
TListChange TTeachers::Replace(Position position, const std::string& newn, const std::string& news,
                               const std::string& newp) {
  RequireOneLineValues(kTeachersFile, {&newn, &news, &newp});
  // Who is to change, and whether his name changes, is read without the
  // list's lock: his rename must first wait for work in his catalog, and
  // nobody's list change may wait meanwhile. Under the lock it is checked
  // again, and read once more in the rare case that another copy changed
  // him in between.
  for (int attempt = 0;; ++attempt) {
    Reload();
    const std::optional<std::int32_t> id = position(List);
    if (!id) return TListChange::NotListed;
    const std::string oldn = List[static_cast<std::size_t>(*id)].TeacherName;
    const bool renamed = newn != oldn;
    std::string oldFolder, newFolder;
    // Both names must be folder names (TeacherFolderPath refuses "" or
    // ".."), checked before anything changes.
    if (renamed) oldFolder = TeacherFolderPath(oldn), newFolder = TeacherFolderPath(newn);
    std::optional<TDataRootLock> catalog;
    if (renamed) {
      catalog.emplace(TeacherCatalogLockFile(*id), TLockKind::Exclusive, kLockWaitMs);
      if (!catalog->Held())
        throw EFileError(
            {TFileAction::Rename, oldFolder, catalog->Error(),
             catalog->Error() == EWOULDBLOCK ? TFileFault::CatalogInUse : TFileFault::None,
             newFolder});
    }
    // Under the list's lock from before the record is written until it is
    // removed: a copy that meets a record under the lock knows that a kill
    // cut that rename off.
    const TUserListLock lock(kTeachersFile);
    List = StoredList(kTeachers, List);
    SettleInterruptedRename();
    const std::optional<std::int32_t> now = position(List);
    if (!now) return TListChange::NotListed;
    const bool changedMeanwhile =
        *now != *id || List[static_cast<std::size_t>(*now)].TeacherName != oldn;
    if (!changedMeanwhile) return ReplaceLocked(oldn, newn, news, newp, oldFolder, newFolder);
    if (attempt == 2) throw UserListBusy(kTeachersFile, TLockKind::Exclusive, EWOULDBLOCK);
  }
}

TListChange TTeachers::ReplaceAndSave(const std::string& oldn, const std::string& newn,
                                      const std::string& news, const std::string& newp) {
  // Both names must be folder names when the name changes, whatever the list holds.
  if (newn != oldn) {
    TeacherFolderPath(oldn);
    TeacherFolderPath(newn);
  }
  return Replace(
      [&](const std::vector<TTeacher>& list) -> std::optional<std::int32_t> {
        const std::int32_t id =
            FirstIndexWhere(list, [&](const TTeacher& t) { return t.TeacherName == oldn; });
        if (id < 0) return std::nullopt;
        return id;
      },
      newn, news, newp);
}

TListChange TTeachers::ReplaceAtAndSave(std::int32_t Id, const std::string& newn,
                                        const std::string& news, const std::string& newp) {
  return Replace(
      [&](const std::vector<TTeacher>& list) -> std::optional<std::int32_t> {
        if (Id < 0 || static_cast<std::size_t>(Id) >= list.size()) return std::nullopt;
        return Id;
      },
      newn, news, newp);
}

std::string TeacherCatalogLockFile(std::int32_t Id) {
  return ".catalog-" + std::to_string(Id) + "-lock";
}

TTeacherCatalogLock::TTeacherCatalogLock(std::int32_t Id) {
  if (Id < 0) return;
  lock_.emplace(TeacherCatalogLockFile(Id), TLockKind::Shared, kLockWaitMs);
  if (!lock_->Held()) throw UserListBusy(kTeachersFile, TLockKind::Shared, lock_->Error());
  // A record of his rename met while no copy can be renaming him is one that
  // a kill cut off: it is settled before his name is used.
  const auto rename = RecordedTeacherRename();
  if (!rename) return;
  const auto list = ReadUserListFile(kTeachersFile);
  if (static_cast<std::size_t>(Id) >= list.size()) return;
  const std::string& name = list[static_cast<std::size_t>(Id)][0];
  if (name != rename->OldName && name != rename->NewName) return;
  if (!SettleInterruptedRenameWithin(kLockWaitMs))
    throw UserListBusy(kTeachersFile, TLockKind::Shared, EWOULDBLOCK);
}
