#pragma once
// Small file helpers for the data-store tests.
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>

#include "datastore/line_file.h"
#include "support/files.h"

namespace zelmora::test {

inline void PutBytes(const std::string& path, const std::string& bytes) {
  const auto slash = path.rfind('/');
  ForceDirectories(path.substr(0, slash));
  WriteBytes(path, bytes);
}

// Every file below folder (by its relative path) with its bytes; with
// folders, each folder too, as "<folder>". Empty when folder is missing.
inline std::map<std::string, std::string> Tree(const std::string& folder,
                                               bool withFolders = false) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> out;
  if (!fs::exists(folder)) return out;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(e.path(), folder).string();
    if (!e.is_directory())
      out[name] = ReadBytes(e.path().string());
    else if (withFolders)
      out[name] = "<folder>";
  }
  return out;
}

// The stored line file with line `line` (from 0) replaced by text.
inline void ReplaceLine(const std::string& file, std::size_t line, const std::string& text) {
  TLines lines = ReadLineFile(file);
  lines.at(line) = text;
  WriteLineFile(file, lines);
}

}  // namespace zelmora::test
