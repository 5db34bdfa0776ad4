// Copying what a windowed control shows on the screen into a bitmap.
#include <gdk/gdk.h>
#include <gtkmm/main.h>

#include <algorithm>
#include <cstring>

#include "toolkit/bitmap.h"
#include "toolkit/control.h"

// Copies rectangle r of the control's window into a new bitmap of r's size. An empty or inverted
// r, a widget with no window, or a failed read returns the bitmap as constructed. Before reading,
// pending paints are flushed, the display is synced and queued events are run, so the screen is
// current. Each pixel's first three channels are packed as 0x00RRGGBB, and any fourth channel is
// skipped by stepping `channels` bytes.
TBitmap TWinControl::CopyArea(const TRect& r) {
  const int w = std::max(0, r.Width());
  const int h = std::max(0, r.Height());
  TBitmap bmp(w, h);
  auto window = Widget().get_window();
  if (w == 0 || h == 0 || !window) return bmp;
  // What a closed dialog uncovered is painted before it is read.
  gdk_window_process_all_updates();
  gdk_display_sync(gdk_display_get_default());
  while (Gtk::Main::events_pending()) Gtk::Main::iteration(false);
  GdkPixbuf* pb =
      gdk_pixbuf_get_from_drawable(nullptr, window->gobj(), nullptr, r.Left, r.Top, 0, 0, w, h);
  if (!pb) return bmp;
  const int channels = gdk_pixbuf_get_n_channels(pb);
  const int stride = gdk_pixbuf_get_rowstride(pb);
  const guchar* src = gdk_pixbuf_get_pixels(pb);
  unsigned char* dst = bmp.Data();
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(dst + y * bmp.Stride());
    const guchar* p = src + y * stride;
    for (int x = 0; x < w; ++x, p += channels)
      row[x] = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
  }
  g_object_unref(pb);
  bmp.Changed();
  return bmp;
}
