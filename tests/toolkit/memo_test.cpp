/*
 * Tests the multi-line memo in a real GTK window. Covered are its line list and its caret and
 * selection counted in characters, scrolling that follows the caret, background colour changes,
 * and key and wheel handlers that can swallow or claim events. A memo that was never shown must
 * keep its text and caret and paint them later. The MemoTest fixture puts the memo in a shown
 * 300x100 window and pumps events before each test. SendKey and the wheel test hand events
 * straight to the text view with gtk_widget_event, so they are handled before the call returns.
 */
#include "toolkit/memo.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>
#include <gtkmm/main.h>
#include <gtkmm/window.h>

#include <chrono>

#include "support/screen.h"

namespace {

using zelmora::test::Pump;

// Pumps until cond holds or two seconds pass.
bool PumpUntil(const std::function<bool()>& cond) {
  // It polls every 5 ms and returns whether cond came true in time. Scrolling only settles once
  // pending events are processed.
  return zelmora::test::PumpUntil(cond, std::chrono::seconds(2), std::chrono::milliseconds(5));
}

class MemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    memo.SetBounds(0, 0, 300, 100);
    memo.Font().Size = 12;
    window.add(memo.Widget());
    window.set_size_request(300, 100);
    window.show_all();
    Pump();
  }
  void SendKey(guint keyval) {
    GdkEvent* e = gdk_event_new(GDK_KEY_PRESS);
    // The key goes to the view's text area window, which takes a reference that gdk_event_free
    // later drops.
    e->key.window = GDK_WINDOW(g_object_ref(memo.View().get_window(Gtk::TEXT_WINDOW_TEXT)->gobj()));
    e->key.keyval = keyval;
    e->key.time = GDK_CURRENT_TIME;
    gtk_widget_event(GTK_WIDGET(memo.View().gobj()), e);
    gdk_event_free(e);
  }
  TColor PixelAt(int x, int y) {
    // Pumping first lets a colour change be painted before the pixel is read, in text-window
    // coordinates.
    Pump();
    return zelmora::test::PixelOf(memo.View().get_window(Gtk::TEXT_WINDOW_TEXT)->gobj(), x, y);
  }

  Gtk::Window window;
  TMemo memo;
};

// A memo that was never shown keeps and reports its text and caret, and
// shows the text once it is put in a window.
TEST(Memo, WorksBeforeItIsShownAndShowsItsTextLater) {
  TMemo memo;
  memo.SetBounds(0, 0, 300, 100);
  memo.SetColor(clWhite);
  TFont f;
  f.Size = 20;
  f.Color = clBlack;
  memo.SetFont(f);
  memo.SetLines({"Первая строка", "вторая"});
  memo.SetSelStart(3);
  EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"Первая строка", "вторая"}));
  EXPECT_EQ(memo.SelStart(), 3);
  EXPECT_EQ(memo.TopLine(), 0);

  Gtk::Window window;
  window.add(memo.Widget());
  window.set_size_request(300, 100);
  window.show_all();
  Pump();
  GdkWindow* text = memo.View().get_window(Gtk::TEXT_WINDOW_TEXT)->gobj();
  bool ink = false;
  // The memo has only a white background and black text, so any non-white pixel in the top-left
  // 150x30 is ink from the first line.
  for (int y = 0; y < 30 && !ink; ++y)
    for (int x = 0; x < 150 && !ink; ++x) ink = zelmora::test::PixelOf(text, x, y) != clWhite;
  EXPECT_TRUE(ink) << "the first line is painted";
  EXPECT_EQ(memo.SelStart(), 3);
}

TEST_F(MemoTest, LineListAndCaretCountCharacters) {
  EXPECT_EQ(memo.LineCount(), 0);
  memo.SetLines({"Привет", "", "мир"});
  EXPECT_EQ(memo.Text(), "Привет\n\nмир");
  EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"Привет", "", "мир"}));
  memo.SetSelStart(8);  // after "Привет", the break and the empty line
  memo.SetSelLength(2);
  EXPECT_EQ(memo.SelStart(), 8);
  EXPECT_EQ(memo.SelLength(), 2);
  // A trailing break yields an empty last line rather than being dropped.
  memo.SetText("a\n");
  EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"a", ""}));
}

