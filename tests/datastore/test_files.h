#pragma once
// Small file helpers for the data-store tests.
#include <sys/stat.h>

#include <string>

#include "datastore/line_file.h"
#include "support/files.h"

namespace zelmora::test {

inline void PutBytes(const std::string& path, const std::string& bytes) {
  const auto slash = path.rfind('/');
  ForceDirectories(path.substr(0, slash));
  WriteBytes(path, bytes);
}

}  // namespace zelmora::test
