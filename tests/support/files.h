#pragma once
// Whole-file reads and writes for tests, byte for byte.
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace zelmora::test {

// Every byte of the file; empty when it cannot be opened.
inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Replaces the file's content; throws when it cannot be written, so a test
// never goes on with a set-up that did not happen.
inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace zelmora::test
