#pragma once
// The main window: the window's own controls (the top bar, the frames, the
// slide labels), the working state, the dialog helpers, and the areas, each a
// class in its own folder under src/ui that reaches the rest through
// TMainWindow and the links the constructor gives it (main_window.cpp,
// area_links.cpp).
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/color.h"
#include "toolkit/form.h"
#include "toolkit/types.h"
#include "ui/shell/area.h"
#include "ui/shell/state.h"
#include "ui/shell/window.h"
#include "ui/shell/window_frame.h"

class TGButton;
class TLabel;
class TShape;
class TFileDialog;
class TColorDialog;
class TPrintDialog;
class TCustomDialogF;
struct TCustomDialogAnswer;
class TSlideSelectTypeF;
class TSlideTextAndVariantsF;
class TInsertTextF;
class TGraphConstructorF;
class TSetToolSizeF;
class TMenuArea;
class TQuizArea;
class TLayoutArea;
class TMusicBoxArea;
class TDrawingArea;
class TAboutArea;
class TSavingArea;
class TResultsArea;
class TSlidesArea;
class TPlacedArea;
class TCatalogArea;
class TChartArea;
class TAuthoringArea;
class TLogins;
struct TMenuLinks;
struct TQuizLinks;
struct TLayoutLinks;
struct TDrawingLinks;
struct TResultsLinks;
struct TPlacedLinks;
struct TAboutLinks;
struct TSavingLinks;
struct TSlidesLinks;
struct TCatalogLinks;
struct TChartLinks;
struct TAuthoringLinks;
struct TLoginUi;

class TMainF : public TForm, public TMainWindow {
 public:
  TMainF();
  ~TMainF() override;

  TMainState State;
  TMainState& WorkState() override { return State; }
  const TWindowFrame& Frame() const override { return FrameControls; }

  // --- the window's own controls, made before any area ---
  std::unique_ptr<TShape> MenuP;
  std::unique_ptr<TGButton> MenuGB;
  std::unique_ptr<TGButton> MenuNavigationGB;
  std::unique_ptr<TLabel> MenuTextL;
  std::unique_ptr<TShape> ToolsP;
  std::unique_ptr<TShape> MusicBoxP;
  std::unique_ptr<TShape> PaintBoxP;
  std::unique_ptr<TLabel> SlideNameL;
  std::unique_ptr<TLabel> SlideTextAndVariantsL;
  std::unique_ptr<TGButton> ToolPaintColorGB;
  TWindowFrame FrameControls;

  // --- the areas, declared in the order CreateAreas makes them, so that
  // each is destroyed before the areas made earlier, whose panels and
  // buttons it lies on or holds (the layout's rows on the menu's catalog
  // panel, the music box on the layout's tool button) ---
  std::unique_ptr<TQuizArea> Quiz;
  std::unique_ptr<TMenuArea> Menu;
  std::unique_ptr<TLayoutArea> Layout;
  std::unique_ptr<TMusicBoxArea> MusicBox;
  std::unique_ptr<TDrawingArea> Drawing;
  std::unique_ptr<TAboutArea> About;
  std::unique_ptr<TSavingArea> Saving;
  std::unique_ptr<TResultsArea> Results;
  std::unique_ptr<TSlidesArea> Slides;
  std::unique_ptr<TPlacedArea> Placed;
  std::unique_ptr<TCatalogArea> Catalog;
  std::unique_ptr<TChartArea> Chart;
  std::unique_ptr<TLogins> Logins;  // the login dialogs, no area of its own
  std::unique_ptr<TAuthoringArea> Authoring;

  // The order in which ShowMode, FormResize, HideInsertObjects and the
  // dimming run the areas' hooks: every area once. Each area is given its
  // rank where CreateAreas makes it.
  enum THookRank {
    hrMenu,
    // The layout places and shows the frames, the grid and the buttons
    // before the results and the slides fill them.
    hrLayout,
    hrResults,
    hrQuiz,
    hrSlides,
    hrMusicBox,
    // A placed object is resolved over the board before the board hides
    // for a new mode.
    hrPlaced,
    hrDrawing,
    hrCatalog,
    hrAbout,
    hrSaving,
    hrChart,
    hrAuthoring,
    hrCount
  };
  std::array<TArea*, hrCount> Areas{};

  // --- start-up, modes, resize (main_window.cpp) ---
  void FormCreate();
  void FormDestroy();
  void FormResize();
  void ShowMode() override;
  // The start-up sound: plays "intro.mp3" of the data root when it exists.
  void PlayIntroSound();
  // Client size of the last layout: FormResize acts only on a real change.
  int LastClientWidth = -1;
  int LastClientHeight = -1;

