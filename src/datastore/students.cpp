/*
 * Keeps the students list in memory and moves it to and from the "students" file, three lines per
 * entry. Look-ups scan the in-memory list. Changes pass an edit to ChangeUserList, which returns
 * Done, AlreadyListed or NotListed. Both replace methods share Replace and differ only in how the
 * entry to change is picked.
 */
#include "datastore/students.h"

namespace {

// FromLines and ToLines must keep the same order (name, subgroup, class), or a save followed by a
// load would swap fields.
const TUserListForm<TStudent> kStudents = {
    "students",
    [](const TUserLines& l) {
      return TStudent{l[0], l[1], l[2]};
    },
    [](const TStudent& s) {
      return TUserLines{s.StudentName, s.StudentGroup, s.StudentClass};
    },
};

// Position of the first entry equal in all three texts; -1 when none, as GetId promises.
std::int32_t IdIn(const std::vector<TStudent>& list, const std::string& n, const std::string& g,
                  const std::string& c) {
  return FirstIndexWhere(list, [&](const TStudent& s) {
    return s.StudentName == n && s.StudentGroup == g && s.StudentClass == c;
  });
}

}  // namespace

// Appends to List without clearing it; Reload is the call that refreshes an already loaded list.
void TStudents::Load() {
  for (const auto& lines : ReadUserListFile(kStudents.FileName))
    List.push_back(kStudents.FromLines(lines));
}

void TStudents::Reload() {
  List = StoredList(kStudents, List);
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

TListChange TStudents::AddAndSave(const std::string& n, const std::string& g,
                                  const std::string& c) {
  // Checked before ChangeUserList, so a text with a line break throws before anything is written.
  RequireOneLineValues(kStudents.FileName, {&n, &g, &c});
  return ChangeUserList(kStudents, List, [&](std::vector<TStudent>& list) {
    if (IdIn(list, n, g, c) >= 0) return TListChange::AlreadyListed;
    list.push_back({n, g, c});
    return TListChange::Done;
  });
}

template <class Chosen>
TListChange TStudents::Replace(Chosen chosen, const std::string& newn, const std::string& newg,
                               const std::string& newc) {
  RequireOneLineValues(kStudents.FileName, {&newn, &newg, &newc});
  return ChangeUserList(kStudents, List, [&](std::vector<TStudent>& list) {
    // Checked first: replacing Ann/1/5A with texts equal to her own gives AlreadyListed, and so
    // does a rename onto a student already listed.
    if (IdIn(list, newn, newg, newc) >= 0) return TListChange::AlreadyListed;
    bool matched = false;
    // Every match changes, not only the first; ReplaceAtAndSave's test picks at most one entry,
    // and an out-of-range Id picks none (NotListed).
    for (std::size_t i = 0; i < list.size(); ++i)
      if (chosen(static_cast<std::int32_t>(i), list[i])) {
        list[i] = {newn, newg, newc};
        matched = true;
      }
    return matched ? TListChange::Done : TListChange::NotListed;
  });
}

TListChange TStudents::ReplaceAndSave(const std::string& oldn, const std::string& oldg,
                                      const std::string& oldc, const std::string& newn,
                                      const std::string& newg, const std::string& newc) {
  return Replace(
      [&](std::int32_t, const TStudent& s) {
        return s.StudentName == oldn && s.StudentGroup == oldg && s.StudentClass == oldc;
      },
      newn, newg, newc);
}

TListChange TStudents::ReplaceAtAndSave(std::int32_t Id, const std::string& newn,
                                        const std::string& newg, const std::string& newc) {
  return Replace([&](std::int32_t i, const TStudent&) { return i == Id; }, newn, newg, newc);
}
