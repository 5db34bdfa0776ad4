/*
 * Warms fonts for labels on a worker thread. The constructor reads the screen's font options,
 * makes a fresh Pango cairo font map and lays each given text out in it on worker_, loading fonts
 * and measuring glyphs there. Adopt waits for the worker and makes that map the default, so later
 * layouts find the work done. Without a display nothing starts and Adopt returns at once.
 */
#include "toolkit/font_warm_up.h"

#include <gdk/gdk.h>

#include "toolkit/font_layout.h"

namespace {

// The options of the screen's windows, which text painted there merges with
// its own; null without a display.
cairo_font_options_t* ScreenFontOptions() {
  GdkWindow* root = gdk_get_default_root_window();
  if (!root) return nullptr;
  cairo_t* cr = gdk_cairo_create(root);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_surface_get_font_options(cairo_get_target(cr), options);
  cairo_destroy(cr);
  return options;
}

// Lays each text out as a label on the screen does, which loads its fonts,
// shapes it and measures its glyphs.
void LayOut(PangoFontMap* map, const cairo_font_options_t* screen,
            const std::vector<TWarmText>& texts) {
  PangoContext* context = pango_font_map_create_context(map);
  for (const TWarmText& t : texts) {
    // The screen's options come first and the label's own are merged over them, the way text
    // painted in a window gets them.
    cairo_font_options_t* options = cairo_font_options_copy(screen);
    cairo_font_options_t* own = NewTextFontOptions(LabelAntialias(t.Font));
    cairo_font_options_merge(options, own);
    cairo_font_options_destroy(own);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* desc = NewFontDescription(t.Font);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout, t.Text.data(), static_cast<int>(t.Text.size()));
    PangoRectangle logical;
    // Only asking for the extents forces shaping and measuring; the result is not used.
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    g_object_unref(layout);
  }
  g_object_unref(context);
}

}  // namespace

TFontWarmUp::TFontWarmUp(std::vector<TWarmText> texts) {
  cairo_font_options_t* screen = ScreenFontOptions();
  if (!screen) return;
  map_ = pango_cairo_font_map_new();
  // The worker owns the screen options and destroys them; map_ keeps its reference until the
  // destructor.
  worker_ = std::thread([map = map_, screen, texts = std::move(texts)] {
    LayOut(map, screen, texts);
    cairo_font_options_destroy(screen);
  });
}

TFontWarmUp::~TFontWarmUp() {
  if (worker_.joinable()) worker_.join();
  if (map_) g_object_unref(map_);
}

void TFontWarmUp::Adopt() {
  if (!worker_.joinable()) return;
  // Sends the display's queued requests before the main thread blocks on the join.
  gdk_display_flush(gdk_display_get_default());
  worker_.join();
  pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(map_));
}
