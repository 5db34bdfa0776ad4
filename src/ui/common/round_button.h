#pragma once
// A hidden rounded button of the given size on parent, the kind the tool
// column, the quiz bar and the side buttons are made of.
#include <memory>

class TGButton;
class TWinControl;

std::unique_ptr<TGButton> RoundButton(TWinControl& parent, int w, int h, int radius);
