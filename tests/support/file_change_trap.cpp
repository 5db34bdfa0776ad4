// The C library's calls that change the file system, taken over for the
// whole test program: each goes straight to the kernel, after asking the
// trap, when one is set, whether to stop first.
#include "file_change_trap.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace zelmora::test {
namespace {

// The trap is made on first use, so a wrapper called while other statics of the program are still
// being set up finds it empty instead of unbuilt.
std::function<int(const TFileChange&)>& Trap() {
  static std::function<int(const TFileChange&)> trap;
  return trap;
}

// errno is kept around the test's function, so that a call that succeeds still leaves the caller's
// errno as it was; a stopping signal holds the process here, before the change.
void Before(std::string_view what, const char* path, const char* to = "") {
  if (!Trap()) return;
  const int saved = errno;
  if (const int signal = Trap()({what, path, to}); signal != 0) ::raise(signal);
  errno = saved;
}

}  // namespace

// Replaces any earlier function; an empty one stops the asking.
void TrapFileChanges(std::function<int(const TFileChange&)> signalFor) {
  Trap() = std::move(signalFor);
}

}  // namespace zelmora::test

using zelmora::test::Before;

extern "C" {

// Each wrapper calls the kernel through syscall, since calling the library's own name here would
// come back to this same function.
int rename(const char* from, const char* to) noexcept {
  Before("rename", from, to);
  return static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}

int renameat(int fromDir, const char* from, int toDir, const char* to) noexcept {
  Before("rename", from, to);
  return static_cast<int>(::syscall(SYS_renameat2, fromDir, from, toDir, to, 0));
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) noexcept {
  Before("rename", from, to);
  return static_cast<int>(::syscall(SYS_renameat2, fromDir, from, toDir, to, flags));
}

int mkdir(const char* path, mode_t mode) noexcept {
  Before("mkdir", path);
  return static_cast<int>(::syscall(SYS_mkdirat, AT_FDCWD, path, mode));
}

int mkdirat(int dir, const char* path, mode_t mode) noexcept {
  Before("mkdir", path);
  return static_cast<int>(::syscall(SYS_mkdirat, dir, path, mode));
}

int unlink(const char* path) noexcept {
  Before("unlink", path);
  return static_cast<int>(::syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}

int rmdir(const char* path) noexcept {
  Before("rmdir", path);
  return static_cast<int>(::syscall(SYS_unlinkat, AT_FDCWD, path, AT_REMOVEDIR));
}

int unlinkat(int dir, const char* path, int flags) noexcept {
  // One call serves both: AT_REMOVEDIR in flags makes the trap see "rmdir", flags 0 "unlink".
  Before(flags & AT_REMOVEDIR ? "rmdir" : "unlink", path);
  return static_cast<int>(::syscall(SYS_unlinkat, dir, path, flags));
}

}  // extern "C"
