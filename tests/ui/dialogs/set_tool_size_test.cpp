/*
 * Tests the pen-width dialog at four levels: the helper functions that turn text into digits and
 * hold a width within 1..100, the dialog's handlers called directly, real GDK key and scroll
 * events, and its size and pixels. The field's Tag holds the accepted width, while Text() shows
 * what the field displays. Every dialog is first given a width with OpenOn and only then shown.
 */
#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>
#include <gtkmm/entry.h>
#include <gtkmm/main.h>

#include <string>

#include "controls/gbutton.h"
#include "toolkit/edit.h"
#include "ui/dialogs/set_tool_size.h"
#include "ui/drawing/drawing_board.h"
#include "ui/main/main_form.h"
#include "ui/main_window_fixture.h"

using zelmora::test::PixelOf;
using zelmora::test::Pump;

namespace {

TEST(ToolSizeField, DigitsAreKeptAndHeldWithinOneTo100) {
  struct Case {
    const char* text;
    const char* digits;
    int size;  // 0: no digits, nothing changes
  };
  // Only digits survive, in order: "-5" gives 5 and "3,5" gives 35. Widths are then held within
  // range, so "0" becomes 1 and "150" becomes 100; even a 20-digit value beyond the range of int
  // gives 100.
  const Case cases[] = {
      {"0", "0", 1},
      {"1", "1", 1},
      {"42", "42", 42},
      {"100", "100", 100},
      {"150", "150", 100},
      {"999", "999", 100},
      {"1a2", "12", 12},
      {" 7 ", "7", 7},
      {"abc", "", 0},
      {"", "", 0},
      {"-5", "5", 5},
      {"3,5", "35", 35},
      {"99999999999999999999", "99999999999999999999", 100},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToolSizeDigits(c.text), c.digits) << c.text;
    // When no digits survive, ToolSizeFromDigits is not checked, because such text changes
    // nothing.
    if (c.size) {
      EXPECT_EQ(ToolSizeFromDigits(c.digits), c.size) << c.text;
    }
  }
  // The key filter accepts digits and the backspace, delete and tab characters, and refuses
  // letters, the minus, the blank, the comma, a non-ASCII byte sequence and the empty string.
  for (const char* key : {"0", "5", "9", "\b", "\x7f", "\t"})
    EXPECT_TRUE(IsToolSizeKey(key)) << key;
  for (const char* key : {"a", "-", " ", ",", "\xd1\x8f", ""})
    EXPECT_FALSE(IsToolSizeKey(key)) << key;
  EXPECT_EQ(HoldToolSize(-3), 1);
  EXPECT_EQ(HoldToolSize(101), 100);
}

// The fixture owns a paint tool and a dialog directly; Open hands the tool's width to the dialog
// before showing it.
class ToolSizeDialogTest : public ::testing::Test {
 protected:
  void Open(int penSize) {
    pen_.Size = penSize;
    dlg_.OpenOn(pen_.Size);
    dlg_.FormShow();
  }
  int Tag() const { return static_cast<int>(dlg_.ToolSizeE->Tag); }
  std::string Text() const { return dlg_.ToolSizeE->Text(); }

  TPaintTool pen_;
  TSetToolSizeF dlg_;
};

TEST_F(ToolSizeDialogTest, OpensWithThePenWidthHeldWithinOneTo100) {
  // A width above 100 opens as 100, for example 150 → 100.
  for (auto [size, shown] : {std::pair{10, 10}, {150, 100}, {200, 100}, {1, 1}, {100, 100}}) {
    Open(size);
    EXPECT_EQ(Tag(), shown) << size;
    EXPECT_EQ(Text(), std::to_string(shown)) << size;
  }
}

TEST_F(ToolSizeDialogTest, TypedOrPastedTextIsHeldAndNonDigitsIgnored) {
  Open(10);
  struct Case {
    const char* typed;
    int tag;
    const char* shown;
  };
  // The cases run in order on one dialog: "abc" and "" show an empty field but keep the width of 4
  // left by "4x".
  const Case cases[] = {
      {"0", 1, "1"},  {"150", 100, "100"}, {"37", 37, "37"},
      {"4x", 4, "4"}, {"abc", 4, ""},  // nothing usable: the width stays
      {"", 4, ""},                     // an empty field changes nothing
      {"7", 7, "7"},
  };
  for (const Case& c : cases) {
    dlg_.ToolSizeE->SetText(c.typed);
    EXPECT_EQ(Tag(), c.tag) << c.typed;
    EXPECT_EQ(Text(), c.shown) << c.typed;
  }
}

TEST_F(ToolSizeDialogTest, ButtonsAndWheelStepWithinTheLimits) {
  Open(2);
  // At width 1, Down leaves the width at 1; at 100, Up leaves it at 100.
  dlg_.ToolSizeDownGBClick();
  EXPECT_EQ(Tag(), 1);
  dlg_.ToolSizeDownGBClick();
  EXPECT_EQ(Tag(), 1);
  EXPECT_EQ(Text(), "1");
  dlg_.ToolSizeUpGBClick();
  EXPECT_EQ(Tag(), 2);

  bool handled = false;
  // A wheel delta of 120 is one step up. A delta of 60 leaves the width at 3, −240 takes 3 to 1,
  // and 120 × 150 stops at 100.
  dlg_.ToolSizeEMouseWheel(120, handled);
  EXPECT_EQ(Tag(), 3);
  dlg_.ToolSizeEMouseWheel(60, handled);
  EXPECT_EQ(Tag(), 3);
  dlg_.ToolSizeEMouseWheel(-240, handled);
  EXPECT_EQ(Tag(), 1);
  dlg_.ToolSizeEMouseWheel(120 * 150, handled);
  EXPECT_EQ(Tag(), 100);
  EXPECT_EQ(Text(), "100");
  dlg_.ToolSizeUpGBClick();
  EXPECT_EQ(Tag(), 100);
}

