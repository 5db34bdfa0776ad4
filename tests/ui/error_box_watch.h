#pragma once
// Answers the window system's error boxes (those of errors that reach the
// event loop) as a user does, the newest first, each after it has been open
// for a few turns of the loop (TurnsOpen, 20 ms each); records their texts
// in the order they opened and the most that were open at once, and calls
// WhileOpen at every turn that finds one open. While it watches, the
// program's own reporter is in force, so that an error opens its real box.
#include <glibmm/main.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/screen.h"
#include "toolkit/guard.h"

namespace zelmora::test {

class ErrorBoxWatch {
 public:
  ErrorBoxWatch() : previous_(SetErrorReporter(TErrorReporter())) {
    conn_ = Glib::signal_timeout().connect(
        [this] {
          Tick();
          return true;
        },
        20);
  }
  ~ErrorBoxWatch() {
    conn_.disconnect();
    SetErrorReporter(previous_);
  }
  ErrorBoxWatch(const ErrorBoxWatch&) = delete;
  ErrorBoxWatch& operator=(const ErrorBoxWatch&) = delete;
  std::vector<std::string> Texts;
  std::size_t MostOpen = 0;
  int TurnsOpen = 5;
  std::function<void()> WhileOpen;
  bool AllClosed() const { return open_.empty(); }
  // Runs the loop until `count` boxes have opened and all are closed again;
  // false when that does not come to pass, or more boxes opened.
  bool ShownAndClosed(std::size_t count) {
    return WaitFor([&] { return Texts.size() >= count && AllClosed(); }) && Texts.size() == count;
  }

 private:
  static std::vector<GtkWidget*> OpenBoxes() {
    std::vector<GtkWidget*> boxes;
    GList* list = gtk_window_list_toplevels();
    for (GList* l = list; l; l = l->next) {
      if (!GTK_IS_MESSAGE_DIALOG(l->data) || !gtk_widget_get_mapped(GTK_WIDGET(l->data))) continue;
      GtkMessageType type;
      g_object_get(l->data, "message-type", &type, nullptr);
      if (type == GTK_MESSAGE_ERROR) boxes.push_back(GTK_WIDGET(l->data));
    }
    g_list_free(list);
    return boxes;
  }
  void Tick() {
    const std::vector<GtkWidget*> now = OpenBoxes();
    std::erase_if(open_, [&](GtkWidget* w) { return std::ranges::find(now, w) == now.end(); });
    for (GtkWidget* w : now) {
      if (std::ranges::find(open_, w) != open_.end()) continue;
      open_.push_back(w);
      gchar* text = nullptr;
      g_object_get(w, "text", &text, nullptr);
      Texts.push_back(text ? text : "");
      g_free(text);
      turns_ = 0;
    }
    MostOpen = std::max(MostOpen, open_.size());
    if (!open_.empty() && WhileOpen) WhileOpen();
    if (!open_.empty() && ++turns_ >= TurnsOpen) {
      gtk_dialog_response(GTK_DIALOG(open_.back()), GTK_RESPONSE_OK);
      turns_ = 0;
    }
  }
  TErrorReporter previous_;
  sigc::connection conn_;
  std::vector<GtkWidget*> open_;
  int turns_ = 0;
};

}  // namespace zelmora::test
