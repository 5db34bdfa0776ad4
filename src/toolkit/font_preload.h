#pragma once
// The font configuration (fontconfig's files and caches) takes milliseconds to
// load and GTK's own start does not need it: it is loaded on a thread of its
// own while the program connects to the display, and the windows, which
// measure text as they are built, wait for it.
#include <thread>

class TFontPreload {
 public:
  TFontPreload();
  ~TFontPreload();
  TFontPreload(const TFontPreload&) = delete;
  TFontPreload& operator=(const TFontPreload&) = delete;

  // Returns once the configuration is loaded (at once the second time).
  void Wait();

 private:
  std::thread loader_;
};
