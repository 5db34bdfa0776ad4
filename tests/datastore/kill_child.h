#pragma once
// Crash tests: work done over and over in a child process that is killed at a
// chosen instant, as a power cut or a kill would stop the program.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>

namespace zelmora::test {

// Runs work again and again in a child and kills it `pause` after the child
// has begun its first round (not after the fork: on a busy machine a new
// process may wait longer than the whole pause before it runs at all). True
// when the kill ended it; false when it stopped on its own (work threw) or
// could not be started.
inline bool KillWhileRepeating(const std::function<void()>& work, std::chrono::microseconds pause) {
  int started[2];
  if (::pipe(started) != 0) return false;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(started[0]);
    ::close(started[1]);
    return false;
  }
  if (child == 0) {
    ::close(started[0]);
    const char byte = 1;
    if (::write(started[1], &byte, 1) != 1) ::_exit(4);
    ::close(started[1]);
    try {
      for (;;) work();
    } catch (...) {
    }
    ::_exit(3);
  }
  ::close(started[1]);
  char byte = 0;
  ssize_t got;
  do {
    got = ::read(started[0], &byte, 1);
  } while (got < 0 && errno == EINTR);
  ::close(started[0]);
  if (got == 1) ::usleep(static_cast<useconds_t>(pause.count()));
  ::kill(child, SIGKILL);
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return false;
  return got == 1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace zelmora::test
