#pragma once
// The main window: a composition of areas, each in its own folder under
// src/ui (main, menu, layout, catalog, slides, drawing, quiz, logins, about,
// saving, dialogs). The menu, the quiz run, the logins, the information
// screen and saving are classes of their own that reach the window through
// TMainWindow and the links they are given; the other areas' members stand
// in their marked blocks below and are defined in their folders. The
// constructor builds the areas in their order (main_window.cpp).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/color.h"
#include "toolkit/form.h"
#include "toolkit/types.h"
#include "ui/main/area.h"
#include "ui/main/state.h"
#include "ui/main/window.h"

class TGButton;
class TLabel;
class TPanel;
class TShape;
class TImage;
class TImageList;
class TTreeView;
class TMemo;
class TDimLayer;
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
class TLogins;
class TMenuArea;
class TQuizArea;
class TPlacedArea;
class TMusicBoxArea;
struct TQuizLinks;
struct TResultsLinks;
class TResultsArea;
struct TPlacedLinks;
class TChartArea;
class TAuthoringArea;
class TAboutArea;
struct TAboutLinks;
class TSavingArea;
struct TSavingLinks;

class TMainF : public TForm, public TMainWindow {
 public:
  TMainF();
  ~TMainF() override;

  TMainState State;
  TMainState& WorkState() override { return State; }

  // --- main window (start-up, modes, resize; main/) ---
  // The areas' hooks, in the order they were built.
  std::vector<std::unique_ptr<TArea>> Areas;
  // The logins and profiles (logins/).
  std::unique_ptr<TLogins> Logins;

  void FormCreate();
  void FormDestroy();
  void FormResize();
  void ShowMode() override;
  // The start-up sound: plays "intro.mp3" of the data root when it exists.
  void PlayIntroSound();
  void CreateControls();
  void CreateTopBar();
  void CreateDialogs();
  std::unique_ptr<TMusicBoxArea> CreateMusicBox();
  void RegisterAreas(std::unique_ptr<TQuizArea> quiz, std::unique_ptr<TMusicBoxArea> music,
                     std::unique_ptr<TAboutArea> about, std::unique_ptr<TSavingArea> saving);
  TQuizLinks QuizLinks();
  TResultsLinks ResultsLinks();
  TPlacedLinks PlacedLinks();
  // The authoring of topics and slides (authoring/), its links to the
  // catalog, the slides, the drawing and the dialogs, and its buttons.
  TAuthoringArea* Authoring = nullptr;  // one of Areas
  void RegisterAuthoring();
  // Binds the drag that turns slides to the music box or the chart.
  void BindSlideTurningDrag(TControl& c);
  TAboutLinks AboutLinks();
  TSavingLinks SavingLinks();
  // Client size of the last layout: FormResize acts only on a real change.
  int LastClientWidth = -1;
  int LastClientHeight = -1;

  // The top bar and the controls that start-up and ShowMode touch.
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
  // Set by the areas that own them; the dimming recolours them when present.
  TControl* GraphC = nullptr;
  TControl* StatSG = nullptr;
  TMemo* AgreementM = nullptr;
  // --- end main window ---

  // --- menu (main menu, user panel, side panels, dimming; menu/) ---
  TMenuArea* Menu = nullptr;  // one of Areas
  void ShowUser() override;
  void MenuHide(bool animated) override;
  // Dims the window: the layer, and the windowed controls it cannot cover.
  void SetShadowVisible(bool Shadow) override;
  void ShadowChart(TControl* Ch, bool Shadow);
  void ShadowStringGrid(TControl* SG, bool Shadow);
  void ShadowMemo(TMemo* M, bool Shadow);
  // Set by the areas that own the chart and the results grid: dim or restore
  // their every colour (the chart keeps its series colours in the state).
  std::function<void(bool Shadow)> ApplyChartLook;
  std::function<void(bool Shadow)> ApplyStatGridLook;
  // --- end menu ---

  // --- dialogs (styled dialog and standard dialog helpers; dialogs/) ---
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
  void CustomShowMessage(const std::string& aMsg) override;
  int CustomMessageDlg(const std::string& aMsg) override;
  std::string CustomInputBox(const std::string& ACaption, const std::string& APrompt,
                             const std::string& aValue, bool APassword);
  bool CustomInputQuery(const std::string& ACaption, const std::vector<std::string>& APrompts,
                        std::vector<std::string>& AValues,
                        const std::vector<bool>& APasswords) override;
  // --- end dialogs ---

