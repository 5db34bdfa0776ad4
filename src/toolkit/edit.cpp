/*
 * TEdit puts a frameless Gtk::Entry at (0, 0) in its own Fixed and keeps it sized to the control's
 * bounds. The entry's signals reach the owner's events: its changes reach OnChange, wheel turns
 * reach OnMouseWheel, and typed keys reach OnKeyPress and OnUTF8KeyPress, each call wrapped in
 * Guarded. Line breaks are kept out both by SetText and by OnInsertText, which replaces any
 * insertion that carries them. The constructor applies Color and Font once; later changes reach
 * the field through ApplyLook.
 */
#include "toolkit/edit.h"

#include <gdk/gdkkeysyms.h>

#include "toolkit/font_layout.h"
#include "toolkit/guard.h"

TEdit::TEdit() {
  SetColor(clWhite);
  Font().Color = clBlack;
  entry_.set_has_frame(false);
  Fixed().put(entry_, 0, 0);
  entry_.show();
  // Connected before the default handler, so returning true stops the key before the entry sees
  // it.
  entry_.signal_key_press_event().connect(sigc::mem_fun(*this, &TEdit::OnKeyPressEvent), false);
  entry_.signal_insert_text().connect(sigc::mem_fun(*this, &TEdit::OnInsertText), false);
  entry_.signal_changed().connect([this] {
    Guarded([this] {
      if (OnChange) OnChange(this);
    });
  });
  // The wheel turns over the text field inside the control: it reaches
  // OnMouseWheel when the owner wants it.
  entry_.signal_scroll_event().connect(
      [this](GdkEventScroll* e) {
        if (!OnMouseWheel) return false;
        // One notch counts 120, up positive; sideways scrolls give 0 and are consumed without any
        // event.
        const int delta = e->direction == GDK_SCROLL_UP     ? 120
                          : e->direction == GDK_SCROLL_DOWN ? -120
                                                            : 0;
        if (delta != 0)
          Guarded([&] {
            bool handled = false;
            // The shift state goes as 0 and handled is not read: once OnMouseWheel is set, the
            // scroll never reaches the entry.
            OnMouseWheel(this, 0, delta, {static_cast<int>(e->x), static_cast<int>(e->y)}, handled);
          });
        return true;
      },
      false);
  ApplyLook();
}

std::string TEdit::WithoutLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  // CR and LF are single bytes that never occur inside a multi-byte UTF-8 sequence, so dropping
  // them leaves valid UTF-8.
  for (char c : text)
    if (c != '\r' && c != '\n') out += c;
  return out;
}

std::string TEdit::Text() const {
  return entry_.get_text();
}

void TEdit::SetText(const std::string& text) {
  entry_.set_text(WithoutLineBreaks(text));
}

void TEdit::SetMaxLength(int n) {
  max_length_ = n;
  entry_.set_max_length(n);
}

void TEdit::SetPasswordChar(char c) {
  password_char_ = c;
  entry_.set_visibility(c == 0);
  // Going through unsigned char maps bytes above 127 to code points 128–255 instead of
  // sign-extending them.
  if (c) entry_.set_invisible_char(static_cast<gunichar>(static_cast<unsigned char>(c)));
}

void TEdit::SetAlignment(TAlignment a) {
  entry_.set_alignment(a == taCenter ? 0.5f : a == taRightJustify ? 1.0f : 0.0f);
}

void TEdit::SetFocus() {
  entry_.grab_focus();
}
bool TEdit::Focused() const {
  return entry_.has_focus();
}

void TEdit::ApplyLook() {
  const Gdk::Color bg = ColorToGdk(Color());
  const Gdk::Color fg = ColorToGdk(Font().Color);
  // The same colours for normal, active and prelight states, so hovering or pressing does not
  // change the field's look; other states keep the theme's.
  for (auto state : {Gtk::STATE_NORMAL, Gtk::STATE_ACTIVE, Gtk::STATE_PRELIGHT}) {
    entry_.modify_base(state, bg);
    entry_.modify_bg(state, bg);
    entry_.modify_text(state, fg);
  }
  // The wrapper takes the new description over.
  entry_.modify_font(Pango::FontDescription(NewFontDescription(Font()), false));
}

void TEdit::BoundsChanged(const TRect& old) {
  TWinControl::BoundsChanged(old);
  // The entry sits at (0, 0), so giving it the control's size makes it fill the control.
  entry_.set_size_request(Width(), Height());
}

bool TEdit::OnKeyPressEvent(GdkEventKey* e) {
  bool swallow = false;
  Guarded([&] {
    if (e->keyval == GDK_Return || e->keyval == GDK_KP_Enter) {
      char key = 13;
      if (OnKeyPress) OnKeyPress(this, key);
      // Enter never reaches the field: it would insert nothing anyway.
      swallow = key == 0;
      return;
    }
    const gunichar uc = gdk_keyval_to_unicode(e->keyval);
    // Keys without a character (arrows, function keys) and Ctrl or Alt combinations go to the
    // entry untouched, so its shortcuts and navigation still work.
    if (uc == 0 || (e->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK))) return;
    char utf8[8] = {};
    // The buffer is zeroed because g_unichar_to_utf8 writes no terminator; a character takes at
    // most six bytes.
    g_unichar_to_utf8(uc, utf8);
    std::string key = utf8;
    if (OnUTF8KeyPress) OnUTF8KeyPress(this, key);
    if (key.empty()) {
      swallow = true;
      return;
    }
    // Only single-byte (ASCII) characters reach OnKeyPress; multi-byte ones go to OnUTF8KeyPress
    // alone.
    if (OnKeyPress && key.size() == 1) {
      char k = key[0];
      OnKeyPress(this, k);
      swallow = k == 0;
    }
  });
  return swallow;
}

void TEdit::OnInsertText(const Glib::ustring& text, int* position) {
  const std::string raw = text;
  // inserting_ lets the cleaned re-insertion below pass through without being handled again.
  if (inserting_ || raw.find_first_of("\r\n") == std::string::npos) return;
  // Insert the text without its line breaks instead, and stop the original.
  const std::string clean = WithoutLineBreaks(raw);
  // Stops the default handler from inserting the original text with its breaks.
  entry_.signal_insert_text().emission_stop();
  inserting_ = true;
  entry_.insert_text(clean, static_cast<int>(clean.size()), *position);
  inserting_ = false;
}
