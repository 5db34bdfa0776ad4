#pragma once
#include <string>

// True when both paths lead to one and the same file (device and inode),
// whatever their spelling: links, "./" and ".." parts. False when either
// does not exist.
bool SameFile(const std::string& a, const std::string& b);

// Replaces `to` with a copy of `from`, whole or not at all (a temporary file
// beside it renamed over it). Throws EFileError naming the file that failed.
// Copying a file onto itself is refused the same way, so it is never cut short.
void CopyFileWhole(const std::string& from, const std::string& to);
