#include "toolkit/process.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <string_view>
#include <system_error>

#include "toolkit/error_text.h"

namespace {

// «Не удалось запустить программу "ffprobe": <why>»
std::string StartText(const std::string& executable, const std::string& why) {
  return "Не удалось запустить программу \"" + executable + "\": " + why;
}

EProcess StartError(const std::string& executable, int err) {
  return EProcess(StartText(executable, SystemErrorText(err)),
                  "Cannot start \"" + executable + "\": " + std::strerror(err));
}

bool IsExecutableFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::string SearchPath() {
  if (const char* env = std::getenv("PATH")) return env;
  // No PATH at all: the system's default, as the shells use it.
  std::string fallback(confstr(_CS_PATH, nullptr, 0), '\0');
  if (fallback.empty()) return {};
  confstr(_CS_PATH, fallback.data(), fallback.size());
  fallback.pop_back();  // the terminating NUL
  return fallback;
}

int DecodeWaitStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// Slots of the children that run now, read by TerminateChildProcesses from a
// signal handler: plain atomics, no lock. 0 marks a free slot.
constexpr int kChildSlots = 64;
std::atomic<pid_t> running_children[kChildSlots];

void NoteRunning(pid_t pid) {
  for (auto& slot : running_children) {
    pid_t expected = 0;
    if (slot.compare_exchange_strong(expected, pid)) return;
  }
  // All taken: this child still ends with the program through its
  // parent-death signal.
}

void NoteEnded(pid_t pid) {
  for (auto& slot : running_children) {
    pid_t expected = pid;
    if (slot.compare_exchange_strong(expected, 0)) return;
  }
}

// What a child needs between fork and exec, all made before the fork: the
// child may only make async-signal-safe calls.
struct TChildSetup {
  const char* path;
  char* const* argv;
  int outputFd;  // the pipe's end for standard output, or -1 for /dev/null
  int errorFd;   // where the child writes errno when exec fails
  pid_t parent;
};

[[noreturn]] void ExecChild(const TChildSetup& c) {
  // Handlers of this program mean nothing in the child; back to the defaults
  // while every signal is still blocked.
  struct sigaction defaults {};
  defaults.sa_handler = SIG_DFL;
  for (int sig = 1; sig < NSIG; ++sig) sigaction(sig, &defaults, nullptr);
  // The child dies with the program however the program ends, killed or
  // crashed included. Should the program have died before this line, the
  // child has another parent already: it ends at once.
  if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != c.parent) _exit(127);
  const int null = open("/dev/null", O_RDWR);
  if (null < 0) _exit(127);
  dup2(null, 0);
  dup2(c.outputFd >= 0 ? c.outputFd : null, 1);
  dup2(null, 2);
  // Descriptors that others opened without close-on-exec stay with us; the
  // error pipe closes itself on exec.
  for (int fd = 3; fd < c.errorFd; ++fd) close(fd);
  closefrom(c.errorFd + 1);
  sigset_t none;
  sigemptyset(&none);
  pthread_sigmask(SIG_SETMASK, &none, nullptr);
  execv(c.path, c.argv);
  const int error = errno;
  [[maybe_unused]] const ssize_t written = write(c.errorFd, &error, sizeof error);
  _exit(127);
}

// Forks and execs; returns the child's id, or throws the errno of a failed
// fork or exec as std::system_error.
pid_t ForkChild(const std::string& path, char* const* argv, int outputFd) {
  int errorPipe[2];
  if (pipe2(errorPipe, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category());
  const TChildSetup setup{path.c_str(), argv, outputFd, errorPipe[1], getpid()};
  // No handler of this program may run in the child before exec.
  sigset_t all, old;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &old);
  const pid_t pid = fork();
  if (pid == 0) ExecChild(setup);
  const int forkError = errno;
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  close(errorPipe[1]);
  if (pid < 0) {
    close(errorPipe[0]);
    throw std::system_error(forkError, std::generic_category());
  }
  int execError = 0;
  ssize_t n;
  do {
    n = read(errorPipe[0], &execError, sizeof execError);
  } while (n < 0 && errno == EINTR);
  close(errorPipe[0]);
  if (n == sizeof execError) {
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    throw std::system_error(execError, std::generic_category());
  }
  return pid;
}

// A child's parent-death signal comes when the thread that forked it ends,
// not the program. The main thread lasts as long as the program; any other
// thread hands its forks to one that does too.
class TLastingForker {
 public:
  static pid_t Fork(const std::string& path, char* const* argv, int outputFd) {
    if (gettid() == getpid()) return ForkChild(path, argv, outputFd);
    // Never freed: the thread waits on it until the program ends.
    static TLastingForker* forker = new TLastingForker;
    return forker->Run(path, argv, outputFd);
  }

 private:
  TLastingForker() {
    std::thread([this] { Serve(); }).detach();
  }

  pid_t Run(const std::string& path, char* const* argv, int outputFd) {
    std::lock_guard one(busy_);
    std::unique_lock lock(lock_);
    job_ = [&] { return ForkChild(path, argv, outputFd); };
    error_ = nullptr;
    done_ = false;
    wake_.notify_all();
    wake_.wait(lock, [this] { return done_; });
    job_ = nullptr;
    if (error_) std::rethrow_exception(error_);
    return pid_;
  }

