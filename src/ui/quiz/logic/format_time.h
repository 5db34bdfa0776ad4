#pragma once
#include <string>

// Seconds as "mm:ss", each part at least two digits; minutes are not capped
// (6000 gives "100:00"). The quiz clock and the music box's time label use it.
std::string FormatTime(int Seconds);
