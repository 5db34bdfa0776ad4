#pragma once
// The QR-code picture of the information screen.
#include <string>

#include "toolkit/bitmap.h"

// A QR code of text, black modules on white with the standard quiet zone of
// four modules, each module a whole number of pixels, centred in a square
// picture of side pixels. An empty picture when the text cannot be encoded.
TBitmap MakeQRPicture(const std::string& text, int side);