TEST_F(ToolSizeDialogTest, EnterAndOkEndWithOkCancelWithCancel) {
  Open(10);
  char key = 'a';
  // A letter passes through the key handler unchanged and sets no modal result; key 13 (Enter)
  // ends with mrOk.
  dlg_.ToolSizeEKeyPress(key);
  EXPECT_EQ(key, 'a');
  EXPECT_EQ(dlg_.ModalResult(), mrNone);
  key = 13;
  dlg_.ToolSizeEKeyPress(key);
  EXPECT_EQ(dlg_.ModalResult(), mrOk);
  dlg_.CancelGBClick();
  EXPECT_EQ(dlg_.ModalResult(), mrCancel);
}

}  // namespace

namespace {

// Keys typed into the field through GDK's normal dispatch.
TEST(ToolSizeDialogKeys, TypedNonDigitsAreSwallowedEditingKeysWork) {
  TPaintTool pen;
  pen.Size = 10;
  TSetToolSizeF dlg;
  dlg.OpenOn(pen.Size);
  dlg.Show();
  Pump();
  // The dialog must have a GDK window before events can be aimed at it.
  ASSERT_TRUE(dlg.Window().get_window());
  dlg.ToolSizeE->SetText("");
  dlg.ToolSizeE->SetFocus();
  auto key = [&](guint keyval) {
    GdkEvent* e = gdk_event_new(GDK_KEY_PRESS);
    e->key.window = GDK_WINDOW(g_object_ref(dlg.Window().get_window()->gobj()));
    e->key.send_event = TRUE;
    e->key.keyval = keyval;
    // The hardware keycode is looked up from the keymap, since key bindings go by a key's code as
    // a real keyboard sends it.
    GdkKeymapKey* keys = nullptr;
    gint n = 0;
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_default(), keyval, &keys, &n) && n > 0)
      e->key.hardware_keycode = keys[0].keycode;
    g_free(keys);
    gdk_event_put(e);
    gdk_event_free(e);
    Pump();
  };
  // The letter and the minus are swallowed, so only "42" reaches the field, and Tag follows it.
  key(GDK_a);
  key(GDK_4);
  key(GDK_minus);
  key(GDK_2);
  EXPECT_EQ(dlg.ToolSizeE->Text(), "42");
  EXPECT_EQ(dlg.ToolSizeE->Tag, 42);
  key(GDK_BackSpace);
  EXPECT_EQ(dlg.ToolSizeE->Text(), "4");
  EXPECT_EQ(dlg.ToolSizeE->Tag, 4);
  // The wheel over the field, sent to the window under the pointer there.
  auto scroll = [&](GdkScrollDirection dir) {
    Gtk::Entry& entry = dlg.ToolSizeE->Entry();
    GdkWindow* target = entry.get_window()->gobj();
    GList* kids = gdk_window_peek_children(target);
    // The scroll goes to the entry's first child window when it has one (the text area), where the
    // pointer would be.
    if (kids) target = GDK_WINDOW(kids->data);  // the entry's text area
    zelmora::test::PutScroll(target, 5, 5, dir);
  };
  // From 4, one step up gives 5, and two steps down give 3.
  scroll(GDK_SCROLL_UP);
  EXPECT_EQ(dlg.ToolSizeE->Tag, 5);
  scroll(GDK_SCROLL_DOWN);
  scroll(GDK_SCROLL_DOWN);
  EXPECT_EQ(dlg.ToolSizeE->Tag, 3);
  EXPECT_EQ(dlg.ToolSizeE->Text(), "3");
  key(GDK_Return);
  EXPECT_EQ(dlg.ModalResult(), mrOk);
  dlg.Hide();
  Pump();
}

}  // namespace

namespace {

TEST(ToolSizeDialogLook, TealWithABlackFrameAndADarkField) {
  TSetToolSizeF dlg;
  EXPECT_EQ(dlg.Caption(), "Выбор толщины линий");
  EXPECT_EQ(dlg.Width(), 300);
  EXPECT_EQ(dlg.Height(), 142);
  dlg.Show();
  ASSERT_TRUE(zelmora::test::WaitFor([&] { return zelmora::test::Viewable(dlg.Client()); }));
  GdkWindow* w = zelmora::test::GdkOf(dlg.Client());
  // Opposite corners are black, the frame of a 300 × 142 window, while a point inside it is teal.
  EXPECT_EQ(PixelOf(w, 0, 0), clBlack);
  EXPECT_EQ(PixelOf(w, 299, 141), clBlack);
  EXPECT_EQ(PixelOf(w, 5, 70), clTeal);
  GdkWindow* field = dlg.ToolSizeE->Entry().get_window()->gobj();
  EXPECT_EQ(PixelOf(field, 3, 3), 0x646400u);
  dlg.Hide();
}

}  // namespace
