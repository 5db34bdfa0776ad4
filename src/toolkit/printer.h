#pragma once
// The printer of the run. A job is begun, drawn page by page on Canvas in the
// printer's device pixels and ended; ending sends the pages as a GTK print
// job to the printer that the print dialog chose (a CUPS queue or "Print to
// File"), or, with ExportFileName set, writes them to a PDF file through
// GTK's print operation without any dialog.
//
// Pages are recorded while the job runs and replayed when the print
// operation asks for them, so the drawing code keeps the simple order of
// begin, draw, new page, draw, end.
#include <cairo.h>
#include <gtkmm/pagesetup.h>
#include <gtkmm/printer.h>
#include <gtkmm/printsettings.h>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/canvas.h"

enum TPrinterOrientation { poPortrait, poLandscape };

// The device pixels of a paper side: its length in millimetres at dpi dots
// per inch, rounded to the nearest whole number (a half to the even one).
int PaperPixels(double millimetres, int dpi);

class TPrinter {
 public:
  TPrinter();
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  TPrinterOrientation Orientation = poPortrait;
  std::string Title;
  // The print dialog's choice; without one the job uses A4 at 300 dpi.
  Glib::RefPtr<Gtk::PrintSettings> Settings;
  Glib::RefPtr<Gtk::PageSetup> PageSetup;
  Glib::RefPtr<Gtk::Printer> Device;
  // When set, EndDoc writes this PDF file instead of printing.
  std::string ExportFileName;

  void BeginDoc();
  void NewPage();
  // Sends the job; errors of the print system are thrown as EUserError.
  void EndDoc();
  // Drops the job's pages without printing them.
  void Abort();
  bool Printing() const { return !pages_.empty(); }

  TCanvas& Canvas();
  // The page in device pixels, after the orientation is applied.
  int PageWidth() const;
  int PageHeight() const;
  // Device pixels per inch.
  int Resolution() const;
  // A font size in points as device pixels.
  int FontPixels(int points) const;
  int PageNumber() const { return static_cast<int>(pages_.size()); }

 private:
  struct TPage;
  // The paper's width and height in millimetres, portrait.
  void PaperMillimetres(double& width, double& height) const;
  void StartPage();
  // Paints page nr onto cr, whose unit is the point.
  void PaintPage(cairo_t* cr, int nr) const;
  void Export(const Glib::RefPtr<Gtk::PageSetup>& setup);
  void SendJob(const Glib::RefPtr<Gtk::PageSetup>& setup);
  std::vector<std::unique_ptr<TPage>> pages_;
  std::unique_ptr<TCanvas> canvas_;
};

// The one printer of the program, as the print dialog configures it.
TPrinter& Printer();
