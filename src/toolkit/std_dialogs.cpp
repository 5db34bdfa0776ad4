#include "toolkit/std_dialogs.h"

#include "toolkit/printer.h"

#include <glibmm/miscutils.h>
#include <gtkmm/colorselection.h>
#include <gtkmm/filechooserdialog.h>
#include <gtkmm/printunixdialog.h>
#include <gtkmm/stock.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "toolkit/form.h"

namespace {

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::stringstream in(s);
  std::string part;
  while (std::getline(in, part, sep)) parts.push_back(part);
  return parts;
}

std::string& LastFolder() {
  static std::string folder;
  return folder;
}

void TransientForMain(Gtk::Window& dialog) {
  if (TForm* main = TForm::MainForm()) dialog.set_transient_for(main->Window());
  dialog.set_position(Gtk::WIN_POS_CENTER_ON_PARENT);
}

// GTK 2's file chooser reads its folder in the background: a timer and the
// folder's end of loading both put the list of files into the chooser's
// widgets, and destroying the chooser's widgets does not stop them. Only
// the chooser's finalisation does, which waits for every hold on it: GTK's
// own look-ups (of its shortcuts and of the folder shown) hold it until they
// come back, later when the machine is busy. A chooser destroyed under such
// a hold loads on into widgets that are gone, in whatever loop runs next.
// So a closed dialog is kept, hidden, until nothing but its own parent holds
// any chooser in it; destroying it then finalises its chooser at once.

// Whether anything but its own parent holds the widget w: a container holds
// its child, and holds it again while the focus is inside it.
bool HeldElsewhere(GtkWidget* w) {
  GtkWidget* parent = gtk_widget_get_parent(w);
  guint own = parent ? 1 : 0;
  if (parent && gtk_container_get_focus_child(GTK_CONTAINER(parent)) == w) ++own;
  return G_OBJECT(w)->ref_count > own;
}

// Whether anything but its own parent holds a file chooser inside w.
bool ChooserHeld(GtkWidget* w) {
  if (GTK_IS_FILE_CHOOSER(w) && !GTK_IS_WINDOW(w) && HeldElsewhere(w)) return true;
  bool held = false;
  if (GTK_IS_CONTAINER(w))
    gtk_container_forall(
        GTK_CONTAINER(w),
        [](GtkWidget* child, gpointer found) {
          if (!*static_cast<bool*>(found)) *static_cast<bool*>(found) = ChooserHeld(child);
        },
        &held);
  return held;
}

using TKeptDialogs = std::vector<std::unique_ptr<Gtk::FileChooserDialog>>;

// The closed dialogs still held; reachable until the program ends.
TKeptDialogs& KeptDialogs() {
  static auto* kept = new TKeptDialogs;
  return *kept;
}

// Destroys the kept dialogs that nothing holds any longer; true while some
// are still kept.
bool DestroyReleased() {
  std::erase_if(KeptDialogs(), [](const std::unique_ptr<Gtk::FileChooserDialog>& d) {
    return !ChooserHeld(GTK_WIDGET(d->gobj()));
  });
  return !KeptDialogs().empty();
}

// Deletes a closed file dialog now, or, while its chooser is held, hides it
// and deletes it once the hold ends.
struct TDeleteWhenReleased {
  void operator()(Gtk::FileChooserDialog* closed) const {
    std::unique_ptr<Gtk::FileChooserDialog> dialog(closed);
    if (!ChooserHeld(GTK_WIDGET(dialog->gobj()))) return;
    dialog->hide();
    const bool watching = !KeptDialogs().empty();
    KeptDialogs().push_back(std::move(dialog));
    if (!watching) Glib::signal_timeout().connect(sigc::ptr_fun(&DestroyReleased), 50);
  }
};

}  // namespace

bool TFileDialog::Execute() {
  const std::unique_ptr<Gtk::FileChooserDialog, TDeleteWhenReleased> owned(
      new Gtk::FileChooserDialog(
          Title, Kind == Open ? Gtk::FILE_CHOOSER_ACTION_OPEN : Gtk::FILE_CHOOSER_ACTION_SAVE));
  Gtk::FileChooserDialog& dialog = *owned;
  TransientForMain(dialog);
  dialog.add_button(Gtk::Stock::CANCEL, Gtk::RESPONSE_CANCEL);
  dialog.add_button(Kind == Open ? Gtk::Stock::OPEN : Gtk::Stock::SAVE, Gtk::RESPONSE_OK);
  dialog.set_do_overwrite_confirmation(Kind == Save);
  const std::vector<std::string> f = Split(Filter, '|');
  for (std::size_t i = 0; i + 1 < f.size(); i += 2) {
    Gtk::FileFilter filter;
    filter.set_name(f[i]);
    for (const std::string& pattern : Split(f[i + 1], ';')) filter.add_pattern(pattern);
    dialog.add_filter(filter);
  }
  const std::filesystem::path proposed(FileName);
  // Never the chooser's own start page ("Recently Used"), where nothing is chosen.
  if (!proposed.has_parent_path())
    dialog.set_current_folder(LastFolder().empty() ? Glib::get_home_dir() : LastFolder());
  if (!FileName.empty()) {
    if (Kind == Save) {
      if (proposed.has_parent_path()) dialog.set_current_folder(proposed.parent_path().string());
      dialog.set_current_name(proposed.filename().string());
    } else if (proposed.has_parent_path()) {
      dialog.set_filename(FileName);
    }
  }
  if (dialog.run() != Gtk::RESPONSE_OK) return false;
  std::filesystem::path chosen(dialog.get_filename());
  // "Open" with nothing chosen confirms nothing.
  if (chosen.empty() || !chosen.has_filename()) return false;
  if (Kind == Open) RememberFileFolder(chosen.string());
  if (Kind == Save && !DefaultExt.empty() && !chosen.has_extension()) {
    // Both "jpg" and ".jpg" name the same extension.
    chosen += DefaultExt.front() == '.' ? DefaultExt : "." + DefaultExt;
  }
  FileName = chosen.string();
  return true;
}

const std::string& FileDialogFolder() {
  return LastFolder();
}

void RememberFileFolder(const std::string& fileName) {
  LastFolder() = std::filesystem::path(fileName).parent_path().string();
}

bool TColorDialog::Execute() {
  Gtk::ColorSelectionDialog dialog(Title);
  TransientForMain(dialog);
  dialog.get_color_selection()->set_current_color(ColorToGdk(Color));
  if (dialog.run() != Gtk::RESPONSE_OK) return false;
  Color = GdkToColor(dialog.get_color_selection()->get_current_color());
  return true;
}

TPrintDialog::TPrintDialog() = default;
TPrintDialog::~TPrintDialog() = default;

bool TPrintDialog::Execute() {
  Gtk::PrintUnixDialog dialog("");
  TransientForMain(dialog);
  if (Settings) dialog.set_settings(Settings);
  if (PageSetup) dialog.set_page_setup(PageSetup);
  if (dialog.run() != Gtk::RESPONSE_OK) return false;
  Settings = dialog.get_settings();
  PageSetup = dialog.get_page_setup();
  Printer = dialog.get_selected_printer();
  // The printing code prints with what was chosen last.
  ::Printer().Settings = Settings;
  ::Printer().PageSetup = PageSetup;
  ::Printer().Device = Printer;
  return true;
}
