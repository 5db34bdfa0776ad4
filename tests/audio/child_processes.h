#pragma once
// Helpers the audio tests share: a private folder per test, executable
// scripts, environment changes undone at the end, and the children of this
// process as the kernel sees them (running or zombie).

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/child_pids.h"

namespace zelmora::test {

// A fresh folder for the running test, below the process's private folder.
std::string MakeTestFolder();

// Writes a /bin/sh script and makes it executable.
void WriteScript(const std::string& path, const std::string& body);

// Polls until `done` holds or the time is up; returns whether it held.
bool WaitFor(const std::function<bool()>& done,
             std::chrono::milliseconds limit = std::chrono::seconds(10));

// Sets (or with nullopt removes) an environment variable for its lifetime.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, const std::optional<std::string>& value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// Sends one of this process's standard streams (1 or 2) to a file while it
// lives, to see what children would have written into the terminal.
class CapturedStream {
 public:
  CapturedStream(int fd, const std::string& path);
  ~CapturedStream();
  CapturedStream(const CapturedStream&) = delete;
  CapturedStream& operator=(const CapturedStream&) = delete;

 private:
  int fd_;
  int saved_;
};

}  // namespace zelmora::test
