// A shown form painted at once, before the loop runs: its first frame is on
// the screen, and a mouse press that came meanwhile still reaches its control
// once the loop runs, in its turn.
#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include "support/screen.h"
#include "toolkit/form.h"
#include "toolkit/shape.h"

// Last: Xlib's macros would clash with names in the headers above.
#include <gdk/gdkx.h>

namespace {

TEST(FormPaintNow, ShownFormIsOnTheScreenBeforeTheLoopRunsAndInputWaitsForIt) {
  zelmora::test::Pump();
  TForm form;
  form.SetClientSize(200, 120);
  form.Client().SetColor(clRed);
  TShape box;
  box.Brush.Color = clBlue;
  box.SetBounds(20, 20, 50, 40);
  box.SetParent(&form.Client());
  int presses = 0;
  box.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++presses; };
  form.Show();
  GdkWindow* client = form.Client().Widget().get_window()->gobj();

  GdkEvent* e = zelmora::test::NewEvent(GDK_BUTTON_PRESS, client);
  e->button.x = 30;
  e->button.y = 30;
  e->button.button = 1;
  gdk_event_put(e);
  gdk_event_free(e);

  form.PaintNow();
  EXPECT_EQ(zelmora::test::PixelAsItStands(client, 100, 100), clRed);
  EXPECT_EQ(zelmora::test::PixelAsItStands(client, 30, 30), clBlue);
  EXPECT_EQ(presses, 0);
  // Only the first frame goes straight to the window: later ones are
  // buffered, so that a repaint never shows half-drawn.
  EXPECT_TRUE(form.Client().Widget().get_double_buffered());

  zelmora::test::Pump();
  EXPECT_EQ(presses, 1);
  box.Brush.Color = clGreen;
  box.Invalidate();
  EXPECT_EQ(zelmora::test::PixelOf(client, 30, 30), clGreen);
  form.Hide();
  zelmora::test::Pump();
}

// Shown and painted in one go: the window is not cleared by the server when
// it is mapped, but whatever the server clears later gets the window's
// background as before.
TEST(FormPaintNow, ShownAndPaintedInOneGoClearsLaterExposuresAsBefore) {
  zelmora::test::Pump();
  TForm form;
  form.SetClientSize(200, 120);
  form.Client().SetColor(clRed);
  int meanwhile = 0;
  form.ShowAndPaintNow([&] { ++meanwhile; });
  EXPECT_EQ(meanwhile, 1);
  GdkWindow* top = form.Window().get_window()->gobj();
  EXPECT_EQ(zelmora::test::PixelAsItStands(top, 100, 60), clRed);
  EXPECT_TRUE(form.Client().Widget().get_double_buffered());

  const Gdk::Color bg = form.Window().get_style()->get_bg(Gtk::STATE_NORMAL);
  const TColor background = RGBToColor(bg.get_red() >> 8, bg.get_green() >> 8, bg.get_blue() >> 8);
  ASSERT_NE(background, clRed);
  XClearArea(GDK_WINDOW_XDISPLAY(top), GDK_WINDOW_XID(top), 0, 0, 10, 10, False);
  EXPECT_EQ(zelmora::test::PixelAsItStands(top, 5, 5), background);
  EXPECT_EQ(zelmora::test::PixelAsItStands(top, 100, 60), clRed);
  form.Hide();
  zelmora::test::Pump();
}

}  // namespace
