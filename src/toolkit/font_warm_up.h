#pragma once
// Finding and loading a font takes milliseconds (fontconfig's matching, with
// fallback for a family that is not installed, then FreeType and shaping).
// The label texts of a window's first frame are laid out beforehand on a thread of
// their own, in a font map of their own and with the screen's font options,
// while the window is shown and the server maps it; Adopt then makes that
// map the one this thread's text comes from, so the first paint finds those
// fonts loaded.
#include <pango/pango.h>

#include <string>
#include <thread>
#include <vector>

#include "toolkit/canvas.h"

struct TWarmText {
  TFont Font;
  std::string Text;
};

class TFontWarmUp {
 public:
  // Call on the thread that draws, with the display open.
  explicit TFontWarmUp(std::vector<TWarmText> texts);
  // A map that was not adopted is dropped.
  ~TFontWarmUp();
  TFontWarmUp(const TFontWarmUp&) = delete;
  TFontWarmUp& operator=(const TFontWarmUp&) = delete;

  // Sends what is queued for the display (the server goes on with it
  // meanwhile), waits for the fonts and makes their map this thread's
  // default. Once; later calls do nothing.
  void Adopt();

 private:
  std::thread worker_;
  PangoFontMap* map_ = nullptr;
};
