#pragma once
// What an area of the main window may ask of the window: the calls that
// cross from one area to another, the dialog helpers and the working state.
#include <string>

#include "ui/shell/state.h"
#include "ui/shell/window_frame.h"

class TSlide;

class TMainWindow {
 public:
  virtual ~TMainWindow() = default;

  virtual TMainState& WorkState() = 0;
  // The window's own controls (made before any area).
  virtual const TWindowFrame& Frame() const = 0;

  virtual void ShowMode() = 0;
  virtual void ShowSlide(TSlide* S) = 0;
  virtual void MenuHide(bool animated) = 0;
  // The dimming layer over the window: shows or hides it (the areas recolour
  // what it cannot cover), and whether it is up.
  virtual void SetShadowVisible(bool Shadow) = 0;
  virtual bool ShadowVisible() const = 0;
  virtual void MusicStop() = 0;
  virtual void HideInsertObjects() = 0;

  // Takes the logged-in teacher's or student's entry again, as his list's
  // file holds it now, and follows what another copy changed in it: the
  // user panel and the paths of the slide in hand (ui/shell/logged_in_user.h,
  // which says what it throws). Call it before acting for him.
  virtual void FollowLoggedInUser() = 0;

  // The styled dialog's question with "Да"/"Нет": mrYes or mrNo.
  virtual int CustomMessageDlg(const std::string& aMsg) = 0;
};
