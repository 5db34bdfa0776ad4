// Start-up, modes and the resize handler of the main window.
#include "audio/audio_player.h"
#include "controls/gbutton.h"
#include "datastore/global_path.h"
#include "datastore/graph.h"
#include "datastore/line_file.h"
#include "datastore/slide.h"
#include "datastore/student_victorina.h"
#include "datastore/victorina_results.h"
#include "toolkit/dim_layer.h"
#include "toolkit/guard.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/message_box.h"
#include "toolkit/panel.h"
#include "toolkit/shape.h"
#include "toolkit/std_dialogs.h"
#include "toolkit/string_grid.h"
#include "toolkit/tree_view.h"
#include "ui/about/about_area.h"
#include "ui/catalog/catalog_area.h"
#include "ui/chart/chart_area.h"
#include "ui/dialogs/dimmed.h"
#include "ui/dialogs/graph_constructor.h"
#include "ui/drawing/drawing_area.h"
#include "ui/layout/layout_area.h"
#include "ui/logins/logins.h"
#include "ui/main/logic/mode_look.h"
#include "ui/main/main_form.h"
#include "ui/menu/menu_area.h"
#include "ui/music_box/music_box_area.h"
#include "ui/palette.h"
#include "ui/placed/placed_area.h"
#include "ui/quiz/quiz_area.h"
#include "ui/results/results_area.h"
#include "ui/saving/saving_area.h"
#include "ui/slides/slides_area.h"

TMainState::TMainState() = default;
TMainState::~TMainState() = default;

TMainF::TMainF() {
  // The areas make their controls in this order: a control lies above those
  // made before it on the same parent.
  CreateControls();
  auto quiz = std::make_unique<TQuizArea>(*this, Client(), QuizLinks());
  Quiz = quiz.get();
  Quiz->CreateBar();
  CreateTopBar();
  auto menu = std::make_unique<TMenuArea>(*this, Client());
  Menu = menu.get();
  Areas.push_back(std::move(menu));
  Menu->CreateMenuControls();
  CreateDialogs();
  CreateToolButtons();
  Quiz->CreateBarButtons();
  CreateLayoutControls();
  auto music = CreateMusicBox();
  CreateDrawingControls();
  auto about = std::make_unique<TAboutArea>(*this, Client(), AboutLinks());
  About = about.get();
  About->CreateControls();
  AgreementM = About->AgreementM.get();
  AgreementGSB = About->AgreementGSB.get();
  auto saving = std::make_unique<TSavingArea>(*this, Client(), SavingLinks());
  Saving = saving.get();
  ToolSaveGB->OnClick = [this](TObject*) { Saving->ToolSaveGBClick(); };
  ToolPrintGB->OnClick = [this](TObject*) { Saving->ToolPrintGBClick(); };
  RegisterAreas(std::move(quiz), std::move(music), std::move(about), std::move(saving));

  SetCaption("Zelmora");
  SetColor(kWindowColor);
  Font().Name = "Segoe UI";
  Font().Size = 12;
  SetClientSize(1280, 700);
  SetMinSize(1000, 700);
  Client().OnResize = [this](TObject*) { FormResize(); };
}

TMainF::~TMainF() = default;

// What the quiz run needs of the catalog, the slides and the drawing tools.
TQuizLinks TMainF::QuizLinks() {
  TQuizLinks l;
  l.ListTV = [this] { return ListTV.get(); };
  l.TreeViewTV = [this] { return TreeViewTV.get(); };
  l.ShowVictorina = [this] { ShowVictorina(); };
  l.SetToolPaintToolDownAndCursor = [this] { SetToolPaintToolDownAndCursor(); };
  return l;
}

// What the results area needs of the layout and the dimming.
TResultsLinks TMainF::ResultsLinks() {
  TResultsLinks l;
  l.StatL = StatL.get();
  l.ToolResultGB = ToolResultGB.get();
  l.ToolStatGB = ToolStatGB.get();
  l.ToolResultDeleteGB = ToolResultDeleteGB.get();
  l.ToolButtonsHide = [this] { ToolButtonsHide(); };
  l.ToolResultButtonsShow = [this] { ToolResultButtonsShow(); };
  l.ToolStatButtonsShow = [this] { ToolStatButtonsShow(); };
  l.ShadowShown = [this] { return Menu->ShadowBGRA->Visible(); };
  l.Dimmed = [this](TColor c) { return Menu->Dimmed(c); };
  return l;
}

