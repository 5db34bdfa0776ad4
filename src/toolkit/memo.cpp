/*
 * Shows and edits plain text in a Gtk::TextView held in a scrolled window that sits in the
 * control's fixed container, and passes the view's mouse, wheel and key events on to the control's
 * own handlers. The text lives in the view's buffer: Text and SetText read and replace it whole,
 * Lines and SetLines split and join it at line feeds, and the selection calls work in character
 * offsets. The view joins its scroller only on realize or when TopLine or SetFocus needs it.
 * Colour and font changes reach the view through ApplyLook. The event handlers run before the
 * view's own, so each can keep the view from acting.
 */
#include "toolkit/memo.h"

#include <gdk/gdkkeysyms.h>
#include <gdkmm/cursor.h>
#include <pangomm/fontdescription.h>

#include "toolkit/font_layout.h"
#include "toolkit/gdk_input.h"
#include "toolkit/guard.h"

TMemo::TMemo() {
  scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_NEVER);
  scroller_.set_shadow_type(Gtk::SHADOW_NONE);
  Fixed().put(scroller_, 0, 0);
  scroller_.show();
  view_.show();
  // The view goes into its scroller once it is needed (see AttachView).
  Fixed().signal_realize().connect([this] { AttachView(); });
  SetColor(clWhite);
  view_.set_wrap_mode(Gtk::WRAP_WORD_CHAR);
  view_.set_left_margin(2);
  view_.set_right_margin(2);
  // The false argument connects these handlers before the view's default one, so a handler that
  // returns true stops the view from handling that event.
  view_.signal_button_press_event().connect(sigc::mem_fun(*this, &TMemo::ViewButtonPress), false);
  view_.signal_button_release_event().connect(sigc::mem_fun(*this, &TMemo::ViewButtonRelease),
                                              false);
  view_.signal_motion_notify_event().connect(sigc::mem_fun(*this, &TMemo::ViewMotion), false);
  view_.signal_scroll_event().connect(sigc::mem_fun(*this, &TMemo::ViewScroll), false);
  view_.signal_key_press_event().connect(sigc::mem_fun(*this, &TMemo::ViewKeyPress), false);
  // The buffer signals every change, including text set by SetText, so OnChange also runs for
  // changes made in code.
  view_.get_buffer()->signal_changed().connect([this] {
    Guarded([this] {
      if (OnChange) OnChange(this);
    });
  });
  // The text window exists only once the view is realized, and CursorChanged returns early before
  // that; this sets the cursor again at that point.
  view_.signal_realize().connect([this] { CursorChanged(); });
  ApplyLook();
}

TMemo::~TMemo() = default;

// In its scroller the view lays out its first line at once, loading its font:
// milliseconds that a memo which stays hidden (or is not shown yet) is spared.
// The view's buffer, look and signals need no scroller meanwhile.
void TMemo::AttachView() {
  // Realize, TopLine and SetFocus may each call this, but the view is added only once.
  if (view_.get_parent()) return;
  scroller_.add(view_);
}

std::vector<std::string> TMemo::Lines() const {
  std::vector<std::string> lines;
  const std::string text = Text();
  // Empty text gives no lines, while a trailing line feed gives a last empty line: "a\n" yields
  // {"a", ""}.
  if (text.empty()) return lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// Joins without a trailing line feed, so SetLines(Lines()) keeps the text; an empty list gives
// empty text.
void TMemo::SetLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  SetText(text);
}

// Builds the whole list on each call, so "" counts 0 lines and "a\n" counts 2.
int TMemo::LineCount() const {
  return static_cast<int>(Lines().size());
}

std::string TMemo::Text() const {
  return const_cast<Gtk::TextView&>(view_).get_buffer()->get_text();
}

void TMemo::SetText(const std::string& text) {
  view_.get_buffer()->set_text(text);
  // Putting the caret at offset 0 also drops any selection and scrolls it into view.
  SetSelStart(0);
}

void TMemo::SetWordWrap(bool wrap) {
  wordWrap_ = wrap;
  view_.set_wrap_mode(wrap ? Gtk::WRAP_WORD_CHAR : Gtk::WRAP_NONE);
}

void TMemo::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  view_.set_editable(!readOnly);
}

void TMemo::SetScrollBars(TScrollStyle style) {
  scrollBars_ = style;
  // The horizontal bar is shown only for ssAutoBoth, and the vertical one for every style but
  // ssNone.
  scroller_.set_policy(style == ssAutoBoth ? Gtk::POLICY_AUTOMATIC : Gtk::POLICY_NEVER,
                       style != ssNone ? Gtk::POLICY_AUTOMATIC : Gtk::POLICY_NEVER);
}

int TMemo::SelStart() const {
  Gtk::TextIter a, b;
  // With nothing selected, both bounds sit at the caret, so SelStart is the caret offset and
  // SelLength is 0.
  const_cast<Gtk::TextView&>(view_).get_buffer()->get_selection_bounds(a, b);
  return a.get_offset();
}

void TMemo::SetSelStart(int index) {
  auto buffer = view_.get_buffer();
  const Gtk::TextIter at = buffer->get_iter_at_offset(std::max(0, index));
  buffer->select_range(at, at);
  ScrollToCaret();
}

int TMemo::SelLength() const {
  Gtk::TextIter a, b;
  const_cast<Gtk::TextView&>(view_).get_buffer()->get_selection_bounds(a, b);
  return b.get_offset() - a.get_offset();
}

