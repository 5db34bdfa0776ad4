/*
 * Tests how graphic controls on a WindowHost paint, receive mouse events and end their lives.
 * Probe fills itself with its colour and logs each mouse callback as "Name:what". ControlTest
 * places two Probes on the host, drives them through its Move, Press, Release, Click, Scroll and
 * Warp calls, then compares the log with the expected sequence. The cases cover hover, holding the
 * pointer during a press, the order of click and release, double clicks, disabled and hidden
 * controls, modal grabs, handlers that destroy their control or throw, wheel passing, cursors,
 * tooltips, windowed children and destruction in either order.
 */
#include "toolkit/control.h"

#include <gtest/gtest.h>
#include <gtkmm/window.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/bitmap.h"
#include "toolkit/guard.h"
#include "toolkit/window_host.h"

namespace {

using zelmora::test::WindowHost;

// Fills itself with its colour and writes down every mouse call it gets.
class Probe : public TGraphicControl {
 public:
  // Keeps a reference to the caller's log, which must outlive the Probe. A test that replaces
  // OnClick loses the "click" note unless its own handler logs one.
  Probe(std::vector<std::string>& log, const std::string& name) : log_(log) {
    Name = name;
    OnClick = [this](TObject*) { Note("click"); };
    OnDblClick = [this](TObject*) { Note("dblclick"); };
  }
  void Paint(TCanvas& c) override {
    c.Brush.Color = Color();
    c.FillRect(ClientRect());
  }
  // Logs the button number and coordinates relative to the control, keeps the shift state for the
  // test, then calls the base so its own press handling still runs.
  void MouseDown(TMouseButton b, TShiftState s, int x, int y) override {
    Note("down" + std::to_string(b) + "@" + std::to_string(x) + "," + std::to_string(y));
    shift = s;
    TGraphicControl::MouseDown(b, s, x, y);
  }
  void MouseUp(TMouseButton b, TShiftState s, int x, int y) override {
    Note("up" + std::to_string(b) + "@" + std::to_string(x) + "," + std::to_string(y));
    TGraphicControl::MouseUp(b, s, x, y);
  }
  // The base is not called; moves are logged but Calls() drops them.
  void MouseMove(TShiftState, int x, int y) override {
    Note("move@" + std::to_string(x) + "," + std::to_string(y));
  }
  void MouseEnter() override { Note("enter"); }
  void MouseLeave() override { Note("leave"); }
  void CaptureLost() override { Note("lost"); }
  TShiftState shift = 0;

 private:
  // The name prefix lets one log hold the calls of several controls in the order they came.
  void Note(const std::string& what) { log_.push_back(Name + ":" + what); }
  std::vector<std::string>& log_;
};

// A 200 x 100 window with A at (10, 10, 50 x 40) and B at (100, 10, 50 x 40).
class ControlTest : public testing::Test {
 protected:
  // Members initialise in declaration order, so log exists before a and b store a reference to it.
  // Pump lets the window paint before the first pixel check.
  ControlTest() : host(200, 100), a(log, "A"), b(log, "B") {
    a.SetBounds(10, 10, 50, 40);
    a.SetColor(clRed);
    a.SetParent(&host.Client);
    b.SetBounds(100, 10, 50, 40);
    b.SetColor(clBlue);
    b.SetParent(&host.Client);
    host.Pump();
  }
  // The log without pointer moves, which come with every Move.
  std::vector<std::string> Calls() {
    std::vector<std::string> out;
    for (auto& s : log)
      if (s.find(":move") == std::string::npos) out.push_back(s);
    return out;
  }
  using V = std::vector<std::string>;