// What the placed pictures and text need of the drawing board.
TPlacedLinks TMainF::PlacedLinks() {
  TPlacedLinks l;
  l.Board = PaintBox.get();
  l.Frame = PaintBoxP.get();
  l.ImageButton = ToolPaintImageGB.get();
  l.TextButton = ToolPaintTextGB.get();
  l.ChoosePicture = [this]() -> std::optional<std::string> {
    if (!ShowStandartDialog(OpenPictureDialog.get(), ".jpg", "Файл JPG|*.jpg", "",
                            ShadowDialogBackground))
      return std::nullopt;
    return OpenPictureDialog->FileName;
  };
  l.MakeScreenshot = [this] { MakeScreenshot(); };
  l.SetToolPaintToolDownAndCursor = [this] { SetToolPaintToolDownAndCursor(); };
  return l;
}

// What the information screen needs of the layout, the catalog's memo
// scrolling and the dimming.
TAboutLinks TMainF::AboutLinks() {
  TAboutLinks l;
  l.ToolAboutButtonsShow = [this] { ToolAboutButtonsShow(); };
  l.UpdateMemoScrollBar = [this](TMemo* m, TGScrollBar* b) { UpdateMemoScrollBar(m, b); };
  l.SetMemoScrollPosition = [this](TMemo* m, TGScrollBar* b, std::int32_t p) {
    SetMemoScrollPosition(m, b, p);
  };
  l.ShadowVisible = [this] { return Menu->ShadowBGRA->Visible(); };
  l.ToolsWidth = [this] { return ToolsP->Width(); };
  l.MenuHeight = [this] { return MenuP->Height(); };
  return l;
}

// What saving and printing need of the dialogs and of the areas whose
// controls they save or print.
TSavingLinks TMainF::SavingLinks() {
  TSavingLinks l;
  l.ChooseFile = [this](TFileDialogKind kind, const std::string& ext, const std::string& filter,
                        const std::string& name) -> std::optional<std::string> {
    TFileDialog* d = kind == fdSavePicture ? SavePictureDialog.get()
                     : kind == fdOpen      ? OpenDialog.get()
                                           : SaveDialog.get();
    if (!ShowStandartDialog(d, ext, filter, name, ShadowDialogBackground)) return std::nullopt;
    return d->FileName;
  };
  l.ChoosePrinter = [this](bool shadow) { return ShowStandartPrintDialog(shadow); };
  l.ShowMessage = [](const std::string& text) { ShowMessage(text); };
  l.SlideNameL = [this] { return SlideNameL.get(); };
  l.PaintBox = [this] { return PaintBox.get(); };
  l.GraphC = [this] { return GraphC; };
  l.StatSG = [this] { return dynamic_cast<TStringGrid*>(StatSG); };
  l.AgreementM = [this] { return AgreementM; };
  l.LoadTreeView = [this] { LoadTreeView(); };
  return l;
}

// The areas' hooks in the order ShowMode and FormResize run them (the menu's
// came first, with its controls), and the menu's actions of the areas that
// have them.
void TMainF::RegisterAreas(std::unique_ptr<TQuizArea> quiz, std::unique_ptr<TMusicBoxArea> music,
                           std::unique_ptr<TAboutArea> about, std::unique_ptr<TSavingArea> saving) {
  Areas.push_back(std::make_unique<TLayoutArea>(*this));
  // The grid lies above the layout's caption and tool column; the layout
  // places and shows it before the results area fills it.
  auto results = std::make_unique<TResultsArea>(*this, Client(), ResultsLinks());
  Results = results.get();
  StatSG = Results->StatSG.get();
  ApplyStatGridLook = [this](bool Shadow) { Results->ApplyStatGridLook(Shadow); };
  Areas.push_back(std::move(results));
  Areas.push_back(std::move(quiz));
  Areas.push_back(std::make_unique<TSlidesArea>(*this));
  Areas.push_back(std::move(music));
  // Before the board hides for a new mode: a shown object is resolved over it.
  auto placed = std::make_unique<TPlacedArea>(*this, Client(), PlacedLinks());
  Placed = placed.get();
  Areas.push_back(std::move(placed));
  Areas.push_back(std::make_unique<TDrawingArea>(*this));
  Areas.push_back(std::make_unique<TCatalogArea>(*this));
  Areas.push_back(std::move(about));
  TSavingArea* sv = saving.get();
  Menu->MenuActions["ShowExportPackageDlg"] = [sv] { sv->ShowExportPackageDlg(); };
  Menu->MenuActions["ShowImportPackageDlg"] = [sv] { sv->ShowImportPackageDlg(); };
  Areas.push_back(std::move(saving));

  TChartLinks chart;
  chart.ShadowShown = [this] { return Menu->ShadowBGRA->Visible(); };
  chart.Dimmed = [this](TColor c) { return Menu->Dimmed(c); };
  chart.TurnSlideByDrag = [this](int startX, int endX) { TurnSlideByDrag(startX, endX); };
  chart.EditGraph = [this](TGraph& g) {
    if (!GraphConstructorF) return false;
    TDimmed dim(*this, ShadowDialogBackground);
    return GraphConstructorF->EditGraph(g);
  };
  auto c = std::make_unique<TChartArea>(*this, Client(), std::move(chart));
  Chart = c.get();
  Areas.push_back(std::move(c));
  GraphC = Chart->GraphC.get();
  ApplyChartLook = [this](bool Shadow) { Chart->ApplyChartLook(Shadow); };
  ToolGraphGB->OnClick = [this](TObject*) { Chart->ToolGraphGBClick(); };

  TLoginUi ui;
  ui.InputQuery = [this](const std::string& caption, const std::vector<std::string>& prompts,
                         std::vector<std::string>& values, const std::vector<bool>& passwords) {
    return CustomInputQuery(caption, prompts, values, passwords);
  };
  ui.ShowMessage = [](const std::string& text) { ShowMessage(text); };
  ui.ShowUser = [this] { ShowUser(); };
  ui.ShowMode = [this] { ShowMode(); };
  Logins = std::make_unique<TLogins>(State, std::move(ui));
  TLogins* l = Logins.get();
  Menu->MenuActions["ShowStudentAddDlg"] = [l] { l->ShowStudentAddDlg(); };
  Menu->MenuActions["ShowStudentLoginDlg"] = [l] { l->ShowStudentLoginDlg(); };
  Menu->MenuActions["ShowStudentEditDlg"] = [l] { l->ShowStudentEditDlg(); };
  Menu->MenuActions["ShowTeacherAddDlg"] = [l] { l->ShowTeacherAddDlg(); };
  Menu->MenuActions["ShowTeacherLoginDlg"] = [l] { l->ShowTeacherLoginDlg(); };
  Menu->MenuActions["ShowTeacherEditDlg"] = [l] { l->ShowTeacherEditDlg(); };
  Menu->MenuActions["CloseProgramm"] = [this] { Close(); };
  RegisterAuthoring();
}

