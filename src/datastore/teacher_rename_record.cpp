#include "datastore/teacher_rename_record.h"

#include <unistd.h>

#include "datastore/data_root_lock.h"
#include "datastore/global_path.h"
#include "datastore/line_file.h"
#include "datastore/tema.h"
#include "datastore/user_list_file.h"

namespace {

const char kTeachersFile[] = "teachers";

std::string RecordPath() {
  return GetGlobalPath() + "/.teacher-rename";
}

bool Listed(const std::vector<TUserLines>& list, const std::string& name) {
  for (const auto& entry : list)
    if (entry[0] == name) return true;
  return false;
}

}  // namespace

std::optional<TTeacherRename> RecordedTeacherRename() {
  const std::string record = RecordPath();
  if (!FileExists(record)) return std::nullopt;
  TLines names;
  try {
    names = ReadLineFile(record);
  } catch (const std::exception&) {
    return std::nullopt;  // gone meanwhile, or unreadable: nothing to follow
  }
  if (names.size() != 2 || !TTema::IsFolderName(names[0]) || !TTema::IsFolderName(names[1]))
    return std::nullopt;
  return TTeacherRename{names[0], names[1]};
}

void RecordTeacherRename(const TTeacherRename& rename) {
  WriteLineFile(RecordPath(), {rename.OldName, rename.NewName});
}

void ForgetTeacherRename() {
  ::unlink(RecordPath().c_str());
}

void SettleInterruptedRename() {
  if (!FileExists(RecordPath())) return;
  if (const auto rename = RecordedTeacherRename()) {
    const auto list = ReadUserListFile(kTeachersFile);
    const bool namesOld = Listed(list, rename->OldName);
    const bool namesNew = Listed(list, rename->NewName);
    const std::string oldFolder = TeacherFolderPath(rename->OldName);
    const std::string newFolder = TeacherFolderPath(rename->NewName);
    // The list is written after the move: while it names only the old name
    // the move is undone, once it names only the new one the move is
    // finished. A list that names both (a newcomer took the old name after
    // the rename ended) or neither owes nothing to this record: no catalog
    // moves to another position's teacher.
    if (namesOld && !namesNew && !DirectoryExists(oldFolder))
      RenameNoReplace(newFolder, oldFolder);
    else if (namesNew && !namesOld && !DirectoryExists(newFolder))
      RenameNoReplace(oldFolder, newFolder);
    SyncFolder(ParentFolder(oldFolder));
  }
  ForgetTeacherRename();
}

bool SettleInterruptedRenameWithin(int waitMs) {
  if (!FileExists(RecordPath())) return true;
  const TDataRootLock lock(UserListLockFile(kTeachersFile), TLockKind::Exclusive, waitMs);
  if (!lock.Held()) return false;
  SettleInterruptedRename();
  return true;
}

std::string TeacherCatalogName(const std::string& listedName) {
  if (!TTema::IsFolderName(listedName) || DirectoryExists(TeacherFolderPath(listedName)))
    return listedName;
  const auto rename = RecordedTeacherRename();
  if (rename && rename->OldName == listedName &&
      DirectoryExists(TeacherFolderPath(rename->NewName)))
    return rename->NewName;
  return listedName;
}
