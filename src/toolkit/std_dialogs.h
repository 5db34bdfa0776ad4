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

  bool Execute();
};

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
