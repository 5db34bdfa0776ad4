#pragma once
// Answering the window system's modal dialogs (file choosers, colour and
// print dialogs) from the main loop, as a user does: once, when the dialog
// is ready for the answer, and then waiting for it to close.
#include <glibmm/main.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "support/widget_tree.h"

namespace zelmora::test {

// The window system's dialog of the given type that is open now, or null.
inline GtkWidget* OpenDialogOf(GType type) {
  GList* list = gtk_window_list_toplevels();
  GtkWidget* found = nullptr;
  for (GList* l = list; l; l = l->next)
    if (G_TYPE_CHECK_INSTANCE_TYPE(l->data, type) && gtk_widget_get_mapped(GTK_WIDGET(l->data)))
      found = GTK_WIDGET(l->data);
  g_list_free(list);
  return found;
}

// What is done to a dialog: Prepare once as it opens (a choice made in it),
// then Act once, as soon as Ready holds (the dialog shows what the answer
// needs, for example a chooser has listed its folder).
struct TDialogAnswer {
  std::function<void(GtkWidget*)> Prepare;
  std::function<bool(GtkWidget*)> Ready;
  std::function<void(GtkWidget*)> Act;
};

// Answers the window system's dialog of `type` once: the first one that is
// open gets the answer, and is then waited for to close. A dialog that never
// opens, is not ready, or is still open `limit` after it was answered fails
// the test with a clear message and is cancelled, so that the test ends
// instead of hanging.
class AnswerOnce {
 public:
  AnswerOnce(GType type, TDialogAnswer answer,
             std::chrono::milliseconds limit = std::chrono::seconds(30))
      : type_(type), answer_(std::move(answer)), limit_(limit) {
    end_ = std::chrono::steady_clock::now() + limit_;
    conn_ = Glib::signal_timeout().connect([this] { return Round(); }, 10);
  }
  AnswerOnce(GType type, std::function<void(GtkWidget*)> act,
             std::chrono::milliseconds limit = std::chrono::seconds(30))
      : AnswerOnce(type, TDialogAnswer{nullptr, nullptr, std::move(act)}, limit) {}
  ~AnswerOnce() {
    conn_.disconnect();
    Forget();
  }
  AnswerOnce(const AnswerOnce&) = delete;
  AnswerOnce& operator=(const AnswerOnce&) = delete;

  // The answer was given.
  bool Done() const { return answered_; }
  // The answer was given and its dialog has closed since.
  bool Closed() const { return answered_ && (!dialog_ || !gtk_widget_get_mapped(dialog_)); }

 private:
  bool Round() {
    const std::string name = g_type_name(type_);
    if (!seen_) {
      GtkWidget* d = OpenDialogOf(type_);
      if (!d) return Late("no " + name + " opened");
      dialog_ = d;
      seen_ = true;
      g_object_add_weak_pointer(G_OBJECT(dialog_), reinterpret_cast<gpointer*>(&dialog_));
      if (answer_.Prepare) answer_.Prepare(dialog_);
    }
    if (!answered_) {
      if (!dialog_ || !gtk_widget_get_mapped(dialog_)) {
        ADD_FAILURE() << "the " << name << " closed before it was answered";
        return false;
      }
      if (answer_.Ready && !answer_.Ready(dialog_))
        return Late("the " + name + " was never ready for its answer");
      answered_ = true;
      answer_.Act(dialog_);
      // The answer may have closed it at once; otherwise it has the time
      // that is left to close.
      return !Closed();
    }
    if (Closed()) return false;
    return Late("the " + name + " was still open after its answer");
  }

  // Keeps waiting while there is time; once it is up, fails the test and
  // cancels the dialog, if one is open.
  bool Late(const std::string& what) {
    if (std::chrono::steady_clock::now() < end_) return true;
    ADD_FAILURE() << what << " within " << limit_.count() << " ms";
    if (dialog_ && gtk_widget_get_mapped(dialog_))
      gtk_dialog_response(GTK_DIALOG(dialog_), GTK_RESPONSE_CANCEL);
    return false;
  }

  void Forget() {
    if (dialog_)
      g_object_remove_weak_pointer(G_OBJECT(dialog_), reinterpret_cast<gpointer*>(&dialog_));
    dialog_ = nullptr;
  }

