#include "datastore/stale_temporaries.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>
#include <string_view>

#include "datastore/global_path.h"
#include "datastore/line_file.h"

namespace {

// The writer's process id from a temporary file's name, or 0 for any other name.
pid_t WriterOf(std::string_view name) {
  if (name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix) return 0;
  name.remove_prefix(kTemporaryPrefix.size());
  pid_t pid = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (ec != std::errc() || end == name.data() || *end != '-' || pid <= 0) return 0;
  return pid;
}

bool IsRunning(pid_t pid) {
  return pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH;
}

// Removes the folder's stale temporaries and goes on into its folders while
// depth allows.
void Sweep(const std::string& folder, int depth) {
  for (const auto& name : FolderEntries(folder)) {
    const std::string path = folder + "/" + name;
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      if (depth > 0) Sweep(path, depth - 1);
      continue;
    }
    const pid_t writer = WriterOf(name);
    if (S_ISREG(st.st_mode) && writer != 0 && !IsRunning(writer)) ::unlink(path.c_str());
  }
}

}  // namespace

bool IsTemporaryName(std::string_view name) {
  return WriterOf(name) != 0;
}

void RemoveStaleTemporariesIn(const std::string& folder) {
  Sweep(folder, 0);
}

void RemoveStaleTemporaries() {
  const std::string root = GetGlobalPath();
  Sweep(root, 0);
  Sweep(root + "/student", 0);
  // Catalogs, topics, subtopics, and whatever deeper folders a package made.
  Sweep(root + "/teacher", 64);
}