  // --- layout (tool column, side buttons, results caption, edit buttons; layout/) ---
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
  void CreateToolButtons();
  void CreateLayoutControls();

  // The tool button of a table entry (ToolPaintColorGB included).
  TGButton* ToolButton(int Button) const;
  void ToolMusicButtonsShow();
  void ToolGraphButtonsShow();
  void ToolStatButtonsShow();
  void ToolAboutButtonsShow();
  void SetGraphBoxPosition();
  void SetPaintBoxPosition();
  void SetMusicBoxPosition();
  void SetTreeViewButtonsVisible(bool v);
  void SetListButtonsVisible(bool v);
  // --- end layout ---

  // --- results (results/) ---
  TResultsArea* Results = nullptr;
  // --- end results ---

  // --- drawing (drawing board, its tool buttons, undo, pen colour and width; drawing/) ---
  // The board: its picture is the drawing, shown unscaled at its top-left
  // corner inside the frame PaintBoxP. SetPaintBoxVisible shows and hides it
  // together with the frame.
  std::unique_ptr<TImage> PaintBox;
  void CreateDrawingControls();

  void PaintBoxMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void PaintBoxMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void PaintBoxMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void PaintBoxMouseLeave(TObject* Sender);
  void PaintMouseMove(TImage* im, TPoint pos);
  void DrawVector(TCanvas& can, TPoint nachalo, TPoint konec);
  void MakeScreenshot();
  void DrawClear();
  void LoadPic(const std::string& filename);
  void LoadBitmap(const TBitmap& bmp);
  // Carries the drawing across a re-layout: `place` places the board's frame
  // anew (and may clear the board); the drawing is then drawn back fitted
  // into the new frame.
  void PlaceBoardKeepingDrawing(const std::function<void()>& place);
  // What the "clear and load a picture" button does with the file chosen.
  void ClearAndLoadPic(const std::string& filename);
  void ToolPaintManualGBClick();
  void ToolPaintBrushGBClick();
  void ToolPaintEraserGBClick();
  void ToolPaintLineGBClick();
  void ToolPaintVectorGBClick();
  void ToolPaintRectangleGBClick();
  void ToolPaintFillRectangleGBClick();
  void ToolPaintEllipseGBClick();
  void ToolPaintFillEllipseGBClick();
  void ToolPaintNewGBClick();
  void ToolPaintNewPicGBClick();
  void ToolPaintUndoGBClick();
  void ToolPaintColorGBClick();
  void ToolPaintSizeGBClick();
  void UndoActionExecute(TObject* Sender);
  void FormMouseWheel(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos,
                      bool& Handled);
  // --- end drawing ---

  // --- placed pictures and text over the board (placed/) ---
  TPlacedArea* Placed = nullptr;  // one of Areas
  // --- end placed ---

  // --- quiz run (quiz/) ---
  TQuizArea* Quiz = nullptr;  // one of Areas
  // --- end quiz run ---

  // --- music box (music_box/) ---
  TMusicBoxArea* MusicBox = nullptr;  // one of Areas
  // --- end music box ---
  // --- program information screen (about/) ---
  TAboutArea* About = nullptr;  // one of Areas
  // --- end program information screen ---

  // --- saving, printing and packages (saving/) ---
  TSavingArea* Saving = nullptr;  // one of Areas
  // --- end saving, printing and packages ---

  // --- graph chart (chart/) ---
  TChartArea* Chart = nullptr;  // one of Areas
  // --- end graph chart ---

  // --- slide display (slides/) ---
  void ShowSlideCaption(TSlide* SSlide);
  void ShowSlideTextAndVariants(TSlide* SSlide);
  // Places the board in its frame, shows it and clears it.
  void ShowPaintBox();
  // --- end slide display ---

  // --- catalog (catalog trees, slide list and their scrolling; catalog/) ---
  // Shared pointers: their deleters are made where the types are complete.
  std::shared_ptr<TLabel> TreeViewL;
  std::shared_ptr<TLabel> ListL;
  std::shared_ptr<TTreeView> TreeViewTV;
  std::shared_ptr<TTreeView> ListTV;
  std::shared_ptr<TPanel> TreeViewScrollP;
  std::shared_ptr<TPanel> ListScrollP;
  std::shared_ptr<class TGScrollBar> TreeViewGSB;
  std::shared_ptr<class TGScrollBar> ListGSB;
  std::shared_ptr<class TSplitter> HSplitter;
  std::shared_ptr<TImageList> ListCashIL;  // one thumbnail per slide row
  std::shared_ptr<TImageList> ListIL;      // stock pictures: 1 graph slide, 2 audio slide
  // The agreement text's bar; set by the information screen that owns it.
  class TGScrollBar* AgreementGSB = nullptr;
  // The topic tree's height once the splitter was dragged (0: the default).
  int CatalogTreeHeight = 0;

