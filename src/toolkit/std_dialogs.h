#pragma once
// The window system's standard dialogs: open/save file, colour and print.
// Execute runs one modally and tells whether the user confirmed.
#include <gtkmm/pagesetup.h>
#include <gtkmm/printer.h>
#include <gtkmm/printsettings.h>

#include <string>

#include "toolkit/color.h"

class TFileDialog {
 public:
  enum TKind { Open, Save };
  TFileDialog(TKind kind, const std::string& title) : Kind(kind), Title(title) {}

  TKind Kind;
  std::string Title;
  std::string DefaultExt;  // added to a typed name without an extension
  // Pascal-style filter: "Description|*.jpg;*.jpeg|All|*.*".
  std::string Filter;
  std::string FileName;  // in: proposed name; out: the chosen file

  // Confirming an Open dialog makes the chosen file's folder the one the next
  // dialog opens in; a Save dialog leaves that to RememberFileFolder, once
  // the file is written.
  bool Execute();
};

// The folder the next file dialog opens in when it is given none of its own;
// empty until a file was opened or saved (the dialog then opens in the home
// folder).
const std::string& FileDialogFolder();
// Makes the folder of this file the one the next file dialog opens in. Called
// for a saved file only after it was written, so that a failed save does not
// send the next dialog into a folder where nothing can be written.
void RememberFileFolder(const std::string& fileName);

class TColorDialog {
 public:
  explicit TColorDialog(const std::string& title) : Title(title) {}
  std::string Title;
  TColor Color = clBlack;
  bool Execute();
};

// The printer and settings chosen last; confirming hands them to Printer().
class TPrintDialog {
 public:
  TPrintDialog();
  ~TPrintDialog();
  bool Execute();
  Glib::RefPtr<Gtk::PrintSettings> Settings;
  Glib::RefPtr<Gtk::PageSetup> PageSetup;
  Glib::RefPtr<Gtk::Printer> Printer;
};