// The top bar and the frames of the tool column, the board and the music box.
void TMainF::CreateControls() {
  auto shape = [this](TColor fill) {
    auto s = std::make_unique<TShape>();
    s->SetParent(&Client());
    s->Brush.Color = fill;
    s->Pen.Color = clTeal;
    return s;
  };
  MenuP = shape(clTeal);
  MenuP->Pen.Color = clTeal;
  MenuP->SetBounds(0, 0, 1280, 60);
  ToolsP = shape(kWindowColor);
  ToolsP->SetBounds(0, 60, 60, 640);
  ToolsP->Hide();
  PaintBoxP = shape(kWindowColor);
  PaintBoxP->Hide();
  MusicBoxP = shape(kWindowColor);
  MusicBoxP->SetCursor(crHandPoint);
  MusicBoxP->Hide();
}

// The round buttons and the title of the top bar, the slide labels and the
// colour button.
void TMainF::CreateTopBar() {
  auto topButton = [this](const std::string& hint) {
    auto b = std::make_unique<TGButton>();
    b->SetParent(&Client());
    b->SetBounds(10, 10, 40, 40);
    b->SetRadius(20);
    b->SetHint(hint);
    return b;
  };
  MenuNavigationGB = topButton("");
  MenuNavigationGB->Hide();
  MenuGB = topButton("Меню");
  MenuGB->SetLeft(1280 - 50);
  MenuGB->OnClick = [this](TObject*) { Menu->MenuGBClick(); };
  MenuNavigationGB->OnClick = [this](TObject*) { Menu->MenuNavigationGBClick(); };

  MenuTextL = std::make_unique<TLabel>();
  MenuTextL->SetParent(&Client());
  MenuTextL->SetBounds(60, 10, 1160, 40);
  MenuTextL->Alignment = taCenter;
  MenuTextL->Layout = tlCenter;
  MenuTextL->Transparent = false;
  MenuTextL->SetColor(clTeal);
  MenuTextL->Font().Style = fsBold;
  MenuTextL->Font().Size = 16;
  MenuTextL->Font().Color = kLightText;

  auto slideLabel = [this] {
    auto l = std::make_unique<TLabel>();
    l->SetParent(&Client());
    l->Font().Color = clWhite;
    l->Hide();
    return l;
  };
  SlideNameL = slideLabel();
  SlideTextAndVariantsL = slideLabel();

  ToolPaintColorGB = std::make_unique<TGButton>();
  ToolPaintColorGB->SetParent(&Client());
  ToolPaintColorGB->SetBounds(16, 0, 30, 30);
  ToolPaintColorGB->SetRadius(10);
  ToolPaintColorGB->Font().Size = 19;
  ToolPaintColorGB->SetHint("Цвет линии/текста");
  ToolPaintColorGB->Hide();
}

