#pragma once
// The bytes of package records, as tests build packages by hand.
#include <cstdint>
#include <string>

namespace zelmora::test {

// A length field: signed 64 bits, little-endian.
inline std::string Length(std::int64_t n) {
  std::string le(8, '\0');
  for (int i = 0; i < 8; ++i)
    le[i] = static_cast<char>((static_cast<std::uint64_t>(n) >> (8 * i)) & 0xFF);
  return le;
}

// One whole record: the name's length and bytes, the content's length and bytes.
inline std::string Record(const std::string& name, const std::string& content) {
  return Length(static_cast<std::int64_t>(name.size())) + name +
         Length(static_cast<std::int64_t>(content.size())) + content;
}

}  // namespace zelmora::test
