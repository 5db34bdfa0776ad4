#pragma once
// The main menu, the user panel, the two side panels (the menu on the right,
// the catalog on the left) and the dimming layer over the window.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/color.h"
#include "toolkit/types.h"
#include "ui/shell/area.h"

class TDimLayer;
class TGButton;
class TImage;
class TImageList;
class TLabel;
class TMainWindow;
class TPanel;
class TTreeView;
class TWinControl;
struct TMainState;

// One record per main menu item: what choosing it does.
struct TMenuNodeData {
  std::string Action;  // command to run, empty for a plain mode switch
  std::int32_t Mode = 0;
  std::int32_t UserType = 0;
};
using PMenuNodeData = TMenuNodeData*;

// What the menu needs of the other areas.
struct TMenuLinks {
  // The music box's play button: pauses a playing track, keeping its count.
  std::function<void()> MusicPlayGBClick;
  // Asks before a slide being made or edited is dropped; true when none is
  // in hand any more (none was, or the user let it go).
  std::function<bool()> AskToEndMakingOrEditing;
  // The catalog panel is about to open: the catalog reads again what
  // another copy may have changed.
  std::function<void()> CatalogOpening;
};

class TMenuArea : public TArea {
 public:
  // The controls go onto host, the window's client area.
  TMenuArea(TMainWindow& w, TWinControl& host, TMenuLinks links);
  ~TMenuArea() override;

  std::unique_ptr<TDimLayer> ShadowBGRA;
  std::unique_ptr<TPanel> MainMenuPanel;
  std::unique_ptr<TPanel> MainMenuTopP;
  std::unique_ptr<TGButton> MainMemuBackGB;
  std::unique_ptr<TLabel> UserTypeL;
  std::unique_ptr<TImage> UserI;
  std::unique_ptr<TLabel> UserNameL;
  std::unique_ptr<TTreeView> MenuTV;
  std::unique_ptr<TPanel> NavidationMenuPanel;
  std::unique_ptr<TGButton> NavigationMenuBackGB;
  std::unique_ptr<TImageList> GMenuIL;
  std::unique_ptr<TImageList> UsersIL;
  std::vector<std::unique_ptr<TMenuNodeData>> MenuNodes;
  // What the items run, by the action names of the menu table; an item whose
  // area is not built runs nothing.
  std::map<std::string, std::function<void()>> MenuActions;
  // The side panel that is open, not owned.
  TPanel* MenuPanel = nullptr;

  void CreateMenuControls();
  void MenuCreate();
  void MenuDestroy();
  void AddMenuItem(const std::string& MText, const std::string& MFormShowName, int MImageIndex,
                   std::int32_t MMode, std::int32_t MUserType);
  void ShowUser();
  void MenuShow(TPanel* pan, bool animated, bool right);
  void MenuHide(bool animated);
  // Shows or hides the dimming layer over the whole window.
  void ShowShadowLayer(bool Shadow);
  // Brings a shown dimming layer back above a control raised under it.
  void KeepShadowLayerOnTop();
  static TColor BlendColors(TColor Color1, TColor Color2, std::uint8_t Alpha);
  // A colour as it looks under the dimming layer.
  TColor Dimmed(TColor c) const;
  // Pauses a playing track.
  void PauseTrack();
  // Asks whether to interrupt a running quiz; true when none runs or "Да".
  bool AskToInterruptQuiz();
  void MenuGBClick();
  void MenuNavigationGBClick();
  void MainMemuBackGBClick();
  void NavigationMenuBackGBClick();
  void ShadowBGRAClick();
  void MenuTVMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  void MenuTVMouseMove(TShiftState Shift, int X, int Y);
  void RunMenuAction(const std::string& Action);

  void HideForMode() override;
  void Place() override;

 private:
  TMainState& S();

  TMainWindow& w_;
  TWinControl& host_;
  TMenuLinks links_;
};
