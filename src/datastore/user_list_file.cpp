/*
 * Reads and writes the data root's user list files, whose entries are groups of three lines, and
 * locks each list through a lock file of its own. Errors from a failed lock or from a value with a
 * line break name the list's file, not the lock file.
 */
#include "datastore/user_list_file.h"

#include <cerrno>

#include "datastore/errors.h"
#include "datastore/global_path.h"

namespace {
std::string UserListPath(const std::string& fileName) {
  return GetGlobalPath() + "/" + fileName;
}
}  // namespace

std::vector<TUserLines> ReadUserListFile(const std::string& fileName) {
  const std::string path = UserListPath(fileName);
  std::vector<TUserLines> entries;
  if (!FileExists(path)) return entries;
  const TLines lines = ReadLineFile(path);
  // Only whole groups count. With 7 lines, i takes 0 and 3 and stops at 6 because 9 > 7, so two
  // entries are read and the seventh line is dropped.
  for (size_t i = 0; i + 3 <= lines.size(); i += 3)
    entries.push_back({lines[i], lines[i + 1], lines[i + 2]});
  return entries;
}

void WriteUserListFile(const std::string& fileName, const std::vector<TUserLines>& entries) {
  TLines lines;
  lines.reserve(entries.size() * 3);
  for (const auto& entry : entries) lines.insert(lines.end(), entry.begin(), entry.end());
  WriteLineFile(UserListPath(fileName), lines);
}

void RequireOneLineValues(const std::string& fileName,
                          std::initializer_list<const std::string*> values) {
  for (const std::string* value : values) RequireOneLine(UserListPath(fileName), *value);
}

std::string UserListLockFile(const std::string& fileName) {
  // For "teachers" this gives ".teachers-lock", so each list has its own lock and a change to one
  // list never waits for the other.
  return "." + fileName + "-lock";
}

EFileError UserListBusy(const std::string& fileName, TLockKind kind, int lockError) {
  // The user's file is named: the lock file is only a means of writing it.
  return EFileError({kind == TLockKind::Exclusive ? TFileAction::Write : TFileAction::Read,
                     UserListPath(fileName), lockError,
                     lockError == EWOULDBLOCK ? TFileFault::OtherCopyBusy : TFileFault::None});
}

TUserListLock::TUserListLock(const std::string& fileName, TLockKind kind)
    : lock_(UserListLockFile(fileName), kind, kLockWaitMs) {
  // The lock has already waited up to kLockWaitMs. An error of EWOULDBLOCK becomes OtherCopyBusy
  // through UserListBusy.
  if (!lock_.Held()) throw UserListBusy(fileName, kind, lock_.Error());
}
