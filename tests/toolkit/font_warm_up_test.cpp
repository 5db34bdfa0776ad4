// Fonts loaded beforehand on a thread: once their map is adopted, the text of
// a shown window comes from it and looks exactly as it did.
#include "toolkit/font_warm_up.h"

#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <algorithm>

#include "support/screen.h"
#include "toolkit/form.h"
#include "toolkit/label.h"

namespace {

// Each call invalidates the client, pumps the loop and flushes GDK's pending updates, so the
// capture is a fresh repaint made with whichever font map is the default at that moment.
TEST(FontWarmUp, AdoptedFontsPaintTheSameText) {
  zelmora::test::Pump();
  TForm form;
  form.SetClientSize(400, 80);
  TLabel warmed, other;
  for (TLabel* l : {&warmed, &other}) {
    l->SetParent(&form.Client());
    l->Transparent = false;
    l->SetColor(clWhite);
    l->Font().Color = clBlack;
  }
  warmed.SetBounds(0, 0, 400, 40);
  warmed.Font().Size = 16;
  warmed.Font().Style = fsBold;
  warmed.SetCaption("ВЫБЕРИТЕ  РЕЖИМ  ЧЕРЕЗ  МЕНЮ");
  other.SetBounds(0, 40, 400, 40);
  other.Font().Size = 13;
  other.SetCaption("Текст, которого не грели: abc 123");
  form.Show();
  GdkWindow* client = form.Client().Widget().get_window()->gobj();
  auto screen = [&] {
    form.Client().Invalidate();
    zelmora::test::Pump();
    gdk_window_process_all_updates();
    return zelmora::test::AreaAsItStands(client, Rect(0, 0, 400, 80));
  };
  const std::vector<TColor> before = screen();
  // Requiring some black pixels keeps an empty frame from making the later comparison pass
  // trivially.
  ASSERT_NE(std::count(before.begin(), before.end(), clBlack), 0) << "the text shows";

  PangoFontMap* old = pango_cairo_font_map_get_default();
  {
    // Only the bold 16-point caption is warmed; the 13-point label must still paint unchanged
    // through the adopted map.
    TFontWarmUp warm({{warmed.Font(), warmed.Caption()}});
    warm.Adopt();
    warm.Adopt();  // once only
  }
  EXPECT_NE(pango_cairo_font_map_get_default(), old) << "the warmed map is the default now";
  // The repaint happens after the warm-up object is destroyed, so the adopted map stays in use
  // beyond it.
  EXPECT_EQ(screen(), before);
}

TEST(FontWarmUp, NotAdoptedLeavesTheFontsAsTheyAre) {
  PangoFontMap* old = pango_cairo_font_map_get_default();
  {
    TFont f;
    // Destroyed without Adopt, the map it loaded never becomes the default.
    TFontWarmUp warm({{f, "abc"}});
  }
  EXPECT_EQ(pango_cairo_font_map_get_default(), old);
}

}  // namespace
