/*
 * Encodes text with libqrencode and paints its modules as whole-pixel squares, centred on a white
 * square bitmap.
 */
#include "ui/about/qr_picture.h"

#include <qrencode.h>

#include "toolkit/canvas.h"

namespace {
constexpr int kQuietZone = 4;
}

TBitmap MakeQRPicture(const std::string& text, int side) {
  QRcode* code = QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M);
  if (!code) return TBitmap();
  const int modules = code->width;
  // For example, a side of 200 and a 25-module code give 200/33 = 6 pixels per module. The code
  // then covers 150 pixels, and origin is 25.
  const int module = side / (modules + 2 * kQuietZone);
  // When the side is too small for one pixel per module, the code is freed before the empty
  // picture is returned.
  if (module < 1) {
    QRcode_free(code);
    return TBitmap();
  }
  TBitmap bmp(side, side);
  TCanvas& c = bmp.Canvas();
  c.Brush.Color = clWhite;
  c.FillRect(0, 0, side, side);
  c.Brush.Color = clBlack;
  const int origin = (side - modules * module) / 2;
  for (int y = 0; y < modules; ++y)
    for (int x = 0; x < modules; ++x)
      if (code->data[y * modules + x] & 1)
        c.FillRect(Bounds(origin + x * module, origin + y * module, module, module));
  QRcode_free(code);
  return bmp;
}
