#include "toolkit/std_dialogs.h"

#include "toolkit/printer.h"

#include <glibmm/miscutils.h>
#include <gtkmm/colorselection.h>
#include <gtkmm/filechooserdialog.h>
#include <gtkmm/printunixdialog.h>
#include <gtkmm/stock.h>

#include <filesystem>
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

}  // namespace

bool TFileDialog::Execute() {
  Gtk::FileChooserDialog dialog(
      Title, Kind == Open ? Gtk::FILE_CHOOSER_ACTION_OPEN : Gtk::FILE_CHOOSER_ACTION_SAVE);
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
