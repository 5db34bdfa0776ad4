#pragma once
// One measured run in a child process of its own, so that its peak resident
// set is its own: what the child's work returns (plain data, sent back
// through a pipe) and that peak. A run that fails ends the benchmark.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

template <class T>
struct TChildRun {
  T result{};
  long peakKiB = 0;
};

template <class Work>
TChildRun<std::invoke_result_t<Work>> RunInChild(Work work) {
  using T = std::invoke_result_t<Work>;
  static_assert(std::is_trivially_copyable_v<T>, "the result crosses a pipe");
  int fds[2];
  if (::pipe(fds) != 0) std::exit(1);
  const pid_t pid = ::fork();
  if (pid < 0) std::exit(1);
  if (pid == 0) {
    ::close(fds[0]);
    const T result = work();
    if (::write(fds[1], &result, sizeof result) != sizeof result) ::_exit(1);
    ::_exit(0);
  }
  ::close(fds[1]);
  TChildRun<T> run;
  const bool got = ::read(fds[0], &run.result, sizeof run.result) == sizeof run.result;
  ::close(fds[0]);
  int status = 0;
  rusage usage{};
  while (::wait4(pid, &status, 0, &usage) < 0)
    if (errno != EINTR) std::exit(1);
  if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "a measured run failed\n");
    std::exit(1);
  }
  run.peakKiB = usage.ru_maxrss;
  return run;
}
