#pragma once
// Test pictures: a picture for JPEG round trips, a fixture with a fresh
// folder for the files, and every kind of JPEG file the program meets, made
// as real files (libjpeg's own writer, ImageMagick), each showing the same
// flat blocks of known colours, or refused with a known text.
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/files.h"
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

// Encoded bytes as a file, through the text writer (which fails the set-up
// when the file cannot be written).
inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  WriteBytes(path, std::string(bytes.begin(), bytes.end()));
}

// Patches the frame header of a JPEG so it declares another size.
inline std::vector<std::uint8_t> DeclareSize(std::vector<std::uint8_t> jpeg, int w, int h) {
  for (std::size_t i = 2; i + 8 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
      jpeg[i + 5] = static_cast<std::uint8_t>(h >> 8);
      jpeg[i + 6] = static_cast<std::uint8_t>(h);
      jpeg[i + 7] = static_cast<std::uint8_t>(w >> 8);
      jpeg[i + 8] = static_cast<std::uint8_t>(w);
      return jpeg;
    }
  }
  ADD_FAILURE() << "no frame header";
  return jpeg;
}

// ----------------------------------------------------- blocks of known colour

// The pictures are kBlockColumns x kBlockRows flat blocks; block i lies in
// column i % kBlockColumns and row i / kBlockColumns.
inline constexpr int kBlockColumns = 3;
inline constexpr int kBlockRows = 2;
inline constexpr int kBlockCount = kBlockColumns * kBlockRows;

// Ink amounts, 255 = full ink.
struct TInk {
  std::uint8_t C, M, Y, K;
};

// Red, green, blue, white, grey from black ink alone, and a mixture of all
// four inks.
inline constexpr TInk kBlockInks[kBlockCount] = {{0, 255, 255, 0}, {255, 0, 255, 0},
                                                 {255, 255, 0, 0}, {0, 0, 0, 0},
                                                 {0, 0, 0, 128},   {64, 128, 0, 64}};

// What they show on screen without a colour profile: C' * K' / 255 and so
// on, C' = 255 - C the ink-free value.
inline constexpr TColor kBlockColors[kBlockCount] = {0x0000FF, 0x00FF00, 0xFF0000,
                                                     0xFFFFFF, 0x7F7F7F, 0xBF5F8F};

// The grey levels of the grayscale picture's blocks.
inline constexpr std::uint8_t kBlockGreys[kBlockCount] = {0, 64, 128, 192, 255, 32};

inline TColor Grey(int v) {
  return static_cast<TColor>(v * 0x010101);
}

inline int BlockAt(int x, int y, int w, int h) {
  return x * kBlockColumns / w + kBlockColumns * (y * kBlockRows / h);
}

inline std::uint8_t Channel(TColor c, int shift) {
  return static_cast<std::uint8_t>((c >> shift) & 0xFF);
}

// How libjpeg's writer codes a picture.
struct TJpegWriting {
  J_COLOR_SPACE Input = JCS_RGB;       // JCS_RGB, JCS_GRAYSCALE or JCS_CMYK
  J_COLOR_SPACE Stored = JCS_UNKNOWN;  // the file's colour space; unknown: libjpeg's default
  bool AdobeMarker = false;            // for CMYK and YCCK
  bool Progressive = false;
  bool FullChroma = false;  // every component at full resolution (4:4:4)
};

