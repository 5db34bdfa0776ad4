/*
 * Builds the button image lists by drawing each picture in code. Each entry is a lambda that
 * AddPicture runs on a new square bitmap, filled with the key colour and set up with a white
 * two-pixel pen and a hollow brush; the bitmap is then added masked on that colour. A picture's
 * place in its array is its index in the list, so an empty lambda still adds a blank square and
 * keeps the later indices in place. Inside a lambda, Solid switches to filled white shapes for the
 * rest of that picture.
 */
#include "ui/common/tool_pictures.h"

#include <functional>

#include "toolkit/bitmap.h"
#include "toolkit/canvas.h"
#include "toolkit/image_list.h"

namespace {

// Drawn on this colour, which the list then makes transparent.
constexpr TColor kKey = clFuchsia;

// Each call adds exactly one picture, whatever draw does, so the list grows by one per array
// entry.
void AddPicture(TImageList& list, int size, const std::function<void(TCanvas&)>& draw) {
  TBitmap bmp(size, size);
  TCanvas& c = bmp.Canvas();
  // With antialiasing off, each pixel is either the drawing colour or the key colour, with no
  // blends in between.
  c.Antialias = false;
  c.Brush.Color = kKey;
  c.Brush.Style = bsSolid;
  c.FillRect(Rect(0, 0, size, size));
  c.Pen.Color = clWhite;
  c.Pen.Width = 2;
  // The brush starts hollow, so Rectangle and Ellipse draw outlines unless a lambda calls Solid
  // first.
  c.Brush.Style = bsClear;
  draw(c);
  list.AddMasked(bmp, kKey);
}

// Changes only the brush, so filled shapes still get an outline in the current pen.
void Solid(TCanvas& c) {
  c.Brush.Color = clWhite;
  c.Brush.Style = bsSolid;
}

}  // namespace

void AddToolButtonPictures(TImageList& list) {
  // Entries 0 and 19 draw nothing but still add a blank square, so every other picture keeps its
  // position as its list index.
  const std::function<void(TCanvas&)> pictures[] = {
      [](TCanvas&) {},  // 0: not used
      // 1: a clean sheet
      [](TCanvas& c) { c.Rectangle(4, 2, 17, 19); },
      // 2: a sheet with a picture on it
      [](TCanvas& c) {
        c.Rectangle(3, 2, 18, 19);
        c.Polyline({{5, 15}, {9, 9}, {12, 13}, {14, 11}, {16, 15}});
      },
      // 3: a diskette
      [](TCanvas& c) {
        c.Rectangle(3, 3, 18, 18);
        Solid(c);
        c.FillRect(Rect(6, 3, 15, 8));
      },
      // 4: a printer with its sheet
      [](TCanvas& c) {
        c.Rectangle(6, 2, 15, 8);
        c.Rectangle(2, 8, 19, 15);
        c.Rectangle(6, 13, 15, 19);
      },
      // 5: back one step
      [](TCanvas& c) {
        c.Polyline({{16, 16}, {16, 9}, {4, 9}});
        c.Polyline({{8, 5}, {4, 9}, {8, 13}});
      },
      // 6: turning slides by hand
      [](TCanvas& c) {
        c.Polyline({{8, 5}, {3, 10}, {8, 15}});
        c.Polyline({{12, 5}, {17, 10}, {12, 15}});
      },
      // 7: brush
      [](TCanvas& c) {
        // The three-pixel pen lasts for the rest of this picture, so the ellipse's outline is
        // drawn three pixels wide as well.
        c.Pen.Width = 3;
        c.Line(5, 15, 15, 5);
        Solid(c);
        c.Ellipse(2, 13, 8, 19);
      },
      // 8: eraser
      [](TCanvas& c) {
        c.Rectangle(3, 7, 17, 14);
        Solid(c);
        c.FillRect(Rect(3, 7, 8, 14));
      },
      // 9: line
      [](TCanvas& c) { c.Line(3, 17, 17, 3); },
      // 10: arrow
      [](TCanvas& c) {
        c.Line(3, 17, 16, 4);
        c.Polyline({{9, 3}, {17, 3}, {17, 11}});
      },
      // 11 to 14: rectangle and ellipse, outlined and filled
      [](TCanvas& c) { c.Rectangle(2, 5, 18, 16); },
      [](TCanvas& c) {
        Solid(c);
        c.Rectangle(2, 5, 18, 16);
      },
      [](TCanvas& c) { c.Ellipse(2, 4, 18, 16); },
      [](TCanvas& c) {
        Solid(c);
        c.Ellipse(2, 4, 18, 16);
      },
      // 15: a picture
      [](TCanvas& c) {
        c.Rectangle(2, 3, 19, 17);
        c.Polyline({{4, 14}, {8, 8}, {11, 12}, {13, 10}, {17, 14}});
        Solid(c);
        c.Ellipse(13, 5, 16, 8);
      },
      // 16: text
      [](TCanvas& c) {
        c.Line(4, 4, 16, 4);
        c.Line(10, 4, 10, 18);
      },
      // 17: bar graph
      [](TCanvas& c) {
        Solid(c);
        c.FillRect(Rect(3, 11, 7, 18));
        c.FillRect(Rect(8, 5, 12, 18));
        c.FillRect(Rect(13, 8, 17, 18));
      },
      // 18: delete
      [](TCanvas& c) {
        c.Line(4, 4, 16, 16);
        c.Line(16, 4, 4, 16);
      },
      [](TCanvas&) {},  // 19: not used
      // 20: a note
      [](TCanvas& c) {
        c.Line(11, 15, 11, 3);
        c.Line(11, 3, 16, 7);
        Solid(c);
        c.Ellipse(5, 12, 12, 18);
      },
      // 21: results, a list
      [](TCanvas& c) {
        for (int y : {4, 8, 12, 16}) c.Line(3, y, 17, y);
      },
      // 22: statistics, bars on an axis
      [](TCanvas& c) {
        c.Polyline({{3, 2}, {3, 17}, {18, 17}});
        Solid(c);
        c.FillRect(Rect(6, 11, 9, 16));
        c.FillRect(Rect(10, 7, 13, 16));
        c.FillRect(Rect(14, 3, 17, 16));
      },
  };
  // All 23 pictures go in at 20 pixels square; every coordinate above fits inside that square.
  for (const auto& p : pictures) AddPicture(list, 20, p);
}

