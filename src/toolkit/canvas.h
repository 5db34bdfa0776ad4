#pragma once
// A drawing surface with pen, brush and font, over a Cairo context.
//
// Conventions: coordinates are whole pixels; a shape given (x1, y1, x2, y2)
// covers x1..x2-1 and y1..y2-1, its outline drawn inside that area with the
// pen and its inside filled with the brush. RoundRect's corner arguments are
// the full width and height of the corner ellipse.
#include <cairo.h>

#include <string>
#include <vector>

#include "toolkit/color.h"
#include "toolkit/types.h"

class TBitmap;

// psDot: one pixel on, one off.
enum TPenStyle { psSolid, psDot, psClear };
enum TBrushStyle { bsSolid, bsClear };

using TFontStyles = unsigned;
constexpr TFontStyles fsBold = 1u << 0;
constexpr TFontStyles fsItalic = 1u << 1;
constexpr TFontStyles fsUnderline = 1u << 2;

enum TFontQuality { fqDefault, fqAntialiased, fqNonAntialiased };

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = psSolid;
  friend bool operator==(const TPen&, const TPen&) = default;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
  friend bool operator==(const TBrush&, const TBrush&) = default;
};

struct TFont {
  std::string Name = "Segoe UI";  // fontconfig picks what is installed
  int Size = 12;                  // pixels
  TColor Color = clBlack;
  TFontStyles Style = 0;
  TFontQuality Quality = fqDefault;
  friend bool operator==(const TFont&, const TFont&) = default;
};

class TCanvas {
 public:
  // Takes its own reference to cr. Whatever the canvas does to the context's
  // clip and transformation is undone when the canvas goes.
  explicit TCanvas(cairo_t* cr);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;
  TFont Font;
  TPoint PenPos;
  // Shapes and lines are drawn with hard pixel edges unless this is set.
  bool Antialias = false;

  cairo_t* Handle() const { return cr_; }

  void FillRect(const TRect& r);
  void FillRect(int x1, int y1, int x2, int y2) { FillRect(Rect(x1, y1, x2, y2)); }
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void RoundRect(int x1, int y1, int x2, int y2, int rx, int ry);
  void Ellipse(int x1, int y1, int x2, int y2);
  void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Line(int x1, int y1, int x2, int y2);
  void Polygon(const std::vector<TPoint>& points);
  void Polyline(const std::vector<TPoint>& points);

  // One line of text, top-left corner at (x, y); line breaks are not
  // interpreted. With a solid brush the text's box is filled first.
  void TextOut(int x, int y, const std::string& text);
  TSize TextExtent(const std::string& text);
  int TextWidth(const std::string& text) { return TextExtent(text).cx; }
  int TextHeight(const std::string& text) { return TextExtent(text).cy; }
  // One line of text at (x, y), cut to r; nothing but the letters is painted,
  // whatever the brush.
  void TextRect(const TRect& r, int x, int y, const std::string& text);

  // The clip is narrowed by SetClipRect and widened again only by ResetClip,
  // back to what it was when the canvas was made.
  TRect ClipRect() const;
  void SetClipRect(const TRect& r);
  void ResetClip();

  void Draw(int x, int y, const TBitmap& bitmap);
  void StretchDraw(const TRect& dest, const TBitmap& bitmap);
  // Copies (and stretches when sizes differ) source's pixels within src to dest.
  void CopyRect(const TRect& dest, TCanvas& source, const TRect& src);

  // Pixels of canvases that draw on an image (a bitmap's canvas, an offscreen
  // surface). Pixel gives clNone outside the image or on other surfaces.
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor c);

 private:
  friend class TBitmap;
  friend class TPrinter;
  void Retarget(cairo_t* cr);
  void SetSource(TColor c) const;
  void ApplyAntialias() const;
  void ApplyDash() const;
  bool HasPen() const { return Pen.Style != psClear && Pen.Width > 0; }
  bool HasBrush() const { return Brush.Style != bsClear; }
  // Outlines with the pen and fills with the brush a path made by addPath for
  // the rectangle inset by half the pen width.
  template <class F>
  void Shape(int x1, int y1, int x2, int y2, F addPath);

  cairo_t* cr_ = nullptr;
};
