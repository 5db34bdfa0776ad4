#pragma once
// The layout: the tool column and its buttons, the side buttons, the results
// caption, the slide and catalog edit buttons, and the placing of the top bar
// and the content frames for every mode and window size.
#include <cstdint>
#include <functional>
#include <memory>

#include "toolkit/types.h"
#include "ui/shell/area.h"

class TControl;
class TGButton;
class TImageList;
class TLabel;
class TMainWindow;
class TPanel;
class TWinControl;
struct TMainState;

// What the layout needs of the other areas: the controls it places or shows
// that they own (null before they are made).
struct TLayoutLinks {
  // The menu's side panel, which holds the catalog, and the menu's pictures.
  TPanel* CatalogPanel = nullptr;
  TImageList* MenuPictures = nullptr;
  // Whether the quiz bar shows: the tool column then ends above it.
  std::function<bool()> QuizBarShown;
  std::function<TControl*()> Chart;
  std::function<TControl*()> StatGrid;
  // The catalog's headings, which the edit rows follow.
  std::function<TLabel*()> TreeHeading;
  std::function<TLabel*()> ListHeading;
  // Places the music box's controls inside its frame; shows or hides them.
  std::function<void(const TRect& Box)> PlaceMusicControls;
  std::function<void(bool)> SetMusicControlsVisible;
};

class TLayoutArea : public TArea {
 public:
  // The controls go onto host, the window's client area, and the catalog
  // panel.
  TLayoutArea(TMainWindow& w, TWinControl& host, TLayoutLinks links);
  ~TLayoutArea() override;

  std::unique_ptr<TImageList> GButtonsIL;     // tool button pictures, 20 x 20
  std::unique_ptr<TImageList> GMenuButtonIL;  // round button pictures, 25 x 25
  std::unique_ptr<TGButton> ToolPaintNewGB, ToolPaintNewPicGB, ToolSaveGB, ToolPrintGB,
      ToolPaintUndoGB, ToolPaintManualGB, ToolPaintBrushGB, ToolPaintEraserGB, ToolPaintLineGB,
      ToolPaintVectorGB, ToolPaintRectangleGB, ToolPaintFillRectangleGB, ToolPaintEllipseGB,
      ToolPaintFillEllipseGB, ToolPaintSizeGB, ToolPaintImageGB, ToolPaintTextGB, ToolGraphGB,
      ToolResultDeleteGB, ToolMusicGB, ToolResultGB, ToolStatGB;
  std::unique_ptr<TGButton> SlidePrevGB, SlideNextGB, SlideSaveGB, SlideCancelGB;
  std::unique_ptr<TLabel> StatL;
  std::unique_ptr<TGButton> EditSlideNameGB, EditSlideTextAndVariantsGB;
  // The edit rows of the catalog panel, after the headings TreeViewL and ListL.
  std::unique_ptr<TGButton> TreeViewAddTemaGB, TreeViewAddPodtemaGB, TreeViewDeleteGB,
      TreeViewEditGB, ListAddGB, ListDeleteGB, ListEditGB;
  // The controls at the sides of the content, kept when a side is given as
  // none (then hidden).
  TControl* NavigationLeftButton = nullptr;
  TControl* NavigationRightButton = nullptr;

  // Made after the window's shapes and the quiz bar, so that they lie above
  // them; the side buttons and the rest after the quiz bar's buttons.
  void CreateToolButtons();
  void CreateLayoutControls();

  // The tool button of a table entry (ToolPaintColorGB included), or null.
  TGButton* ToolButton(int Button) const;
  void ToolButtonsHide();
  void ToolPaintButtonsShow();
  void ToolMusicButtonsShow();
  void ToolGraphButtonsShow();
  void ToolStatButtonsShow();
  void ToolAboutButtonsShow();
  void ToolResultButtonsShow();

  void SetMenuPanelPosition();
  void SetToolsControlsPosition();
  void SetGraphBoxPosition();
  void SetGraphBoxVisible(bool v);
  void SetPaintBoxPosition();
  void SetMusicBoxPosition();
  void SetMusicBoxVisible(bool v);
  void SetNavButtons(TControl* LeftControl, TControl* RightControl);
  // The side buttons of a slide: none; save and cancel while it is made or
  // edited; the previous and next slide buttons while browsing.
  void HideNavButtons();
  void ShowSaveCancelButtons();
  void ShowBrowseButtons(bool Prev, bool Next);
  // The widths of the left and right slide buttons, which the slide's
  // labels keep clear of.
  int PrevButtonWidth() const;
  int NextButtonWidth() const;
  // Runs the handler of the previous (Direction < 0) or next (> 0) slide
  // button, shown or not; nothing for 0.
  void PressSlideTurnButton(int Direction);
  void SetNavButtonsPosition();
  void SetStatControlsPosition();
  void SetStatControlsVisible(bool v);
  void SetTreeViewButtonsVisible(bool v);
  void SetListButtonsVisible(bool v);
  void SetSlideEditButtonsVisible(bool v);

  void HideForMode() override;
  void EnterMode(std::int32_t Mode) override;
  void Place() override;

 private:
  TMainState& S() const;
  void ShowToolStack(int Stack);
  // The slide title's height and, when the slide text shows, its height.
  int TitleHeight() const;
  int TextHeight() const;

  TMainWindow& w_;
  TWinControl& host_;
  TLayoutLinks links_;
};
