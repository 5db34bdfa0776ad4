#pragma once
// The window around the one area a benchmark drives: the working state, and
// nothing of the other areas. Every other call an area may make does nothing;
// the window is never dimmed and a question is answered "Нет".
#include <string>

#include "toolkit/form.h"
#include "ui/shell/window.h"

class TBenchWindow : public TMainWindow {
 public:
  TMainState State;
  TWindowFrame FrameControls;  // no window controls
  TMainState& WorkState() override { return State; }
  const TWindowFrame& Frame() const override { return FrameControls; }
  void ShowMode() override {}
  void ShowSlide(TSlide*) override {}
  void MenuHide(bool) override {}
  void SetShadowVisible(bool) override {}
  bool ShadowVisible() const override { return false; }
  void MusicStop() override {}
  void HideInsertObjects() override {}
  void FollowLoggedInUser() override {}
  int CustomMessageDlg(const std::string&) override { return mrNo; }
};
