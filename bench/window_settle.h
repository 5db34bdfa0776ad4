#pragma once
// Waiting for the real window: the loop's pending work, and everything asked
// of the X server drawn.
#include <gdk/gdk.h>
#include <gtk/gtk.h>

inline void Pump() {
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

inline void Settle() {
  gdk_display_sync(gdk_display_get_default());
  Pump();
  gdk_window_process_all_updates();
  gdk_display_sync(gdk_display_get_default());
  Pump();
}
