// What each area of the main window needs of the others: the links the
// constructor hands it. An area reaches another only through these and
// TMainWindow.
#include <functional>

#include "controls/gbutton.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/message_box.h"
#include "toolkit/panel.h"
#include "toolkit/shape.h"
#include "toolkit/std_dialogs.h"
#include "toolkit/string_grid.h"
#include "ui/about/about_area.h"
#include "ui/authoring/authoring_area.h"
#include "ui/catalog/catalog_area.h"
#include "ui/chart/chart_area.h"
#include "ui/dialogs/dimmed.h"
#include "ui/dialogs/graph_constructor.h"
#include "ui/dialogs/set_tool_size.h"
#include "ui/dialogs/slide_select_type.h"
#include "ui/dialogs/slide_text_and_variants.h"
#include "ui/drawing/drawing_area.h"
#include "ui/layout/layout_area.h"
#include "ui/layout/logic/layout.h"
#include "ui/logins/logins.h"
#include "ui/main/main_form.h"
#include "ui/menu/menu_area.h"
#include "ui/music_box/music_box_area.h"
#include "ui/placed/placed_area.h"
#include "ui/placed/placed_image.h"
#include "ui/quiz/quiz_area.h"
#include "ui/results/results_area.h"
#include "ui/saving/saving_area.h"
#include "ui/slides/slides_area.h"

namespace {

// A JPEG picture chosen through the window's open-picture dialog.
std::optional<std::string> ChoosePictureFile(TMainF& f) {
  // Passes ".jpg" as the default extension, a filter that shows only *.jpg files and an empty
  // name, so no file name is filled in. ShadowDialogBackground decides whether the window is
  // dimmed while the dialog is open.
  if (!f.ShowStandartDialog(f.OpenPictureDialog.get(), ".jpg", "Файл JPG|*.jpg", "",
                            ShadowDialogBackground))
    return std::nullopt;
  // FileName is read only after the dialog returned true, so it holds the chosen path. A cancel
  // returns nullopt before this line is reached.
  return f.OpenPictureDialog->FileName;
}

}  // namespace

// The menu: pausing the music box's track, the catalog read again as its
// panel opens.
TMenuLinks TMainF::MenuLinks() {
  // Each lambda captures this and reaches its area only when it is called, so the areas it names
  // need only exist by then.
  TMenuLinks l;
  l.MusicPlayGBClick = [this] { MusicBox->MusicPlayGBClick(); };
  l.AskToEndMakingOrEditing = [this] { return AskToEndMakingOrEditing(); };
  // Catalog is tested on every call, so it may still be null when the links are built. While it is
  // null, opening the panel does nothing.
  l.CatalogOpening = [this] {
    if (Catalog) Catalog->CatalogOpening();
  };
  return l;
}

// The quiz run: the catalog's lists, the question display, the tools' look,
// the styled message.
TQuizLinks TMainF::QuizLinks() {
  TQuizLinks l;
  // With no catalog, both the quiz and the teacher lookups give nullopt.
  l.SelectedQuiz = [this] { return Catalog ? Catalog->SelectedListTopRowText() : std::nullopt; };
  l.SelectedTeacher = [this] { return Catalog ? Catalog->SelectedTreeRowText() : std::nullopt; };
  l.ShowVictorina = [this] { Slides->ShowVictorina(); };
  l.SetToolPaintToolDownAndCursor = [this] { Drawing->SetToolPaintToolDownAndCursor(); };
  l.CustomShowMessage = [this](const std::string& text) { CustomShowMessage(text); };
  return l;
}

// The layout: the menu's panel and pictures, and the controls of other areas
// it places or shows.
TLayoutLinks TMainF::LayoutLinks() {
  TLayoutLinks l;
  // The panel and the picture list are copied as raw pointers at this call, so Menu must already
  // exist when LayoutLinks runs. The lambdas below read their areas only when called.
  l.CatalogPanel = Menu->NavidationMenuPanel.get();
  l.MenuPictures = Menu->GMenuIL.get();
  l.QuizBarShown = [this] { return Quiz->VictorinaP->Visible(); };
  // Chart and Results may be null, and the layout then gets nullptr for the chart and for the
  // grid.
  l.Chart = [this]() -> TControl* { return Chart ? Chart->GraphC.get() : nullptr; };
  l.StatGrid = [this]() -> TControl* { return Results ? Results->StatSG.get() : nullptr; };
  l.TreeHeading = [this] { return Catalog ? Catalog->TreeViewL.get() : nullptr; };
  l.ListHeading = [this] { return Catalog ? Catalog->ListL.get() : nullptr; };
  l.PlaceMusicControls = [this](const TRect& box) { MusicBox->PlaceControls(box); };
  l.SetMusicControlsVisible = [this](bool v) { MusicBox->SetControlsVisible(v); };
  return l;
}

