#include "datastore/user_list_file.h"

#include "datastore/global_path.h"

namespace {
std::string UserListPath(const std::string& fileName) {
  return GetGlobalPath() + "/" + fileName;
}
}  // namespace

std::vector<TUserLines> ReadUserListFile(const std::string& fileName) {
  const std::string path = UserListPath(fileName);
  std::vector<TUserLines> entries;
  if (!FileExists(path)) return entries;
  const TLines lines = ReadLineFile(path);
  for (size_t i = 0; i + 3 <= lines.size(); i += 3)
    entries.push_back({lines[i], lines[i + 1], lines[i + 2]});
  return entries;
}

void WriteUserListFile(const std::string& fileName, const std::vector<TUserLines>& entries) {
  TLines lines;
  lines.reserve(entries.size() * 3);
  for (const auto& entry : entries) lines.insert(lines.end(), entry.begin(), entry.end());
  WriteLineFile(UserListPath(fileName), lines);
}

void RequireOneLineValues(const std::string& fileName,
                          std::initializer_list<const std::string*> values) {
  for (const std::string* value : values) RequireOneLine(UserListPath(fileName), *value);
}
