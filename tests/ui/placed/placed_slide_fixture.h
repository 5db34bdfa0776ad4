#pragma once
// Placed objects over the board of a slide in the real window, for tests: a
// blue picture file to place, text blocks on a red background, colours
// compared loosely (a saved JPEG shifts them a little), and no object left
// shown for the next test.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "controls/gbutton.h"
#include "toolkit/bitmap.h"
#include "toolkit/memo.h"
#include "toolkit/panel.h"
#include "ui/authoring/authoring_fixture.h"
#include "ui/common/jpeg_file.h"
#include "ui/dialogs/insert_text.h"
#include "ui/placed/placed_area.h"
#include "ui/placed/placed_image.h"

namespace zelmora::test {

inline constexpr TColor kRed = 0x0000FF;   // the text block's background
inline constexpr TColor kBlue = 0xFF0000;  // the placed picture

// Fills the open text dialog with the test's text block: "Текст" on an
// opaque red background.
inline void FillRedTextBlock(TInsertTextF& d) {
  d.TextM->SetText("Текст");
  d.TransparentGB->SetDown(false);
  d.ColorP->SetColor(kRed);
}

inline bool Near(TColor a, TColor b) {
  return std::abs(Red(a) - Red(b)) < 48 && std::abs(Green(a) - Green(b)) < 48 &&
         std::abs(Blue(a) - Blue(b)) < 48;
}

// Pixels of b within r that are near the colour c.
inline int CountNear(const TBitmap& b, TColor c, const TRect& r) {
  int n = 0;
  for (int y = std::max(0, r.Top); y < std::min(b.Height(), r.Bottom); ++y)
    for (int x = std::max(0, r.Left); x < std::min(b.Width(), r.Right); ++x)
      n += Near(b.Pixel(x, y), c);
  return n;
}

inline int CountNear(const TBitmap& b, TColor c) {
  return CountNear(b, c, Rect(0, 0, b.Width(), b.Height()));
}

// The text block, the picture, and the picture made larger than the board.
enum TObjectKind { okText, okPicture, okBigPicture };

class PlacedOnSlideTest : public AuthoringTest {
 protected:
  void SetUp() override {
    AuthoringTest::SetUp();
    picture_ = PrivateFolder() + "/blue.jpg";
    TBitmap blue(300, 200);
    blue.Canvas().Brush.Color = kBlue;
    blue.Canvas().FillRect(0, 0, 300, 200);
    SaveJpegFile(blue, picture_);
  }
  void TearDown() override {
    DropObjects();
    AuthoringTest::TearDown();
  }
  // Whatever a test left shown goes without a question, and the text
  // dialog's background is as it was at start.
  void DropObjects() {
    f_->Placed->InsertImageI->Hide();
    f_->Placed->InsertTextI->Hide();
    InsertTextF->TransparentGB->SetDown(true);
    InsertTextF->ColorP->SetColor(0x008000);
  }

  static TColor ObjectColor(TObjectKind kind) { return kind == okText ? kRed : kBlue; }
  TPlacedImage& Object(TObjectKind kind) {
    return kind == okText ? *f_->Placed->InsertTextI : *f_->Placed->InsertImageI;
  }

  std::string picture_;
};

}  // namespace zelmora::test
