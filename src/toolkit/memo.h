// A multi-line text field: a line list, optional wrapping, a caret with a
// selection, and scrolling that follows the caret. Colours and font can be
// changed at any time (the dimming recolours a memo it cannot cover).
//
// It is a windowed control holding a GTK text view, which gives editing,
// wrapping and caret handling; mouse, wheel and key events of the text view
// come through the usual control events.
#pragma once

#include <gtkmm/scrolledwindow.h>
#include <gtkmm/textview.h>

#include <functional>
#include <string>
#include <vector>

#include "toolkit/control.h"

// Key is the GDK key value; a handler that sets it to 0 swallows the key.
using TKeyEvent = std::function<void(TObject* Sender, unsigned& Key, TShiftState Shift)>;

class TMemo : public TWinControl {
 public:
  TMemo();
  ~TMemo() override;

  // The line list: the text split at line feeds (an empty text has no lines).
  std::vector<std::string> Lines() const;
  void SetLines(const std::vector<std::string>& lines);
  int LineCount() const;
  std::string Text() const;
  void SetText(const std::string& text);
  void Clear() { SetText(""); }

  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wrap);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  // Whether Enter starts a new line; otherwise it inserts nothing.
  bool WantReturns = true;
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle style);

  // Caret and selection, counted in characters from the start of the text
  // (a line break counts one). Moving the caret scrolls it into view, no
  // further than needed: a line above the view becomes the top line, one
  // below it the bottom line.
  int SelStart() const;
  void SetSelStart(int index);
  int SelLength() const;
  void SetSelLength(int length);

  // The line-list line shown at the top (for a wrapped line, the line whose
  // display lines reach the top).
  int TopLine() const;

  // Background and font go to the text view as well.
  void SetColor(TColor c);
  void SetFont(const TFont& f);
  void SetFocus();

  // The rest of the current mouse event's handling is skipped (no caret
  // move, no drag selection); for mouse handlers.
  void SkipDefaultHandling() { skipDefault_ = true; }

  TKeyEvent OnKeyDown;
  TNotifyEvent OnChange;

  Gtk::TextView& View() { return view_; }

 protected:
  void BoundsChanged(const TRect& old) override;
  void CursorChanged() override;

 private:
  void ApplyLook();
  void AttachView();
  bool ViewButtonPress(GdkEventButton* e);
  bool ViewButtonRelease(GdkEventButton* e);
  bool ViewMotion(GdkEventMotion* e);
  bool ViewScroll(GdkEventScroll* e);
  bool ViewKeyPress(GdkEventKey* e);
  void ScrollToCaret();

  Gtk::ScrolledWindow scroller_;
  Gtk::TextView view_;
  bool wordWrap_ = true;
  bool readOnly_ = false;
  TScrollStyle scrollBars_ = ssNone;
  bool skipDefault_ = false;
};
