#pragma once
// A teacher's rename moves his catalog folder and then writes the teachers'
// list, both under the list's lock. Its record (his old and new name) is
// written before the folder moves and removed once the list names him by the
// new one, so that a rename that a kill cut short is settled by the next copy
// that takes the list's lock, and so that a copy that reads meanwhile finds
// his catalog where it is.
#include <optional>
#include <string>

struct TTeacherRename {
  std::string OldName;
  std::string NewName;
};

// The rename recorded now, or none (no record, or one that names no folders).
std::optional<TTeacherRename> RecordedTeacherRename();

// Records the rename; written whole before the folder moves.
void RecordTeacherRename(const TTeacherRename& rename);
// The rename is done or given up.
void ForgetTeacherRename();

// Makes the catalog folder agree with the list after a rename that was cut
// off, and removes its record. Only under the teachers' list's exclusive
// lock: the renaming copy holds it from its record to the record's removal,
// so a record met under the lock is one that a kill cut off.
void SettleInterruptedRename();

// Settles a rename cut off when the teachers' list's lock can be had within
// waitMs; false when it could not (a copy is renaming right now, or is
// stopped in the middle), and nothing is done then.
bool SettleInterruptedRenameWithin(int waitMs);

// The name of the folder that holds the catalog of the teacher the list
// names listedName: that name, except while a rename of him is between
// moving his folder and writing the list (in progress in another copy, or
// cut off and not yet settled), when it is the name the folder moved to.
std::string TeacherCatalogName(const std::string& listedName);