  // --- calls across areas (TMainWindow), each handed to its area ---
  void ShowSlide(TSlide* S) override;
  void HideInsertObjects() override;
  void MusicStop() override;

  // --- menu and dimming, passed on to the menu area (window_dimming.cpp) ---
  // The user panel; the logins call it.
  void ShowUser();
  void FollowLoggedInUser() override;
  void MenuHide(bool animated) override;
  // Dims the window: the layer, and the areas recolour the windowed controls
  // it cannot cover.
  void SetShadowVisible(bool Shadow) override;
  bool ShadowVisible() const override;

  // --- dialogs (styled dialog and standard dialog helpers; dialog_helpers.cpp) ---
  std::unique_ptr<TFileDialog> OpenDialog;
  std::unique_ptr<TFileDialog> SaveDialog;
  std::unique_ptr<TFileDialog> OpenPictureDialog;
  std::unique_ptr<TFileDialog> SavePictureDialog;
  std::unique_ptr<TColorDialog> ColorDialog;
  std::unique_ptr<TPrintDialog> PrintDialog;
  // Messages asked for while the styled dialog was open, shown after it.
  std::vector<std::string> PendingMessages;

  int ShowModalForm(TForm* F, bool ShadowBackground);
  bool ShowStandartDialog(TFileDialog* D, const std::string& dDefaultExt,
                          const std::string& dFilter, const std::string& dFileName,
                          bool ShadowBackground);
  bool ShowStandartPrintDialog(bool ShadowBackground);
  bool ShowStandartColorDialog(bool ShadowBackground);
  int ShowCustomDialog(const std::string& ACaption, const std::vector<std::string>& APrompts,
                       const std::vector<std::string>& AValues, const std::vector<bool>& APasswords,
                       const std::vector<std::string>& AButtonsLabels, bool ShadowBackground);
  // ShowCustomDialog's answer with the texts of the fields.
  TCustomDialogAnswer AskCustomDialog(const std::string& ACaption,
                                      const std::vector<std::string>& APrompts,
                                      const std::vector<std::string>& AValues,
                                      const std::vector<bool>& APasswords,
                                      const std::vector<std::string>& AButtonsLabels,
                                      bool ShadowBackground);
  void CustomShowMessage(const std::string& aMsg);
  int CustomMessageDlg(const std::string& aMsg) override;
  std::string CustomInputBox(const std::string& ACaption, const std::string& APrompt,
                             const std::string& aValue, bool APassword);
  bool CustomInputQuery(const std::string& ACaption, const std::vector<std::string>& APrompts,
                        std::vector<std::string>& AValues, const std::vector<bool>& APasswords);

 private:
  void CreateControls();
  void CreateTopBar();
  void CreateDialogs();
  // The areas, made in the order of their controls (a control lies above
  // those made before it on the same parent), each given its hook rank.
  void CreateAreas();
  // Makes an area and puts it at its rank in Areas.
  template <class T, class... Args>
  std::unique_ptr<T> MakeArea(THookRank rank, Args&&... args) {
    auto area = std::make_unique<T>(std::forward<Args>(args)...);
    if (Areas[rank]) throw std::logic_error("two areas share a hook rank");
    Areas[rank] = area.get();
    return area;
  }
  void RegisterMenuActions();
  // What each area needs of the others (area_links.cpp).
  TMenuLinks MenuLinks();
  TQuizLinks QuizLinks();
  TLayoutLinks LayoutLinks();
  TDrawingLinks DrawingLinks();
  TResultsLinks ResultsLinks();
  TPlacedLinks PlacedLinks();
  TAboutLinks AboutLinks();
  TSavingLinks SavingLinks();
  TSlidesLinks SlidesLinks();
  TCatalogLinks CatalogLinks();
  TChartLinks ChartLinks();
  TAuthoringLinks AuthoringLinks();
  TLoginUi LoginUi();
  // The slide authoring's question before a slide in hand is dropped, for
  // the menu, the import and closing the window (authoring_links.cpp).
  bool AskToEndMakingOrEditing();
};

// The windows of the run, created by the program body in this order.
extern TMainF* MainF;
extern TSlideSelectTypeF* SlideSelectTypeF;
extern TSlideTextAndVariantsF* SlideTextAndVariantsF;
extern TInsertTextF* InsertTextF;
extern TGraphConstructorF* GraphConstructorF;
extern TSetToolSizeF* SetToolSizeF;
extern TCustomDialogF* CustomDialogF;
