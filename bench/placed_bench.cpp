// Cost of one mouse move that drags a placed object over a full-HD drawing
// board: the drag step, the text block drawn again when its size changed,
// and the window's repaint of where the object was and where it is now (the
// board beneath, then the object with its frame), as the window paints them.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <string>
#include <vector>

#include "toolkit/bitmap.h"
#include "toolkit/image.h"
#include "ui/placed/logic/placed_geometry.h"
#include "ui/placed/placed_image.h"
#include "ui/placed/text_block.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

TRect Union(const TRect& a, const TRect& b) {
  return Rect(std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
              std::max(a.Bottom, b.Bottom));
}

// The window: a full-HD board with a drawing on it and one placed object.
struct TScene {
  TBitmap window{kWidth, kHeight};
  TImage board;
  TPlacedImage object;
  std::vector<std::string> lines;

  TScene() {
    board.SetBounds(0, 0, kWidth, kHeight);
    board.Picture().SetSize(kWidth, kHeight);
    TCanvas& c = board.Picture().Canvas();
    c.Brush.Color = 0xFFFFFF;
    c.FillRect(0, 0, kWidth, kHeight);
    c.Pen.Color = 0x403226;
    c.Pen.Width = 10;
    for (int i = 0; i < 20; ++i) c.Line(50 * i, 0, kWidth - 50 * i, kHeight);
    object.OnPaint = [this](TObject*, TCanvas& can) {
      can.Pen.Color = 0x808000;
      can.Pen.Width = 3;
      can.Pen.Style = psDot;
      can.Brush.Style = bsClear;
      can.Rectangle(1, 1, object.Width() - 1, object.Height() - 1);
    };
  }

  void PlaceText() {
    for (int i = 1; i <= 10; ++i)
      lines.push_back("Строка " + std::to_string(i) + " текста на доске для урока");
    object.SetBounds(kWidth / 4, kHeight / 4, kWidth / 2, kHeight / 2);
    object.Transparent = true;
    object.TransparentColor = kTextBlockKeyColor;
    object.Picture().SetSize(kWidth, kHeight);
    object.Picture().Canvas().Font.Name = "Sans";
    object.Picture().Canvas().Font.Size = TextSizePixels(12);
    Render();
  }

  void PlacePicture() {
    // A camera picture, much larger than the board.
    TBitmap photo(4000, 3000);
    for (int y = 0; y < 3000; y += 100)
      for (int x = 0; x < 4000; x += 100) {
        photo.Canvas().Brush.Color = static_cast<TColor>((x * 7 + y * 13) & 0xFFFFFF);
        photo.Canvas().FillRect(x, y, x + 100, y + 100);
      }
    object.Stretch = object.Proportional = object.Center = true;
    object.Picture() = photo;
    object.PictureChanged();
    const TRect r = StartingPictureBounds(Rect(0, 0, kWidth, kHeight), 4000, 3000);
    object.SetBounds(r.Left, r.Top, r.Width(), r.Height());
  }

  void Render() {
    RenderTextBlock(object.Picture(), object.Width(), object.Height(), lines, true, 0x008000);
  }

  // What the window's expose does for the area that a move made dirty.
  void Repaint(const TRect& area) {
    cairo_t* cr = cairo_create(window.Surface());
    cairo_rectangle(cr, area.Left, area.Top, area.Width(), area.Height());
    cairo_clip(cr);
    for (TControl* c : {static_cast<TControl*>(&board), static_cast<TControl*>(&object)}) {
      const TRect b = c->BoundsRect();
      cairo_save(cr);
      cairo_translate(cr, b.Left, b.Top);
      cairo_rectangle(cr, 0, 0, b.Width(), b.Height());
      cairo_clip(cr);
      {
        TCanvas can(cr);
        c->PaintTo(can);
      }
      cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(window.Surface());
  }

  // One mouse move of a drag in `zone` that began at `start` with the
  // object's size then; the pointer is at `pointer` of the object.
  void Step(std::int32_t zone, TPoint pointer, TPoint start, TPoint size) {
    const TRect old = object.BoundsRect();
    const TRect r = DragPlaced(zone, old, pointer, start, size);
    object.SetBounds(r.Left, r.Top, r.Width(), r.Height());
    if (!lines.empty() && (r.Width() != old.Width() || r.Height() != old.Height())) Render();
    Repaint(Union(old, r));
  }
};

void Drag(benchmark::State& state, bool text, std::int32_t zone) {
  TScene scene;
  if (text) {
    scene.PlaceText();
  } else {
    scene.PlacePicture();
  }
  const TPoint start{zone == posCenter ? 200 : scene.object.Width() - 5,
                     zone == posCenter ? 200 : scene.object.Height() - 5};
  const TPoint size{scene.object.Width(), scene.object.Height()};
  int i = 0;
  for (auto _ : state) {
    // To and fro by 12 pixels a move, as a steady hand drags.
    const int d = (i % 2 ? -12 : 12);
    if (zone == posCenter) {
      scene.Step(zone, {start.X + d, start.Y + d}, start, size);
    } else {
      scene.Step(zone, {start.X + (i % 2 ? 0 : 12), start.Y + (i % 2 ? 0 : 12)}, start, size);
    }
    ++i;
  }
  benchmark::DoNotOptimize(scene.window.Pixel(kWidth / 2, kHeight / 2));
}

void MoveTextBlock(benchmark::State& state) {
  Drag(state, true, posCenter);
}
void ResizeTextBlock(benchmark::State& state) {
  Drag(state, true, posRB);
}
void MovePicture(benchmark::State& state) {
  Drag(state, false, posCenter);
}
void ResizePicture(benchmark::State& state) {
  Drag(state, false, posRB);
}
BENCHMARK(MoveTextBlock)->Unit(benchmark::kMillisecond);
BENCHMARK(ResizeTextBlock)->Unit(benchmark::kMillisecond);
BENCHMARK(MovePicture)->Unit(benchmark::kMillisecond);
BENCHMARK(ResizePicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