void TMemo::SetSelLength(int length) {
  auto buffer = view_.get_buffer();
  // Keeps the current start and moves the end to start + length in characters; a negative length
  // selects nothing.
  const int start = SelStart();
  buffer->select_range(buffer->get_iter_at_offset(start),
                       buffer->get_iter_at_offset(start + std::max(0, length)));
}

void TMemo::ScrollToCaret() {
  // Queued by the text view until its lines are laid out.
  view_.scroll_mark_onscreen(view_.get_buffer()->get_insert());
}

int TMemo::TopLine() const {
  // The visible rectangle and line positions only make sense once the view is in its scroller.
  const_cast<TMemo*>(this)->AttachView();
  auto& view = const_cast<Gtk::TextView&>(view_);
  Gdk::Rectangle visible;
  view.get_visible_rect(visible);
  Gtk::TextIter iter;
  int lineTop = 0;
  view.get_line_at_y(iter, visible.get_y(), lineTop);
  return iter.get_line();
}

void TMemo::SetColor(TColor c) {
  TWinControl::SetColor(c);
  ApplyLook();
}

void TMemo::SetFont(const TFont& f) {
  TWinControl::SetFont(f);
  ApplyLook();
}

void TMemo::SetFocus() {
  AttachView();
  view_.grab_focus();
}

void TMemo::ApplyLook() {
  const Gdk::Color back = ColorToGdk(Color());
  const Gdk::Color fore = ColorToGdk(Font().Color);
  // Setting both states keeps a disabled memo in the same colours.
  for (Gtk::StateType state : {Gtk::STATE_NORMAL, Gtk::STATE_INSENSITIVE}) {
    view_.modify_base(state, back);
    view_.modify_text(state, fore);
  }
  view_.modify_bg(Gtk::STATE_NORMAL, back);
  // The wrapper takes the new description over.
  view_.modify_font(Pango::FontDescription(NewFontDescription(Font()), false));
}

void TMemo::BoundsChanged(const TRect& old) {
  // The scroller fills the control's bounds, and the view lies inside it.
  scroller_.set_size_request(Width(), Height());
  TWinControl::BoundsChanged(old);
}

void TMemo::CursorChanged() {
  TWinControl::CursorChanged();
  auto win = view_.get_window(Gtk::TEXT_WINDOW_TEXT);
  if (!win) return;
  // Any cursor other than crArrow and crHandPoint shows as the text cursor.
  Gdk::CursorType type = Gdk::XTERM;
  if (Cursor() == crArrow) type = Gdk::LEFT_PTR;
  if (Cursor() == crHandPoint) type = Gdk::HAND2;
  win->set_cursor(Gdk::Cursor(type));
}

bool TMemo::ViewButtonPress(GdkEventButton* e) {
  // Cleared before each event so that an earlier event's value does not carry over; whatever the
  // handlers leave here is returned.
  skipDefault_ = false;
  TMouseButton button;
  if (!ButtonOf(e->button, button)) return false;
  Guarded([&] {
    // A double click arrives as two GDK_BUTTON_PRESS events followed by GDK_2BUTTON_PRESS, so
    // MouseDown runs twice before DblClick; other press types are ignored.
    if (e->type == GDK_2BUTTON_PRESS) {
      DblClick();
    } else if (e->type == GDK_BUTTON_PRESS) {
      MouseDown(button, ShiftFromState(e->state), static_cast<int>(e->x), static_cast<int>(e->y));
    }
  });
  return skipDefault_;
}

bool TMemo::ViewButtonRelease(GdkEventButton* e) {
  skipDefault_ = false;
  TMouseButton button;
  if (!ButtonOf(e->button, button)) return false;
  Guarded([&] {
    const int x = static_cast<int>(e->x), y = static_cast<int>(e->y);
    // Click fires only for a left-button release inside the client area, and before MouseUp.
    if (button == mbLeft && ClientRect().Contains(x, y)) Click();
    MouseUp(button, ShiftFromState(e->state), x, y);
  });
  return skipDefault_;
}

bool TMemo::ViewMotion(GdkEventMotion* e) {
  skipDefault_ = false;
  Guarded(
      [&] { MouseMove(ShiftFromState(e->state), static_cast<int>(e->x), static_cast<int>(e->y)); });
  return skipDefault_;
}

bool TMemo::ViewScroll(GdkEventScroll* e) {
  int delta = 0;
  // One notch gives 120, positive upward; other directions give 0 and are left to the view.
  if (e->direction == GDK_SCROLL_UP) delta = 120;
  if (e->direction == GDK_SCROLL_DOWN) delta = -120;
  if (delta == 0) return false;
  bool handled = false;
  Guarded([&] {
    handled = MouseWheel(ShiftFromState(e->state), delta,
                         Point(static_cast<int>(e->x), static_cast<int>(e->y)));
  });
  return handled;
}

bool TMemo::ViewKeyPress(GdkEventKey* e) {
  // A copy that OnKeyDown can reach; if it is 0 afterwards, the key is swallowed.
  unsigned key = e->keyval;
  Guarded([&] {
    if (OnKeyDown) OnKeyDown(this, key, ShiftFromState(e->state));
  });
  if (key == 0) return true;
  const bool enter = key == GDK_KEY_Return || key == GDK_KEY_KP_Enter || key == GDK_KEY_ISO_Enter;
  // Unless WantReturns is set, the Enter keys are kept from the view, so they insert no line feed;
  // every other key goes through.
  return enter && !WantReturns;
}
