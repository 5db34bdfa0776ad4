// JPEG pictures through libjpeg, in Cairo's RGB24 pixel layout.
//
// libjpeg reports errors by calling a handler that must not return; ours
// jumps back into a small C-style helper, which turns the failure into an
// EJpegError here on the C++ side. No exception ever passes through libjpeg
// and a bad file never ends the program.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/guard.h"

class TBitmap;

// A picture that cannot be read or written: a Russian sentence naming the
// file without its folder; the path and libjpeg's words in the detail.
class EJpegError : public EUserError {
 public:
  using EUserError::EUserError;
};

// One decoded row: Width pixels, each 0x00RRGGBB (Cairo RGB24). CMYK and YCCK
// files come out in screen colours too (toolkit/jpeg_cmyk.h).
using TJpegRowSink = std::function<void(int y, const std::uint32_t* pixels)>;

// Told the picture's size once its header is read; returns the rows it
// wants, ascending (repeats allowed). Only those rows are handed to the
// sink; the others are skipped without being kept.
using TJpegRowPicker = std::function<std::vector<int>(int width, int height)>;

// Streams a JPEG file row by row in the decoder's fastest mode. Memory stays
// in the order of one row for a baseline file whatever size its header
// declares; a progressive one needs all its coefficients, and one that needs
// more than the largest accepted picture (or more than the system gives) is
// refused as too large.
void JpegReadRows(const std::string& fileName, const TJpegRowPicker& pick,
                  const TJpegRowSink& sink);

// The same on bytes held in memory.
void JpegReadRows(const std::vector<std::uint8_t>& data, const TJpegRowPicker& pick,
                  const TJpegRowSink& sink);

// Decodes a whole picture (normal quality) into a bitmap of its own, which
// then takes the place of bmp's picture: a failure leaves bmp as it was.
// Pictures over kJpegMaxSide or kJpegMaxPixels, or that the memory cannot
// hold, are refused as too large.
void JpegLoadFromFile(const std::string& fileName, TBitmap& bmp);

// Encodes pixels given as rows of 0x00RRGGBB words, stride in bytes.
std::vector<std::uint8_t> JpegEncode(const std::uint8_t* pixels, int width, int height, int stride,
                                     int quality = 75);

// Encodes bmp at quality 75. The window writes the bytes to a file through
// the data store's whole-file writer (ui/common/jpeg_file.h).
std::vector<std::uint8_t> JpegEncode(const TBitmap& bmp);

// The error of a picture file that could not be written; code is the
// system's error number.
EJpegError JpegWriteError(const std::string& fileName, int code);

// The largest side and area accepted for a whole-picture decode.
inline constexpr int kJpegMaxSide = 32767;
inline constexpr std::int64_t kJpegMaxPixels = 120'000'000;
