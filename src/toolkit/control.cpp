/*
 * Builds a control tree on GTK. A TControl holds the bounds, visibility, cursor and events of a
 * control that its parent paints; a TWinControl wraps a Gtk::Fixed with its own GDK window, paints
 * its graphic children over itself and routes pointer events to them. A parent keeps graphic
 * children in painting order, the last on top, and windowed children as widgets placed in its
 * Fixed; each child records its parent and leaves it when destroyed. A press captures the control
 * under the pointer until every button is up, holding back enter and leave, and a left release on
 * the pressed control is a click.
 */
#include "toolkit/control.h"

#include <gdkmm/cursor.h>
#include <gdkmm/window.h>

#include <algorithm>
#include <exception>
#include <memory>

#include "toolkit/gdk_input.h"
#include "toolkit/guard.h"

// ---------------------------------------------------------------- TControl

TControl::TControl() = default;

// Leaving the parent on destruction keeps the parent's child lists and its hover and capture
// pointers free of this control.
TControl::~TControl() {
  if (parent_) parent_->RemoveChild(this);
}

void TControl::SettleNow() {
  sizeDeferred_ = false;
  SettleSize();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  Settled();
  // Negative sizes become 0, and an unchanged rectangle returns early without BoundsChanged or a
  // repaint.
  width = std::max(0, width);
  height = std::max(0, height);
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  // The old rectangle is taken before the fields change, so the parent repaints both where the
  // control was and where it now is.
  TRect old = BoundsRect();
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  BoundsChanged(old);
}

void TControl::BoundsChanged(const TRect& old) {
  // A move from (0,0,10,10) to (20,0,10,10) repaints both squares; a hidden or parentless control
  // repaints nothing.
  if (parent_ && visible_) {
    parent_->InvalidateRect(old);
    parent_->InvalidateRect(BoundsRect());
  }
}

void TControl::SetVisible(bool v) {
  if (v == visible_) return;
  Settled();
  visible_ = v;
  // The parent drops its capture and hover of the child before VisibleChanged, so a hidden control
  // receives CaptureLost and MouseLeave and then no more pointer events.
  if (!v && parent_) parent_->ChildHidden(this);
  VisibleChanged();
}

void TControl::VisibleChanged() {
  // Invalidate skips hidden controls, so the area is invalidated directly: a control that was just
  // hidden must have its old place repainted.
  if (parent_) parent_->InvalidateRect(BoundsRect());
}

void TControl::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  EnabledChanged();
}

void TControl::EnabledChanged() {
  Invalidate();
}

void TControl::SetHint(const std::string& hint) {
  hint_ = hint;
}

void TControl::SetCursor(TCursor c) {
  if (c == cursor_) return;
  cursor_ = c;
  CursorChanged();
  // The parent shows a hovered child's cursor, so it must work out its cursor again.
  if (parent_) parent_->UpdateCursor();
}

void TControl::SetFont(const TFont& f) {
  if (f == font_) return;
  font_ = f;
  Invalidate();
}

void TControl::SetColor(TColor c) {
  if (c == color_) return;
  color_ = c;
  Invalidate();
}

void TControl::SetParent(TWinControl* parent) {
  // A control cannot be its own parent. The old parent lets go before the new one adds the
  // control, and ParentChanged then learns which parent was left.
  if (parent == parent_ || parent == this) return;
  TWinControl* old = parent_;
  if (old) old->RemoveChild(this);
  parent_ = parent;
  if (parent_) parent_->AddChild(this);
  ParentChanged(old);
}

void TControl::ParentChanged(TWinControl*) {
  Invalidate();
}

void TControl::Invalidate() {
  if (parent_ && visible_) parent_->InvalidateRect(BoundsRect());
}

void TControl::BringToFront() {
  if (parent_) parent_->Restack(this, true);
}

void TControl::SendToBack() {
  if (parent_) parent_->Restack(this, false);
}

