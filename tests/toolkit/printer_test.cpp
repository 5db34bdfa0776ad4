#include "toolkit/printer.h"

#include <gtest/gtest.h>
#include <gtk/gtkunixprint.h>
#include <gtkmm/printsettings.h>

#include <filesystem>

#include "support/command.h"
#include "support/relaunch.h"
#include "toolkit/guard.h"

namespace fs = std::filesystem;
using zelmora::test::PdfInfoField;
using zelmora::test::PdfPageText;

namespace {

std::string TempPdf(const std::string& name) {
  return (fs::path(zelmora::test::PrivateFolder()) / name).string();
}

// Two pages, each with one line of text at its top left.
void PrintTwoPages(TPrinter& p) {
  p.BeginDoc();
  p.Canvas().Font.Name = "Times New Roman";
  p.Canvas().Font.Size = p.FontPixels(12);
  p.Canvas().TextOut(100, 100, "первая страница");
  p.NewPage();
  p.Canvas().TextOut(100, 100, "вторая страница");
  p.EndDoc();
}

}  // namespace

TEST(PrinterTest, PaperPixelsRoundHalfToEven) {
  // 297 mm at 300 dpi is 3507.87 pixels, 210 mm 2480.31.
  EXPECT_EQ(PaperPixels(297, 300), 3508);
  EXPECT_EQ(PaperPixels(210, 300), 2480);
  // 25.4 * 2.5 mm at 1 dpi is exactly 2.5 pixels, 25.4 * 3.5 exactly 3.5.
  EXPECT_EQ(PaperPixels(25.4 * 2.5, 1), 2);
  EXPECT_EQ(PaperPixels(25.4 * 3.5, 1), 4);
}

TEST(PrinterTest, PageSizeFollowsOrientationAndResolution) {
  TPrinter p;
  p.Orientation = poPortrait;
  EXPECT_EQ(p.PageWidth(), 2480);
  EXPECT_EQ(p.PageHeight(), 3508);
  p.Orientation = poLandscape;
  EXPECT_EQ(p.PageWidth(), 3508);
  EXPECT_EQ(p.PageHeight(), 2480);
  p.Settings = Gtk::PrintSettings::create();
  p.Settings->set_resolution(600);
  EXPECT_EQ(p.PageWidth(), 7016);
  EXPECT_EQ(p.FontPixels(12), 100);
}

TEST(PrinterTest, ExportWritesEveryPageUprightInLandscape) {
  TPrinter p;
  p.Orientation = poLandscape;
  p.Title = "Проба";
  p.ExportFileName = TempPdf("landscape.pdf");
  PrintTwoPages(p);
  EXPECT_EQ(PdfInfoField(p.ExportFileName, "Pages"), "2");
  // A4 turned, not a portrait page with the drawing rotated.
  EXPECT_EQ(PdfInfoField(p.ExportFileName, "Page size").substr(0, 16), "841.89 x 595.276");
  EXPECT_EQ(PdfInfoField(p.ExportFileName, "Page rot"), "0");
  EXPECT_NE(PdfPageText(p.ExportFileName, 1).find("первая страница"), std::string::npos);
  EXPECT_EQ(PdfPageText(p.ExportFileName, 1).find("вторая"), std::string::npos);
  EXPECT_NE(PdfPageText(p.ExportFileName, 2).find("вторая страница"), std::string::npos);
  EXPECT_FALSE(p.Printing());
}

TEST(PrinterTest, PortraitExportAndTimesNewRomanResolvesToAMetricCompatibleFont) {
  TPrinter p;
  p.ExportFileName = TempPdf("portrait.pdf");
  PrintTwoPages(p);
  EXPECT_EQ(PdfInfoField(p.ExportFileName, "Page size").substr(0, 16), "595.276 x 841.89");
  const std::string fonts = zelmora::test::CommandOutput("pdffonts '" + p.ExportFileName + "'");
  EXPECT_NE(fonts.find("LiberationSerif"), std::string::npos) << fonts;
}

// The printer object that the print dialog offers as "Print to File",
// found as the dialog finds it: without waiting for every print backend.
Glib::RefPtr<Gtk::Printer> PrintToFilePrinter() {
  struct TFound {
    GtkPrinter* printer = nullptr;
  } found;
  gtk_enumerate_printers(
      [](GtkPrinter* printer, gpointer data) -> gboolean {
        if (!gtk_printer_is_virtual(printer)) return FALSE;
        static_cast<TFound*>(data)->printer = GTK_PRINTER(g_object_ref(printer));
        return TRUE;
      },
      &found, nullptr, FALSE);
  const gint64 deadline = g_get_monotonic_time() + 10 * G_USEC_PER_SEC;
  while (!found.printer && g_get_monotonic_time() < deadline)
    g_main_context_iteration(nullptr, FALSE);
  return found.printer ? Glib::wrap(found.printer) : Glib::RefPtr<Gtk::Printer>();
}

// The road of a job that the print dialog sent to "Print to File", the same
// as to a CUPS queue: the chosen printer object with the dialog's settings.
TEST(PrinterTest, PrintsToThePrinterThatTheDialogChose) {
  TPrinter p;
  const std::string out = TempPdf("printed.pdf");
  p.Device = PrintToFilePrinter();
  ASSERT_TRUE(p.Device);
  p.Settings = Gtk::PrintSettings::create();
  p.Settings->set_printer("Print to File");
  p.Settings->set("output-file-format", "pdf");
  p.Settings->set("output-uri", "file://" + out);
  p.Orientation = poLandscape;
  PrintTwoPages(p);
  EXPECT_EQ(PdfInfoField(out, "Pages"), "2");
  EXPECT_EQ(PdfInfoField(out, "Page size").substr(0, 16), "841.89 x 595.276");
}

TEST(PrinterTest, AJobWithoutPrinterIsRefused) {
  TPrinter p;
  p.BeginDoc();
  EXPECT_THROW(p.EndDoc(), EUserError);
  EXPECT_FALSE(p.Printing());
}

TEST(PrinterTest, AbortAndEmptyJobsPrintNothing) {
  TPrinter p;
  p.ExportFileName = TempPdf("aborted.pdf");
  p.BeginDoc();
  p.Canvas().TextOut(10, 10, "x");
  p.Abort();
  EXPECT_FALSE(p.Printing());
  p.EndDoc();
  EXPECT_FALSE(fs::exists(p.ExportFileName));
}

TEST(PrinterTest, ThePdfCarriesTheJobsTitle) {
  TPrinter p;
  p.Title = "Результаты викторин";
  p.ExportFileName = TempPdf("titled.pdf");
  PrintTwoPages(p);
  EXPECT_EQ(PdfInfoField(p.ExportFileName, "Title"), "Результаты викторин");
}
