/*
 * Encodes the bitmap to JPEG bytes in memory, then writes them in one call.
 */
#include "ui/common/jpeg_file.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "datastore/errors.h"
#include "datastore/line_file.h"
#include "toolkit/bitmap.h"
#include "toolkit/jpeg.h"

void SaveJpegFile(const TBitmap& bmp, const std::string& path) {
  // Encoding comes before the write, so an encoding error leaves the file untouched.
  const std::vector<std::uint8_t> bytes = JpegEncode(bmp);
  try {
    WriteFileAtomicallyInExistingFolder(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  } catch (const EFileError& e) {
    // Only the data store's file error is converted, keeping the path and its errno.
    throw JpegWriteError(path, e.Errno());
  }
}
