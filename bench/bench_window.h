#pragma once
// The window around the one area a benchmark drives: the working state, and
// nothing of the other areas. Every other call an area may make does nothing;
// a question is answered "Нет".
#include <string>
#include <vector>

#include "toolkit/form.h"
#include "ui/shell/window.h"

class TBenchWindow : public TMainWindow {
 public:
  TMainState State;
  TWindowFrame FrameControls;  // no window controls
  TMainState& WorkState() override { return State; }
  const TWindowFrame& Frame() const override { return FrameControls; }
  void ShowMode() override {}
  void ShowUser() override {}
  void ShowSlide(TSlide*) override {}
  void MenuHide(bool) override {}
  void SetShadowVisible(bool) override {}
  void MusicStop() override {}
  void MusicPlayGBClick() override {}
  void HideInsertObjects() override {}
  void CustomShowMessage(const std::string&) override {}
  int CustomMessageDlg(const std::string&) override { return mrNo; }
  bool CustomInputQuery(const std::string&, const std::vector<std::string>&,
                        std::vector<std::string>&, const std::vector<bool>&) override {
    return false;
  }
};
