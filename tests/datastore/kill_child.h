#pragma once
// Crash tests: work done over and over in a child process that is killed at a
// chosen instant, as a power cut or a kill would stop the program.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>

namespace zelmora::test {

// Runs work again and again in a child and kills it after pause. True when
// the kill ended it; false when it stopped on its own (work threw) or could
// not be started.
inline bool KillWhileRepeating(const std::function<void()>& work, std::chrono::microseconds pause) {
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    try {
      for (;;) work();
    } catch (...) {
    }
    ::_exit(3);
  }
  ::usleep(static_cast<useconds_t>(pause.count()));
  ::kill(child, SIGKILL);
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return false;
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace zelmora::test
