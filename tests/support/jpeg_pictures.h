#pragma once
// A test picture for JPEG round trips, and a fixture with a fresh folder for
// the files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/relaunch.h"
#include "toolkit/bitmap.h"

namespace zelmora::test {

// A picture with large flat blocks, so JPEG keeps its colours closely.
inline TBitmap Blocks(int w, int h) {
  TBitmap bmp(w, h);
  const TColor colors[4] = {clRed, clLime, clBlue, clWhite};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) bmp.SetPixel(x, y, colors[(x * 2 / w) + 2 * (y * 2 / h)]);
  return bmp;
}

// dir_: an empty folder in a cleared data root.
class JpegFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearDataRoot();
    dir_ = DataRoot() + "/jpeg";
    std::filesystem::create_directories(dir_);
  }
  std::string dir_;
};

}  // namespace zelmora::test
