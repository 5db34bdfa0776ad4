#include "datastore/user_list_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "datastore/errors.h"
#include "datastore/global_path.h"

namespace {
std::string UserListPath(const std::string& fileName) {
  return GetGlobalPath() + "/" + fileName;
}
}  // namespace

std::vector<TUserLines> ReadUserListFile(const std::string& fileName) {
  const std::string path = UserListPath(fileName);
  std::vector<TUserLines> entries;
  if (!FileExists(path)) return entries;
  const TLines lines = ReadLineFile(path);
  for (size_t i = 0; i + 3 <= lines.size(); i += 3)
    entries.push_back({lines[i], lines[i + 1], lines[i + 2]});
  return entries;
}

void WriteUserListFile(const std::string& fileName, const std::vector<TUserLines>& entries) {
  TLines lines;
  lines.reserve(entries.size() * 3);
  for (const auto& entry : entries) lines.insert(lines.end(), entry.begin(), entry.end());
  WriteLineFile(UserListPath(fileName), lines);
}

void RequireOneLineValues(const std::string& fileName,
                          std::initializer_list<const std::string*> values) {
  for (const std::string* value : values) RequireOneLine(UserListPath(fileName), *value);
}

TUserListLock::TUserListLock(const std::string& fileName, TLockKind kind) {
  const std::string root = GetGlobalPath();
  const bool exclusive = kind == TLockKind::Exclusive;
  if (exclusive) ForceDirectories(root);
  const TFileAction action = exclusive ? TFileAction::Write : TFileAction::Read;
  // Opened for reading only: flock needs no more, and a lock file that
  // another user's copy created stays usable.
  fd_ = ::open((root + "/.lists-lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0 && !exclusive && (errno == ENOENT || errno == EACCES || errno == EROFS)) {
    // A missing data root, or one this user may only read: his reading goes
    // on as it did before copies shared the lists.
    return;
  }
  // The user's file is named: the lock file is only a means of writing it.
  if (fd_ < 0) throw EFileError({action, UserListPath(fileName), errno});
  const int operation = (kind == TLockKind::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kUserListLockWaitMs);
  while (::flock(fd_, operation) != 0) {
    const int err = errno;
    if (err == EINTR) continue;
    if (err == EWOULDBLOCK && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    ::close(fd_);
    fd_ = -1;
    throw EFileError({action, UserListPath(fileName), err,
                      err == EWOULDBLOCK ? TFileFault::OtherCopyBusy : TFileFault::None});
  }
}

TUserListLock::~TUserListLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
}
