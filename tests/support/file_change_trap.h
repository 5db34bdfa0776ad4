#pragma once
// Crash tests that stop a child process at one exact step: before each change
// that the process makes to the file system (a rename, a folder made or
// removed, a file removed), a test's function may name a signal for the
// process to send itself first, so that it is killed or stopped just there.
#include <functional>
#include <string_view>

namespace zelmora::test {

struct TFileChange {
  std::string_view what;  // "rename", "mkdir", "unlink" or "rmdir"
  std::string_view path;  // as the call names it (relative to a folder for the *at calls)
  std::string_view to;    // a rename's target; empty otherwise
};

// From now on, in this process, signalFor is asked before each change and
// the signal it returns (0 for none) is raised. Only for a child process
// that a test forked: the process is never given back its plain calls.
void TrapFileChanges(std::function<int(const TFileChange&)> signalFor);

}  // namespace zelmora::test
