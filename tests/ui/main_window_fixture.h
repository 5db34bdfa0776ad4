#pragma once
// Test helpers for the real program windows under Xvfb: pumping the loop,
// mouse clicks through GDK's normal dispatch, pixels read back, and answering
// a modal dialog from a callback of its own nested loop (support/dialog_answer.h
// for the window system's own dialogs).
#include <gdk/gdk.h>
#include <glibmm/main.h>
#include <gtk/gtk.h>
#include <gtkmm/main.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "support/dialog_answer.h"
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

// The time of the next synthesised event: one clock for all of them, so
// that GTK tells double clicks from single ones as it does for a user.
inline guint32 NextEventTime() {
  static guint32 time = 1;
  return ++time;
}

inline void PutButton(GdkWindow* w, GdkEventType type, int x, int y) {
  PutLeftButton(w, type, x, y, NextEventTime());
}

// A left click at (x, y) of a windowed control, as the user makes it.
inline void ClickAt(TWinControl& c, int x, int y) {
  PutButton(GdkOf(c), GDK_BUTTON_PRESS, x, y);
  PutButton(GdkOf(c), GDK_BUTTON_RELEASE, x, y);
}

// A left click in the middle of a control, on the window of its parent.
inline void ClickMiddle(const TControl& c) {
  ClickAt(*c.Parent(), c.Left() + c.Width() / 2, c.Top() + c.Height() / 2);
}

// A left double click at (x, y) of a windowed control, the real pointer
// resting there, with the events GTK 2 sends for it.
inline void DoubleClickAt(TWinControl& c, int x, int y) {
  WarpPointer(GdkOf(c), x, y);
  Pump();
  for (GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE, GDK_BUTTON_PRESS,
                            GDK_2BUTTON_PRESS, GDK_BUTTON_RELEASE})
    PutButton(GdkOf(c), type, x, y);
}

// A drag with the left button held from one point of a windowed control to
// another in ten steps, the real pointer resting at the start, so that its
// crossings agree with the events sent.
inline void DragAt(TWinControl& c, TPoint from, TPoint to) {
  GdkWindow* w = GdkOf(c);
  WarpPointer(w, from.X, from.Y);
  Pump();
  PutMotion(w, from.X, from.Y, false, NextEventTime());
  PutButton(w, GDK_BUTTON_PRESS, from.X, from.Y);
  const int steps = 10;
  for (int i = 1; i <= steps; ++i)
    PutMotion(w, from.X + (to.X - from.X) * i / steps, from.Y + (to.Y - from.Y) * i / steps, true,
              NextEventTime());
  PutButton(w, GDK_BUTTON_RELEASE, to.X, to.Y);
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

// Answers the window system's colour dialog once it is open: records the
// colour it was preset to, picks `pick` and confirms (or cancels).
class ColorDialogAnswer {
 public:
  ColorDialogAnswer(TColor pick, bool ok) {
    conn_ = Glib::signal_timeout().connect(
        [this, pick, ok] {
          GList* tops = gtk_window_list_toplevels();
          GtkWidget* dlg = nullptr;
          for (GList* l = tops; l; l = l->next)
            if (GTK_IS_COLOR_SELECTION_DIALOG(l->data) &&
                gtk_widget_get_visible(GTK_WIDGET(l->data)))
              dlg = GTK_WIDGET(l->data);
          g_list_free(tops);
          if (!dlg) return true;
          GtkColorSelection* sel = GTK_COLOR_SELECTION(
              gtk_color_selection_dialog_get_color_selection(GTK_COLOR_SELECTION_DIALOG(dlg)));
          GdkColor c;
          gtk_color_selection_get_current_color(sel, &c);
          Preset = RGBToColor(c.red >> 8, c.green >> 8, c.blue >> 8);
          c.red = (pick & 0xFF) * 257;
          c.green = ((pick >> 8) & 0xFF) * 257;
          c.blue = ((pick >> 16) & 0xFF) * 257;
          gtk_color_selection_set_current_color(sel, &c);
          gtk_dialog_response(GTK_DIALOG(dlg), ok ? GTK_RESPONSE_OK : GTK_RESPONSE_CANCEL);
          return false;
        },
        20);
  }
  ~ColorDialogAnswer() { conn_.disconnect(); }
  TColor Preset = clNone;

 private:
  sigc::connection conn_;
};

}  // namespace zelmora::test