void TControl::PaintTo(TCanvas& canvas) {
  // The canvas state is saved so that Paint starts from default pen and brush, this control's font
  // and no antialiasing, and siblings painted afterwards find the canvas as before.
  TPen pen = canvas.Pen;
  TBrush brush = canvas.Brush;
  TFont font = canvas.Font;
  bool aa = canvas.Antialias;
  canvas.Pen = TPen();
  canvas.Brush = TBrush();
  canvas.Font = font_;
  canvas.Antialias = false;
  // cairo_save and cairo_restore keep the clip and transforms that Paint sets out of the parent's
  // painting.
  cairo_save(canvas.Handle());
  Paint(canvas);
  cairo_restore(canvas.Handle());
  canvas.Pen = pen;
  canvas.Brush = brush;
  canvas.Font = font;
  canvas.Antialias = aa;
}

void TControl::Paint(TCanvas&) {}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TControl::MouseEnter() {
  if (OnMouseEnter) OnMouseEnter(this);
}

void TControl::MouseLeave() {
  if (OnMouseLeave) OnMouseLeave(this);
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

bool TControl::MouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  bool handled = false;
  // handled stays false without a handler, and OnScroll then offers the wheel to the parents.
  if (OnMouseWheel) OnMouseWheel(this, Shift, WheelDelta, MousePos, handled);
  return handled;
}

// ------------------------------------------------------------- TWinControl

namespace {

TShiftState ButtonFlag(TMouseButton b) {
  // Any button other than left and right counts as the middle one.
  return b == mbLeft ? ssLeft : b == mbRight ? ssRight : ssMiddle;
}

Gdk::CursorType GdkCursorOf(TCursor c) {
  switch (c) {
    case crCross:
      return Gdk::CROSSHAIR;
    case crHandPoint:
      return Gdk::HAND2;
    case crSizeNS:
      return Gdk::SB_V_DOUBLE_ARROW;
    case crSizeWE:
      return Gdk::SB_H_DOUBLE_ARROW;
    case crSizeNWSE:
      return Gdk::TOP_LEFT_CORNER;
    case crSizeNESW:
      return Gdk::TOP_RIGHT_CORNER;
    case crSizeAll:
      return Gdk::FLEUR;
    case crArrow:
    case crDefault:
    default:
      // Cursors without a GDK match fall back to the arrow.
      return Gdk::LEFT_PTR;
  }
}

}  // namespace

TWinControl::TWinControl() {
  // Its own GDK window lets the control receive pointer events and paint; with no_show_all an
  // ancestor's show_all leaves its visibility to VisibleChanged.
  fixed_.set_has_window(true);
  fixed_.set_no_show_all(true);
  fixed_.add_events(Gdk::EXPOSURE_MASK | Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK |
                    Gdk::POINTER_MOTION_MASK | Gdk::ENTER_NOTIFY_MASK | Gdk::LEAVE_NOTIFY_MASK |
                    Gdk::SCROLL_MASK);
  fixed_.set_has_tooltip(true);
  // Every connection is kept so that the destructor can cut them all before the widget goes away.
  auto& c = connections_;
  c.push_back(
      fixed_.signal_expose_event().connect(sigc::mem_fun(*this, &TWinControl::OnExpose), false));
  c.push_back(fixed_.signal_button_press_event().connect(
      sigc::mem_fun(*this, &TWinControl::OnButtonPress), false));
  c.push_back(fixed_.signal_button_release_event().connect(
      sigc::mem_fun(*this, &TWinControl::OnButtonRelease), false));
  c.push_back(fixed_.signal_motion_notify_event().connect(
      sigc::mem_fun(*this, &TWinControl::OnMotion), false));
  c.push_back(fixed_.signal_enter_notify_event().connect(
      sigc::mem_fun(*this, &TWinControl::OnCrossing), false));
  c.push_back(fixed_.signal_leave_notify_event().connect(
      sigc::mem_fun(*this, &TWinControl::OnCrossing), false));
  c.push_back(
      fixed_.signal_scroll_event().connect(sigc::mem_fun(*this, &TWinControl::OnScroll), false));
  c.push_back(fixed_.signal_grab_broken_event().connect(
      sigc::mem_fun(*this, &TWinControl::OnGrabBroken), false));
  c.push_back(
      fixed_.signal_grab_notify().connect(sigc::mem_fun(*this, &TWinControl::OnGrabNotify)));
  c.push_back(fixed_.signal_unmap().connect(sigc::mem_fun(*this, &TWinControl::OnUnmap)));
  c.push_back(fixed_.signal_realize().connect(sigc::mem_fun(*this, &TWinControl::OnRealize)));
  c.push_back(fixed_.signal_map().connect(sigc::mem_fun(*this, &TWinControl::OnMap)));
  c.push_back(
      fixed_.signal_size_allocate().connect(sigc::mem_fun(*this, &TWinControl::OnSizeAllocate)));
  c.push_back(
      fixed_.signal_query_tooltip().connect(sigc::mem_fun(*this, &TWinControl::OnQueryTooltip)));
  // The widget starts shown; VisibleChanged hides or shows it later.
  fixed_.show();
}

