// What a catalog lists of a folder: topic and subtopic folders, slide files
// by their ending, the rows of the quiz list, and the names shown for them.
#pragma once

#include <string>
#include <vector>

// A name of two or more characters that begins with "." and whose second
// character is not ".".
bool IsHiddenName(const std::string& name);

// The subfolders of dir (symbolic links count as what they point to),
// hidden ones left out; unsorted. A missing folder gives none.
std::vector<std::string> ListSubfolders(const std::string& dir);

// The entries of dir that are not folders and whose name ends in ext
// (case-sensitive), hidden ones included; unsorted.
std::vector<std::string> ListFilesEndingIn(const std::string& dir, const std::string& ext);

// text less its last n UTF-8 characters.
std::string DropLastChars(const std::string& text, int n);

// The quiz rows of a teacher's catalog folder: a topic T when it holds a
// quiz question directly, T + "/" + S for each subtopic S that holds one.
// Each row once; unsorted. A missing folder gives none.
std::vector<std::string> ListQuizRows(const std::string& catalogDir);
