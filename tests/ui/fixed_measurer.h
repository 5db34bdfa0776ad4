#pragma once
// Text metrics for tests of wrapped text: fixed, so that places can be
// asserted exactly.
#include <ostream>
#include <string>
#include <vector>

#include "ui/common/draw_text.h"

// Fixed metrics: every UTF-8 character is 10 pixels wide, a line 12 high. Records what is drawn.
class TFixedMeasurer : public TTextMeasurer {
 public:
  struct Draw {
    int X, Y;
    std::string Text;
    friend bool operator==(const Draw&, const Draw&) = default;
  };
  std::vector<Draw> Draws;
  std::vector<std::string> Measured;
  std::vector<TRect> Clips;

  int TextWidth(const std::string& s) override {
    Measured.push_back(s);
    int chars = 0;
    for (unsigned char c : s) chars += (c & 0xC0) != 0x80;
    return chars * 10;
  }
  int TextHeight(const std::string& s) override { return s == "dp" ? 12 : -1; }
  void TextRect(const TRect& clip, int x, int y, const std::string& s) override {
    Clips.push_back(clip);
    Draws.push_back({x, y, s});
  }
};

inline void PrintTo(const TFixedMeasurer::Draw& d, std::ostream* os) {
  *os << "(" << d.X << ", " << d.Y << ", \"" << d.Text << "\")";
}
