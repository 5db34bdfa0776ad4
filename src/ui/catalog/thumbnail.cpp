/*
 * Builds a slide-list thumbnail from a JPEG by nearest-pixel sampling. FitThumbnail works out the
 * drawn size, the offset and the source step. ThumbnailSource turns each thumbnail column and row
 * into a source index. MakeThumbnail first paints the key colour, then asks the decoder for only
 * the sampled rows and copies the sampled columns of each into place.
 */
#include "ui/catalog/thumbnail.h"

#include <algorithm>
#include <vector>

#include "toolkit/bitmap.h"
#include "toolkit/jpeg.h"
#include "toolkit/types.h"

namespace {

// Start of line y as 32-bit pixels, stepping by the bitmap's stride rather than its width.
std::uint32_t* Row(TBitmap& bmp, int y) {
  return reinterpret_cast<std::uint32_t*>(bmp.Data() + static_cast<std::size_t>(y) * bmp.Stride());
}

void FillKey(TBitmap& thumb) {
  // The top byte is masked off, so every key pixel holds only the colour's 24 bits.
  const std::uint32_t key = ColorToPixel(kThumbnailKeyColor) & 0xFFFFFF;
  for (int y = 0; y < thumb.Height(); ++y) std::fill_n(Row(thumb, y), thumb.Width(), key);
}

}  // namespace

TThumbnailFit FitThumbnail(int width, int height) {
  TThumbnailFit fit{};
  const double ratio = static_cast<double>(width) / height;
  // A picture wider than 100:60 fills the width: 400 x 200 draws 100 x 50 at Top 5, sampling every
  // 4th source pixel.
  if (static_cast<double>(kThumbnailWidth) / kThumbnailHeight < ratio) {
    fit.DrawWidth = kThumbnailWidth;
    fit.DrawHeight = Round(100.0 * height / width);
    fit.Left = 0;
    fit.Top = (kThumbnailHeight - fit.DrawHeight) / 2;
    fit.Scale = width / 100.0;
  } else {
    fit.DrawHeight = kThumbnailHeight;
    fit.DrawWidth = Round(60.0 * width / height);
    fit.Top = 0;
    fit.Left = (kThumbnailWidth - fit.DrawWidth) / 2;
    fit.Scale = height / 60.0;
  }
  return fit;
}

int ThumbnailSource(int k, double scale, int size) {
  return std::clamp(Round(k * scale), 0, size - 1);
}

void MakeThumbnail(const std::string& jpegFile, TBitmap& thumb) {
  thumb.SetSize(kThumbnailWidth, kThumbnailHeight);
  FillKey(thumb);
  TThumbnailFit fit{};
  std::vector<int> columns;
  int delivered = 0;
  try {
    JpegReadRows(
        jpegFile,
        [&](int width, int height) {
          std::vector<int> rows;
          // A header without a usable size asks for no rows, so the thumbnail keeps only the key
          // colour.
          if (width <= 0 || height <= 0) return rows;
          fit = FitThumbnail(width, height);
          for (int x = 0; x < fit.DrawWidth; ++x)
            columns.push_back(ThumbnailSource(x, fit.Scale, width));
          for (int y = 0; y < fit.DrawHeight; ++y)
            rows.push_back(ThumbnailSource(y, fit.Scale, height));
          return rows;
        },
        [&](int, const std::uint32_t* pixels) {
          // Rows are placed one below the other from Top in the order they arrive; columns holds
          // the source x of each drawn pixel.
          std::uint32_t* line = Row(thumb, fit.Top + delivered++) + fit.Left;
          for (std::size_t x = 0; x < columns.size(); ++x) line[x] = pixels[columns[x]];
        });
  } catch (...) {
    // No half-drawn thumbnails: a failed picture leaves an empty one.
    FillKey(thumb);
    // Marked changed before rethrowing, so the reset thumbnail is the one that gets shown.
    thumb.Changed();
    throw;
  }
  thumb.Changed();
}
