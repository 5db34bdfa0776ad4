#include "toolkit/jpeg_cmyk.h"

namespace {

// a * b / 255 rounded to the nearest; a * b + 127 never lands on a half.
inline std::uint32_t Scale(unsigned a, unsigned b) {
  return (a * b + 127) / 255;
}

}  // namespace

void CmykToRgb24(std::uint32_t* pixels, std::size_t count, bool inverted) {
  const unsigned flip = inverted ? 0 : 255;
  auto* bytes = reinterpret_cast<const unsigned char*>(pixels);
  for (std::size_t i = 0; i < count; ++i, bytes += 4) {
    const unsigned c = bytes[0] ^ flip, m = bytes[1] ^ flip, y = bytes[2] ^ flip,
                   k = bytes[3] ^ flip;
    pixels[i] = Scale(c, k) << 16 | Scale(m, k) << 8 | Scale(y, k);
  }
}
