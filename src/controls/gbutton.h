#pragma once
// The rounded push button of every window: a filled rounded rectangle with an
// optional picture and one-line caption centred on it. With DownFixing set,
// every press toggles Down, which the owner reads.
#include <string>

#include "controls/color_scheme.h"
#include "toolkit/image_list.h"

class TGButton : public TGColoredControl {
 public:
  TGButton();

  bool Down() const { return FDown; }
  void SetDown(bool v) { Store(FDown, v); }
  // Switching latching off leaves Down as it is.
  bool DownFixing() const { return FDownFixing; }
  void SetDownFixing(bool v) { Store(FDownFixing, v); }
  // -1 for none; not checked against the lists.
  int ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int v) { Store(FImageIndex, v); }
  // The lists are referred to, not owned: the owner keeps them alive.
  TImageList* Images() const { return FImages; }
  void SetImages(TImageList* v) { Store(FImages, v); }
  TImageList* ImagesDisabled() const { return FImagesDisabled; }
  void SetImagesDisabled(TImageList* v) { Store(FImagesDisabled, v); }
  // The full width and height of the corner ellipse; painting clamps it to
  // 0..min(Width, Height) and keeps the clamped value.
  int Radius() const { return FRadius; }
  void SetRadius(int v) { Store(FRadius, v); }
  const std::string& Text() const { return FText; }
  void SetText(const std::string& v) { Store(FText, v); }

  // A mouse button is held down on it.
  bool Pressed() const { return FClick; }

  void Paint(TCanvas& Canvas) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseEnter() override;
  void CaptureLost() override;

 private:
  bool FClick = false;
  bool FDown = false;
  bool FDownFixing = false;
  int FImageIndex = -1;
  TImageList* FImages = nullptr;
  TImageList* FImagesDisabled = nullptr;
  int FRadius = 0;
  std::string FText;
};
