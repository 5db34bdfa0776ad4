#include "datastore/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "datastore/errors.h"
#include "datastore/line_file.h"

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

void CopyFileWhole(const std::string& from, const std::string& to) {
  if (SameFile(from, to)) throw EFileError("Cannot copy file \"" + from + "\" onto itself");
  const int fd = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw EFileError(FileErrorText("read", from, errno));
  std::string bytes;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      throw EFileError(FileErrorText("read", from, err));
    }
    bytes.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  WriteFileAtomically(to, bytes);
}
