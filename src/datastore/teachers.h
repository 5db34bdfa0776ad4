#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "datastore/user_list_file.h"

struct TTeacher {
  std::string TeacherName;  // also the name of his catalog folder
  std::string TacherSubject;
  std::string TeacherPass;
};

// All teachers in the order of the "teachers" file; a teacher's position is
// his identity in stored results, so entries are only appended or changed in
// place. Look-ups compare exactly and the first match wins. Other copies of the
// program may change the file too: a change is made to the file as it is at
// that moment, under the data root's lock, and the list then holds what was
// written.
class TTeachers {
 public:
  TTeachers() = default;
  virtual ~TTeachers() = default;

  // Appends the entries of the "teachers" file; a missing file adds none.
  // First settles a rename that a crash cut off, so that every listed name
  // and its catalog folder agree.
  void Load();
  // Takes the file's entries as they are now, with what other copies wrote.
  void Reload();

  bool Find(const std::string& n) const;
  bool Find(const std::string& n, const std::string& p) const;
  bool Find(const std::string& n, const std::string& s, const std::string& p) const;
  // The subject of the first teacher with this name and password, or "".
  std::string GetSubject(const std::string& n, const std::string& p) const;
  // A copy of the entry, or an empty record for a position out of range.
  TTeacher GetById(std::int32_t Id) const;
  // The position of the first teacher with this name, or -1.
  std::int32_t GetIdByName(const std::string& n) const;

  // Appends the teacher and rewrites the file; AlreadyListed, with nothing
  // written, when a teacher of that name is listed already.
  TListChange AddAndSave(const std::string& n, const std::string& s, const std::string& p);
  // Changes every teacher named oldn; NotListed when none is, AlreadyListed
  // when a changed name is another teacher's, and nothing is written then.
  // A changed name moves his catalog folder
  // first; when that move fails the list and the file stay as they were and
  // EFileError is raised, so the catalog never stays behind under the old name.
  // The move is recorded beforehand, so that a crash at any instant is
  // settled by the next Load.
  TListChange ReplaceAndSave(const std::string& oldn, const std::string& newn,
                             const std::string& news, const std::string& newp);
  // The same change for the teacher at position Id, whatever name the file
  // gives him at that moment (another copy may have renamed him); NotListed
  // for a position the file does not hold.
  TListChange ReplaceAtAndSave(std::int32_t Id, const std::string& newn, const std::string& news,
                               const std::string& newp);

  std::int32_t Count() const { return static_cast<std::int32_t>(List.size()); }

 private:
  // Renames the teacher whose name oldName gives from the list as the file
  // holds it (nothing: NotListed), as ReplaceAndSave describes.
  template <class OldName>
  TListChange Replace(OldName oldName, const std::string& newn, const std::string& news,
                      const std::string& newp);

  std::vector<TTeacher> List;
};

// While it lives no other copy renames a teacher: a rename moves his catalog
// folder under the lists' exclusive lock, and this holds them shared, so a
// name read from the list meanwhile stays the name of that teacher's folder
// until the hold ends. Throws EFileError naming the list, as TUserListLock
// does. Keep it short: no dialog or box while it lives.
class TTeachersHold {
 public:
  TTeachersHold();
  // Also takes the list's entries as the file holds them when the hold begins.
  explicit TTeachersHold(TTeachers& teachers);

 private:
  TUserListLock lock_;
};
