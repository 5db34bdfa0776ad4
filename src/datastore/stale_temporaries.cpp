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
#include "datastore/staged_import.h"

pid_t TemporaryWriter(std::string_view name) {
  if (name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix) return 0;
  name.remove_prefix(kTemporaryPrefix.size());
  pid_t pid = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
  const char* const last = name.data() + name.size();
  if (ec != std::errc() || end == name.data() || end == last || *end != '-' || pid <= 0) return 0;
  return pid;
}

bool ProcessRuns(pid_t pid) {
  return pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH;
}

namespace {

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
    // An import's journal still has files to place: finishing the import
    // removes it, never a sweep.
    if (IsImportJournalName(name)) continue;
    const pid_t writer = TemporaryWriter(name);
    if (S_ISREG(st.st_mode) && writer != 0 && !ProcessRuns(writer)) ::unlink(path.c_str());
  }
}

}  // namespace

bool IsTemporaryName(std::string_view name) {
  return TemporaryWriter(name) != 0;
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
