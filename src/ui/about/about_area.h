#pragma once
// The program information screen (mode 6): the logo, the information text,
// the QR picture, the agreement text with its pill scroll bar and the
// notice on the components the program uses.
#include <cstdint>
#include <functional>
#include <memory>

#include "toolkit/color.h"
#include "toolkit/types.h"
#include "ui/shell/area.h"

class TGScrollBar;
class TImage;
class TLabel;
class TMainWindow;
class TMemo;
class TObject;
class TWinControl;

// What the screen needs of the other areas.
struct TAboutLinks {
  // The tool column with the save and print buttons of this screen.
  std::function<void()> ToolAboutButtonsShow;
  // A colour as it looks under the dimming layer.
  std::function<TColor(TColor)> Dimmed;
  // The tool column's width and the top bar's height.
  std::function<int()> ToolsWidth;
  std::function<int()> MenuHeight;
};

class TAboutArea : public TArea {
 public:
  // The controls go onto host, the window's client area.
  TAboutArea(TMainWindow& w, TWinControl& host, TAboutLinks links);
  ~TAboutArea() override;

  std::unique_ptr<TImage> AboutLogoI;
  std::unique_ptr<TLabel> AboutInfoL;
  std::unique_ptr<TImage> AboutQRI;
  std::unique_ptr<TMemo> AgreementM;
  std::unique_ptr<TGScrollBar> AgreementGSB;
  std::unique_ptr<TLabel> AboutCreditsL;

  void CreateControls();
  void ShowAbout();
  void SetAboutControlsVisible(bool b);
  void SetAboutControlsPosition();

  void AgreementGSBMouseDown();
  void AgreementGSBMouseMove(TShiftState Shift);
  void AgreementMResize();
  void AgreementMKeyDown(unsigned& Key);
  void AgreementMMouseDown();
  void AgreementMMouseMove(TShiftState Shift);
  void AgreementMMouseWheel(int WheelDelta, bool& Handled);

  void HideForMode() override;
  void EnterMode(std::int32_t Mode) override;
  void Place() override;
  // The layer cannot cover the agreement text: a shown text is recoloured.
  void ShadowChanged(bool Shadow) override;

 private:
  void LoadPictures();
  // Moves the text to the bar's new position. The bar has already stored it
  // when it reports the press or drag step; the move goes from the position
  // the text was last brought to.
  void FollowBar();
  // The bar set again from the text, or the text moved to a bar position;
  // either way the position the text now stands at is recorded.
  void UpdateAgreementBar();
  void ScrollAgreementTo(int position);

  TMainWindow& w_;
  TWinControl& host_;
  TAboutLinks links_;
  // The bar's position that the text was last brought to.
  int shownPosition_ = 0;
  bool picturesLoaded_ = false;
};