TWinControl::~TWinControl() {
  // Taking the widget down emits signals (unmap, unrealize): none may reach
  // this half-destroyed control or children it no longer tracks.
  for (sigc::connection& c : connections_) c.disconnect();
  hover_ = capture_ = clickCandidate_ = nullptr;
  capturing_ = false;
  // Children are left alive, only orphaned: with parent_ null their own destructors do not call
  // back into this control.
  for (TControl* c : graphic_) c->parent_ = nullptr;
  for (TWinControl* w : windowed_) {
    w->parent_ = nullptr;
    fixed_.remove(w->fixed_);
  }
  graphic_.clear();
  windowed_.clear();
  if (parent_) {
    parent_->RemoveChild(this);
    parent_ = nullptr;
  }
}

// Graphic children come first, then windowed ones: with 2 graphic and 1 windowed child, index 2 is
// windowed_[0] and index 3 gives null.
TControl* TWinControl::Controls(int index) const {
  if (index < 0) return nullptr;
  if (index < static_cast<int>(graphic_.size())) return graphic_[index];
  index -= static_cast<int>(graphic_.size());
  if (index < static_cast<int>(windowed_.size())) return windowed_[index];
  return nullptr;
}

TControl* TWinControl::ControlAtPos(TPoint p, bool allowDisabled) const {
  // Only graphic children are hit-tested, topmost (last) first; windowed children receive their
  // events in their own windows. allowDisabled lets hover and tooltips find disabled children too.
  for (auto it = graphic_.rbegin(); it != graphic_.rend(); ++it) {
    TControl* c = *it;
    if (c->visible_ && (allowDisabled || c->enabled_) && c->BoundsRect().Contains(p.X, p.Y))
      return c;
  }
  return nullptr;
}

void TWinControl::AddChild(TControl* c) {
  if (c->IsWindowed()) {
    auto* w = static_cast<TWinControl*>(c);
    windowed_.push_back(w);
    // A windowed child is put into the Fixed at its position, then PlaceInParent applies its size
    // request.
    fixed_.put(w->fixed_, w->left_, w->top_);
    w->PlaceInParent();
  } else {
    graphic_.push_back(c);
  }
}

void TWinControl::RemoveChild(TControl* c) {
  // Every pointer to the child is cleared so that later events cannot reach it; unlike ChildHidden
  // this does not send CaptureLost or MouseLeave.
  if (capture_ == c) {
    capture_ = nullptr;
    capturing_ = false;
    held_ = 0;
  }
  if (clickCandidate_ == c) clickCandidate_ = nullptr;
  if (hover_ == c) {
    hover_ = nullptr;
    UpdateCursor();
  }
  if (c->IsWindowed()) {
    auto* w = static_cast<TWinControl*>(c);
    // The erase-remove form drops every occurrence before the widget leaves the Fixed.
    windowed_.erase(std::remove(windowed_.begin(), windowed_.end(), w), windowed_.end());
    fixed_.remove(w->fixed_);
  } else {
    auto it = std::find(graphic_.begin(), graphic_.end(), c);
    if (it != graphic_.end()) {
      graphic_.erase(it);
      // The area is repainted only when the child was actually in the list.
      InvalidateRect(c->BoundsRect());
    }
  }
}

void TWinControl::ChildHidden(TControl* c) {
  // A hidden captured child is told its capture is lost, and a hovered one gets MouseLeave through
  // SetHover.
  if (capturing_ && capture_ == c) EndCapture(true);
  if (hover_ == c) SetHover(nullptr);
}