// The board: the tool buttons, the dimming layer, the placed objects over
// it, the window's dialogs and the slide-turning drag.
TDrawingLinks TMainF::DrawingLinks() {
  TDrawingLinks l;
  l.ToolButton = [this](int b) { return Layout->ToolButton(b); };
  // Placed may be null. Keeping it on top is then skipped, and so is passing on the pen colour
  // below.
  l.KeepPlacedOnTop = [this] {
    if (Placed) Placed->KeepOverBoard();
  };
  l.KeepShadowOnTop = [this] { Menu->KeepShadowLayerOnTop(); };
  // The image is checked first, so when both placed objects are visible the image button wins.
  // With neither visible, or with no Placed area, the result is nullptr.
  l.PlacedButton = [this]() -> TGButton* {
    if (!Placed) return nullptr;
    if (Placed->InsertImageI->Visible()) return Layout->ToolPaintImageGB.get();
    if (Placed->InsertTextI->Visible()) return Layout->ToolPaintTextGB.get();
    return nullptr;
  };
  l.PenColorChanged = [this](TColor c) {
    if (Placed) Placed->PenColorChanged(c);
  };
  l.ChoosePicture = [this] { return ChoosePictureFile(*this); };
  // The current colour is set before the dialog opens, so the dialog starts from it. On cancel
  // nullopt is returned and the dialog keeps that colour.
  l.ChooseColor = [this](TColor current) -> std::optional<TColor> {
    ColorDialog->Color = current;
    if (!ShowStandartColorDialog(true)) return std::nullopt;
    return ColorDialog->Color;
  };
  // Without the tool-size dialog nothing is chosen. The dimming object lives until ChooseToolSize
  // returns, so the window is shaded only while the dialog is open.
  l.ChooseToolSize = [this](int current) -> std::optional<int> {
    if (!SetToolSizeF) return std::nullopt;
    TDimmed dim(*this, ShadowDialogBackground);
    return SetToolSizeF->ChooseToolSize(current);
  };
  l.TurnSlideByDrag = [this](int startX, int endX) { Slides->TurnSlideByDrag(startX, endX); };
  return l;
}

// The results: the layout's caption and tool buttons, and the dimmed colours.
TResultsLinks TMainF::ResultsLinks() {
  TResultsLinks l;
  l.SetStatCaption = [this](const std::string& caption) { Layout->StatL->SetCaption(caption); };
  // These three buttons are copied now, so Layout must exist when ResultsLinks is called. The
  // caption and button setters look Layout up on each call instead.
  l.ToolResultGB = Layout->ToolResultGB.get();
  l.ToolStatGB = Layout->ToolStatGB.get();
  l.ToolResultDeleteGB = Layout->ToolResultDeleteGB.get();
  l.ToolButtonsHide = [this] { Layout->ToolButtonsHide(); };
  l.ToolResultButtonsShow = [this] { Layout->ToolResultButtonsShow(); };
  l.ToolStatButtonsShow = [this] { Layout->ToolStatButtonsShow(); };
  l.Dimmed = [this](TColor c) { return Menu->Dimmed(c); };
  return l;
}

// The placed pictures and text: the drawing board and its tool buttons.
TPlacedLinks TMainF::PlacedLinks() {
  TPlacedLinks l;
  // Board, frame and buttons are fixed pointers taken at this call, so Drawing, PaintBoxP and
  // Layout must already be made.
  l.Board = Drawing->PaintBox.get();
  l.Frame = PaintBoxP.get();
  l.ImageButton = Layout->ToolPaintImageGB.get();
  l.TextButton = Layout->ToolPaintTextGB.get();
  // The same JPEG picture dialog as the board's ChoosePicture link.
  l.ChoosePicture = [this] { return ChoosePictureFile(*this); };
  l.MakeScreenshot = [this] { Drawing->MakeScreenshot(); };
  l.SetToolPaintToolDownAndCursor = [this] { Drawing->SetToolPaintToolDownAndCursor(); };
  // The dialog is made after the main window, by the program body.
  l.TextDialog = [] { return InsertTextF; };
  return l;
}

// The information screen: the layout and the dimmed colours.
TAboutLinks TMainF::AboutLinks() {
  TAboutLinks l;
  l.ToolAboutButtonsShow = [this] { Layout->ToolAboutButtonsShow(); };
  l.Dimmed = [this](TColor c) { return Menu->Dimmed(c); };
  // Both sizes are read on each call, so they follow the panels' current size.
  l.ToolsWidth = [this] { return ToolsP->Width(); };
  l.MenuHeight = [this] { return MenuP->Height(); };
  return l;
}

