// Labels measured and painted offscreen, and the one-line edit field in a
// real window: it never holds a line break, typed or pasted, and its key
// events can swallow a character.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>
#include <gtkmm/clipboard.h>
#include <gtkmm/main.h>
#include <gtkmm/window.h>

#include <memory>

#include "support/screen.h"
#include "toolkit/bitmap.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"

namespace {

using zelmora::test::Pump;

TEST(Label, AutoSizeWrapsWithinTheWidestAllowed) {
  TLabel l;
  l.Font().Size = 12;
  l.SetCaption("Слово");
  l.SetAutoSize(true);
  const int oneLine = l.Height();
  // The one-line height taken here is the unit for the later checks. The long caption, wrapped
  // within 120 pixels, must take at least three such lines.
  EXPECT_GT(l.Width(), 0);
  EXPECT_GT(oneLine, 0);
  l.SetWordWrap(true);
  l.SetMaxWidth(120);
  l.SetCaption("Авторизуйтесь для получения доступа к полному функционалу");
  EXPECT_LE(l.Width(), 120);
  EXPECT_GE(l.Height(), 3 * oneLine) << "the text wraps to several lines";
  // Line feeds start new lines.
  l.SetCaption("a\n\nb");
  // Three lines result: "a", the empty line between the two feeds, and "b". This holds only if
  // each line keeps the one-line height measured for "Слово".
  EXPECT_EQ(l.Height(), 3 * oneLine);
}

// A hidden self-sizing label works its size out when it is first asked for
// or shown, yet ends up exactly as if measured at once: with the font and
// width it had when its caption or setting changed.
TEST(Label, HiddenLabelSizesAsIfMeasuredAtOnce) {
  struct Case {
    const char* caption;
    bool wrap;
    int maxWidth;
  };
  for (const Case& c :
       {Case{"Слово", false, 0}, Case{"", false, 0},
        Case{"Авторизуйтесь для получения доступа к полному функционалу", true, 120},
        Case{"Авторизуйтесь для получения доступа", true, 0}}) {
    SCOPED_TRACE(c.caption);
    // make applies the same settings in the same order to every label. The only difference is
    // whether the label was hidden while its caption and settings changed. Growing the font to 30
    // at the end must not alter a size already owed to size 14.
    auto make = [&](bool hidden) {
      auto l = std::make_unique<TLabel>();
      l->SetBounds(7, 9, 150, 10);
      l->Font().Style = fsBold;
      l->Font().Size = 14;
      if (hidden) l->Hide();
      l->SetWordWrap(c.wrap);
      l->SetMaxWidth(c.maxWidth);
      l->SetCaption(c.caption);
      l->SetAutoSize(true);
      // Changed in place afterwards: the size stays that of the font it was set for.
      l->Font().Size = 30;
      return l;
    };
    const auto shown = make(false);
    const auto askedFor = make(true);
    // BoundsRect is the first request for the hidden label's size. It must match the shown label,
    // which was measured at once before the font grew.
    EXPECT_EQ(askedFor->BoundsRect(), shown->BoundsRect());
    const auto movedThenShown = make(true);
    // The label moves to the left edge it already has, then is shown. Neither step may make it
    // measure with the later font.
    movedThenShown->SetLeft(7);
    movedThenShown->Show();
    EXPECT_EQ(movedThenShown->BoundsRect(), shown->BoundsRect());
    EXPECT_GT(shown->Height(), 0);
  }
}

// Painting goes to a 200x20 bitmap with no window. Right-justified text must leave the left half
// pure background and put ink somewhere in the right quarter.
TEST(Label, PaintsBackgroundWhenOpaqueAndAlignsText) {
  TLabel l;
  l.SetBounds(0, 0, 200, 20);
  l.Font().Color = clWhite;
  l.SetCaption("IIII");
  l.Alignment = taRightJustify;
  l.Transparent = false;
  l.SetColor(0x3E3E00);
  TBitmap b(200, 20);
  l.PaintTo(b.Canvas());
  // Any pixel other than the background counts as ink, so antialiased edges of the white text
  // count too.
  auto whiteIn = [&](int x0, int x1) {
    for (int x = x0; x < x1; ++x)
      for (int y = 0; y < 20; ++y)
        if (b.Pixel(x, y) != 0x3E3E00u) return true;
    return false;
  };
  EXPECT_EQ(b.Pixel(5, 5), 0x3E3E00u);
  EXPECT_FALSE(whiteIn(0, 100));
  EXPECT_TRUE(whiteIn(150, 200));
}

// The edit is the window's only child, sized to it and focused, and events are pumped before each
// test. Key presses sent to the window then reach the entry.
class EditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.add(edit_.Widget());
    edit_.SetBounds(0, 0, 200, 23);
    window_.set_size_request(200, 23);
    window_.show();
    edit_.SetFocus();
    Pump();
  }
  // Type builds a key press carrying the keyval's UTF-8 text, which stays empty for keys with no
  // character such as Return. It queues the event and pumps, so the key is handled before Type
  // returns. The window gets its own reference because gdk_event_free releases it.
  void Type(guint keyval) {
    GdkEvent* e = gdk_event_new(GDK_KEY_PRESS);
    e->key.window = GDK_WINDOW(g_object_ref(window_.get_window()->gobj()));
    e->key.send_event = TRUE;
    e->key.keyval = keyval;
    char utf8[8] = {};
    if (gunichar uc = gdk_keyval_to_unicode(keyval)) g_unichar_to_utf8(uc, utf8);
    e->key.string = g_strdup(utf8);
    e->key.length = static_cast<gint>(strlen(utf8));
    gdk_event_put(e);
    gdk_event_free(e);
    Pump();
  }

  Gtk::Window window_;
  TEdit edit_;
};

