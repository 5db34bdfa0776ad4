#pragma once
// Helpers for tests on a real display: running the GTK loop until the server
// has caught up, and reading painted pixels back.
#include <gdk/gdk.h>
#include <gtkmm/main.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "toolkit/color.h"
#include "toolkit/types.h"

namespace zelmora::test {

// Handles every event that is pending once the server has seen all requests.
inline void Pump() {
  gdk_display_sync(gdk_display_get_default());
  while (Gtk::Main::events_pending()) Gtk::Main::iteration(false);
}

// Runs the loop until cond holds or the time passes; returns cond.
inline bool WaitFor(const std::function<bool()>& cond,
                    std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!cond() && std::chrono::steady_clock::now() < end) {
    Pump();
    if (!cond()) g_usleep(1000);
  }
  return cond();
}

// Like WaitFor, but handles what is pending before every check (so at least
// once) and pauses `pause` between rounds.
inline bool PumpUntil(const std::function<bool()>& cond, std::chrono::milliseconds limit,
                      std::chrono::milliseconds pause) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    Pump();
    if (cond()) return true;
    std::this_thread::sleep_for(pause);
  }
  return cond();
}

// Lets events that the server sends late (crossings after a dialog closed) arrive.
inline void Settle() {
  for (int i = 0; i < 10; ++i) {
    Pump();
    g_usleep(5000);
  }
  Pump();
}

// Moves the real pointer over (x, y) of w.
inline void WarpPointer(GdkWindow* w, int x, int y) {
  int ox = 0, oy = 0;
  gdk_window_get_origin(w, &ox, &oy);
  gdk_display_warp_pointer(gdk_display_get_default(), gdk_screen_get_default(), ox + x, oy + y);
}

// A new event of the given type for w, marked as sent, to be filled in and
// handed to PutEvent.
inline GdkEvent* NewEvent(GdkEventType type, GdkWindow* w) {
  GdkEvent* e = gdk_event_new(type);
  e->any.window = GDK_WINDOW(g_object_ref(w));
  e->any.send_event = TRUE;
  return e;
}

// Queues e for GDK's normal dispatch (hit-testing, grabs), frees it and
// handles everything pending.
inline void PutEvent(GdkEvent* e) {
  gdk_event_put(e);
  gdk_event_free(e);
  Pump();
}

// A press or release of the left button at (x, y) of w at the given time.
inline void PutLeftButton(GdkWindow* w, GdkEventType type, int x, int y, guint32 time) {
  GdkEvent* e = NewEvent(type, w);
  e->button.x = x;
  e->button.y = y;
  e->button.button = 1;
  e->button.state = type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
  e->button.time = time;
  PutEvent(e);
}

// The pointer moved to (x, y) of w, the left button held or not.
inline void PutMotion(GdkWindow* w, int x, int y, bool held, guint32 time) {
  GdkEvent* e = NewEvent(GDK_MOTION_NOTIFY, w);
  e->motion.x = x;
  e->motion.y = y;
  e->motion.state = held ? GDK_BUTTON1_MASK : 0;
  e->motion.time = time;
  PutEvent(e);
}

// A turn of the mouse wheel at (x, y) of w.
inline void PutScroll(GdkWindow* w, int x, int y, GdkScrollDirection dir) {
  GdkEvent* e = NewEvent(GDK_SCROLL, w);
  e->scroll.x = x;
  e->scroll.y = y;
  e->scroll.direction = dir;
  PutEvent(e);
}

// The colour shown at (x, y) of a GDK window as it stands, no repaint run first.
inline TColor PixelAsItStands(GdkWindow* w, int x, int y) {
  gdk_display_sync(gdk_display_get_default());
  GdkPixbuf* pb = gdk_pixbuf_get_from_drawable(nullptr, w, nullptr, x, y, 0, 0, 1, 1);
  if (!pb) return clNone;
  const guchar* p = gdk_pixbuf_get_pixels(pb);
  const TColor color = RGBToColor(p[0], p[1], p[2]);
  g_object_unref(pb);
  return color;
}

// The colours shown in r of a GDK window as it stands, row by row; empty when
// the window cannot be read. No repaint is run first.
inline std::vector<TColor> AreaAsItStands(GdkWindow* w, const TRect& r) {
  gdk_display_sync(gdk_display_get_default());
  std::vector<TColor> out;
  GdkPixbuf* pb =
      gdk_pixbuf_get_from_drawable(nullptr, w, nullptr, r.Left, r.Top, 0, 0, r.Width(), r.Height());
  if (!pb) return out;
  const guchar* px = gdk_pixbuf_get_pixels(pb);
  const int stride = gdk_pixbuf_get_rowstride(pb), n = gdk_pixbuf_get_n_channels(pb);
  out.reserve(static_cast<size_t>(r.Width()) * r.Height());
  for (int y = 0; y < r.Height(); ++y)
    for (int x = 0; x < r.Width(); ++x) {
      const guchar* p = px + y * stride + x * n;
      out.push_back(RGBToColor(p[0], p[1], p[2]));
    }
  g_object_unref(pb);
  return out;
}

// The colour painted at (x, y) of a GDK window once its repaints are done.
inline TColor PixelOf(GdkWindow* w, int x, int y) {
  gdk_window_process_all_updates();
  gdk_test_render_sync(w);
  return PixelAsItStands(w, x, y);
}

}  // namespace zelmora::test
