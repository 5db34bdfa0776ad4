/*
 * Shows a blocking OK box over the focused toplevel and keeps both its text and a pointer to it
 * while it runs, so code called from inside the box's nested loop can find the box. A box opened
 * while another is running hands the pointer back to the outer one when it closes.
 */
#include "toolkit/message_box.h"

#include <gtkmm/messagedialog.h>
#include <gtkmm/window.h>

namespace {
Gtk::Dialog* g_open = nullptr;
std::string g_last;

// The toplevel that has the focus, so the box stands over it.
Gtk::Window* ActiveToplevel() {
  GList* list = gtk_window_list_toplevels();
  Gtk::Window* found = nullptr;
  for (GList* l = list; l; l = l->next) {
    GtkWindow* w = GTK_WINDOW(l->data);
    // An active window replaces whatever was found before, while a visible window is only taken
    // when nothing is found yet, so the first visible window is the fallback when none is active.
    if (gtk_window_is_active(w) || (!found && gtk_widget_get_visible(GTK_WIDGET(w))))
      found = Glib::wrap(w);
  }
  g_list_free(list);
  return found;
}
}  // namespace

void ShowMessage(const std::string& text, TMessageKind kind) {
  g_last = text;
  Gtk::MessageDialog box(text, false,
                         kind == TMessageKind::Error ? Gtk::MESSAGE_ERROR : Gtk::MESSAGE_INFO,
                         Gtk::BUTTONS_OK, true);
  if (Gtk::Window* parent = ActiveToplevel()) box.set_transient_for(*parent);
  box.set_position(Gtk::WIN_POS_CENTER);
  // Without saving the outer box, closing a box opened inside another's loop would leave
  // OpenMessageBox null while the outer box is still open.
  Gtk::Dialog* outer = g_open;
  g_open = &box;
  box.run();
  g_open = outer;
}

Gtk::Dialog* OpenMessageBox() {
  return g_open;
}
const std::string& LastMessageText() {
  return g_last;
}