TEST_F(MemoTest, MovingTheCaretScrollsItsLineToTheNearerEdge) {
  std::vector<std::string> lines;
  for (int i = 0; i < 40; ++i) lines.push_back("line " + std::to_string(i));
  memo.SetLines(lines);
  ASSERT_TRUE(PumpUntil([&] { return memo.TopLine() == 0; }));

  // Down: line 30 becomes the bottom line, so the top is some lines above it.
  int start30 = 0;
  // The +1 counts each line's break. Offsets are in characters, and these ASCII lines have as many
  // bytes as characters.
  for (int i = 0; i < 30; ++i) start30 += static_cast<int>(lines[i].size()) + 1;
  memo.SetSelStart(start30);
  ASSERT_TRUE(PumpUntil([&] { return memo.TopLine() > 20; }));
  const int top = memo.TopLine();
  EXPECT_LT(top, 30);

  // Up: line 10 becomes the top line.
  int start10 = 0;
  for (int i = 0; i < 10; ++i) start10 += static_cast<int>(lines[i].size()) + 1;
  memo.SetSelStart(start10);
  EXPECT_TRUE(PumpUntil([&] { return memo.TopLine() == 10; })) << memo.TopLine();
}

TEST_F(MemoTest, ColoursFollowChangesForTheDimming) {
  memo.SetColor(0x3E3E00);
  // The point (250, 50) lies right of any text, so it shows only the background.
  EXPECT_EQ(PixelAt(250, 50), 0x3E3E00u);
  memo.SetColor(0x0D0D00);
  EXPECT_EQ(PixelAt(250, 50), 0x0D0D00u);
}

TEST_F(MemoTest, KeysCanBeSwallowedAndEnterRefused) {
  memo.SetText("ab");
  memo.SetSelStart(2);
  // With WantReturns false, Enter is refused. Once true, Enter inserts a break at the caret, which
  // sits at the end.
  memo.WantReturns = false;
  SendKey(GDK_KEY_Return);
  EXPECT_EQ(memo.Text(), "ab");
  memo.WantReturns = true;
  SendKey(GDK_KEY_Return);
  EXPECT_EQ(memo.Text(), "ab\n");

  std::vector<unsigned> seen;
  memo.OnKeyDown = [&](TObject*, unsigned& key, TShiftState) {
    seen.push_back(key);
    // Setting key to 0 swallows both a printable key and BackSpace.
    key = 0;
  };
  SendKey(GDK_KEY_x);
  SendKey(GDK_KEY_BackSpace);
  EXPECT_EQ(memo.Text(), "ab\n");
  EXPECT_EQ(seen, (std::vector<unsigned>{GDK_KEY_x, GDK_KEY_BackSpace}));
}

TEST_F(MemoTest, WheelGoesToTheHandlerWhichDecidesIfItIsHandled) {
  std::vector<int> deltas;
  bool handle = true;
  memo.OnMouseWheel = [&](TObject*, TShiftState, int delta, TPoint, bool& handled) {
    deltas.push_back(delta);
    handled = handle;
  };
  GdkEvent* e = gdk_event_new(GDK_SCROLL);
  e->scroll.window =
      GDK_WINDOW(g_object_ref(memo.View().get_window(Gtk::TEXT_WINDOW_TEXT)->gobj()));
  e->scroll.direction = GDK_SCROLL_DOWN;
  // Down arrives as -120 and up as +120. With handled set to true, gtk_widget_event reports the
  // event as handled.
  EXPECT_TRUE(gtk_widget_event(GTK_WIDGET(memo.View().gobj()), e));
  e->scroll.direction = GDK_SCROLL_UP;
  gtk_widget_event(GTK_WIDGET(memo.View().gobj()), e);
  gdk_event_free(e);
  EXPECT_EQ(deltas, (std::vector<int>{-120, 120}));
}

}  // namespace
