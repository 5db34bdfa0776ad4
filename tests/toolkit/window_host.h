#pragma once
// Test helper: a toplevel window holding one windowed control, with mouse
// events synthesised through GDK's normal dispatch and pixels read back.
#include <gdk/gdk.h>
#include <gtkmm/main.h>
#include <gtkmm/window.h>

#include <chrono>
#include <functional>

#include "support/screen.h"
#include "toolkit/color.h"
#include "toolkit/control.h"

namespace zelmora::test {

class WindowHost {
 public:
  WindowHost(int width, int height) {
    Client.SetColor(clWhite);
    window_.add(Client.Widget());
    window_.set_size_request(width, height);
    window_.move(0, 0);
    window_.show();
    WaitFor([&] { return Client.Width() == width && Client.Height() == height && Viewable(); });
  }
  ~WindowHost() {
    // Park a warped pointer where the next test's window will not be.
    if (warped_)
      gdk_display_warp_pointer(gdk_display_get_default(), gdk_screen_get_default(), 1270, 1010);
    window_.hide();
    Pump();
  }

  TWinControl Client;

  GdkWindow* Gdk() { return Client.Widget().get_window()->gobj(); }
  bool Viewable() {
    auto w = Client.Widget().get_window();
    return w && gdk_window_is_viewable(w->gobj());
  }

  void Pump() { zelmora::test::Pump(); }
  // Runs the loop until cond holds or five seconds pass; returns cond.
  bool WaitFor(const std::function<bool()>& cond) { return zelmora::test::WaitFor(cond); }

  void Press(int x, int y, guint button = 1, guint state = 0) {
    Button(GDK_BUTTON_PRESS, x, y, button, state);
    held_ |= ButtonMask(button);
  }
  void DoublePress(int x, int y) { Button(GDK_2BUTTON_PRESS, x, y, 1, 0); }
  void Release(int x, int y, guint button = 1) {
    Button(GDK_BUTTON_RELEASE, x, y, button, 0);
    held_ &= ~ButtonMask(button);
  }
  void Move(int x, int y) {
    GdkEvent* e = New(GDK_MOTION_NOTIFY);
    e->motion.x = x;
    e->motion.y = y;
    e->motion.state = held_;
    Put(e);
  }
  void Leave(GdkNotifyType detail = GDK_NOTIFY_ANCESTOR) {
    Crossing(GDK_LEAVE_NOTIFY, -5, -5, detail);
  }
  void Enter(int x, int y) { Crossing(GDK_ENTER_NOTIFY, x, y, GDK_NOTIFY_ANCESTOR); }
  void Scroll(int x, int y, GdkScrollDirection dir) { zelmora::test::PutScroll(Gdk(), x, y, dir); }
  // Moves the real pointer (what GTK's tooltips look at) over (x, y).
  void WarpPointer(int x, int y) {
    zelmora::test::WarpPointer(Gdk(), x, y);
    warped_ = true;
    Pump();
  }
  void Click(int x, int y) {
    Press(x, y);
    Release(x, y);
  }

  // The colour painted in the window at (x, y), after pending repaints.
  TColor PixelAt(int x, int y) {
    Pump();
    return PixelOf(Gdk(), x, y);
  }

 private:
  static guint ButtonMask(guint button) {
    return button == 1 ? GDK_BUTTON1_MASK : button == 2 ? GDK_BUTTON2_MASK : GDK_BUTTON3_MASK;
  }
  GdkEvent* New(GdkEventType type) { return NewEvent(type, Gdk()); }
  void Put(GdkEvent* e) { PutEvent(e); }
  void Button(GdkEventType type, int x, int y, guint button, guint state) {
    GdkEvent* e = New(type);
    e->button.x = x;
    e->button.y = y;
    e->button.button = button;
    e->button.state = state | held_;
    e->button.time = ++time_;
    Put(e);
  }
  void Crossing(GdkEventType type, int x, int y, GdkNotifyType detail) {
    GdkEvent* e = New(type);
    e->crossing.x = x;
    e->crossing.y = y;
    e->crossing.mode = GDK_CROSSING_NORMAL;
    e->crossing.detail = detail;
    e->crossing.state = held_;
    Put(e);
  }

  Gtk::Window window_;
  guint held_ = 0;
  bool warped_ = false;
  guint32 time_ = 1;
};

}  // namespace zelmora::test