void AddMenuButtonPictures(TImageList& list) {
  const std::function<void(TCanvas&)> pictures[] = {
      // 0: menu
      [](TCanvas& c) {
        for (int y : {6, 12, 18}) c.Line(4, y, 21, y);
      },
      // 1: catalog
      [](TCanvas& c) {
        Solid(c);
        for (int y : {5, 11, 17}) c.FillRect(Rect(3, y, 6, y + 3));
        for (int y : {6, 12, 18}) c.Line(9, y, 22, y);
      },
      // 2: next
      [](TCanvas& c) {
        c.Pen.Width = 3;
        c.Polyline({{9, 4}, {17, 12}, {9, 20}});
      },
      // 3: previous
      [](TCanvas& c) {
        c.Pen.Width = 3;
        c.Polyline({{16, 4}, {8, 12}, {16, 20}});
      },
      // 4: save
      [](TCanvas& c) {
        c.Pen.Width = 3;
        c.Polyline({{4, 13}, {10, 19}, {21, 6}});
      },
      // 5: cancel
      [](TCanvas& c) {
        c.Pen.Width = 3;
        c.Line(6, 6, 19, 19);
        c.Line(19, 6, 6, 19);
      },
  };
  // These six are 25 pixels square; their drawings use coordinates up to 22.
  for (const auto& p : pictures) AddPicture(list, 25, p);
}

void AddMusicBoxPictures(TImageList& list) {
  const std::function<void(TCanvas&)> pictures[] = {
      // 0: play
      [](TCanvas& c) {
        Solid(c);
        c.Polygon({{38, 25}, {88, 55}, {38, 85}});
      },
      // 1: pause
      [](TCanvas& c) {
        Solid(c);
        c.FillRect(Rect(33, 28, 50, 83));
        c.FillRect(Rect(61, 28, 78, 83));
      },
      // 2: stop
      [](TCanvas& c) {
        Solid(c);
        c.FillRect(Rect(30, 30, 80, 80));
      },
  };
  // The three pictures are 110 pixels square. Play's triangle runs from its flat side at x 38 to
  // its apex at x 88, y 55.
  for (const auto& p : pictures) AddPicture(list, 110, p);
}
