// A shown form painted at once, before the loop runs: its first frame is on
// the screen, and a mouse press that came meanwhile still reaches its control
// once the loop runs, in its turn.
#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include "support/screen.h"
#include "toolkit/form.h"
#include "toolkit/shape.h"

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

}  // namespace