// Writes the blocks through libjpeg. RGB input takes kBlockColors,
// grayscale kBlockGreys, CMYK kBlockInks, inverted when the Adobe marker is
// written, as Adobe's convention is.
inline void WriteBlocksJpeg(const std::string& path, int w, int h, const TJpegWriting& how) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  std::FILE* out = std::fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr) << path;
  jpeg_stdio_dest(&cinfo, out);
  const int components = how.Input == JCS_GRAYSCALE ? 1 : how.Input == JCS_CMYK ? 4 : 3;
  cinfo.image_width = static_cast<JDIMENSION>(w);
  cinfo.image_height = static_cast<JDIMENSION>(h);
  cinfo.input_components = components;
  cinfo.in_color_space = how.Input;
  jpeg_set_defaults(&cinfo);
  if (how.Stored != JCS_UNKNOWN) jpeg_set_colorspace(&cinfo, how.Stored);
  cinfo.write_Adobe_marker = how.AdobeMarker ? TRUE : FALSE;
  jpeg_set_quality(&cinfo, 90, TRUE);
  if (how.FullChroma)
    for (int i = 0; i < cinfo.num_components; ++i)
      cinfo.comp_info[i].h_samp_factor = cinfo.comp_info[i].v_samp_factor = 1;
  if (how.Progressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  // One row for each row of blocks, written again for every line of it.
  std::vector<std::vector<JSAMPLE>> rows(kBlockRows,
                                         std::vector<JSAMPLE>(std::size_t(w) * components));
  for (int r = 0; r < kBlockRows; ++r) {
    for (int x = 0; x < w; ++x) {
      const int b = BlockAt(x, r * h / kBlockRows, w, h);
      JSAMPLE* p = &rows[r][std::size_t(x) * components];
      const TInk ink = kBlockInks[b];
      const std::uint8_t flip = how.AdobeMarker ? 255 : 0;
      if (components == 1) {
        p[0] = kBlockGreys[b];
      } else if (components == 3) {
        p[0] = Channel(kBlockColors[b], 0);
        p[1] = Channel(kBlockColors[b], 8);
        p[2] = Channel(kBlockColors[b], 16);
      } else {
        p[0] = ink.C ^ flip;
        p[1] = ink.M ^ flip;
        p[2] = ink.Y ^ flip;
        p[3] = ink.K ^ flip;
      }
    }
  }
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW line = rows[cinfo.next_scanline * kBlockRows / cinfo.image_height].data();
    jpeg_write_scanlines(&cinfo, &line, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::fclose(out);
}

// The blocks given to ImageMagick as an RGB picture and written as a CMYK
// JPEG (it writes YCCK with Adobe's marker and inverted samples).
inline void WriteImageMagickCmykJpeg(const std::string& path, int w, int h) {
  const std::string ppm = path + ".ppm";
  {
    std::ofstream out(ppm, std::ios::binary);
    out << "P6\n" << w << " " << h << "\n255\n";
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const TColor c = kBlockColors[BlockAt(x, y, w, h)];
        out.put(static_cast<char>(Channel(c, 0)))
            .put(static_cast<char>(Channel(c, 8)))
            .put(static_cast<char>(Channel(c, 16)));
      }
  }
  const std::string command =
      "/usr/bin/convert '" + ppm + "' -colorspace CMYK -quality 90 '" + path + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::filesystem::remove(ppm);
}

