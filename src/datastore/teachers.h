#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "datastore/data_root_lock.h"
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
  // First settles a rename that a kill cut off, so that every listed name
  // and its catalog folder agree, unless a copy is renaming right now.
  void Load();
  // Takes the file's entries as they are now, with what other copies wrote,
  // after settling a rename cut off as Load does. Never waits for another
  // copy.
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
  // The name of the folder that holds the catalog of the teacher at position
  // Id now (TeacherCatalogName of his entry as this list holds it).
  std::string CatalogNameOf(std::int32_t Id) const;

  // Appends the teacher and rewrites the file; AlreadyListed, with nothing
  // written, when a teacher of that name is listed already.
  TListChange AddAndSave(const std::string& n, const std::string& s, const std::string& p);
  // Changes every teacher named oldn; NotListed when none is, AlreadyListed
  // when a changed name is another teacher's, and nothing is written then.
  // A changed name moves his catalog folder first; when that move fails the
  // list and the file stay as they were and EFileError is raised, so the
  // catalog never stays behind under the old name. The move waits for work
  // in his catalog in other copies (TTeacherCatalogLock) and is refused with
  // TFileFault::CatalogInUse when that goes on past the lock's wait. It is
  // recorded beforehand, so that a kill at any instant is settled by the next
  // copy that reads the list.
  TListChange ReplaceAndSave(const std::string& oldn, const std::string& newn,
                             const std::string& news, const std::string& newp);
  // The same change for the teacher at position Id, whatever name the file
  // gives him at that moment (another copy may have renamed him); NotListed
  // for a position the file does not hold.
  TListChange ReplaceAtAndSave(std::int32_t Id, const std::string& newn, const std::string& news,
                               const std::string& newp);

  std::int32_t Count() const { return static_cast<std::int32_t>(List.size()); }

 private:
  // Changes the teacher at the position that position(list) gives from the
  // list as the file holds it (none: NotListed), as ReplaceAndSave describes.
  template <class Position>
  TListChange Replace(Position position, const std::string& newn, const std::string& news,
                      const std::string& newp);
  // The change itself, made under the list's lock to List as the file holds
  // it; oldFolder and newFolder are the catalog folders of the two names.
  TListChange ReplaceLocked(const std::string& oldn, const std::string& newn,
                            const std::string& news, const std::string& newp,
                            const std::string& oldFolder, const std::string& newFolder);

  std::vector<TTeacher> List;
};

// The file of the data root that work in the catalog of the teacher at
// position Id holds shared and his rename exclusively.
std::string TeacherCatalogLockFile(std::int32_t Id);

// Work in the catalog of the teacher at position Id (a save, a topic change,
// an import, an export): while it lives no other copy renames him, since his
// rename moves his catalog folder under this lock held exclusively, and the
// list's name for him is the name of his catalog folder (a rename of him that
// a kill cut off is settled first). Other teachers' renames, list changes and
// reads never wait for it. Throws EFileError naming the teachers' list
// (TFileFault::OtherCopyBusy) when a rename of him in another copy goes on
// past the lock's wait. Keep it short: no dialog or box while it lives.
class TTeacherCatalogLock {
 public:
  explicit TTeacherCatalogLock(std::int32_t Id);

 private:
  std::optional<TDataRootLock> lock_;  // none for a position no teacher has
};
