#pragma once
// The program's windows in a measured child process: GTK started under a
// name of its own, the windows made as the program makes them and drawn, and
// every message box (information or error) answered at once and counted.
#include <gtk/gtk.h>
#include <gtkmm/main.h>

#include "ui/main/app_windows.h"
#include "ui/main/main_form.h"
#include "window_settle.h"

class TChildWindows {
 public:
  TChildWindows() {
    windows_.Create();
    Settle();
    answer_ = g_timeout_add(20, &TChildWindows::AnswerBoxes, this);
  }
  ~TChildWindows() { g_source_remove(answer_); }
  TChildWindows(const TChildWindows&) = delete;
  TChildWindows& operator=(const TChildWindows&) = delete;

  TMainF& Main() { return *MainF; }
  int BoxesAnswered() const { return boxes_; }

 private:
  static gboolean AnswerBoxes(gpointer data) {
    auto* self = static_cast<TChildWindows*>(data);
    GList* list = gtk_window_list_toplevels();
    for (GList* l = list; l; l = l->next)
      if (GTK_IS_MESSAGE_DIALOG(l->data) && gtk_widget_get_mapped(GTK_WIDGET(l->data))) {
        ++self->boxes_;
        gtk_dialog_response(GTK_DIALOG(l->data), GTK_RESPONSE_OK);
      }
    g_list_free(list);
    return TRUE;
  }

  struct TArgs {
    int argc = 1;
    char name[6] = "bench";
    char* args[2] = {name, nullptr};
    char** argv = args;
  };
  TArgs args_;
  Gtk::Main kit_{args_.argc, args_.argv};
  TAppWindows windows_;
  guint answer_ = 0;
  int boxes_ = 0;
};