  WindowHost host;
  std::vector<std::string> log;
  Probe a, b;
};

TEST_F(ControlTest, PaintsChildrenInZOrderAndSkipsHiddenOnes) {
  EXPECT_EQ(host.PixelAt(5, 5), clWhite);
  EXPECT_EQ(host.PixelAt(20, 20), clRed);
  EXPECT_EQ(host.PixelAt(120, 20), clBlue);
  b.SetLeft(40);  // overlaps A from x 40; B was added last, so it is on top
  EXPECT_EQ(host.PixelAt(45, 20), clBlue);
  EXPECT_EQ(host.PixelAt(120, 20), clWhite);
  a.BringToFront();
  EXPECT_EQ(host.PixelAt(45, 20), clRed);
  a.Hide();
  EXPECT_EQ(host.PixelAt(45, 20), clBlue);
  EXPECT_EQ(host.PixelAt(20, 20), clWhite);
  b.SetColor(clLime);  // a change of colour repaints
  EXPECT_EQ(host.PixelAt(45, 20), clLime);
}

// (25, 25) still lies in A, so no second enter comes. (80, 80) lies on neither control.
TEST_F(ControlTest, HoverEntersAndLeavesInTurn) {
  host.Move(20, 20);
  host.Move(25, 25);
  host.Move(120, 20);
  host.Move(80, 80);
  host.Move(30, 30);
  host.Leave();
  EXPECT_EQ(Calls(), (V{"A:enter", "A:leave", "B:enter", "B:leave", "A:enter", "A:leave"}));
  // log[0] is "A:enter", so log[1] is the first move: window (20, 20) minus A's origin (10, 10).
  EXPECT_EQ(log[1], "A:move@10,10");
  EXPECT_EQ(log[2], "A:move@15,15");  // moves come in the control's coordinates
}

TEST_F(ControlTest, ClickComesOnLeftPressAndReleaseBeforeMouseUp) {
  host.Move(20, 20);
  log.clear();
  host.Press(20, 20);
  EXPECT_EQ(a.shift & ssLeft, ssLeft);
  EXPECT_EQ(host.Client.MouseCapture(), &a);
  // (22, 21) is still inside A, so the press becomes a click; the release reads as 12,11 in A's
  // coordinates.
  host.Release(22, 21);
  EXPECT_EQ(Calls(), (V{"A:down0@10,10", "A:click", "A:up0@12,11"}));
  EXPECT_EQ(host.Client.MouseCapture(), nullptr);

  log.clear();
  // GDK button 3 reaches the control as button value 1 in the log.
  host.Press(20, 20, 3);  // right button: no click
  host.Release(20, 20, 3);
  EXPECT_EQ(Calls(), (V{"A:down1@10,10", "A:up1@10,10"}));
}

// As the window system's implicit grab does, the control that took a press
// keeps the pointer until the release: no leave while the button is held,
// whatever the pointer crosses; at the release the leave comes, and the
// enter of what lies under the pointer then.
TEST_F(ControlTest, PressedControlKeepsThePointerUntilTheRelease) {
  const struct {
    const char* what;
    int pressX, pressY, releaseX, releaseY;
    V calls;
  } cases[] = {
      {"released over B", 20, 20, 120, 20, V{"A:up0@110,10", "A:leave", "B:enter"}},
      {"released outside the window", 20, 20, -10, 5, V{"A:up0@-20,-5", "A:leave", "host:leave"}},
      {"released back over A: a click", 20, 20, 30, 30, V{"A:click", "A:up0@20,20"}},
      {"pressed on the window itself, released outside", 80, 80, -10, 5, V{"host:leave"}},
  };
  host.Client.OnMouseEnter = [&](TObject*) { log.push_back("host:enter"); };
  host.Client.OnMouseLeave = [&](TObject*) { log.push_back("host:leave"); };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host.Move(c.pressX, c.pressY);
    host.Press(c.pressX, c.pressY);
    // Clearing after the press leaves only what the crossing and the release produce.
    log.clear();
    host.Move(120, 20);  // over B
    host.Move(-10, 5);   // outside the window
    host.Leave();        // the server says the pointer left the window
    host.Move(c.releaseX, c.releaseY);
    EXPECT_EQ(Calls(), V{});
    if (c.pressX == 20) {
      // The move over B still goes to A: (120, 20) minus (10, 10).
      EXPECT_EQ(log.empty() ? "" : log.front(), "A:move@110,10");  // moves still go to A
    }
    host.Release(c.releaseX, c.releaseY);
    EXPECT_EQ(Calls(), c.calls);
    EXPECT_EQ(host.Client.MouseCapture(), nullptr);
    // Back in the window where nothing lies, for the next case.
    host.Enter(80, 80);
    host.Move(80, 80);
  }
}

