#pragma once
// What an area of the main window may ask of the window: the calls that
// cross from one area to another, the dialog helpers and the working state.
#include <string>
#include <vector>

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
  virtual void ShowUser() = 0;
  virtual void ShowSlide(TSlide* S) = 0;
  virtual void MenuHide(bool animated) = 0;
  virtual void SetShadowVisible(bool Shadow) = 0;
  virtual void MusicStop() = 0;
  // The music box's play button: pauses a playing track, keeping its count.
  virtual void MusicPlayGBClick() = 0;
  virtual void HideInsertObjects() = 0;

  // The styled dialog: a message with "OK"; a question with "Да"/"Нет"
  // (mrYes or mrNo); up to three fields, true and the typed values on "OK".
  virtual void CustomShowMessage(const std::string& aMsg) = 0;
  virtual int CustomMessageDlg(const std::string& aMsg) = 0;
  virtual bool CustomInputQuery(const std::string& ACaption,
                                const std::vector<std::string>& APrompts,
                                std::vector<std::string>& AValues,
                                const std::vector<bool>& APasswords) = 0;
};
