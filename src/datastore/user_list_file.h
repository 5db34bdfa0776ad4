#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "datastore/data_root_lock.h"
#include "datastore/errors.h"
#include "datastore/line_file.h"

// The "teachers" and "students" files share one form: three lines per person.
using TUserLines = std::array<std::string, 3>;

// Every complete group of three lines of the data root's file; none when the
// file is missing.
std::vector<TUserLines> ReadUserListFile(const std::string& fileName);

// Rewrites the data root's file from the groups, whole or not at all.
void WriteUserListFile(const std::string& fileName, const std::vector<TUserLines>& entries);

// While this lives, no other copy changes the user list fileName: it holds
// the list's own lock file of the data root (TDataRootLock), so that a change
// of one list never waits for the other. Throws EFileError naming the list's
// file when the lock cannot be had, with TFileFault::OtherCopyBusy once
// kLockWaitMs have passed while another copy held it.
class TUserListLock {
 public:
  explicit TUserListLock(const std::string& fileName, TLockKind kind = TLockKind::Exclusive);

 private:
  TDataRootLock lock_;
};

// The file of the data root that fileName's list is locked through.
std::string UserListLockFile(const std::string& fileName);

// The error of a hold on the list fileName that could not be had (lockError
// as TDataRootLock::Error gives it), naming the list's file.
EFileError UserListBusy(const std::string& fileName, TLockKind kind, int lockError);

// What a change of a user list came to, once it was applied to the list as
// the file held it.
enum class TListChange {
  Done,
  AlreadyListed,  // the new entry, or the new name, is listed already
  NotListed,      // the entry to change is not listed (any more)
};

// Throws EFileError, naming the data root's file, when a value holds a line
// break, so the list in memory is refused the value before it changes.
void RequireOneLineValues(const std::string& fileName,
                          std::initializer_list<const std::string*> values);

// A copy of the entry at a position, or an empty record for one out of range.
template <class T>
T EntryAt(const std::vector<T>& list, std::int32_t id) {
  if (id < 0 || static_cast<std::size_t>(id) >= list.size()) return T();
  return list[static_cast<std::size_t>(id)];
}

// One list's file and how an entry becomes its three lines and back.
template <class T>
struct TUserListForm {
  const char* FileName;
  T (*FromLines)(const TUserLines&);
  TUserLines (*ToLines)(const T&);
};

// The list as its file holds it; entries that this copy holds beyond the
// file's end (a file cut short by hand) stay at their positions, so that a
// position never names somebody else.
template <class T>
std::vector<T> StoredList(const TUserListForm<T>& form, const std::vector<T>& held) {
  std::vector<T> list;
  for (const auto& lines : ReadUserListFile(form.FileName)) list.push_back(form.FromLines(lines));
  if (held.size() > list.size()) list.insert(list.end(), held.begin() + list.size(), held.end());
  return list;
}

// Rewrites the list's file from the entries, whole or not at all.
template <class T>
void WriteUserList(const TUserListForm<T>& form, const std::vector<T>& list) {
  std::vector<TUserLines> entries;
  entries.reserve(list.size());
  for (const T& entry : list) entries.push_back(form.ToLines(entry));
  WriteUserListFile(form.FileName, entries);
}

// Makes change (which says what it came to) to the list as the file holds it
// now, under the lock, and writes the file when it says Done. held becomes
// the list as the file holds it afterwards, also when the write fails.
template <class T, class Change>
TListChange ChangeUserList(const TUserListForm<T>& form, std::vector<T>& held, Change change) {
  TUserListLock lock(form.FileName);
  held = StoredList(form, held);
  std::vector<T> changed = held;
  const TListChange result = change(changed);
  if (result != TListChange::Done) return result;
  WriteUserList(form, changed);
  held = std::move(changed);
  return result;
}

// The position of the first entry that satisfies pred, or -1.
template <class T, class Pred>
std::int32_t FirstIndexWhere(const std::vector<T>& list, Pred pred) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (pred(list[i])) return static_cast<std::int32_t>(i);
  return -1;
}
