#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <string>

#include "datastore/teachers.h"

namespace zelmora::test {

// Another copy of the program on the same data root, as a child process: it
// runs start at once (as a copy loads its lists when it starts), then waits
// for Go and runs change. What change returns comes back from Finish. The
// child touches nothing of the window system.
class OtherCopy {
 public:
  OtherCopy(const std::function<void()>& start, const std::function<std::string()>& change) {
    int go[2], back[2];
    if (::pipe(go) != 0 || ::pipe(back) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(go[1]);
      ::close(back[0]);
      std::string out;
      int code = 0;
      try {
        start();
        Send(back[1], "L");
        char byte = 0;
        if (::read(go[0], &byte, 1) != 1) ::_exit(4);
        out = change();
      } catch (const std::exception& e) {
        out = std::string("error: ") + e.what();
        code = 3;
      }
      Send(back[1], out);
      ::_exit(code);
    }
    ::close(go[0]);
    ::close(back[1]);
    go_ = go[1];
    back_ = back[0];
  }
  // A copy that a failed test never told to go ends without its change.
  ~OtherCopy() {
    if (pid_ <= 0) return;
    if (!went_) {
      ::close(go_);
      go_ = -1;
    }
    Finish();
  }

  // True once the copy has loaded its lists.
  bool Started() {
    char byte = 0;
    return pid_ > 0 && ::read(back_, &byte, 1) == 1 && byte == 'L';
  }
  // Lets the copy make its change; once only.
  void Go() {
    if (!went_) Send(go_, "g");
    went_ = true;
  }
  // What change returned; "error: ..." when it threw.
  std::string Finish() {
    std::string out;
    char buf[4096];
    for (ssize_t got; (got = ::read(back_, buf, sizeof buf)) > 0;) out.append(buf, got);
    ::close(back_);
    ::close(go_);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    return out;
  }

 private:
  static void Send(int fd, const std::string& text) {
    if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) ::_exit(5);
  }
  pid_t pid_ = -1;
  int go_ = -1;
  int back_ = -1;
  bool went_ = false;
};

// Another copy that makes change at once and ends: what change returned,
// "error: ..." when it threw, "not started" when the copy never started.
inline std::string InOtherCopy(const std::function<std::string()>& change) {
  OtherCopy other([] {}, change);
  if (!other.Started()) return "not started";
  other.Go();
  return other.Finish();
}

// Another copy renames teacher `from`, as its profile dialog does: "renamed",
// "refused" (the list no longer names him, or names `to` already) or the error.
inline std::string RenameTeacherInOtherCopy(const std::string& from, const std::string& to,
                                            const std::string& subject,
                                            const std::string& password) {
  return InOtherCopy([&] {
    TTeachers teachers;
    teachers.Load();
    return std::string(teachers.ReplaceAndSave(from, to, subject, password) == TListChange::Done
                           ? "renamed"
                           : "refused");
  });
}

}  // namespace zelmora::test
