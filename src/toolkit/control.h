#pragma once
// Controls of the window layer.
//
// TGraphicControl has no window of its own: its parent paints it in z-order
// and gives it mouse events by hit-testing, with capture from a press to the
// release and enter/leave tracking. TWinControl has its own GDK window (a
// Gtk::Fixed with a window); it paints its graphic children in its expose
// handler and hosts windowed children, which always lie above the graphic ones.
//
// Controls are owned by whoever creates them (usually a form's members); a
// parent only refers to its children, and a control leaves its parent when
// it is destroyed.
#include <gtkmm/fixed.h>
#include <gtkmm/tooltip.h>

#include <string>
#include <vector>

#include "toolkit/canvas.h"
#include "toolkit/color.h"
#include "toolkit/types.h"

class TWinControl;
class TBitmap;

class TControl : public TObject, public sigc::trackable {
 public:
  TControl();
  ~TControl() override;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  std::string Name;
  long Tag = 0;

  int Left() const { return Settled().left_; }
  int Top() const { return Settled().top_; }
  int Width() const { return Settled().width_; }
  int Height() const { return Settled().height_; }
  void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
  void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
  void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
  void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
  void SetBounds(int left, int top, int width, int height);
  void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
  // In the parent's coordinates, and in the control's own.
  TRect BoundsRect() const { return Bounds(Left(), Top(), Width(), Height()); }
  TRect ClientRect() const { return Rect(0, 0, Width(), Height()); }

  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);

  // Shown as a tooltip while the mouse rests on the control; empty for none.
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  // Off: the control keeps its Hint but shows no tooltip of its own.
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool show) { showHint_ = show; }
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor c);
  // Font() may be changed in place before the control is shown; SetFont also repaints.
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& f);
  TColor Color() const { return color_; }
  void SetColor(TColor c);

  TWinControl* Parent() const { return parent_; }
  void SetParent(TWinControl* parent);

  // Asks for the control to be painted again on the parent's next paint cycle.
  virtual void Invalidate();
  // Moves the control to the top (or bottom) of its kind among its siblings.
  void BringToFront();
  void SendToBack();

  // Paints the control alone, in its own coordinates, into canvas (a window's
  // or an offscreen surface), with the canvas's pen and brush at their
  // defaults and its font set to the control's.
  void PaintTo(TCanvas& canvas);
  virtual void Paint(TCanvas& Canvas);

  // The parent's mouse dispatch calls these; coordinates are the control's
  // own. The base versions fire the matching events.
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseMove(TShiftState Shift, int X, int Y);
  virtual void MouseEnter();
  virtual void MouseLeave();
  // A left press and release over the control; comes before its MouseUp.
  virtual void Click();
  virtual void DblClick();
  // True when handled; the dispatch then stops.
  virtual bool MouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos);
  // A press held on the control ended without its release: the pointer grab
  // was lost (another window grabbed it) or the control was hidden.
  virtual void CaptureLost() {}

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TMouseWheelEvent OnMouseWheel;

 protected:
  // Hooks for windowed controls.
  virtual void BoundsChanged(const TRect& old);
  virtual void VisibleChanged();
  virtual void EnabledChanged();
  virtual void ParentChanged(TWinControl* old);
  virtual void CursorChanged() {}
  virtual bool IsWindowed() const { return false; }
  // A hidden control whose size follows its content may leave working it out
  // (text measurement, fonts) until its bounds are asked for or it is shown:
  // SettleSize then sets them, as it would have at the time of DeferSize.
  void DeferSize() { sizeDeferred_ = true; }
  virtual void SettleSize() {}

 private:
  friend class TWinControl;
  const TControl& Settled() const {
    if (sizeDeferred_) const_cast<TControl*>(this)->SettleNow();
    return *this;
  }
  void SettleNow();
  bool sizeDeferred_ = false;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true, enabled_ = true;
  std::string hint_;
  bool showHint_ = true;
  TCursor cursor_ = crDefault;
  TFont font_;
  TColor color_ = clBtnFace;
  TWinControl* parent_ = nullptr;
};

class TGraphicControl : public TControl {};

class TWinControl : public TControl {
 public:
  TWinControl();
  ~TWinControl() override;