void TWinControl::Restack(TControl* c, bool front) {
  if (c->IsWindowed()) {
    auto* w = static_cast<TWinControl*>(c);
    windowed_.erase(std::remove(windowed_.begin(), windowed_.end(), w), windowed_.end());
    // The front is the end of the list, painted last; the child's GDK window is raised or lowered
    // to match when it exists.
    windowed_.insert(front ? windowed_.end() : windowed_.begin(), w);
    if (auto win = w->fixed_.get_window()) {
      if (front) {
        win->raise();
      } else {
        win->lower();
      }
    }
  } else {
    auto it = std::find(graphic_.begin(), graphic_.end(), c);
    if (it == graphic_.end()) return;
    graphic_.erase(it);
    graphic_.insert(front ? graphic_.end() : graphic_.begin(), c);
    // The child now lies above or below other children, so its area is painted again in the new
    // order.
    c->Invalidate();
  }
}

void TWinControl::Invalidate() {
  // The whole widget is queued for drawing; InvalidateRect repaints only part of it and needs a
  // realized window.
  fixed_.queue_draw();
}

void TWinControl::InvalidateRect(const TRect& r) {
  // An empty rectangle is ignored, and before realization there is no window to invalidate.
  if (r.IsEmpty()) return;
  if (auto win = fixed_.get_window()) {
    Gdk::Rectangle rect(r.Left, r.Top, r.Width(), r.Height());
    win->invalidate_rect(rect, false);
  }
}

namespace {

// The union of rects[from, to), merged pairwise: one rectangle at a time
// would cost time in the square of their number.
GdkRegion* RegionOf(const std::vector<TRect>& rects, std::size_t from, std::size_t to) {
  // The base case takes one rectangle, with negative sizes clamped to 0. Four rectangles split
  // into 0..2 and 2..4, each into single ones, and unite upwards; the range must not be empty.
  if (to - from == 1) {
    const TRect& r = rects[from];
    GdkRectangle g{r.Left, r.Top, std::max(0, r.Width()), std::max(0, r.Height())};
    return gdk_region_rectangle(&g);
  }
  const std::size_t mid = from + (to - from) / 2;
  GdkRegion* a = RegionOf(rects, from, mid);
  GdkRegion* b = RegionOf(rects, mid, to);
  // a gathers the union and is returned to the caller, who must destroy it; b is freed here.
  gdk_region_union(a, b);
  gdk_region_destroy(b);
  return a;
}

}  // namespace

void TWinControl::InvalidateRegion(const std::vector<TRect>& rects) {
  auto win = fixed_.get_window();
  // RegionOf needs at least one rectangle, so the empty check has to come before it.
  if (!win || rects.empty()) return;
  GdkRegion* region = RegionOf(rects, 0, rects.size());
  if (!gdk_region_empty(region)) gdk_window_invalidate_region(win->gobj(), region, FALSE);
  gdk_region_destroy(region);
}

// Paints a graphic child at once instead of waiting for an expose; false means nothing was
// painted, because the window is not viewable, the child is hidden or absent, or a rectangle lies
// outside the child.
bool TWinControl::PaintChildNow(TControl* c, const std::vector<TRect>& rects) {
  auto win = fixed_.get_window();
  // The rectangles are in this control's coordinates.
  if (!win || !gdk_window_is_viewable(win->gobj()) || !c->visible_ || rects.empty()) return false;
  auto it = std::find(graphic_.begin(), graphic_.end(), c);
  if (it == graphic_.end()) return false;
  const TRect b = c->BoundsRect();
  auto inside = [&](const TRect& r) {
    return r.Left >= b.Left && r.Top >= b.Top && r.Right <= b.Right && r.Bottom <= b.Bottom;
  };
  auto meets = [](const TRect& r, const TRect& o) {
    return r.Left < o.Right && o.Left < r.Right && r.Top < o.Bottom && o.Top < r.Bottom;
  };
  for (const TRect& r : rects)
    if (!inside(r)) return false;
  // Whatever lies above would have to be painted again over it.
  for (auto above = std::next(it); above != graphic_.end(); ++above) {
    const TControl* o = *above;
    if (!o->visible_ || o->width_ <= 0 || o->height_ <= 0) continue;
    for (const TRect& r : rects)
      if (meets(r, o->BoundsRect())) return false;
  }
  // The clip is the union of the rectangles, and the translation puts the child's origin at 0,0,
  // as OnExpose does.
  Guarded([&] {
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> owner(gdk_cairo_create(win->gobj()),
                                                             cairo_destroy);
    cairo_t* cr = owner.get();
    for (const TRect& r : rects) cairo_rectangle(cr, r.Left, r.Top, r.Width(), r.Height());
    cairo_clip(cr);
    cairo_translate(cr, b.Left, b.Top);
    TCanvas canvas(cr);
    c->PaintTo(canvas);
  });
  return true;
}

