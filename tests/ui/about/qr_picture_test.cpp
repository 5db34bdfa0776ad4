/*
 * Builds QR pictures with MakeQRPicture, writes them as PNG into the test's private folder and
 * reads them back with the external zbarimg decoder to check that the text survives.
 */
#include "ui/about/qr_picture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/command.h"
#include "support/relaunch.h"
#include "ui/about/logic/about_texts.h"

namespace {
// zbarimg --raw prints only the decoded text plus a newline, hence the "\n" in expectations. Its
// errors are discarded, so an unreadable picture yields empty output.
std::string Decoded(const TBitmap& bmp, const std::string& name) {
  const std::string path = (std::filesystem::path(zelmora::test::PrivateFolder()) / name).string();
  cairo_surface_write_to_png(bmp.Surface(), path.c_str());
  return zelmora::test::CommandOutput("zbarimg --quiet --raw '" + path + "' 2>/dev/null");
}
}  // namespace

TEST(QRPictureTest, AReaderDecodesTheScreensText) {
  const TBitmap qr = MakeQRPicture(AboutQRText(), 120);
  ASSERT_EQ(qr.Width(), 120);
  ASSERT_EQ(qr.Height(), 120);
  EXPECT_EQ(Decoded(qr, "about-qr.png"), "Zelmora 1.1\n");
  // White quiet zone around black modules.
  EXPECT_EQ(qr.Pixel(0, 0), clWhite);
  EXPECT_EQ(qr.Pixel(119, 119), clWhite);
}

TEST(QRPictureTest, CyrillicTextAndATooSmallPicture) {
  EXPECT_EQ(Decoded(MakeQRPicture("Зельмора 1.1", 120), "ru-qr.png"), "Зельмора 1.1\n");
  // At 20 pixels the code cannot fit, and MakeQRPicture returns an empty bitmap.
  EXPECT_TRUE(MakeQRPicture(AboutQRText(), 20).Empty());
}
