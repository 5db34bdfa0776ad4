#pragma once
// Child processes started from an argument list, never through a shell.
// Plain POSIX: no GTK here, so code without a display can use it.

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "toolkit/guard.h"

// The error every failure to start a child ends with; its text is meant for
// the error box, its detail for the log.
class EProcess : public EUserError {
 public:
  using EUserError::EUserError;
};

// The full path of the executable file that running `name` would start: each
// folder of PATH in turn (empty entries are skipped, so the current folder is
// never searched by accident); a name with a slash is taken as a path. Empty
// when nothing is found.
std::string FindExecutableOnPath(const std::string& name);

// Sends the termination signal to every child of every TProcess that still
// runs, without waiting for them. Safe to call from a signal handler.
void TerminateChildProcesses();

// One child at a time. Its standard input reads /dev/null and its standard
// error goes to /dev/null, so it neither waits for the terminal nor writes
// into it, and no unread pipe can block it; its standard output goes to a
// pipe when PipeOutput is set, else to /dev/null too.
//
// A child that ends by itself is reaped at once by a helper thread, so no
// zombie is left even when nobody asks about the child again. No child
// outlives the program: each is killed when the program ends, however it
// ends (its parent-death signal), and TerminateChildProcesses ends them all
// before an orderly exit.
class TProcess {
 public:
  // How long Terminate waits after the termination signal before it kills.
  static constexpr std::chrono::milliseconds TerminateGrace{150};

  TProcess() = default;
  // Terminates a child that still runs and waits for it.
  ~TProcess();
  TProcess(const TProcess&) = delete;
  TProcess& operator=(const TProcess&) = delete;

  // A name looked up on PATH, or a path.
  std::string Executable;
  // The arguments after the program name, each passed as it stands.
  std::vector<std::string> Parameters;
  bool PipeOutput = false;

  // Starts the child and returns at once. A child of an earlier run that
  // still runs is terminated first. Throws EProcess when the executable is
  // not found or cannot be started.
  void Execute();

  // Reads the child's standard output until the child closes it. Empty when
  // PipeOutput was not set.
  std::string ReadOutput();

  // Whether the child was started and has not ended yet.
  bool Running();

  // Termination signal; when the child still runs after TerminateGrace, the
  // kill signal; then waits until it has ended. Does nothing without a child.
  void Terminate();

  // Blocks until the child has ended; returns ExitStatus().
  int WaitOnExit();

  // The exit code of the last child, 128 plus the signal number when a
  // signal ended it, -1 when unknown.
  int ExitStatus() const;

  // The id of the running or last child, -1 before the first start.
  pid_t ProcessID() const { return FPid; }

 private:
  void WatchChild(pid_t pid);
  void Release();

  pid_t FPid = -1;
  int FOutput = -1;
  std::thread FWatcher;
  mutable std::mutex FLock;
  std::condition_variable FEnded;
  bool FExited = true;  // these two are guarded by FLock
  int FExitStatus = -1;
};