  void Serve() {
    std::unique_lock lock(lock_);
    while (true) {
      wake_.wait(lock, [this] { return job_ && !done_; });
      try {
        pid_ = job_();
      } catch (...) {
        error_ = std::current_exception();
      }
      done_ = true;
      wake_.notify_all();
    }
  }

  std::mutex busy_;  // one fork at a time
  std::mutex lock_;
  std::condition_variable wake_;
  std::function<pid_t()> job_;
  bool done_ = false;
  pid_t pid_ = -1;
  std::exception_ptr error_;
};

}  // namespace

std::string FindExecutableOnPath(const std::string& name) {
  if (name.empty()) return {};
  if (name.find('/') != std::string::npos) return IsExecutableFile(name) ? name : std::string();
  const std::string path = SearchPath();
  std::string_view rest = path;
  while (true) {
    const size_t colon = rest.find(':');
    const std::string_view folder = rest.substr(0, colon);
    if (!folder.empty()) {
      std::string candidate(folder);
      candidate += '/';
      candidate += name;
      if (IsExecutableFile(candidate)) return candidate;
    }
    if (colon == std::string_view::npos) return {};
    rest.remove_prefix(colon + 1);
  }
}

TProcess::~TProcess() {
  Terminate();
}

void TProcess::Execute() {
  Terminate();

  const std::string path = FindExecutableOnPath(Executable);
  if (path.empty())
    throw EProcess(StartText(Executable, "программа не найдена."),
                   "Executable not found: \"" + Executable + "\"");

  std::vector<std::string> args;
  args.reserve(Parameters.size() + 1);
  args.push_back(Executable);
  args.insert(args.end(), Parameters.begin(), Parameters.end());
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  int pipeFds[2] = {-1, -1};
  if (PipeOutput && pipe2(pipeFds, O_CLOEXEC) != 0) throw StartError(Executable, errno);

  pid_t pid = -1;
  try {
    pid = TLastingForker::Fork(path, argv.data(), pipeFds[1]);
  } catch (const std::system_error& e) {
    if (pipeFds[0] >= 0) close(pipeFds[0]);
    if (pipeFds[1] >= 0) close(pipeFds[1]);
    throw StartError(Executable, e.code().value());
  }
  if (pipeFds[1] >= 0) close(pipeFds[1]);
  NoteRunning(pid);

  FPid = pid;
  FOutput = pipeFds[0];
  {
    std::lock_guard lock(FLock);
    FExited = false;
    FExitStatus = -1;
  }
  try {
    FWatcher = std::thread(&TProcess::WatchChild, this, pid);
  } catch (const std::system_error& e) {
    // Without a watcher nobody would reap the child: end it here.
    kill(pid, SIGKILL);
    NoteEnded(pid);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    {
      std::lock_guard lock(FLock);
      FExited = true;
      FExitStatus = DecodeWaitStatus(status);
    }
    Release();
    throw StartError(Executable, e.code().value());
  }
}

void TProcess::WatchChild(pid_t pid) {
  // Wait without reaping first: while the child is a zombie its id cannot be
  // reused, so Terminate may still signal it safely under the lock.
  siginfo_t info{};
  int rc;
  do {
    rc = waitid(P_PID, pid, &info, WEXITED | WNOWAIT);
  } while (rc != 0 && errno == EINTR);

  NoteEnded(pid);
  std::lock_guard lock(FLock);
  int status = 0;
  pid_t reaped;
  do {
    reaped = waitpid(pid, &status, 0);
  } while (reaped < 0 && errno == EINTR);
  // ECHILD: someone else reaped it (SIGCHLD ignored); it ended all the same.
  FExitStatus = reaped == pid ? DecodeWaitStatus(status) : -1;
  FExited = true;
  FEnded.notify_all();
}

std::string TProcess::ReadOutput() {
  std::string output;
  if (FOutput < 0) return output;
  char buffer[65536];
  while (true) {
    const ssize_t n = read(FOutput, buffer, sizeof buffer);
    if (n > 0) {
      output.append(buffer, static_cast<size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  close(FOutput);
  FOutput = -1;
  return output;
}

bool TProcess::Running() {
  std::lock_guard lock(FLock);
  return !FExited;
}

void TProcess::Terminate() {
  {
    std::unique_lock lock(FLock);
    if (!FExited) {
      kill(FPid, SIGTERM);
      if (!FEnded.wait_for(lock, TerminateGrace, [this] { return FExited; })) {
        kill(FPid, SIGKILL);
        FEnded.wait(lock, [this] { return FExited; });
      }
    }
  }
  Release();
}

int TProcess::WaitOnExit() {
  {
    std::unique_lock lock(FLock);
    FEnded.wait(lock, [this] { return FExited; });
  }
  Release();
  return ExitStatus();
}

int TProcess::ExitStatus() const {
  std::lock_guard lock(FLock);
  return FExitStatus;
}

void TProcess::Release() {
  if (FWatcher.joinable()) FWatcher.join();
  if (FOutput >= 0) {
    close(FOutput);
    FOutput = -1;
  }
}

void TerminateChildProcesses() {
  for (auto& slot : running_children)
    if (const pid_t pid = slot.load(); pid > 0) kill(pid, SIGTERM);
}
