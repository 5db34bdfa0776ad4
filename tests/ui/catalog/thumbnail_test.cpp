/*
 * Checks how a picture is fitted into a 100 by 60 thumbnail and how its pixels are sampled:
 * FitThumbnail gives the drawn size, offsets and scale, and ThumbnailSource maps a thumbnail pixel
 * back to a source pixel. The file tests then compare MakeThumbnail's output pixel by pixel
 * against fully decoded JPEG rows. They also check that the bars outside the drawn area and
 * thumbnails of refused files keep kThumbnailKeyColor.
 */
#include "ui/catalog/thumbnail.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/jpeg_pictures.h"
#include "support/relaunch.h"
#include "toolkit/bitmap.h"
#include "toolkit/jpeg.h"
#include "ui/common/jpeg_file.h"

namespace {

struct FitCase {
  int w, h;
  TThumbnailFit want;
};

TEST(ThumbnailFit, CentresAndScalesByTheLongerProportion) {
  // Scale is source pixels per thumbnail pixel. For 1000 x 300 it is 1000 / 100 = 10, so the drawn
  // height is 30 and the 30 free rows split 15 above and 15 below. For 300 x 99 the free height is
  // 60 - 33 = 27, so the top bar gets 13 rows and the lower bar 14.
  const FitCase cases[] = {
      {1000, 300, {100, 30, 0, 15, 10.0}},  // wider than 5:3
      {300, 600, {30, 60, 35, 0, 10.0}},    // taller
      {500, 300, {100, 60, 0, 0, 5.0}},     // exactly 5:3 takes the second branch
      {300, 99, {100, 33, 0, 13, 3.0}},     // odd free height: the lower bar is larger
      {200, 65, {100, 32, 0, 14, 2.0}},     // 32.5 rounds to the even 32
      {5, 8, {38, 60, 31, 0, 8 / 60.0}},    // 37.5 rounds to the even 38
      {50, 10, {100, 20, 0, 20, 0.5}},
  };
  for (const FitCase& c : cases) {
    const TThumbnailFit f = FitThumbnail(c.w, c.h);
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    EXPECT_EQ(f.DrawWidth, c.want.DrawWidth);
    EXPECT_EQ(f.DrawHeight, c.want.DrawHeight);
    EXPECT_EQ(f.Left, c.want.Left);
    EXPECT_EQ(f.Top, c.want.Top);
    EXPECT_DOUBLE_EQ(f.Scale, c.want.Scale);
  }
}

TEST(ThumbnailFit, SamplesNearestHalfToEvenInsideThePicture) {
  // The expectations show the source index is the position times the scale, rounded half to even,
  // then clamped to one less than the limit.
  EXPECT_EQ(ThumbnailSource(11, 1.5, 1000), 16);  // 16.5
  EXPECT_EQ(ThumbnailSource(35, 0.5, 1000), 18);  // 17.5
  EXPECT_EQ(ThumbnailSource(5, 10.0, 1000), 50);
  EXPECT_EQ(ThumbnailSource(99, 0.5, 50), 49);     // 49.5 rounds to 50, past the edge
  EXPECT_EQ(ThumbnailSource(59, 1.0 / 6, 10), 9);  // 9.83 rounds past the edge too
}

// A picture whose every pixel differs from its neighbours, as a JPEG file.
class ThumbnailFile : public ::testing::Test {
 protected:
  void SetUp() override {
    zelmora::test::ClearDataRoot();
    dir_ = zelmora::test::DataRoot() + "/thumbs";
    std::filesystem::create_directories(dir_);
  }
  // The three channels vary with x, y and x ^ y, so neighbouring pixels differ and picking the
  // wrong nearest source pixel shows up as a mismatch.
  std::string MakeJpeg(int w, int h) {
    TBitmap bmp(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        bmp.SetPixel(x, y, RGBToColor((x * 37) & 0xFF, (y * 53) & 0xFF, ((x ^ y) * 11) & 0xFF));
    const std::string path = dir_ + "/" + std::to_string(w) + "x" + std::to_string(h) + ".jpg";
    SaveJpegFile(bmp, path);
    return path;
  }
  // Every row of the file, decoded the way thumbnails decode it.
  static std::vector<std::vector<std::uint32_t>> AllRows(const std::string& path) {
    std::vector<std::vector<std::uint32_t>> rows;
    int width = 0;
    // The first callback receives the size and returns the rows to decode, here every one. The
    // second copies width pixels per row, so it relies on width having been set first.
    JpegReadRows(
        path,
        [&](int w, int h) {
          width = w;
          std::vector<int> all(static_cast<std::size_t>(h));
          for (int y = 0; y < h; ++y) all[static_cast<std::size_t>(y)] = y;
          return all;
        },
        [&](int, const std::uint32_t* row) { rows.emplace_back(row, row + width); });
    return rows;
  }
  std::string dir_;
};

TEST_F(ThumbnailFile, CopiesExactlyTheNearestPixelsAndLeavesKeyColouredBars) {
  for (auto [w, h] : {std::pair{1000, 300}, {300, 600}, {500, 300}, {50, 10}, {7, 400}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    const std::string path = MakeJpeg(w, h);
    // Expected colours come from the decoded file rather than the bitmap, since JPEG saving is
    // lossy.
    const auto full = AllRows(path);
    TBitmap thumb;
    MakeThumbnail(path, thumb);
    ASSERT_EQ(thumb.Width(), 100);
    ASSERT_EQ(thumb.Height(), 60);
    const TThumbnailFit fit = FitThumbnail(w, h);
    int mismatches = 0, keyOutside = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 100; ++x) {
        const bool inside = x >= fit.Left && x < fit.Left + fit.DrawWidth && y >= fit.Top &&
                            y < fit.Top + fit.DrawHeight;
        if (!inside) {
          keyOutside += thumb.Pixel(x, y) == kThumbnailKeyColor;
          continue;
        }
        const int sx = ThumbnailSource(x - fit.Left, fit.Scale, w);
        const int sy = ThumbnailSource(y - fit.Top, fit.Scale, h);
        mismatches += thumb.Pixel(x, y) != PixelToColor(full[sy][sx]);
      }
    EXPECT_EQ(mismatches, 0);
    // The 6000 is the thumbnail's 100 by 60 pixels, so every pixel outside the drawn rectangle
    // must be the key colour.
    EXPECT_EQ(keyOutside, 6000 - fit.DrawWidth * fit.DrawHeight);
  }
}

TEST_F(ThumbnailFile, UndecodablePictureLeavesAnEmptyThumbnail) {
  const std::string path = dir_ + "/broken.jpg";
  // Only the JPEG start marker is followed by plain text, so decoding fails after the thumbnail
  // has been sized.
  std::ofstream(path) << "\xFF\xD8 this is not a picture";
  TBitmap thumb;
  EXPECT_THROW(MakeThumbnail(path, thumb), EJpegError);
  ASSERT_EQ(thumb.Width(), 100);
  // Even after the throw, sampled pixels across the thumbnail must already hold the key colour.
  for (int y = 0; y < 60; y += 7)
    for (int x = 0; x < 100; x += 9) ASSERT_EQ(thumb.Pixel(x, y), kThumbnailKeyColor);
}

// Every kind of file the program meets, as the slide list shows it: the
// blocks' colours at their centres, or the file's refusal and an empty
// thumbnail.
TEST_F(ThumbnailFile, EveryKindOfFileShowsItsColoursOrIsRefusedWithItsText) {
  for (const zelmora::test::TPictureCase& c : zelmora::test::PictureCases()) {
    SCOPED_TRACE(c.Name);
    const std::string path = dir_ + "/" + c.Name + ".jpg";
    c.Make(path);
    TBitmap thumb;
    if (c.Refused()) {
      try {
        MakeThumbnail(path, thumb);
        ADD_FAILURE() << "no error";
      } catch (const EJpegError& e) {
        EXPECT_EQ(e.what(), c.Refusal(c.Name + ".jpg"));
      }
      EXPECT_EQ(thumb.Pixel(50, 30), kThumbnailKeyColor);
      continue;
    }
    MakeThumbnail(path, thumb);
    const TThumbnailFit fit = FitThumbnail(c.Width, c.Height);
    zelmora::test::ExpectBlocks(c, [&](double fx, double fy) {
      // The case's fractional block coordinates are scaled into the drawn rectangle and offset by
      // the bars.
      return thumb.Pixel(fit.Left + int(fx * fit.DrawWidth), fit.Top + int(fy * fit.DrawHeight));
    });
  }
}

}  // namespace