// Saving and printing: the dialogs and the areas whose controls they save or
// print.
TSavingLinks TMainF::SavingLinks() {
  TSavingLinks l;
  l.ToolSaveGB = Layout->ToolSaveGB.get();
  l.ToolPrintGB = Layout->ToolPrintGB.get();
  l.ChooseFile = [this](TFileDialogKind kind, const std::string& ext, const std::string& filter,
                        const std::string& name) -> std::optional<std::string> {
    // fdSavePicture picks SavePictureDialog and fdOpen picks OpenDialog. Any other kind falls
    // through to SaveDialog.
    TFileDialog* d = kind == fdSavePicture ? SavePictureDialog.get()
                     : kind == fdOpen      ? OpenDialog.get()
                                           : SaveDialog.get();
    // The chosen dialog gets the extension, filter and name, and is dimmed as
    // ShadowDialogBackground says. A cancel gives nullopt.
    if (!ShowStandartDialog(d, ext, filter, name, ShadowDialogBackground)) return std::nullopt;
    return d->FileName;
  };
  // Whether the printer dialog dims the window is left to the caller, unlike the file dialogs
  // above.
  l.ChoosePrinter = [this](bool shadow) { return ShowStandartPrintDialog(shadow); };
  // This is the window system's plain message box, not the styled CustomShowMessage that the quiz
  // links use.
  l.ShowMessage = [](const std::string& text) { ShowMessage(text); };
  // Each control is handed over through a lambda, so every save or print gets the control that
  // exists at that moment. A missing Chart or Results gives nullptr.
  l.SlideNameL = [this] { return SlideNameL.get(); };
  l.PaintBox = [this] { return Drawing->PaintBox.get(); };
  l.GraphC = [this]() -> TControl* { return Chart ? Chart->GraphC.get() : nullptr; };
  l.StatSG = [this] { return Results ? Results->StatSG.get() : nullptr; };
  l.AgreementM = [this] { return About->AgreementM.get(); };
  l.LoadTreeView = [this] { Catalog->LoadTreeView(); };
  l.AskToEndMakingOrEditing = [this] { return AskToEndMakingOrEditing(); };
  return l;
}

// Showing a slide: the layout, the board, the quiz bar, the catalog, the
// chart and the music box.
TSlidesLinks TMainF::SlidesLinks() {
  TSlidesLinks l;
  l.SetPaintBoxPosition = [this] { Layout->SetPaintBoxPosition(); };
  l.SetGraphBoxPosition = [this] { Layout->SetGraphBoxPosition(); };
  l.SetGraphBoxVisible = [this](bool v) { Layout->SetGraphBoxVisible(v); };
  l.SetMusicBoxPosition = [this] { Layout->SetMusicBoxPosition(); };
  l.SetMusicBoxVisible = [this](bool v) { Layout->SetMusicBoxVisible(v); };
  l.SetToolsControlsPosition = [this] { Layout->SetToolsControlsPosition(); };
  l.ToolButtonsHide = [this] { Layout->ToolButtonsHide(); };
  l.ToolPaintButtonsShow = [this] { Layout->ToolPaintButtonsShow(); };
  l.ToolGraphButtonsShow = [this] { Layout->ToolGraphButtonsShow(); };
  l.ToolMusicButtonsShow = [this] { Layout->ToolMusicButtonsShow(); };
  l.SetSlideEditButtonsVisible = [this](bool v) { Layout->SetSlideEditButtonsVisible(v); };
  l.HideNavButtons = [this] { Layout->HideNavButtons(); };
  l.ShowSaveCancelButtons = [this] { Layout->ShowSaveCancelButtons(); };
  l.ShowBrowseButtons = [this](bool prev, bool next) { Layout->ShowBrowseButtons(prev, next); };
  l.PrevButtonWidth = [this] { return Layout->PrevButtonWidth(); };
  l.NextButtonWidth = [this] { return Layout->NextButtonWidth(); };
  l.PressSlideTurnButton = [this](int direction) { Layout->PressSlideTurnButton(direction); };
  l.ShowBoardInFrame = [this] { Drawing->ShowBoardInFrame(); };
  l.SetPaintBoxVisible = [this](bool v) { Drawing->SetPaintBoxVisible(v); };
  l.BoardHeight = [this] { return Drawing->BoardHeight(); };
  l.LoadPic = [this](const std::string& file) { Drawing->LoadPic(file); };
  l.PlaceBoardKeepingDrawing = [this](const std::function<void()>& place) {
    Drawing->PlaceBoardKeepingDrawing(place);
  };
  l.SetVictorinaControlsVisible = [this](bool v) { Quiz->SetVictorinaControlsVisible(v); };
  l.SetVictorinaControlsPosition = [this] { Quiz->SetVictorinaControlsPosition(); };
  l.SetVictorinaVariantButtonsPosition = [this] { Quiz->SetVictorinaVariantButtonsPosition(); };
  l.SetQuestionFinished = [this](bool finished) { Quiz->SetQuestionFinished(finished); };
  l.ShowVariantButtons = [this](const TSlide& question, const TAnswer* answer) {
    Quiz->ShowVariantButtons(question, answer);
  };
  l.ShowAnswerState = [this](bool finished, bool good) { Quiz->ShowAnswerState(finished, good); };
  l.QuizBarHeight = [this] { return Quiz->BarHeight(); };
  // Without a catalog the selected row is -1 and the row count is 0, and moving to a neighbouring
  // slide does nothing.
  l.SelectedSlideRow = [this] { return Catalog ? Catalog->SelectedSlideRow() : -1; };
  l.SlideRowCount = [this] { return Catalog ? Catalog->SlideRowCount() : 0; };
  l.SelectSlideBeside = [this](int step) {
    if (Catalog) Catalog->SelectSlideBeside(step);
  };
  // Chart may be null here as well; the chart is then simply not moved.
  l.SendChartBehindUndimmed = [this] {
    if (Chart) Chart->SendBehindUndimmed();
  };
  // The previous and next buttons are copied now, so Layout must exist. The graph and track
  // loaders below need Chart and MusicBox to exist whenever they are called.
  l.SlidePrevGB = Layout->SlidePrevGB.get();
  l.SlideNextGB = Layout->SlideNextGB.get();
  l.LoadSlideGraph = [this](const std::string& file, TSlide* slide, bool authoring) {
    Chart->LoadSlideGraph(file, slide, authoring);
  };
  l.LoadSlideTrack = [this](const std::string& file, bool authoring) {
    MusicBox->LoadSlideTrack(file, authoring);
  };
  l.ForgetChosenTrack = [this] { MusicBox->ForgetChosenTrack(); };
  return l;
}

