#pragma once
// The logged-in teacher or student is his position in his list: another copy
// of the program may change his entry at any time. These take his entry
// again, as the list's file holds it now, before the window acts for him.
#include <string>

struct TMainState;

// Takes the entry at TeacherId into Teacher. A name that another copy
// changed moves the paths of the slide in hand with his catalog folder.
// Throws EFileError when the list cannot be read, or (TFileFault::TeacherName)
// when the entry names no catalog folder, and Teacher stays as it was. The
// built-in administrator and a guest stay as they are. True when the entry
// changed.
bool FollowLoggedInTeacher(TMainState& s);
// Takes the entry at StudentId into Student. True when it changed.
bool FollowLoggedInStudent(TMainState& s);

// The paths of the slide in hand (its file, its track) that lie in the
// catalog folder of oldName, as they read once that folder became newName's.
void MoveSlideInHandWithCatalog(TMainState& s, const std::string& oldName,
                                const std::string& newName);
