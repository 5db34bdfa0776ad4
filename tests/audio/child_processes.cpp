/*
 * Gives the audio tests a per-test folder, shell scripts that appear only when complete, and
 * condition polling. It also provides two guards whose destructors undo their changes: an
 * environment variable, and a redirected standard stream.
 */
#include "child_processes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "support/files.h"
#include "support/relaunch.h"

namespace fs = std::filesystem;

namespace zelmora::test {

std::string MakeTestFolder() {
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
  // Parameterised gtest names contain '/', which would otherwise create nested folders.
  for (char& c : name)
    if (c == '/') c = '_';
  const fs::path folder = fs::path(PrivateFolder()) / "audio" / name;
  // Leftovers from an earlier run of the same test are removed first.
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder.string();
}

void WriteScript(const std::string& path, const std::string& body) {
  // Write beside the target and rename, so a script is never run half written.
  const std::string temp = path + ".new";
  WriteBytes(temp, "#!/bin/sh\n" + body + "\n");
  chmod(temp.c_str(), 0755);
  fs::rename(temp, path);
}

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

ScopedEnv::ScopedEnv(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)) {
  // The old value is saved before the change. A variable that was unset leaves old_ empty, so the
  // destructor removes it again.
  if (const char* old = std::getenv(name_.c_str())) old_ = old;
  if (value)
    setenv(name_.c_str(), value->c_str(), 1);
  else
    unsetenv(name_.c_str());
}

ScopedEnv::~ScopedEnv() {
  if (old_)
    setenv(name_.c_str(), old_->c_str(), 1);
  else
    unsetenv(name_.c_str());
}

// saved_ duplicates the stream before the redirection and keeps its original target for the
// destructor to put back.
CapturedStream::CapturedStream(int fd, const std::string& path) : fd_(fd), saved_(dup(fd)) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(file, fd_);
  close(file);
}

CapturedStream::~CapturedStream() {
  dup2(saved_, fd_);
  close(saved_);
}

}  // namespace zelmora::test
