/*
 * Records each page of a job on a cairo recording surface in device pixels and, in EndDoc, replays
 * the pages scaled to points. One TCanvas is retargeted to the newest page. EndDoc builds a
 * portrait page setup from the paper and orientation, then either exports a PDF through a print
 * operation when ExportFileName is set or sends a GTK print job to Device. The pages are dropped
 * afterwards, whether this succeeds or throws. NewPage and EndDoc do nothing unless a page is
 * recorded, and Canvas starts a page only when no canvas exists yet.
 */
#include "toolkit/printer.h"

#include <cairo-pdf.h>
#include <gtk/gtkunixprint.h>
#include <gtkmm/papersize.h>
#include <gtkmm/printcontext.h>
#include <gtkmm/printoperation.h>

#include <algorithm>

#include "toolkit/form.h"
#include "toolkit/guard.h"
#include "toolkit/types.h"

namespace {
// A PDF file carries the job's title.
void SetPdfTitle(cairo_surface_t* surface, const std::string& title) {
  if (surface && cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_PDF)
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
}

constexpr int kDefaultResolution = 300;
constexpr double kMillimetresPerInch = 25.4;
}  // namespace

int PaperPixels(double millimetres, int dpi) {
  // 210 mm at 300 dpi is 210 * 300 / 25.4 = 2480.3, giving 2480.
  return Round(millimetres * dpi / kMillimetresPerInch);
}

struct TPrinter::TPage {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  ~TPage() {
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
  }
};

TPrinter::TPrinter() = default;
TPrinter::~TPrinter() {
  Abort();
}

int TPrinter::Resolution() const {
  if (Settings) {
    const int r = Settings->get_resolution();
    if (r > 0) return r;
  }
  return kDefaultResolution;
}

int TPrinter::FontPixels(int points) const {
  // 12 points at 300 dpi give 12 * 300 / 72 = 50 pixels.
  return Round(points * Resolution() / 72.0);
}

void TPrinter::PaperMillimetres(double& width, double& height) const {
  // The page setup's paper wins, then the settings' paper; with neither, A4 is used.
  Gtk::PaperSize paper(Gtk::PAPER_NAME_A4);
  if (PageSetup)
    paper = PageSetup->get_paper_size();
  else if (Settings && Settings->get_paper_size())
    paper = Settings->get_paper_size();
  const double w = paper.get_width(Gtk::UNIT_MM);
  const double h = paper.get_height(Gtk::UNIT_MM);
  // The shorter side is always the width, and PageWidth and PageHeight swap the sides for
  // landscape: A4 at 300 dpi is 2480 by 3508, or 3508 by 2480 in landscape.
  width = std::min(w, h);
  height = std::max(w, h);
}

int TPrinter::PageWidth() const {
  double w, h;
  PaperMillimetres(w, h);
  return PaperPixels(Orientation == poLandscape ? h : w, Resolution());
}

int TPrinter::PageHeight() const {
  double w, h;
  PaperMillimetres(w, h);
  return PaperPixels(Orientation == poLandscape ? w : h, Resolution());
}

void TPrinter::StartPage() {
  auto page = std::make_unique<TPage>();
  cairo_rectangle_t extents{0, 0, static_cast<double>(PageWidth()),
                            static_cast<double>(PageHeight())};
  page->surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
  page->cr = cairo_create(page->surface);
  // The same TCanvas object serves every page of the job, pointed at each new page's context in
  // turn.
  if (canvas_)
    canvas_->Retarget(page->cr);
  else
    canvas_ = std::make_unique<TCanvas>(page->cr);
  pages_.push_back(std::move(page));
}

void TPrinter::BeginDoc() {
  // Drops any unfinished job and the old canvas, so the new canvas is made for the first page.
  Abort();
  canvas_.reset();
  StartPage();
}

void TPrinter::NewPage() {
  if (!Printing()) return;
  StartPage();
}

TCanvas& TPrinter::Canvas() {
  if (!canvas_) StartPage();
  return *canvas_;
}

void TPrinter::Abort() {
  // The canvas is detached first because clearing the pages destroys the cairo contexts it draws
  // on.
  if (canvas_) canvas_->Retarget(nullptr);
  pages_.clear();
}