void TWinControl::Paint(TCanvas& Canvas) {
  // With clNone no background is filled.
  if (Color() == clNone) return;
  Canvas.Brush.Color = Color();
  Canvas.Brush.Style = bsSolid;
  Canvas.FillRect(ClientRect());
}

void TWinControl::Resize() {
  if (OnResize) OnResize(this);
}

void TWinControl::PlaceInParent() {
  if (!parent_) return;
  // The parent's Fixed places the widget, and the size request sizes it.
  parent_->fixed_.move(fixed_, left_, top_);
  fixed_.set_size_request(width_, height_);
}

void TWinControl::BoundsChanged(const TRect& old) {
  PlaceInParent();
  // Only a change of size calls Resize and OnResize, not a mere move; the parent needs no repaint,
  // as the child has a window of its own.
  if (old.Width() != Width() || old.Height() != Height()) Resize();
}

// A windowed control shows and hides its widget instead of asking the parent to repaint.
void TWinControl::VisibleChanged() {
  if (Visible()) {
    fixed_.show();
  } else {
    fixed_.hide();
  }
}

void TWinControl::EnabledChanged() {
  // Being insensitive also stops GTK from delivering input to the widget.
  fixed_.set_sensitive(Enabled());
  Invalidate();
}

// Has its own window, so there is no area of the parent to repaint.
void TWinControl::ParentChanged(TWinControl*) {}

void TWinControl::CursorChanged() {
  UpdateCursor();
}

void TWinControl::UpdateCursor() {
  auto win = fixed_.get_window();
  if (!win) return;
  // A hovered child's cursor wins unless it is crDefault: crHandPoint on a child over a control
  // set to crCross shows the hand.
  TCursor c = hover_ && hover_->Cursor() != crDefault ? hover_->Cursor() : Cursor();
  // cursorSet_ is false after a realize, which forces the cursor onto the new window even when it
  // equals the one shown before.
  if (cursorSet_ && c == shownCursor_) return;
  shownCursor_ = c;
  cursorSet_ = true;
  if (c == crDefault) {
    // With no argument the window takes its parent window's cursor.
    win->set_cursor();
  } else {
    win->set_cursor(Gdk::Cursor(GdkCursorOf(c)));
  }
}

void TWinControl::SetHover(TControl* c) {
  if (c == hover_) return;
  TControl* old = hover_;
  hover_ = c;
  // Leave comes before enter; the check that follows skips MouseEnter when a MouseLeave handler
  // has already moved hover_ elsewhere.
  if (old) old->MouseLeave();
  if (c && hover_ == c) c->MouseEnter();
  UpdateCursor();
}

void TWinControl::EndCapture(bool lost) {
  // The target is taken before the state is reset, and CaptureLost runs last, so a handler that
  // starts a new capture is not undone.
  TControl* target = capturing_ ? Target(capture_) : nullptr;
  capture_ = nullptr;
  capturing_ = false;
  held_ = 0;
  clickCandidate_ = nullptr;
  clickOnSelf_ = false;
  if (lost && target) target->CaptureLost();
}

bool TWinControl::OwnEvent(GdkWindow* w) const {
  auto win = const_cast<Gtk::Fixed&>(fixed_).get_window();
  return win && w == win->gobj();
}