void TMainF::CreateDialogs() {
  OpenDialog = std::make_unique<TFileDialog>(TFileDialog::Open, "Открыть файл");
  SaveDialog = std::make_unique<TFileDialog>(TFileDialog::Save, "Сохранить файл как...");
  OpenPictureDialog = std::make_unique<TFileDialog>(TFileDialog::Open, "Открыть графический файл");
  SavePictureDialog =
      std::make_unique<TFileDialog>(TFileDialog::Save, "Сохранить графический файл как...");
  ColorDialog = std::make_unique<TColorDialog>("Выбор цвета");
  PrintDialog = std::make_unique<TPrintDialog>();
}

void TMainF::FormCreate() {
  auto& s = State;
  // Every object that ShowMode and the handlers may touch exists before
  // anything can fail or the first mode is built.
  s.AudioPlayer = std::make_unique<TAudioPlayer>();
  s.Teachers = std::make_unique<TTeachers>();
  s.Students = std::make_unique<TStudents>();
  s.Slide = std::make_unique<TSlide>();
  s.NewSlide = std::make_unique<TSlide>();
  s.SlideGraph = std::make_unique<TGraph>();
  s.StudentVictorina = std::make_unique<TStudentVictorina>();
  s.VictorinaResults = std::make_unique<TVictorinaResults>();

  Menu->ShadowBGRA->Hide();
  // The top bar's round buttons take their pictures from the layout's list.
  MenuGB->SetImages(GMenuButtonIL.get());
  MenuGB->SetImageIndex(0);
  MenuNavigationGB->SetImages(GMenuButtonIL.get());
  MenuNavigationGB->SetImageIndex(1);
  for (TShape* sh : {ToolsP.get(), MusicBoxP.get(), PaintBoxP.get()})
    sh->Pen.Color = sh->Brush.Color;
  SlideNameL->SetAutoSize(true);
  SlideTextAndVariantsL->SetAutoSize(true);
  s.SlideMP3FileName.clear();
  s.Board.PaintTool = TPaintTool{ptBrush, 0x403226, 10};
  s.Board.PaintBackgroundColor = 0xFFFFFF;
  s.Board.PaintPrevBitmap = TBitmap();
  ToolPaintColorGB->SetText(ColorSymbl);
  s.UserType = utNone;
  // A list that cannot be read is reported and left empty; start-up goes on.
  Guarded([&] { s.Teachers->Load(); });
  Guarded([&] { s.Students->Load(); });
  ShowUser();
  s.Mode = mNone;
  ShowMode();
}

void TMainF::PlayIntroSound() {
  const std::string intro = GetGlobalPath() + "/" + "intro.mp3";
  if (!FileExists(intro)) return;
  State.AudioPlayer->SetVolume(100);
  State.AudioPlayer->Play(intro);
}

void TMainF::FormDestroy() {
  auto& s = State;
  s.ListChartSource = nullptr;
  Menu->MenuDestroy();
  s.Board.PaintPrevBitmap = TBitmap();
  s.Students.reset();
  s.Teachers.reset();
  s.Slide.reset();
  s.NewSlide.reset();
  s.StudentVictorina.reset();
  s.VictorinaResults.reset();
  s.SlideGraph.reset();
  // Freeing the player stops a track that plays.
  s.AudioPlayer.reset();
}

void TMainF::ShowMode() {
  auto& s = State;
  for (auto& a : Areas) a->HideForMode();
  MenuNavigationGB->Hide();

  const TModeLook look = ModeLook(s.Mode);
  if (!look.Title) return;
  MenuTextL->SetCaption(look.Title);
  if (look.CatalogHint) {
    MenuNavigationGB->SetHint(look.CatalogHint);
    MenuNavigationGB->Show();
  }
  for (auto& a : Areas) a->EnterMode(s.Mode);
}

void TMainF::FormResize() {
  // Only a real change of the client size re-lays the window out.
  if (ClientWidth() == LastClientWidth && ClientHeight() == LastClientHeight) return;
  LastClientWidth = ClientWidth();
  LastClientHeight = ClientHeight();
  for (auto& a : Areas) a->Place();
}

void TMainF::HideInsertObjects() {
  for (auto& a : Areas) a->HideInsertObjects();
}

// The music box's controls lie over its shape; its track is chosen through
// the window's open dialog.
std::unique_ptr<TMusicBoxArea> TMainF::CreateMusicBox() {
  auto choose = [this](std::string& FileName) {
    if (!ShowStandartDialog(OpenDialog.get(), ".mp3", "Файл MP3|*.mp3", "", ShadowDialogBackground))
      return false;
    FileName = OpenDialog->FileName;
    return true;
  };
  auto box = std::make_unique<TMusicBoxArea>(*this, Client(), *ToolMusicGB, choose);
  MusicBox = box.get();
  return box;
}

void TMainF::MusicStop() {
  MusicBox->MusicStop();
}

void TMainF::MusicPlayGBClick() {
  MusicBox->MusicPlayGBClick();
}
