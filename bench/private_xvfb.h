#pragma once
// A private Xvfb server for benchmarks that time the real window: started on a
// free display number of its own (so `make bench` works on a machine without
// a display and never disturbs one that has it) and stopped when the object goes.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

class TPrivateXvfb {
 public:
  // screen: "WIDTHxHEIGHTxDEPTH". Exits the program when no server starts.
  explicit TPrivateXvfb(const std::string& screen) {
    int fds[2];
    if (pipe(fds) != 0) Fail("pipe");
    pid_ = fork();
    if (pid_ < 0) Fail("fork");
    if (pid_ == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      // Quiet: the server's start-up chatter is not the benchmark's output.
      if (FILE* null = std::fopen("/dev/null", "w")) dup2(fileno(null), 2);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
             "tcp", "-noreset", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    // The server writes its display number once it accepts connections.
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) Fail("Xvfb did not start");
    display_ = ":" + number;
  }
  ~TPrivateXvfb() {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  TPrivateXvfb(const TPrivateXvfb&) = delete;
  TPrivateXvfb& operator=(const TPrivateXvfb&) = delete;

  const std::string& Display() const { return display_; }
  pid_t Pid() const { return pid_; }

 private:
  [[noreturn]] static void Fail(const char* what) {
    std::fprintf(stderr, "private Xvfb: %s\n", what);
    std::exit(2);
  }

  pid_t pid_ = -1;
  std::string display_;
};