bool TWinControl::OnExpose(GdkEventExpose* e) {
  // Events from a child's window reach this handler with that window and coordinates relative to
  // it; they are left to GTK.
  if (!OwnEvent(e->window)) return false;
  Guarded([&] {
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> owner(gdk_cairo_create(e->window),
                                                             cairo_destroy);
    cairo_t* cr = owner.get();
    // Painting is clipped to the damaged region.
    gdk_cairo_region(cr, e->region);
    cairo_clip(cr);
    {
      TCanvas canvas(cr);
      // The control's own background first, then its graphic children from bottom to top.
      PaintTo(canvas);
      // A copy of the list is walked, so a Paint that adds or removes children does not break the
      // loop.
      for (TControl* c : std::vector<TControl*>(graphic_)) {
        if (!c->visible_ || c->width_ <= 0 || c->height_ <= 0) continue;
        TRect b = c->BoundsRect();
        // Children outside the exposed area's bounding box are skipped.
        if (b.Right <= e->area.x || b.Left >= e->area.x + e->area.width || b.Bottom <= e->area.y ||
            b.Top >= e->area.y + e->area.height)
          continue;
        cairo_save(cr);
        cairo_translate(cr, b.Left, b.Top);
        // Each child is clipped to its bounds and cannot draw over its neighbours.
        cairo_rectangle(cr, 0, 0, b.Width(), b.Height());
        cairo_clip(cr);
        {
          TCanvas child(cr);
          c->PaintTo(child);
        }
        cairo_restore(cr);
      }
    }
  });
  // false lets GTK's default expose handling run as well.
  return false;
}

void TWinControl::TrackPointer(int x, int y) {
  // While a press is held the control that took it keeps the pointer, as the
  // window system's grab does: nothing is left or entered until the release,
  // so a drag may run ahead of the control's edge.
  if (capturing_) return;
  // Disabled children are found too, so they still get enter, leave and their cursor.
  SetHover(ControlAtPos({x, y}, true));
  // selfHover_ sends this control's own MouseEnter only once per stay.
  if (!selfHover_) {
    selfHover_ = true;
    MouseEnter();
  }
}

void TWinControl::PointerLeft(bool self) {
  SetHover(nullptr);
  // With self false only the graphic children are left; the control itself stays entered.
  if (self && selfHover_) {
    selfHover_ = false;
    MouseLeave();
  }
}

bool TWinControl::OnButtonPress(GdkEventButton* e) {
  if (!OwnEvent(e->window)) return false;
  TMouseButton button;
  // Buttons that ButtonOf does not map are consumed without any action.
  if (!ButtonOf(e->button, button)) return true;
  const int x = static_cast<int>(e->x), y = static_cast<int>(e->y);
  Guarded([&] {
    if (e->type == GDK_2BUTTON_PRESS) {
      // GTK sends this after the second press of a double click, which was
      // already delivered as a press of its own.
      if (button == mbLeft) {
        // The second press has already started a capture, so the double click goes to the control
        // that captured it.
        TControl* c = capturing_ ? capture_ : ControlAtPos({x, y}, false);
        Target(c)->DblClick();
      }
      return;
    }
    // Other press types, such as a triple press, are ignored.
    if (e->type != GDK_BUTTON_PRESS) return;
    // Only the first button starts a capture; a right press while left is held on child A also
    // goes to A.
    if (!capturing_) {
      TrackPointer(x, y);
      capture_ = ControlAtPos({x, y}, false);
      capturing_ = true;
      held_ = 0;
      clickCandidate_ = nullptr;
      clickOnSelf_ = false;
    }
    // Each GDK button sets its own bit, and the capture ends when all bits are clear again.
    held_ |= 1u << e->button;
    if (button == mbLeft) {
      clickCandidate_ = capture_;
      // clickOnSelf_ marks a left press on this control's own background rather than on a child.
      clickOnSelf_ = capture_ == nullptr;
    }
    TControl* t = Target(capture_);
    // The state describes the moment before the event, so the pressed button's flag is added here
    // and removed again on release.
    TShiftState shift = ShiftFromState(e->state) | ButtonFlag(button);
    // Coordinates are relative to the captured control, or to this control when there is none.
    t->MouseDown(button, shift, x - (capture_ ? capture_->left_ : 0),
                 y - (capture_ ? capture_->top_ : 0));
  });
  return true;
}

