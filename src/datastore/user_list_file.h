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

// The position of the first entry that satisfies pred, or -1.
template <class T, class Pred>
std::int32_t FirstIndexWhere(const std::vector<T>& list, Pred pred) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (pred(list[i])) return static_cast<std::int32_t>(i);
  return -1;
}