TEST_F(EditTest, NeverHoldsALineBreak) {
  edit_.SetText("one\r\ntwo\nthree\r");
  EXPECT_EQ(edit_.Text(), "onetwothree");
  int pos = 3;
  // Inserting "-\n-" at position 3 drops the break and keeps both dashes.
  edit_.Entry().insert_text("-\n-", 3, pos);
  EXPECT_EQ(edit_.Text(), "one--twothree");
  edit_.SetText("");
  Gtk::Clipboard::get()->set_text("x\r\ny");
  edit_.Entry().paste_clipboard();
  // Pasting finishes only once the clipboard text arrives through the event loop, so the loop
  // pumps for up to about 200 ms.
  for (int i = 0; i < 200 && edit_.Text().empty(); ++i) {
    Pump();
    g_usleep(1000);
  }
  EXPECT_EQ(edit_.Text(), "xy");
}

TEST_F(EditTest, KeyHandlersSeeTypedCharactersAndEnter) {
  std::string seen;
  int enters = 0;
  edit_.OnUTF8KeyPress = [&](TObject*, std::string& key) {
    seen += key;
    if (key == "/") key.clear();
  };
  edit_.OnKeyPress = [&](TObject*, char& key) {
    if (key == 13) ++enters;
  };
  int changes = 0;
  edit_.OnChange = [&](TObject*) { ++changes; };
  // OnUTF8KeyPress sees all three characters, and clearing "/" swallows it, so the text is "aя".
  // Return adds no text and reaches OnKeyPress as 13. OnChange fires once for each character that
  // went in, two in all.
  for (guint k : {guint('a'), guint(GDK_slash), guint(0x100044f) /* я */, guint(GDK_Return)})
    Type(k);
  EXPECT_EQ(edit_.Text(), "aя");
  EXPECT_EQ(seen, "a/я");
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(changes, 2);
}

TEST_F(EditTest, MaxLengthAndPasswordCharacter) {
  edit_.SetMaxLength(5);
  // The limit also cuts text set in code, not only typed text.
  edit_.SetText("abcdefgh");
  EXPECT_EQ(edit_.Text(), "abcde");
  edit_.SetPasswordChar('*');
  EXPECT_FALSE(edit_.Entry().get_visibility());
  EXPECT_EQ(edit_.Entry().get_invisible_char(), gunichar('*'));
  EXPECT_EQ(edit_.Text(), "abcde");
  edit_.SetPasswordChar(0);
  EXPECT_TRUE(edit_.Entry().get_visibility());
}

// The one-line field and the memo show text in the control's font: family,
// pixel size, weight and slant.
TEST(TextFields, ShowTheControlsFont) {
  struct Case {
    TFontStyles style;
    PangoWeight weight;
    PangoStyle slant;
  };
  // Each style combination must map to the matching Pango weight and slant. Size 17 must arrive as
  // an absolute pixel size, 17 * PANGO_SCALE in Pango units, in both widgets' modifier style.
  for (const Case& c : {Case{0, PANGO_WEIGHT_NORMAL, PANGO_STYLE_NORMAL},
                        Case{fsBold, PANGO_WEIGHT_BOLD, PANGO_STYLE_NORMAL},
                        Case{fsItalic, PANGO_WEIGHT_NORMAL, PANGO_STYLE_ITALIC},
                        Case{fsBold | fsItalic, PANGO_WEIGHT_BOLD, PANGO_STYLE_ITALIC}}) {
    TFont f;
    f.Name = "DejaVu Serif";
    f.Size = 17;
    f.Style = c.style;
    TEdit edit;
    edit.Font() = f;
    edit.ApplyLook();
    TMemo memo;
    memo.SetFont(f);
    for (GtkWidget* w : {GTK_WIDGET(edit.Entry().gobj()), GTK_WIDGET(memo.View().gobj())}) {
      const PangoFontDescription* d = gtk_widget_get_modifier_style(w)->font_desc;
      ASSERT_NE(d, nullptr);
      EXPECT_STREQ(pango_font_description_get_family(d), "DejaVu Serif");
      EXPECT_TRUE(pango_font_description_get_size_is_absolute(d));
      EXPECT_EQ(pango_font_description_get_size(d), 17 * PANGO_SCALE);
      EXPECT_EQ(pango_font_description_get_weight(d), c.weight) << "style " << c.style;
      EXPECT_EQ(pango_font_description_get_style(d), c.slant) << "style " << c.style;
    }
  }
}

}  // namespace
