#include "datastore/students.h"

#include "datastore/user_list_file.h"

namespace {
const char kStudentsFile[] = "students";
}

void TStudents::Load() {
  for (const auto& lines : ReadUserListFile(kStudentsFile))
    List.push_back({lines[0], lines[1], lines[2]});
}

bool TStudents::Find(const std::string& n, const std::string& g, const std::string& c) const {
  return GetId(n, g, c) >= 0;
}

std::int32_t TStudents::GetId(const std::string& n, const std::string& g,
                              const std::string& c) const {
  return FirstIndexWhere(List, [&](const TStudent& s) {
    return s.StudentName == n && s.StudentGroup == g && s.StudentClass == c;
  });
}

TStudent TStudents::GetById(std::int32_t Id) const {
  return EntryAt(List, Id);
}

std::int32_t TStudents::GetIdByName(const std::string& n) const {
  return FirstIndexWhere(List, [&](const TStudent& s) { return s.StudentName == n; });
}

void TStudents::AddAndSave(const std::string& n, const std::string& g, const std::string& c) {
  RequireOneLineValues(kStudentsFile, {&n, &g, &c});
  if (Find(n, g, c)) return;
  List.push_back({n, g, c});
  try {
    Save();
  } catch (...) {
    List.pop_back();  // the list stays as the file holds it
    throw;
  }
}

void TStudents::ReplaceAndSave(const std::string& oldn, const std::string& oldg,
                               const std::string& oldc, const std::string& newn,
                               const std::string& newg, const std::string& newc) {
  RequireOneLineValues(kStudentsFile, {&newn, &newg, &newc});
  const std::vector<TStudent> before = List;
  bool matched = false;
  for (auto& s : List)
    if (s.StudentName == oldn && s.StudentGroup == oldg && s.StudentClass == oldc) {
      s = {newn, newg, newc};
      matched = true;
    }
  if (!matched) return;
  try {
    Save();
  } catch (...) {
    List = before;  // the list stays as the file holds it
    throw;
  }
}

void TStudents::Save() const {
  std::vector<TUserLines> entries;
  entries.reserve(List.size());
  for (const auto& s : List) entries.push_back({s.StudentName, s.StudentGroup, s.StudentClass});
  WriteUserListFile(kStudentsFile, entries);
}