// The catalog: the menu's panel, the quiz start, the layout's edit rows.
TCatalogLinks TMainF::CatalogLinks() {
  TCatalogLinks l;
  // This is the same panel pointer that LayoutLinks gives the layout, read from Menu at this call.
  l.CatalogPanel = Menu->NavidationMenuPanel.get();
  l.ListTVDblClick = [this] { Quiz->ListTVDblClick(); };
  // A single flag shows or hides both rows together: the topic tree's row and the list's row.
  l.SetEditRowsVisible = [this](bool v) {
    Layout->SetTreeViewButtonsVisible(v);
    Layout->SetListButtonsVisible(v);
  };
  // Each row keeps its present state, taken from its add button, while its setter runs again. For
  // example, a hidden list row beside a shown tree row stays that way.
  l.PlaceEditRows = [this] {
    Layout->SetTreeViewButtonsVisible(Layout->TreeViewAddTemaGB->Visible());
    Layout->SetListButtonsVisible(Layout->ListAddGB->Visible());
  };
  return l;
}

// The chart: the graph button, the dimmed colours, the slide-turning drag,
// the graph constructor.
TChartLinks TMainF::ChartLinks() {
  TChartLinks l;
  l.ToolGraphGB = Layout->ToolGraphGB.get();
  l.Dimmed = [this](TColor c) { return Menu->Dimmed(c); };
  l.TurnSlideByDrag = [this](int startX, int endX) { Slides->TurnSlideByDrag(startX, endX); };
  // Without the graph constructor the result is false. Otherwise the window is dimmed only while
  // EditGraph runs, and its result is passed on.
  l.EditGraph = [this](TGraph& g) {
    if (!GraphConstructorF) return false;
    TDimmed dim(*this, ShadowDialogBackground);
    return GraphConstructorF->EditGraph(g);
  };
  return l;
}

// The logins: the styled dialog, the plain message box, the user panel and
// the mode switch.
TLoginUi TMainF::LoginUi() {
  TLoginUi ui;
  ui.InputQuery = [this](const std::string& caption, const std::vector<std::string>& prompts,
                         std::vector<std::string>& values, const std::vector<bool>& passwords) {
    // The logins use the styled dialog. They get its OK or cancel result and the typed values
    // through InputQuery.
    return CustomInputQuery(caption, prompts, values, passwords);
  };
  // This is the plain message box that TLoginUi asks for, not the styled one.
  ui.ShowMessage = [](const std::string& text) { ShowMessage(text); };
  ui.ShowUser = [this] { ShowUser(); };
  ui.ShowMode = [this] { ShowMode(); };
  return ui;
}
