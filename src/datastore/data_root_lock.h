#pragma once
#include <string>

// How a lock of the data root is held.
enum class TLockKind {
  // A change: no other copy holds the same lock meanwhile.
  Exclusive,
  // Work that must see one state throughout: only an exclusive holder waits.
  Shared,
};

// How long a copy waits for another copy's hold before it gives up, so that
// a copy that is stopped while it holds a lock hangs no window.
inline constexpr int kLockWaitMs = 3000;

// Several copies of the program may share one data root. While this lives it
// holds an advisory lock on a small file of the data root that is never
// renamed, so that every copy locks the same file; each thing guarded has a
// file of its own, so that a hold blocks only what it must. An exclusive lock
// creates the data root when it is missing; a shared one where this user can
// open no lock file (a missing data root, or one he may only read) holds
// nothing and counts as had, so that reading never fails for it.
class TDataRootLock {
 public:
  // Tries for waitMs while another copy holds the lock; 0 tries once.
  TDataRootLock(const std::string& lockFileName, TLockKind kind, int waitMs);
  ~TDataRootLock();
  TDataRootLock(const TDataRootLock&) = delete;
  TDataRootLock& operator=(const TDataRootLock&) = delete;

  bool Held() const { return error_ == 0; }
  // Why it is not held: EWOULDBLOCK when another copy held it throughout the
  // wait, otherwise the error of opening the lock file.
  int Error() const { return error_; }

 private:
  int fd_ = -1;
  int error_ = 0;
};