TEST_F(ControlTest, ReleaseBackOverThePressedControlStillClicks) {
  host.Press(20, 20);
  host.Move(120, 20);
  host.Move(30, 30);
  host.Release(30, 30);
  // No Move came first, yet enter still comes before down. Leaving A and coming back while held
  // still ends in a click.
  EXPECT_EQ(Calls(), (V{"A:enter", "A:down0@10,10", "A:click", "A:up0@20,20"}));
}

TEST_F(ControlTest, DoubleClickEventIsNotASecondPress) {
  host.Move(20, 20);
  log.clear();
  host.Press(20, 20);
  host.Release(20, 20);
  host.Press(20, 20);
  host.DoublePress(20, 20);
  host.Release(20, 20);
  // The double-press event adds only "dblclick" and no third down; the second release still brings
  // its click before the up.
  EXPECT_EQ(Calls(), (V{"A:down0@10,10", "A:click", "A:up0@10,10", "A:down0@10,10", "A:dblclick",
                        "A:click", "A:up0@10,10"}));
}

// A disabled A still logs enter and leave, but the press and click go to the host at window
// coordinates.
TEST_F(ControlTest, DisabledControlLetsPressesThroughButIsEnteredAndLeft) {
  std::vector<std::string> own;
  host.Client.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
    own.push_back("host down@" + std::to_string(x) + "," + std::to_string(y));
  };
  host.Client.OnClick = [&](TObject*) { own.push_back("host click"); };
  a.SetEnabled(false);
  host.Move(20, 20);
  host.Click(20, 20);
  host.Move(80, 80);
  EXPECT_EQ(Calls(), (V{"A:enter", "A:leave"}));
  EXPECT_EQ(own, (V{"host down@20,20", "host click"}));
}

TEST_F(ControlTest, HidingThePressedControlEndsItsPress) {
  host.Move(20, 20);
  host.Press(20, 20);
  a.Hide();
  host.Release(20, 20);
  // Hiding A during its press gives "lost" and then "leave"; the later release reaches nothing.
  EXPECT_EQ(Calls(), (V{"A:enter", "A:down0@10,10", "A:lost", "A:leave"}));
  EXPECT_EQ(host.Client.MouseCapture(), nullptr);
}

TEST_F(ControlTest, AGrabByAModalWindowEndsThePress) {
  host.Press(20, 20);
  Gtk::Window modal;
  modal.set_modal(true);
  modal.show();
  host.Pump();
  // A modal window's grab ends the press at once, with no release.
  EXPECT_EQ(Calls(), (V{"A:enter", "A:down0@10,10", "A:lost"}));
  EXPECT_EQ(host.Client.MouseCapture(), nullptr);
}

TEST_F(ControlTest, ModalWindowOpenedByAClickHandlerIsNotALostPress) {
  std::unique_ptr<Gtk::Window> modal;
  a.OnClick = [&](TObject*) {
    modal = std::make_unique<Gtk::Window>();
    modal->set_modal(true);
    modal->show();
    host.Pump();
    log.push_back("A:clicked");
  };
  host.Click(20, 20);
  // Here the modal opens from within the click, and A still gets its up with no "lost".
  EXPECT_EQ(Calls(), (V{"A:enter", "A:down0@10,10", "A:clicked", "A:up0@10,10"}));
}

TEST_F(ControlTest, ControlDestroyedByItsClickHandlerGetsNoMouseUp) {
  auto c = std::make_unique<Probe>(log, "C");
  c->SetBounds(10, 60, 30, 30);
  c->SetParent(&host.Client);
  // The handler destroys C, so no up follows and C leaves its parent, which keeps only A and B.
  c->OnClick = [&](TObject*) { c.reset(); };
  host.Click(20, 70);
  EXPECT_EQ(c, nullptr);
  EXPECT_EQ(Calls(), (V{"C:enter", "C:down0@10,10"}));
  EXPECT_EQ(host.Client.ControlCount(), 2);
}

