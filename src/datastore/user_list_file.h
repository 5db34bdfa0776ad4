#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "datastore/line_file.h"

// The "teachers" and "students" files share one form: three lines per person.
using TUserLines = std::array<std::string, 3>;

// Every complete group of three lines of the data root's file; none when the
// file is missing.
std::vector<TUserLines> ReadUserListFile(const std::string& fileName);

// Rewrites the data root's file from the groups, whole or not at all.
void WriteUserListFile(const std::string& fileName, const std::vector<TUserLines>& entries);

// Several copies of the program may share one data root. While this lives, no
// other copy changes a user list: it holds an exclusive advisory lock on a
// small file of the data root that is never renamed, so that every copy locks
// the same file. Creates the data root when it is missing. Throws EFileError
// naming the list's file when the lock cannot be had.
class TUserListLock {
 public:
  explicit TUserListLock(const std::string& fileName);
  ~TUserListLock();
  TUserListLock(const TUserListLock&) = delete;
  TUserListLock& operator=(const TUserListLock&) = delete;

 private:
  int fd_ = -1;
};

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

// The list as its file holds it, read with make; entries that this copy holds
// beyond the file's end (a file cut short by hand) stay at their positions, so
// that a position never names somebody else.
template <class T, class Make>
std::vector<T> StoredList(const std::string& fileName, const std::vector<T>& held, Make make) {
  std::vector<T> list;
  for (const auto& lines : ReadUserListFile(fileName)) list.push_back(make(lines));
  if (held.size() > list.size()) list.insert(list.end(), held.begin() + list.size(), held.end());
  return list;
}

// The position of the first entry that satisfies pred, or -1.
template <class T, class Pred>
std::int32_t FirstIndexWhere(const std::vector<T>& list, Pred pred) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (pred(list[i])) return static_cast<std::int32_t>(i);
  return -1;
}