  // The widget to pack into a window or container when the control has no
  // TWinControl parent. Without such a parent the control's size follows
  // the widget's allocation (and OnResize fires); with one it is placed and
  // sized by SetBounds. show_all() does not override Visible.
  Gtk::Widget& Widget() { return fixed_; }
  // The container that holds the windowed children (and any GTK widget a
  // subclass shows inside itself).
  Gtk::Fixed& Fixed() { return fixed_; }

  // Children in z-order, bottom first: graphic ones, then windowed ones.
  int ControlCount() const { return static_cast<int>(graphic_.size() + windowed_.size()); }
  TControl* Controls(int index) const;
  // The topmost visible graphic child at p (parent coordinates); disabled
  // ones only when allowDisabled. Null when none.
  TControl* ControlAtPos(TPoint p, bool allowDisabled) const;

  void Invalidate() override;
  void InvalidateRect(const TRect& r);
  // Several parts at once (rectangles in this control's coordinates).
  void InvalidateRegion(const std::vector<TRect>& rects);
  // Paints the parts `rects` (this control's coordinates) of the graphic child
  // c onto the screen at once, without a repaint cycle: for a child that is
  // opaque there and that no other graphic child covers. False, painting
  // nothing, when the rects leave c or another child lies over them, or when
  // the window is not shown; the caller then invalidates.
  bool PaintChildNow(TControl* c, const std::vector<TRect>& rects);

  // A copy of area r of the control as it shows on the screen, its windowed
  // children included, after pending repaints; 24 bits per pixel. Parts off
  // the screen or under another window come out as the server has them.
  TBitmap CopyArea(const TRect& r);

  // The graphic child (or this control) holding the mouse between a press
  // and its release; null when none. For tests and owners that need it.
  TControl* MouseCapture() const { return capturing_ ? capture_ : nullptr; }

  // Fires when the size changes (also when it follows the allocation).
  TNotifyEvent OnResize;

  // A tooltip of the control's own, for the part of it at (X, Y) where no
  // graphic child lies: its text and the area it holds for. Empty for none;
  // the control's Hint then serves.
  virtual std::string ItemHintAt(int X, int Y, TRect& Area) const;

 protected:
  // Paints the background (Color, unless clNone) and the control's own
  // drawing; the graphic children are painted after it.
  void Paint(TCanvas& Canvas) override;
  virtual void Resize();

  void BoundsChanged(const TRect& old) override;
  void VisibleChanged() override;
  void EnabledChanged() override;
  void ParentChanged(TWinControl* old) override;
  void CursorChanged() override;
  bool IsWindowed() const override { return true; }

 private:
  friend class TControl;

  void AddChild(TControl* c);
  void RemoveChild(TControl* c);
  void ChildHidden(TControl* c);
  void Restack(TControl* c, bool front);
  void PlaceInParent();
  void UpdateCursor();
  void SetHover(TControl* c);
  void EndCapture(bool lost);
  TControl* Target(TControl* c) { return c ? c : this; }

  bool OnExpose(GdkEventExpose* e);
  bool OnButtonPress(GdkEventButton* e);
  bool OnButtonRelease(GdkEventButton* e);
  bool OnMotion(GdkEventMotion* e);
  bool OnCrossing(GdkEventCrossing* e);
  bool OnScroll(GdkEventScroll* e);
  bool OnGrabBroken(GdkEventGrabBroken* e);
  void OnGrabNotify(bool wasGrabbed);
  void OnUnmap();
  void OnRealize();
  void OnMap();
  void OnSizeAllocate(Gtk::Allocation& a);
  bool OnQueryTooltip(int x, int y, bool keyboard, const Glib::RefPtr<Gtk::Tooltip>& tip);
  void TrackPointer(int x, int y);
  // The pointer left every graphic child; with self, this control as well.
  void PointerLeft(bool self);
  bool OwnEvent(GdkWindow* w) const;

  Gtk::Fixed fixed_;
  std::vector<sigc::connection> connections_;
  std::vector<TControl*> graphic_;
  std::vector<TWinControl*> windowed_;
  // Mouse state: capture_ null with capturing_ set means this control itself.
  TControl* capture_ = nullptr;
  bool capturing_ = false;
  unsigned held_ = 0;                   // mouse buttons held since the capture began
  TControl* clickCandidate_ = nullptr;  // the left press was on it
  bool clickOnSelf_ = false;
  TControl* hover_ = nullptr;  // graphic child under the pointer
  bool selfHover_ = false;
  TCursor shownCursor_ = crDefault;
  bool cursorSet_ = false;
};
