/*
 * Picks the data root: the fixed system folder if present, else "source" beside the running
 * program, located through /proc or the working folder.
 */
#include "datastore/global_path.h"

#include <unistd.h>

#include <climits>
#include <string>

#include "datastore/line_file.h"

namespace {

std::string ExecutablePath() {
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n > 0) return std::string(buf, static_cast<size_t>(n));
  // Without /proc, the working folder is the best guess at where we run from.
  if (getcwd(buf, sizeof buf) != nullptr) return std::string(buf) + "/program";
  return "./program";
}

}  // namespace

std::string GlobalPathFrom(const std::string& fixedFolder, const std::string& executablePath) {
  if (DirectoryExists(fixedFolder)) return fixedFolder;
  const auto slash = executablePath.rfind('/');
  const std::string folder =
      slash == std::string::npos ? std::string() : executablePath.substr(0, slash + 1);
  return folder + "source";
}

std::string GetGlobalPath() {
  return GlobalPathFrom(SystemDataRoot(), ExecutablePath());
}