bool TWinControl::OnButtonRelease(GdkEventButton* e) {
  if (!OwnEvent(e->window)) return false;
  TMouseButton button;
  if (!ButtonOf(e->button, button)) return true;
  const int x = static_cast<int>(e->x), y = static_cast<int>(e->y);
  Guarded([&] {
    // During a capture the captured control gets the release even when the pointer is outside it.
    TControl* c = capturing_ ? capture_ : ControlAtPos({x, y}, false);
    bool click = false;
    if (capturing_ && button == mbLeft) {
      // A click needs the release on the pressed control: pressing button B, dragging out and
      // releasing outside gives no click. On the background the release must be inside the client
      // area and not over an enabled child.
      click = c ? clickCandidate_ == c && c->BoundsRect().Contains(x, y)
                : clickOnSelf_ && ClientRect().Contains(x, y) && !ControlAtPos({x, y}, false);
    }
    if (capturing_) {
      held_ &= ~(1u << e->button);
      // The capture ends before the handlers run: a modal window opened by a
      // click handler must not count as a lost capture.
      if (held_ == 0) EndCapture(false);
    }
    TShiftState shift = ShiftFromState(e->state) & ~ButtonFlag(button);
    TControl* t = Target(c);
    // A click handler that fails ends its action, not the release: the
    // control still learns the button is up (a button no longer looks
    // pressed) before the error is shown.
    std::exception_ptr failed;
    if (click) {
      try {
        t->Click();
      } catch (...) {
        failed = std::current_exception();
      }
      // The click handler may have destroyed the control or taken it away.
      if (c && std::find(graphic_.begin(), graphic_.end(), c) == graphic_.end()) t = nullptr;
    }
    if (t) t->MouseUp(button, shift, x - (c ? c->left_ : 0), y - (c ? c->top_ : 0));
    // Enter and leave as the pointer stands now; released outside, the
    // leaves held back during the press come now.
    if (!capturing_) {
      // After the capture ends, hover is worked out again, or, outside the client area, the
      // held-back leaves are sent.
      if (ClientRect().Contains(x, y))
        TrackPointer(x, y);
      else
        PointerLeft(true);
    }
    // The handler's error is rethrown inside Guarded only once the release has been handled in
    // full.
    if (failed) std::rethrow_exception(failed);
  });
  return true;
}

bool TWinControl::OnMotion(GdkEventMotion* e) {
  if (!OwnEvent(e->window)) return false;
  const int x = static_cast<int>(e->x), y = static_cast<int>(e->y);
  Guarded([&] {
    TrackPointer(x, y);
    // During a capture motion goes to the captured control, with coordinates relative to it that
    // may be negative.
    TControl* c = capturing_ ? capture_ : ControlAtPos({x, y}, false);
    Target(c)->MouseMove(ShiftFromState(e->state), x - (c ? c->left_ : 0), y - (c ? c->top_ : 0));
  });
  // Should a window still use motion hints, ask for the next motion event.
  gdk_event_request_motions(e);
  return true;
}

bool TWinControl::OnCrossing(GdkEventCrossing* e) {
  if (!OwnEvent(e->window)) return false;
  Guarded([&] {
    // Crossings during a held press wait for the release.
    if (capturing_) return;
    if (e->type == GDK_ENTER_NOTIFY) {
      TrackPointer(static_cast<int>(e->x), static_cast<int>(e->y));
      return;
    }
    // Leaving into a windowed child leaves every graphic child; leaving to
    // the outside also leaves this control.
    PointerLeft(e->detail != GDK_NOTIFY_INFERIOR);
  });
  return true;
}

