/*
 * Page geometry for the slide, grid and agreement printouts; pure functions with no shared state.
 */
#include "ui/saving/logic/print_layout.h"

TRect SlideTarget(int PW, int PH, int BW, int BH) {
  // Any size that is not positive gives an empty rectangle, so the divisions below never divide by
  // zero.
  if (PW <= 0 || PH <= 0 || BW <= 0 || BH <= 0) return Rect(0, 0, 0, 0);
  // PW / PH < BW / BH, compared without a division.
  if (static_cast<long long>(PW) * BH < static_cast<long long>(BW) * PH)
    return Rect(0, 0, PW, Round(static_cast<double>(PW) * BH / BW));
  // Example: page 1000x700, slide 400x300. 300000 is not below 280000, so the height fills and the
  // width is Round(933.33), which is 933.
  return Rect(0, 0, Round(static_cast<double>(PH) * BW / BH), PH);
}

int PrintLeft(int PW) {
  return Round(PW * 0.05);
}

int PrintColumnWidth(int columnWidth, int gridWidth, int PW) {
  if (gridWidth <= 0) return 0;
  // Example: a 100-wide column of a 500-wide grid on a 3000-wide page prints 600 wide.
  return Round(static_cast<double>(columnWidth) * PW / gridWidth);
}

TNextRow NextRow(int Y, int h, int PH, bool anotherFollows) {
  // The last row never starts a page.
  if (anotherFollows && PH < Y + h + kPrintBottomReserve) return {true, kPrintPageTop};
  return {false, Y + h + kPrintRowGap};
}
