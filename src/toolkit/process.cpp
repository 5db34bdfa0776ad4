#include "toolkit/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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

// Frees the spawn descriptions on every way out of Execute.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
  }
  ~SpawnSetup() {
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
  }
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

  SpawnSetup setup;
  posix_spawn_file_actions_addopen(&setup.actions, 0, "/dev/null", O_RDONLY, 0);
  if (PipeOutput)
    posix_spawn_file_actions_adddup2(&setup.actions, pipeFds[1], 1);
  else
    posix_spawn_file_actions_addopen(&setup.actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&setup.actions, 2, "/dev/null", O_WRONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 34)
  // Descriptors that others opened without close-on-exec stay with us.
  posix_spawn_file_actions_addclosefrom_np(&setup.actions, 3);
#endif
  // The child starts with no blocked and no ignored signals, whatever this
  // program did with its own, so the termination signal reaches it.
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&setup.attributes, &none);
  posix_spawnattr_setsigdefault(&setup.attributes, &all);
  posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  pid_t pid = -1;
  const int rc =
      posix_spawn(&pid, path.c_str(), &setup.actions, &setup.attributes, argv.data(), environ);
  if (pipeFds[1] >= 0) close(pipeFds[1]);
  if (rc != 0) {
    if (pipeFds[0] >= 0) close(pipeFds[0]);
    throw StartError(Executable, rc);
  }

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
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    {
      std::lock_guard lock(FLock);
      FExited = true;
      FExitStatus = DecodeWaitStatus(status);
    }
    Release();
    throw EProcess(StartText(Executable, SystemErrorText(e.code().value())),
                   "Cannot start \"" + Executable + "\": " + e.what());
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