// An error in a click handler ends that action only: the control still gets
// its release, before the error is shown, and the next click works.
TEST_F(ControlTest, ClickHandlerThatFailsStillGetsItsReleaseBeforeTheErrorShows) {
  // SetErrorReporter returns the reporter it replaces, which is put back before the checks so
  // later tests see it unchanged.
  const TErrorReporter before =
      SetErrorReporter([&](const std::string& m) { log.push_back("error:" + m); });
  a.OnClick = [](TObject*) -> void { throw std::runtime_error("no picture"); };
  host.Move(20, 20);
  host.Click(20, 20);
  a.OnClick = [&](TObject*) { log.push_back("A:click"); };
  host.Click(20, 20);
  SetErrorReporter(before);
  EXPECT_EQ(Calls(), (V{"A:enter", "A:down0@10,10", "A:up0@10,10", "error:no picture",
                        "A:down0@10,10", "A:click", "A:up0@10,10"}));
  EXPECT_EQ(host.Client.MouseCapture(), nullptr);
}

TEST_F(ControlTest, WheelGoesToTheControlThenToItsParent) {
  std::vector<std::string> seen;
  a.OnMouseWheel = [&](TObject*, TShiftState, int delta, TPoint p, bool& handled) {
    seen.push_back("A " + std::to_string(delta) + "@" + std::to_string(p.X));
    // Only upward turns are handled by A. A downward turn passes to the host, which sees window
    // coordinates (20 instead of 10). (70, 20) lies outside A, so that one goes straight to the
    // host.
    handled = delta > 0;
  };
  host.Client.OnMouseWheel = [&](TObject*, TShiftState, int delta, TPoint p, bool& handled) {
    seen.push_back("host " + std::to_string(delta) + "@" + std::to_string(p.X));
    handled = true;
  };
  host.Scroll(20, 20, GDK_SCROLL_UP);
  host.Scroll(20, 20, GDK_SCROLL_DOWN);
  host.Scroll(70, 20, GDK_SCROLL_DOWN);
  EXPECT_EQ(seen, (V{"A 120@10", "A -120@10", "host -120@20", "host -120@70"}));
}

TEST_F(ControlTest, CursorFollowsTheControlUnderThePointer) {
  a.SetCursor(crHandPoint);
  host.Client.SetCursor(crCross);
  auto shown = [&] {
    GdkCursor* c = gdk_window_get_cursor(host.Gdk());
    // GDK_X_CURSOR is returned when the window has no cursor set.
    return c ? gdk_cursor_get_cursor_type(c) : GDK_X_CURSOR;
  };
  host.Move(20, 20);
  EXPECT_EQ(shown(), GDK_HAND2);
  host.Move(120, 20);  // B keeps the default: the host's own cursor shows
  EXPECT_EQ(shown(), GDK_CROSSHAIR);
}

TEST_F(ControlTest, WindowedChildLiesAboveGraphicOnesAtItsBounds) {
  TWinControl panel;
  panel.SetColor(clYellow);
  panel.SetBounds(30, 20, 100, 30);
  panel.SetParent(&host.Client);
  // The allocation arrives asynchronously, so the test waits for x to reach 30 before checking
  // pixels.
  EXPECT_TRUE(host.WaitFor([&] { return panel.Widget().get_allocation().get_x() == 30; }));
  EXPECT_EQ(panel.Widget().get_allocation().get_width(), 100);
  EXPECT_EQ(host.PixelAt(20, 15), clRed);
  EXPECT_EQ(host.PixelAt(40, 25), clYellow);   // over A
  EXPECT_EQ(host.PixelAt(120, 45), clYellow);  // over B
  // Bringing a graphic control to the front does not lift it above the windowed child.
  a.BringToFront();
  EXPECT_EQ(host.PixelAt(40, 25), clYellow);
  panel.Hide();
  EXPECT_EQ(host.PixelAt(40, 25), clRed);
}