// A small progressive picture whose header then declares 60000 x 60000: the
// coefficients of that size are far over any memory the decoder may use.
inline void WriteEnormousDeclaredJpeg(const std::string& path) {
  const std::string small = path + ".small";
  WriteBlocksJpeg(small, 16, 16, {.Progressive = true});
  std::ifstream in(small, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  WriteBytes(path, DeclareSize(bytes, 60000, 60000));
  std::filesystem::remove(small);
}

// The colours that a 4-component file without Adobe's marker shows when its
// writer coded it as YCCK: the decoder, with nothing to tell it so, takes
// the samples Y, Cb, Cr, K for plain C, M, Y, K (libjpeg's rule).
inline TColor YcckReadAsCmyk(TInk ink) {
  const double r = 255 - ink.C, g = 255 - ink.M, b = 255 - ink.Y;
  const double ycc[3] = {0.299 * r + 0.587 * g + 0.114 * b,
                         -0.16874 * r - 0.33126 * g + 0.5 * b + 128,
                         0.5 * r - 0.41869 * g - 0.08131 * b + 128};
  TColor c = 0;
  for (int i = 0; i < 3; ++i) {
    const double free = 255 - std::clamp(ycc[i], 0.0, 255.0);
    c |= static_cast<TColor>(free * (255 - ink.K) / 255 + 0.5) << (8 * i);
  }
  return c;
}

// One kind of file: how it is made and what it shows, or the text it is
// refused with.
struct TPictureCase {
  std::string Name;
  int Width = 0, Height = 0;
  std::function<void(const std::string& path)> Make;
  std::vector<TColor> Colors;  // per block; empty when the file is refused
  // The refusal, around the quoted file name.
  std::string RefusedBefore, RefusedAfter;

  bool Refused() const { return Colors.empty(); }
  std::string Refusal(const std::string& fileName) const {
    return RefusedBefore + "\"" + fileName + "\"" + RefusedAfter;
  }
};

inline std::vector<TColor> BlockColors() {
  return {std::begin(kBlockColors), std::end(kBlockColors)};
}

// Every kind; the phone photo is 8000 x 6000, the others small.
inline std::vector<TPictureCase> PictureCases() {
  auto blocks = [](const char* name, int w, int h, TJpegWriting how, std::vector<TColor> colors) {
    return TPictureCase{name,   w,  h, [=](const std::string& p) { WriteBlocksJpeg(p, w, h, how); },
                        colors, "", ""};
  };
  std::vector<TColor> greys, ycckPlain;
  for (int i = 0; i < kBlockCount; ++i) {
    greys.push_back(Grey(kBlockGreys[i]));
    ycckPlain.push_back(YcckReadAsCmyk(kBlockInks[i]));
  }
  const std::vector<TColor> colors = BlockColors();
  constexpr int w = 240, h = 160;
  return {
      blocks("baseline", w, h, {}, colors),
      blocks("grayscale", w, h, {.Input = JCS_GRAYSCALE}, greys),
      blocks("photo-progressive-444", 8000, 6000, {.Progressive = true, .FullChroma = true},
             colors),
      blocks("cmyk-adobe", w, h, {.Input = JCS_CMYK, .Stored = JCS_CMYK, .AdobeMarker = true},
             colors),
      blocks("cmyk-plain", w, h, {.Input = JCS_CMYK, .Stored = JCS_CMYK}, colors),
      blocks("ycck-adobe", w, h, {.Input = JCS_CMYK, .Stored = JCS_YCCK, .AdobeMarker = true},
             colors),
      blocks("ycck-plain", w, h, {.Input = JCS_CMYK, .Stored = JCS_YCCK}, ycckPlain),
      blocks("cmyk-progressive", w, h,
             {.Input = JCS_CMYK, .Stored = JCS_CMYK, .AdobeMarker = true, .Progressive = true},
             colors),
      {"imagemagick-cmyk", w, h, [](const std::string& p) { WriteImageMagickCmykJpeg(p, w, h); },
       colors, "", ""},
      {"unreadable",
       0,
       0,
       [](const std::string& p) { WriteBytes(p, std::string("no jpg")); },
       {},
       "Не удалось прочитать изображение из файла ",
       ": файл поврежден или не в формате JPEG."},
      {"enormous",
       60000,
       60000,
       WriteEnormousDeclaredJpeg,
       {},
       "Изображение в файле ",
       " слишком велико (60000 x 60000)."},
  };
}

// The centre of block i as fractions of the picture's width and height.
inline double BlockCentreX(int i) {
  return (i % kBlockColumns + 0.5) / kBlockColumns;
}
inline double BlockCentreY(int i) {
  return (i / kBlockColumns + 0.5) / kBlockRows;
}

// Colours within what JPEG coding (and the decoder's fastest mode) changes.
inline ::testing::AssertionResult NearColor(TColor expected, TColor seen, int tolerance = 12) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(int(Channel(expected, shift)) - int(Channel(seen, shift))) <= tolerance) continue;
    char text[64];
    std::snprintf(text, sizeof text, "expected $%06X, seen $%06X", unsigned(expected),
                  unsigned(seen));
    return ::testing::AssertionFailure() << text;
  }
  return ::testing::AssertionSuccess();
}

// Checks every block's centre; pixel(fx, fy) reads the shown picture at
// those fractions of its width and height.
inline void ExpectBlocks(const TPictureCase& c, const std::function<TColor(double, double)>& pixel,
                         int tolerance = 12) {
  for (int i = 0; i < kBlockCount; ++i)
    EXPECT_TRUE(NearColor(c.Colors[i], pixel(BlockCentreX(i), BlockCentreY(i)), tolerance))
        << c.Name << ", block " << i;
}

}  // namespace zelmora::test
