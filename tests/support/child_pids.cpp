/*
 * Finds a process's children by scanning /proc: every entry whose name is entirely a positive
 * number is a process, and its stat file gives the parent pid. ChildPids applies this to the
 * calling process. CommandLineOf splits a process's NUL-separated cmdline into arguments.
 */
#include "support/child_pids.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "support/files.h"

namespace zelmora::test {

std::vector<pid_t> ChildPids() {
  return ChildPidsOf(getpid());
}

std::vector<pid_t> ChildPidsOf(pid_t parent) {
  std::vector<pid_t> children;
  DIR* proc = opendir("/proc");
  if (!proc) return children;
  while (const dirent* entry = readdir(proc)) {
    char* end = nullptr;
    const long pid = std::strtol(entry->d_name, &end, 10);
    // strtol must consume the whole name, so entries such as "self" are skipped.
    if (pid <= 0 || *end != '\0') continue;
    // Field 4 of stat follows the command name, which ends at the last ')'.
    const std::string stat = ReadBytes("/proc/" + std::string(entry->d_name) + "/stat");
    // The command name may itself contain spaces or ')'.
    const size_t paren = stat.rfind(')');
    if (paren == std::string::npos) continue;
    std::istringstream fields(stat.substr(paren + 1));
    std::string state;
    long ppid = 0;
    if (fields >> state >> ppid && ppid == parent) children.push_back(static_cast<pid_t>(pid));
  }
  closedir(proc);
  return children;
}

std::vector<std::string> CommandLineOf(pid_t pid) {
  const std::string raw = ReadBytes("/proc/" + std::to_string(pid) + "/cmdline");
  std::vector<std::string> args;
  for (size_t start = 0; start < raw.size();) {
    // For "a\0b\0", "a" and "b" are taken and the loop stops at the end; text with no final NUL is
    // taken whole as the last argument.
    const size_t end = raw.find('\0', start);
    args.push_back(raw.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return args;
}

}  // namespace zelmora::test
