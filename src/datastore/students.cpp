#include "datastore/students.h"

namespace {

const char kStudentsFile[] = "students";

TStudent FromLines(const TUserLines& lines) {
  return {lines[0], lines[1], lines[2]};
}

std::int32_t IdIn(const std::vector<TStudent>& list, const std::string& n, const std::string& g,
                  const std::string& c) {
  return FirstIndexWhere(list, [&](const TStudent& s) {
    return s.StudentName == n && s.StudentGroup == g && s.StudentClass == c;
  });
}

void Save(const std::vector<TStudent>& list) {
  std::vector<TUserLines> entries;
  entries.reserve(list.size());
  for (const auto& s : list) entries.push_back({s.StudentName, s.StudentGroup, s.StudentClass});
  WriteUserListFile(kStudentsFile, entries);
}

}  // namespace

void TStudents::Load() {
  for (const auto& lines : ReadUserListFile(kStudentsFile)) List.push_back(FromLines(lines));
}

void TStudents::Reload() {
  List = StoredList(kStudentsFile, List, FromLines);
}

bool TStudents::Find(const std::string& n, const std::string& g, const std::string& c) const {
  return GetId(n, g, c) >= 0;
}

std::int32_t TStudents::GetId(const std::string& n, const std::string& g,
                              const std::string& c) const {
  return IdIn(List, n, g, c);
}

TStudent TStudents::GetById(std::int32_t Id) const {
  return EntryAt(List, Id);
}

std::int32_t TStudents::GetIdByName(const std::string& n) const {
  return FirstIndexWhere(List, [&](const TStudent& s) { return s.StudentName == n; });
}

template <class Change>
TListChange TStudents::ChangeAndSave(Change change) {
  TUserListLock lock(kStudentsFile);
  List = StoredList(kStudentsFile, List, FromLines);
  std::vector<TStudent> changed = List;
  const TListChange result = change(changed);
  if (result != TListChange::Done) return result;
  Save(changed);  // on failure the list stays as the file holds it
  List = std::move(changed);
  return result;
}

TListChange TStudents::AddAndSave(const std::string& n, const std::string& g,
                                  const std::string& c) {
  RequireOneLineValues(kStudentsFile, {&n, &g, &c});
  return ChangeAndSave([&](std::vector<TStudent>& list) {
    if (IdIn(list, n, g, c) >= 0) return TListChange::AlreadyListed;
    list.push_back({n, g, c});
    return TListChange::Done;
  });
}

TListChange TStudents::ReplaceAndSave(const std::string& oldn, const std::string& oldg,
                                      const std::string& oldc, const std::string& newn,
                                      const std::string& newg, const std::string& newc) {
  RequireOneLineValues(kStudentsFile, {&newn, &newg, &newc});
  return ChangeAndSave([&](std::vector<TStudent>& list) {
    if (IdIn(list, newn, newg, newc) >= 0) return TListChange::AlreadyListed;
    bool matched = false;
    for (auto& s : list)
      if (s.StudentName == oldn && s.StudentGroup == oldg && s.StudentClass == oldc) {
        s = {newn, newg, newc};
        matched = true;
      }
    return matched ? TListChange::Done : TListChange::NotListed;
  });
}
