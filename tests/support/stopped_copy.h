#pragma once
// Another copy of the program stopped, or killed, at one chosen step of its
// work: right before it renames a file or folder to a path, or unlinks a
// path, that ends in a given text. The step is met in the process itself
// (these calls of the test program pass through file_change_trap.cpp), so the
// instant is exact however fast or slow the machine is.
#include <signal.h>
#include <sys/types.h>

#include <functional>
#include <string>

namespace zelmora::test {

enum class TStep {
  RenameTo,  // rename(2) or renameat2(2) whose target ends in the text
  Unlink,    // unlink(2) of a path that ends in the text
};

// From now on this process sends itself `signal` (SIGSTOP: it waits there
// until SIGCONT; SIGKILL: it dies there) right before its first call of that
// step; later calls go through. Set in a forked copy, it stops that copy only.
void StopBefore(TStep step, const std::string& pathEnd, int signal);

// Runs work in a forked copy that stops itself (SIGSTOP) right before the
// step, or is killed there (SIGKILL). The copy touches nothing of the window
// system.
class StoppedCopy {
 public:
  StoppedCopy(TStep step, const std::string& pathEnd, int signal,
              const std::function<void()>& work);
  ~StoppedCopy();
  StoppedCopy(const StoppedCopy&) = delete;
  StoppedCopy& operator=(const StoppedCopy&) = delete;

  // Waits until the copy stops at the step: true once it is stopped there,
  // false when it ended first (or ran on for 20 s).
  bool Stopped();
  // Waits until the copy has died at the step: true when the kill ended it.
  bool Killed();
  // Lets a stopped copy go on and waits for its end: its exit code (3 when
  // work threw, 0 otherwise), or -1 when it did not end by itself.
  int Resume();
  // Kills the copy where it stands and waits for its end.
  void Kill();

 private:
  pid_t pid_ = -1;
};

}  // namespace zelmora::test
