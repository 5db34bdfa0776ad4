#pragma once
// Real input from the X server through its XTEST extension, as a mouse or a
// test tool sends it: the pointer moves and the buttons go down and up on the
// screen, so the window gets the events, crossings and grabs of a user's hand.
#include <dlfcn.h>
#include <gdk/gdk.h>

#include "support/screen.h"

// From <gdk/gdkx.h>, which brings Xlib's macros in after gtkmm's headers.
extern "C" void* gdk_x11_display_get_xdisplay(GdkDisplay* display);

namespace zelmora::test {

class TXTest {
 public:
  // Loads libXtst; Ready() tells whether that worked.
  TXTest() {
    lib_ = dlopen("libXtst.so.6", RTLD_NOW);
    if (!lib_) return;
    motion_ = reinterpret_cast<FakeMotion>(dlsym(lib_, "XTestFakeMotionEvent"));
    button_ = reinterpret_cast<FakeButton>(dlsym(lib_, "XTestFakeButtonEvent"));
    display_ = gdk_x11_display_get_xdisplay(gdk_display_get_default());
  }
  ~TXTest() {
    if (lib_) dlclose(lib_);
  }
  TXTest(const TXTest&) = delete;
  TXTest& operator=(const TXTest&) = delete;

  bool Ready() const { return motion_ && button_ && display_; }

  // The pointer to (x, y) of w; queued until Flush.
  void Move(GdkWindow* w, int x, int y) {
    int ox = 0, oy = 0;
    gdk_window_get_origin(w, &ox, &oy);
    motion_(display_, -1, ox + x, oy + y, 0);
  }
  void Press(int button = 1) { button_(display_, static_cast<unsigned>(button), 1, 0); }
  void Release(int button = 1) { button_(display_, static_cast<unsigned>(button), 0, 0); }
  // Sends what is queued and handles the events it brings.
  void Flush() {
    gdk_display_flush(gdk_display_get_default());
    Settle();
  }

 private:
  using FakeMotion = int (*)(void*, int, int, int, unsigned long);
  using FakeButton = int (*)(void*, unsigned, int, unsigned long);
  void* lib_ = nullptr;
  void* display_ = nullptr;
  FakeMotion motion_ = nullptr;
  FakeButton button_ = nullptr;
};

}  // namespace zelmora::test