  GType type_;
  TDialogAnswer answer_;
  std::chrono::milliseconds limit_;
  std::chrono::steady_clock::time_point end_;
  GtkWidget* dialog_ = nullptr;
  bool seen_ = false;
  bool answered_ = false;
  sigc::connection conn_;
};

// The widget of the chooser's own list of the folder's files (its model is
// the folder's), or null while it has none.
inline GtkTreeView* ChooserFileList(GtkWidget* w) {
  return GTK_TREE_VIEW(FirstWidget(w, [](GtkWidget* c) {
    GtkTreeModel* m = GTK_IS_TREE_VIEW(c) ? gtk_tree_view_get_model(GTK_TREE_VIEW(c)) : nullptr;
    return m && IsTypeNamed(GTK_WIDGET(m), "GtkFileSystemModel");
  }));
}

// The folder a chooser shows, empty while it has none.
inline std::string ChooserFolder(GtkWidget* d) {
  gchar* f = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(d));
  const std::string shown = f ? f : "";
  g_free(f);
  return shown;
}

// The file a chooser reports as chosen, empty when none.
inline std::string ChooserFile(GtkWidget* d) {
  gchar* f = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(d));
  const std::string chosen = f ? f : "";
  g_free(f);
  return chosen;
}

// Makes the choice `choose` in the chooser d now, and again whenever the
// chooser moves to a folder other than `folder` by itself: a move it had
// begun before (the start folder's own shortcut is one) would otherwise win
// over the choice, and clears what was typed.
inline void KeepChoiceIn(GtkWidget* d, const std::string& folder,
                         std::function<void(GtkWidget*)> choose) {
  struct TChoice {
    std::string Folder;
    std::function<void(GtkWidget*)> Choose;
  };
  choose(d);
  g_signal_connect_data(
      d, "current-folder-changed", G_CALLBACK(+[](GtkFileChooser* c, gpointer data) {
        auto* choice = static_cast<TChoice*>(data);
        if (ChooserFolder(GTK_WIDGET(c)) != choice->Folder) choice->Choose(GTK_WIDGET(c));
      }),
      new TChoice{folder, std::move(choose)},
      [](gpointer data, GClosure*) { delete static_cast<TChoice*>(data); }, GConnectFlags(0));
}

// An answer for AnswerOnce on a file chooser that chooses `file` and confirms
// it. The chooser answers "Open" from the choice in its list, which it makes
// only once it has read the folder (until then it may report the file as
// chosen and still refuse "Open"): it is confirmed once its list shows the
// file chosen.
inline TDialogAnswer ChoosingFile(const std::string& file) {
  const std::string folder = std::filesystem::path(file).parent_path().string();
  return {
      [file, folder](GtkWidget* d) {
        KeepChoiceIn(d, folder, [file](GtkWidget* c) {
          gtk_file_chooser_set_filename(GTK_FILE_CHOOSER(c), file.c_str());
        });
      },
      [file, folder](GtkWidget* d) {
        GtkTreeView* list = ChooserFileList(d);
        return ChooserFolder(d) == folder && ChooserFile(d) == file && list &&
               gtk_tree_selection_count_selected_rows(gtk_tree_view_get_selection(list)) == 1;
      },
      [](GtkWidget* d) { gtk_dialog_response(GTK_DIALOG(d), GTK_RESPONSE_OK); },
  };
}

// An answer for AnswerOnce on a save chooser: the name typed in `folder`,
// confirmed once the chooser shows that folder with the name (the name is
// saved into the folder shown when it is confirmed).
inline TDialogAnswer SavingAs(const std::string& folder, const std::string& name) {
  return {
      [folder, name](GtkWidget* d) {
        KeepChoiceIn(d, folder, [folder, name](GtkWidget* c) {
          gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(c), folder.c_str());
          gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(c), name.c_str());
        });
      },
      [folder, name](GtkWidget* d) {
        return ChooserFolder(d) == folder && ChooserFile(d) == folder + "/" + name;
      },
      [](GtkWidget* d) { gtk_dialog_response(GTK_DIALOG(d), GTK_RESPONSE_OK); },
  };
}

}  // namespace zelmora::test