  // Makes the catalog panel's controls (once; the loaders call it too).
  void CreateCatalogControls();
  void SetCatalogControlsPosition();
  void LoadList(const std::string& tema, const std::string& podtema);
  void LoadVictorinaList(const std::string& FTeacher);
  void TreeViewTVChange(class TTreeNode* Node);
  void ListTVChange(class TTreeNode* Node);
  void ListTVMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  void ListTVClick();
  void TreeViewTVAdvancedCustomDrawItem(TCanvas& Canvas, class TTreeNode* Node, const TRect& Full,
                                        const TRect& Text);
  void ListTVAdvancedCustomDrawItem(TCanvas& Canvas, class TTreeNode* Node, const TRect& Full,
                                    const TRect& Text);
  std::int32_t GetTotalNodeHeight(class TTreeNode* Node);
  std::int32_t GetTotalVisibleHeight(TTreeView* TV);
  std::int32_t GetTotalNodeCount(TTreeView* TV);
  std::int32_t GetTotalVisibleNodeCount(TTreeView* TV);
  void UpdateTreeViewScrollBar(TTreeView* TV, class TGScrollBar* TVScrollBar);
  void SetTreeViewScrollPosition(TTreeView* TV, class TGScrollBar* TVScrollBar,
                                 std::int32_t NewPosition);
  std::int32_t GetVisibleLinesCount(TMemo* M);
  std::int32_t GetTotalLinesCount(TMemo* M);
  std::int32_t GetLineStart(TMemo* M, std::int32_t LineNumber);
  void UpdateMemoScrollBar(TMemo* M, class TGScrollBar* MScrollBar);
  void SetMemoScrollPosition(TMemo* M, class TGScrollBar* MScrollBar, std::int32_t NewPosition);
  // Binds the bars, the wheel, resizing and opening or closing rows.
  void BindCatalogScrolling();
  // --- end catalog ---

  // --- slide navigation (slides/navigation.cpp) ---
  // Previous and next slide of the list while browsing; the drag over the
  // board runs them too.
  void SlidePrevGBClick();
  void SlideNextGBClick();
  // Selects the row `step` rows away from the selected one, when there is one.
  void SelectNeighbourSlide(int step);
  // A drag over the board or the chart from startX to endX: presses the
  // previous button after 80 pixels to the right, the next one after 80 to
  // the left, and nothing otherwise.
  void TurnSlideByDrag(int startX, int endX);
  // --- end slide navigation ---

  // --- methods that start-up, ShowMode, the resize handler and the menu
  // call across areas; each is defined in its area's folder ---
  // layout/
  void ToolButtonsHide();
  void ToolPaintButtonsShow();
  void ToolResultButtonsShow();
  void SetMenuPanelPosition();
  void SetToolsControlsPosition();
  void SetNavButtonsPosition();
  void SetStatControlsPosition();
  void SetSlideEditButtonsVisible(bool v);
  void SetStatControlsVisible(bool v);
  void SetGraphBoxVisible(bool v);
  void SetMusicBoxVisible(bool v);
  void SetPaintBoxVisible(bool v);
  void SetNavButtons(TControl* LeftControl, TControl* RightControl);
  // catalog/
  void LoadTreeView();
  void LoadVictorinaTreeView();
  // The agreement text's bar, for the information screen.
  void UpdateMemoScrollBar();
  // drawing/
  void SetToolPaintToolDownAndCursor();
  // slides/
  void ShowSlide(TSlide* S) override;
  void ShowVictorina();
  // main/: every built area settles its placed objects.
  void HideInsertObjects() override;
  // music_box/
  void MusicStop() override;
  void MusicPlayGBClick() override;
  // --- end methods of other areas ---
};

// The windows of the run, created by the program body in this order.
extern TMainF* MainF;
extern TSlideSelectTypeF* SlideSelectTypeF;
extern TSlideTextAndVariantsF* SlideTextAndVariantsF;
extern TInsertTextF* InsertTextF;
extern TGraphConstructorF* GraphConstructorF;
extern TSetToolSizeF* SetToolSizeF;
extern TCustomDialogF* CustomDialogF;
