#pragma once
// Small file helpers for the data-store tests.
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "datastore/line_file.h"

namespace zelmora::test {

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void PutBytes(const std::string& path, const std::string& bytes) {
  const auto slash = path.rfind('/');
  ForceDirectories(path.substr(0, slash));
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace zelmora::test