bool TWinControl::OnScroll(GdkEventScroll* e) {
  if (!OwnEvent(e->window)) return false;
  int delta = 0;
  // Up gives +120 and down −120; other directions are consumed without effect.
  if (e->direction == GDK_SCROLL_UP) delta = 120;
  if (e->direction == GDK_SCROLL_DOWN) delta = -120;
  if (delta == 0) return true;
  const int x = static_cast<int>(e->x), y = static_cast<int>(e->y);
  Guarded([&] {
    TShiftState shift = ShiftFromState(e->state);
    TControl* c = ControlAtPos({x, y}, false);
    // The graphic child under the pointer is asked first, in its own coordinates.
    if (c && c->MouseWheel(shift, delta, {x - c->left_, y - c->top_})) return;
    // Then this control and its parents, each in its own coordinates.
    TPoint p{x, y};
    // Each step adds the control's position: pointer (5,5) in a control at (100,40) is (105,45)
    // for its parent.
    for (TWinControl* w = this; w; w = w->parent_) {
      if (w->MouseWheel(shift, delta, p)) return;
      p.X += w->left_;
      p.Y += w->top_;
    }
  });
  return true;
}

bool TWinControl::OnGrabBroken(GdkEventGrabBroken*) {
  Guarded([&] {
    // A broken grab means the release will not arrive; false lets GTK handle the event as well.
    if (capturing_) EndCapture(true);
  });
  return false;
}

void TWinControl::OnGrabNotify(bool wasGrabbed) {
  // A modal window's grab now shadows this control: the release will not come.
  if (!wasGrabbed)
    Guarded([&] {
      if (capturing_) EndCapture(true);
    });
}

void TWinControl::OnUnmap() {
  // Unmapping ends capture and hover; selfHover_ is reset without calling this control's
  // MouseLeave.
  Guarded([&] {
    if (capturing_) EndCapture(true);
    SetHover(nullptr);
    selfHover_ = false;
  });
}

void TWinControl::OnMap() {
  // GTK asks for motion hints on a window with tooltips once it is realized:
  // the server then sends one motion until the pointer is queried, and the
  // moves of a quick stroke are lost. Every move is wanted here.
  GdkWindow* w = fixed_.get_window() ? fixed_.get_window()->gobj() : nullptr;
  // The hint mask is cleared only when set, keeping every other event bit.
  if (w && (gdk_window_get_events(w) & GDK_POINTER_MOTION_HINT_MASK))
    gdk_window_set_events(w,
                          GdkEventMask(gdk_window_get_events(w) & ~GDK_POINTER_MOTION_HINT_MASK));
}

void TWinControl::OnRealize() {
  // A new window has no cursor yet, so UpdateCursor must not skip it.
  cursorSet_ = false;
  UpdateCursor();
}

void TWinControl::OnSizeAllocate(Gtk::Allocation& a) {
  // Only a top-level control takes its size from GTK; an unchanged size returns, so only real
  // changes reach SetBounds and Resize.
  if (parent_) return;  // placed and sized by SetBounds
  if (a.get_width() == Width() && a.get_height() == Height()) return;
  Guarded([&] { SetBounds(Left(), Top(), a.get_width(), a.get_height()); });
}

// By default there are no item hints; r is left as it is.
std::string TWinControl::ItemHintAt(int, int, TRect&) const {
  return {};
}

bool TWinControl::OnQueryTooltip(int x, int y, bool keyboard,
                                 const Glib::RefPtr<Gtk::Tooltip>& tip) {
  // Keyboard tooltips are not offered.
  if (keyboard) return false;
  bool shown = false;
  Guarded([&] {
    // Disabled children show their hints too.
    TControl* c = ControlAtPos({x, y}, true);
    TRect r = c ? c->BoundsRect() : ClientRect();
    // Item hints are asked for only over the control's own area, never over a child.
    std::string hint = c ? std::string() : ItemHintAt(x, y, r);
    if (hint.empty()) {
      const TControl* owner = c ? c : this;
      if (owner->ShowHint()) hint = owner->Hint();
      // ItemHintAt may have changed r while finding no hint, so the area is set again.
      r = c ? c->BoundsRect() : ClientRect();
    }
    if (hint.empty()) return;
    tip->set_text(hint);
    // The tip is asked for again once the pointer leaves this control's area.
    tip->set_tip_area(Gdk::Rectangle(r.Left, r.Top, r.Width(), r.Height()));
    shown = true;
  });
  // true lets GTK show the tooltip.
  return shown;
}
