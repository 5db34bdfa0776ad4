// A copy stopped at a step: the step is met through the test program's own
// file calls (file_change_trap.h).
#include "support/stopped_copy.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string_view>
#include <thread>

#include "support/file_change_trap.h"

namespace zelmora::test {
// Each trapped change gets this check; the mutable lambda's own met flag makes only the first
// rename (judged by its target) or unlink (judged by its path) ending in pathEnd return signal,
// and every other change 0.
void StopBefore(TStep step, const std::string& pathEnd, int signal) {
  TrapFileChanges([step, pathEnd, signal, met = false](const TFileChange& c) mutable {
    const bool chosen = step == TStep::RenameTo ? c.what == "rename" && c.to.ends_with(pathEnd)
                                                : c.what == "unlink" && c.path.ends_with(pathEnd);
    if (!chosen || met) return 0;
    met = true;
    return signal;
  });
}

StoppedCopy::StoppedCopy(TStep step, const std::string& pathEnd, int signal,
                         const std::function<void()>& work) {
  // In the parent pid_ is the child's pid, or -1 when fork fails, so every later method returns at
  // once.
  pid_ = ::fork();
  if (pid_ != 0) return;
  // The copy leaves by _exit, which runs no atexit handlers or static destructors; 3 marks that
  // work threw.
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
  // Polls every 2 ms, with WUNTRACED so that a stop is reported as well as an end; false on a
  // waitpid error or past the deadline.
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
  // The ended copy is reaped, so pid_ becomes -1 and Kill leaves it alone.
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
  // A copy that stops again or does not end in time keeps pid_, so the destructor still kills it.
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