void TPrinter::PaintPage(cairo_t* cr, int nr) const {
  if (nr < 0 || nr >= static_cast<int>(pages_.size())) return;
  // Pages hold device pixels while cr counts points: at 300 dpi the scale is 0.24, so a 2480-pixel
  // width fills 595.2 points.
  const double scale = 72.0 / Resolution();
  cairo_save(cr);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, pages_[nr]->surface, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

void TPrinter::Export(const Glib::RefPtr<Gtk::PageSetup>& setup) {
  auto op = Gtk::PrintOperation::create();
  op->set_job_name(Title.empty() ? std::string("Zelmora") : Title);
  op->set_n_pages(static_cast<int>(pages_.size()));
  // Points and the full page match PaintPage's scale, so device pixel 0,0 lands on the paper's
  // corner without a margin offset.
  op->set_unit(Gtk::UNIT_POINTS);
  op->set_use_full_page(true);
  op->set_default_page_setup(setup);
  op->set_export_filename(ExportFileName);
  op->signal_draw_page().connect([this](const Glib::RefPtr<Gtk::PrintContext>& context, int nr) {
    cairo_t* cr = context->get_cairo_context()->cobj();
    // The PDF title is set on the target surface once, when the first page is drawn.
    if (nr == 0) SetPdfTitle(cairo_get_target(cr), Title);
    PaintPage(cr, nr);
  });
  // Only an error result throws; any other result returns quietly.
  if (op->run(Gtk::PRINT_OPERATION_ACTION_EXPORT) == Gtk::PRINT_OPERATION_RESULT_ERROR)
    throw EUserError("Не удалось напечатать.", "print operation failed");
}

namespace {
struct TJobWait {
  bool done = false;
  std::string error;
};
void JobFinished(GtkPrintJob*, gpointer data, GError* error) {
  auto* wait = static_cast<TJobWait*>(data);
  if (error) wait->error = error->message;
  wait->done = true;
}
EUserError PrintError(const std::string& detail) {
  return EUserError("Не удалось напечатать: " + detail, detail);
}
}  // namespace

// The job goes straight to the printer object the dialog chose: GTK 2's
// print operation looks printers up by name and passes over the virtual
// "Print to File" printer, so it would wait for ever for that one.
void TPrinter::SendJob(const Glib::RefPtr<Gtk::PageSetup>& setup) {
  auto settings = Settings ? Settings->copy() : Gtk::PrintSettings::create();
  // The orientation stays portrait because EndDoc already expresses landscape as a paper of
  // landscape proportions.
  settings->set_orientation(Gtk::PAGE_ORIENTATION_PORTRAIT);
  settings->set_paper_size(setup->get_paper_size());
  GtkPrintJob* job = gtk_print_job_new(Title.empty() ? "Zelmora" : Title.c_str(), Device->gobj(),
                                       settings->gobj(), setup->gobj());
  GError* error = nullptr;
  cairo_surface_t* surface = gtk_print_job_get_surface(job, &error);
  if (!surface) {
    const std::string detail = error ? error->message : "no surface";
    if (error) g_error_free(error);
    g_object_unref(job);
    throw PrintError(detail);
  }
  SetPdfTitle(surface, Title);
  cairo_t* cr = cairo_create(surface);
  for (int i = 0; i < static_cast<int>(pages_.size()); ++i) {
    PaintPage(cr, i);
    // Each recorded page is painted and then ended, so the job gets one sheet per page.
    cairo_show_page(cr);
  }
  cairo_destroy(cr);
  // The surface is finished so the job's output is complete before it is sent.
  cairo_surface_finish(surface);

  TJobWait wait;
  gtk_print_job_send(job, JobFinished, &wait, nullptr);
  while (!wait.done) g_main_context_iteration(nullptr, TRUE);
  g_object_unref(job);
  if (!wait.error.empty()) throw PrintError(wait.error);
}

void TPrinter::EndDoc() {
  if (!Printing()) return;
  if (canvas_) canvas_->Retarget(nullptr);
  // Flushing makes each recording complete before it is replayed.
  for (auto& p : pages_) cairo_surface_flush(p->surface);

  double w, h;
  PaperMillimetres(w, h);
  // GTK 2 writes a landscape page as a portrait page with the drawing
  // turned; a paper of landscape proportions in portrait keeps it upright.
  const bool landscape = Orientation == poLandscape;
  // A4 in landscape becomes a paper 297 mm wide and 210 mm high.
  Gtk::PaperSize paper("zelmora", landscape ? "Landscape" : "Portrait", landscape ? h : w,
                       landscape ? w : h, Gtk::UNIT_MM);
  auto setup = Gtk::PageSetup::create();
  setup->set_paper_size_and_default_margins(paper);
  setup->set_orientation(Gtk::PAGE_ORIENTATION_PORTRAIT);

  try {
    if (!ExportFileName.empty())
      Export(setup);
    else if (Device)
      SendJob(setup);
    else
      throw EUserError("Не выбран принтер.", "no printer chosen");
  } catch (const Glib::Error& e) {
    // Glib errors are turned into EUserError; every path, the throwing ones included, ends with
    // Abort, so the pages never outlive the job.
    Abort();
    throw PrintError(e.what());
  } catch (...) {
    Abort();
    throw;
  }
  Abort();
}

TPrinter& Printer() {
  // Created on first use and destroyed at program exit, when its destructor drops any unfinished
  // job.
  static TPrinter printer;
  return printer;
}