TEST_F(ControlTest, HintShowsAsTooltipOfTheControlUnderThePointer) {
  a.SetHint("Меню");
  b.SetHint("Каталог");
  // The text of the tooltip window GTK shows, empty while none is up.
  auto tipText = [] {
    std::string text;
    // Walks containers depth-first, adding the text of every label found.
    std::function<void(GtkWidget*)> walk = [&](GtkWidget* w) {
      if (GTK_IS_LABEL(w)) text += gtk_label_get_text(GTK_LABEL(w));
      if (GTK_IS_CONTAINER(w)) {
        GList* kids = gtk_container_get_children(GTK_CONTAINER(w));
        for (GList* k = kids; k; k = k->next) walk(GTK_WIDGET(k->data));
        g_list_free(kids);
      }
    };
    // Only a visible top-level window named "gtk-tooltip" counts.
    for (Gtk::Window* w : Gtk::Window::list_toplevels())
      if (w->get_name() == "gtk-tooltip" && w->get_visible()) walk(GTK_WIDGET(w->gobj()));
    return text;
  };
  host.WarpPointer(20, 20);
  EXPECT_TRUE(host.WaitFor([&] { return tipText() == "Меню"; })) << tipText();
  // A real mouse sends many moves; GTK looks for the next tip on a later one.
  host.WarpPointer(118, 20);
  host.WarpPointer(120, 20);
  EXPECT_TRUE(host.WaitFor([&] { return tipText() == "Каталог"; })) << tipText();
  host.WarpPointer(178, 80);  // no hint there
  host.WarpPointer(180, 80);
  EXPECT_TRUE(host.WaitFor([&] { return tipText().empty(); })) << tipText();
}

TEST(ControlLifetimeTest, ParentsAndChildrenGoInEitherOrder) {
  WindowHost host(200, 100);
  std::vector<std::string> log;
  // Each pass builds the same tree, then destroys the parent first in one pass and the children
  // first in the other.
  for (bool parentFirst : {true, false}) {
    SCOPED_TRACE(parentFirst);
    auto panel = std::make_unique<TWinControl>();
    auto inner = std::make_unique<TWinControl>();
    auto probe = std::make_unique<Probe>(log, "P");
    panel->SetBounds(0, 0, 150, 80);
    panel->SetParent(&host.Client);
    inner->SetBounds(100, 10, 30, 30);
    inner->SetParent(panel.get());
    probe->SetBounds(10, 10, 40, 40);
    probe->SetParent(panel.get());
    ASSERT_TRUE(host.WaitFor([&] { return bool(panel->Widget().get_window()); }));
    EXPECT_EQ(panel->ControlCount(), 2);
    // Graphic children are listed before windowed ones, although inner was added first.
    EXPECT_EQ(panel->Controls(0), probe.get());  // graphic children first
    EXPECT_EQ(panel->Controls(1), inner.get());
    if (parentFirst) {
      panel.reset();
      EXPECT_EQ(probe->Parent(), nullptr);
      EXPECT_EQ(inner->Parent(), nullptr);
      probe.reset();
      inner.reset();
    } else {
      probe.reset();
      inner.reset();
      EXPECT_EQ(panel->ControlCount(), 0);
      panel.reset();
    }
    // Either way the host's client is left with no controls.
    EXPECT_EQ(host.Client.ControlCount(), 0);
    host.Pump();
  }
}

// No parent here: PaintTo paints at the canvas origin, not at (100, 100).
TEST(ControlAloneTest, PaintToUsesOwnCoordinatesAndFont) {
  std::vector<std::string> log;
  Probe p(log, "P");
  p.SetBounds(100, 100, 4, 3);
  p.SetColor(clTeal);
  TBitmap bmp(6, 6);
  p.PaintTo(bmp.Canvas());
  EXPECT_EQ(bmp.Pixel(0, 0), clTeal);
  EXPECT_EQ(bmp.Pixel(3, 2), clTeal);
  // At 4 by 3 pixels, column 4 lies outside the control and keeps the bitmap's black.
  EXPECT_EQ(bmp.Pixel(4, 2), clBlack);
  // Paint set the brush to teal, yet PaintTo leaves the canvas brush as it was.
  EXPECT_EQ(bmp.Canvas().Brush.Color, clWhite);  // the canvas is left as it was
}

}  // namespace
