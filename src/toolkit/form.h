#pragma once
// A top-level window with a client area that hosts the controls.
//
// The main form is a normal window; dialog forms are undecorated, modal,
// transient for the main form and centred on the screen. ShowModal runs a
// nested main loop (timers keep ticking) until ModalResult is set or the
// form is hidden.
#include <gtkmm/window.h>

#include <functional>
#include <memory>
#include <string>

#include "toolkit/control.h"

// Modal results.
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrYes = 6;
constexpr int mrNo = 7;

class TForm;

// The client area: paints the form's background and lets the form draw over
// it (FormPaint) before the controls are painted.
class TFormClient : public TWinControl {
 public:
  explicit TFormClient(TForm& form) : form_(form) {}

 protected:
  void Paint(TCanvas& Canvas) override;

 private:
  TForm& form_;
};

class TForm : public TObject, public sigc::trackable {
 public:
  TForm();
  ~TForm() override;
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  Gtk::Window& Window() { return window_; }
  // Controls of the form take the client area as their parent.
  TWinControl& Client() { return client_; }

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  TColor Color() const { return client_.Color(); }
  void SetColor(TColor c) { client_.SetColor(c); }
  TFont& Font() { return client_.Font(); }

  int ClientWidth() const { return client_.Width(); }
  int ClientHeight() const { return client_.Height(); }
  // The size of the client area (and so of an undecorated window).
  void SetClientSize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetHeight(int height) { SetClientSize(width_, height); }
  int Left() const;
  int Top() const;
  void SetPosition(int left, int top);
  // Left and top so that the window stands in the middle of the screen.
  void CenterOnScreen();
  void SetMinSize(int width, int height);
  // Tooltip text of the window's client area.
  void SetHint(const std::string& hint) { client_.SetHint(hint); }
  const std::string& Hint() const { return client_.Hint(); }
  void SetShowHint(bool show) { client_.SetShowHint(show); }

  bool Visible() const { return visible_; }
  void Show();
  // Paints the shown window at once when the server has already put it on
  // the screen (as it does without a window manager), instead of on the
  // loop's next round: work that follows then does not hold up the first
  // frame, which goes straight to the window, unbuffered. Mouse and key
  // events that came meanwhile are kept for the loop.
  void PaintNow();
  // Shows the form and paints its first frame at once, as PaintNow does;
  // `meanwhile` runs while the server maps the window. Everything on the
  // new window is painted over at once, so the server does not clear it
  // first; later exposures are cleared as usual.
  void ShowAndPaintNow(const std::function<void()>& meanwhile);
  void Hide();
  // Asks OnCloseQuery first and does nothing more when it refuses; then
  // hides the form: a modal form ends its loop with mrCancel unless a
  // result was set, the main form ends the program's loop. The window
  // manager's close request (the title bar's button, Alt+F4) comes here too.
  void Close();
  // Whether the form may close now, as OnCloseQuery answers (yes without one).
  bool CloseQuery();

  // Makes this the application's main form: dialogs stand over it, and
  // closing it quits the main loop.
  void SetMainForm();
  static TForm* MainForm();
  // Fills the screen as a maximised window, also where no window manager
  // can maximise (a bare X server).
  void Maximize();
  // An undecorated dialog: no border or title bar, modal when shown modally.
  void SetDialogStyle();

  int ShowModal();
  int ModalResult() const { return modal_result_; }
  // A non-zero result ends a running modal loop.
  void SetModalResult(int result) { modal_result_ = result; }
  bool Modal() const { return in_modal_; }

  TNotifyEvent OnShow;
  // Asked before the form closes; CanClose set to false keeps it open.
  TCloseQueryEvent OnCloseQuery;
  TNotifyEvent OnClose;

 protected:
  friend class TFormClient;
  // Called by Show before the window appears; dialogs lay themselves out here.
  virtual void FormShow() {}
  // Painted over the background, below the controls.
  virtual void FormPaint(TCanvas&) {}

 private:
  bool OnDelete(GdkEventAny*);

  Gtk::Window window_;
  TFormClient client_;
  int width_ = 0, height_ = 0;
  bool visible_ = false;
  bool in_modal_ = false;
  int modal_result_ = 0;
  bool is_main_ = false;
};
