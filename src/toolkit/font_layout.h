#pragma once
// The Pango font and layout that the canvas, the label and the text fields
// measure and paint text with.
#include <pango/pangocairo.h>

#include <algorithm>
#include <string_view>

#include "toolkit/canvas.h"

// The font's family, pixel size, weight and slant; the caller frees it.
inline PangoFontDescription* NewFontDescription(const TFont& font) {
  PangoFontDescription* desc = pango_font_description_new();
  pango_font_description_set_family(desc, font.Name.c_str());
  pango_font_description_set_absolute_size(desc, std::max(1, font.Size) * PANGO_SCALE);
  pango_font_description_set_weight(desc,
                                    font.Style & fsBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(desc,
                                   font.Style & fsItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return desc;
}

// The antialiasing a label draws its text in the font with.
inline cairo_antialias_t LabelAntialias(const TFont& font) {
  return font.Quality == fqNonAntialiased ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_GRAY;
}

// The font options text sets over those of the surface it goes to; the
// caller destroys them.
inline cairo_font_options_t* NewTextFontOptions(cairo_antialias_t antialias) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, antialias);
  // Metrics must not depend on the screen's hinting: text measured on an
  // offscreen bitmap has to match what is painted in a window.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  return options;
}

// An empty layout in the font's family, size, weight and slant, with the given
// antialiasing; the caller sets the text and unrefs it.
inline PangoLayout* NewFontLayout(cairo_t* cr, const TFont& font, cairo_antialias_t antialias) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  cairo_font_options_t* options = NewTextFontOptions(antialias);
  pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
  pango_layout_context_changed(layout);
  cairo_font_options_destroy(options);

  PangoFontDescription* desc = NewFontDescription(font);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);
  return layout;
}

// One line of text as the canvas writes it in its font (line breaks show as
// glyphs instead of starting new lines); the caller unrefs it.
inline PangoLayout* NewCanvasTextLayout(cairo_t* cr, const TFont& font, std::string_view text) {
  PangoLayout* layout = NewFontLayout(cr, font,
                                      font.Quality == fqNonAntialiased ? CAIRO_ANTIALIAS_NONE
                                      : font.Quality == fqAntialiased  ? CAIRO_ANTIALIAS_GRAY
                                                                       : CAIRO_ANTIALIAS_DEFAULT);
  if (font.Style & fsUnderline) {
    PangoAttrList* attrs = pango_attr_list_new();
    pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
  }
  pango_layout_set_single_paragraph_mode(layout, TRUE);
  pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  return layout;
}
