/*
 * Creates the button hidden at the parent's origin; the caller owns it, then places and shows it.
 */
#include "ui/common/round_button.h"

#include "controls/gbutton.h"

std::unique_ptr<TGButton> RoundButton(TWinControl& parent, int w, int h, int radius) {
  auto b = std::make_unique<TGButton>();
  b->SetParent(&parent);
  b->SetBounds(0, 0, w, h);
  b->SetRadius(radius);
  b->Hide();
  return b;
}
