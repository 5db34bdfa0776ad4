/*
 * Copies a file whole, first refusing a copy onto itself by device and inode.
 */
#include "datastore/file_copy.h"

#include <sys/stat.h>

#include "datastore/errors.h"
#include "datastore/line_file.h"

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  // A path that cannot be stat'ed counts as different, so a missing target goes on to the copy.
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

void CopyFileWhole(const std::string& from, const std::string& to) {
  if (SameFile(from, to)) throw EFileError({TFileAction::Copy, from, 0, TFileFault::OntoItself});
  WriteFileAtomically(to, ReadWholeFile(from));
}
