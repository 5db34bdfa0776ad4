#pragma once
// The seven windows of a run, created in their order and kept until the
// main window closes. The program body and the window tests both use it.
#include <memory>

#include "toolkit/resources.h"
#include "ui/main/main_form.h"

class TAppWindows {
 public:
  TAppWindows();
  ~TAppWindows();
  TAppWindows(const TAppWindows&) = delete;
  TAppWindows& operator=(const TAppWindows&) = delete;

  // Creates the windows, shows the main window maximised and plays the
  // start-up sound. Errors on the way are reported; the window opens anyway.
  void Create();
  // Runs the event loop until the main window closes, then frees its state.
  void Run();
  // Frees the main window's state once (after the loop, or on destruction).
  void Destroy();

  std::unique_ptr<TMainF> Main;
  std::unique_ptr<TSlideSelectTypeF> SlideSelectType;
  std::unique_ptr<TSlideTextAndVariantsF> SlideTextAndVariants;
  std::unique_ptr<TInsertTextF> InsertText;
  std::unique_ptr<TGraphConstructorF> GraphConstructor;
  std::unique_ptr<TSetToolSizeF> SetToolSize;
  std::unique_ptr<TCustomDialogF> CustomDialog;

 private:
  bool destroyed_ = false;
};
