#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <string>

// An open file descriptor, closed when this goes; -1 for none.
class TFd {
 public:
  explicit TFd(int fd) : fd_(fd) {}
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  ~TFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// The folder at path, opened to work relative to it wherever it is moved
// meanwhile; -1 (errno set) when it cannot be opened.
inline TFd OpenFolder(const std::string& path) {
  return TFd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}
