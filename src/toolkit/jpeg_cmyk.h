// Four-colour (CMYK) JPEG samples as screen colours. libjpeg decodes CMYK
// and YCCK files only to CMYK; the screen colour is worked out here, without
// a colour profile, as picture viewers show such files without one.
#pragma once

#include <cstddef>
#include <cstdint>

// Rewrites count pixels in place. Each holds the bytes C, M, Y, K in that
// order and becomes one native 0x00RRGGBB word (Cairo RGB24). With inverted
// samples (Adobe's convention, as its APP14 marker says) 255 means no ink,
// otherwise 255 means full ink. With C' the ink-free value of C (likewise
// M', Y', K'): R = C' * K' / 255, G = M' * K' / 255, B = Y' * K' / 255,
// rounded to the nearest.
void CmykToRgb24(std::uint32_t* pixels, std::size_t count, bool inverted);
