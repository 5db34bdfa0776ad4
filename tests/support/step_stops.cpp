// The file calls that a stopped copy stops at (stopped_copy.h). The test
// programs' own definitions of these C library calls take the place of the
// library's for every call the program makes; each one does the system call
// itself, after the stop when this is the chosen step.
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "support/stopped_copy.h"

namespace zelmora::test {
namespace {

std::atomic<bool> armed{false};
TStep stepToStop = TStep::RenameTo;
char pathEndToStop[4096];
int stopSignal = SIGSTOP;

bool EndsWith(const char* path, const char* end) {
  const std::size_t n = std::strlen(path), m = std::strlen(end);
  return n >= m && std::memcmp(path + n - m, end, m) == 0;
}

// Stops or ends this process when this is the chosen step, once.
void MaybeStopAt(TStep step, const char* path) {
  if (!armed.load(std::memory_order_acquire) || step != stepToStop || path == nullptr ||
      !EndsWith(path, pathEndToStop))
    return;
  armed.store(false);
  ::kill(::getpid(), stopSignal);
}

}  // namespace

void StopBefore(TStep step, const std::string& pathEnd, int signal) {
  stepToStop = step;
  std::snprintf(pathEndToStop, sizeof pathEndToStop, "%s", pathEnd.c_str());
  stopSignal = signal;
  armed.store(true, std::memory_order_release);
}

StoppedCopy::StoppedCopy(TStep step, const std::string& pathEnd, int signal,
                         const std::function<void()>& work) {
  pid_ = ::fork();
  if (pid_ != 0) return;
  int code = 0;
  try {
    StopBefore(step, pathEnd, signal);
    work();
  } catch (...) {
    code = 3;
  }
  ::_exit(code);
}

StoppedCopy::~StoppedCopy() {
  Kill();
}

namespace {

// The copy's next change of state: stopped, or ended; false after 20 s.
bool WaitForChange(pid_t pid, int& status) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (;;) {
    const pid_t got = ::waitpid(pid, &status, WUNTRACED | WNOHANG);
    if (got == pid) return true;
    if (got < 0 || std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace

bool StoppedCopy::Stopped() {
  int status = 0;
  if (pid_ <= 0 || !WaitForChange(pid_, status)) return false;
  if (WIFSTOPPED(status)) return true;
  pid_ = -1;
  return false;
}

bool StoppedCopy::Killed() {
  int status = 0;
  if (pid_ <= 0 || !WaitForChange(pid_, status)) return false;
  if (WIFSTOPPED(status)) return false;
  pid_ = -1;
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

int StoppedCopy::Resume() {
  if (pid_ <= 0) return -1;
  ::kill(pid_, SIGCONT);
  int status = 0;
  if (!WaitForChange(pid_, status) || !WIFEXITED(status)) return -1;
  pid_ = -1;
  return WEXITSTATUS(status);
}

void StoppedCopy::Kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

}  // namespace zelmora::test

using zelmora::test::MaybeStopAt;
using zelmora::test::TStep;

extern "C" {

int rename(const char* from, const char* to) noexcept {
  MaybeStopAt(TStep::RenameTo, to);
  return static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}

int renameat2(int fromDir, const char* from, int toDir, const char* to,
              unsigned int flags) noexcept {
  MaybeStopAt(TStep::RenameTo, to);
  return static_cast<int>(::syscall(SYS_renameat2, fromDir, from, toDir, to, flags));
}

int unlink(const char* path) noexcept {
  MaybeStopAt(TStep::Unlink, path);
  return static_cast<int>(::syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}

}  // extern "C"
