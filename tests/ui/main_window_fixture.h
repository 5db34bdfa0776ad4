#pragma once
// Test helpers for the real program windows under Xvfb: pumping the loop,
// mouse clicks through GDK's normal dispatch, pixels read back, and answering
// a modal dialog from a callback of its own nested loop.
#include <gdk/gdk.h>
#include <glibmm/main.h>
#include <gtkmm/main.h>

#include <chrono>
#include <functional>

#include "support/screen.h"
#include "toolkit/color.h"
#include "toolkit/control.h"

namespace zelmora::test {

inline GdkWindow* GdkOf(TWinControl& c) {
  return c.Widget().get_window()->gobj();
}

inline bool Viewable(TWinControl& c) {
  auto w = c.Widget().get_window();
  return w && gdk_window_is_viewable(w->gobj());
}

inline void PutButton(GdkWindow* w, GdkEventType type, int x, int y) {
  GdkEvent* e = NewEvent(type, w);
  e->button.x = x;
  e->button.y = y;
  e->button.button = 1;
  e->button.state = type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
  static guint32 time = 1;
  e->button.time = ++time;
  PutEvent(e);
}

// A left click at (x, y) of a windowed control, as the user makes it.
inline void ClickAt(TWinControl& c, int x, int y) {
  PutButton(GdkOf(c), GDK_BUTTON_PRESS, x, y);
  PutButton(GdkOf(c), GDK_BUTTON_RELEASE, x, y);
}

// The colour shown at (x, y) of a windowed control, after pending events.
inline TColor PixelAt(TWinControl& c, int x, int y) {
  Pump();
  return PixelOf(GdkOf(c), x, y);
}

// Calls act once, from the main loop, as soon as ready() holds; a dialog
// shown modally by the code under test is answered this way.
class WhenReady {
 public:
  WhenReady(std::function<bool()> ready, std::function<void()> act)
      : ready_(std::move(ready)), act_(std::move(act)) {
    conn_ = Glib::signal_timeout().connect(
        [this] {
          if (!ready_()) return true;
          done_ = true;
          act_();
          return false;
        },
        10);
  }
  ~WhenReady() { conn_.disconnect(); }
  bool Done() const { return done_; }

 private:
  std::function<bool()> ready_;
  std::function<void()> act_;
  sigc::connection conn_;
  bool done_ = false;
};

}  // namespace zelmora::test
