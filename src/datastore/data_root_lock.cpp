#include "datastore/data_root_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "datastore/global_path.h"
#include "datastore/line_file.h"

TDataRootLock::TDataRootLock(const std::string& lockFileName, TLockKind kind, int waitMs) {
  const std::string root = GetGlobalPath();
  const bool exclusive = kind == TLockKind::Exclusive;
  if (exclusive) ForceDirectories(root);
  // Opened for reading only: flock needs no more, and a lock file that
  // another user's copy created stays usable.
  fd_ = ::open((root + "/" + lockFileName).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    // A missing data root, or one this user may only read: his reading goes
    // on as it did before copies shared the data root.
    if (!exclusive && (errno == ENOENT || errno == EACCES || errno == EROFS)) return;
    error_ = errno;
    return;
  }
  const int operation = (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  while (::flock(fd_, operation) != 0) {
    const int err = errno;
    if (err == EINTR) continue;
    if (err == EWOULDBLOCK && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    ::close(fd_);
    fd_ = -1;
    error_ = err;
    return;
  }
}

TDataRootLock::~TDataRootLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
}
