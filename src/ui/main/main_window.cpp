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
#include "toolkit/label.h"
#include "toolkit/shape.h"
#include "toolkit/std_dialogs.h"
#include "ui/about/about_area.h"
#include "ui/authoring/authoring_area.h"
#include "ui/catalog/catalog_area.h"
#include "ui/chart/chart_area.h"
#include "ui/drawing/drawing_area.h"
#include "ui/layout/layout_area.h"
#include "ui/logins/logins.h"
#include "ui/main/logic/error_messages.h"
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

TMainF::TMainF() {
  // Every error box names the data store's failures in the user's words.
  SetErrorTranslator(StoreErrorText);
  CreateControls();
  CreateAreas();
  // An area left out of the hooks' order would miss every mode change.
  for (const TArea* a : Areas)
    if (!a) throw std::logic_error("an area has no hook rank");
  RegisterMenuActions();

  SetCaption("Zelmora");
  SetColor(kWindowColor);
  Font().Name = "Segoe UI";
  Font().Size = 12;
  SetClientSize(1280, 700);
  SetMinSize(1000, 700);
  Client().OnResize = [this](TObject*) { FormResize(); };
  // Closing the window, from the menu or from its title bar, lets a slide in
  // hand go only once the teacher has agreed.
  OnCloseQuery = [this](TObject*, bool& CanClose) { CanClose = AskToEndMakingOrEditing(); };
}

TMainF::~TMainF() = default;

void TMainF::CreateAreas() {
  // A control lies above those made before it on the same parent: the quiz
  // bar under the top bar's buttons, the tool buttons over the tool column
  // and the quiz bar, the board over its frame.
  Quiz = MakeArea<TQuizArea>(hrQuiz, *this, Client(), QuizLinks());
  Quiz->CreateBar();
  CreateTopBar();
  Menu = MakeArea<TMenuArea>(hrMenu, *this, Client(), MenuLinks());
  Menu->CreateMenuControls();
  CreateDialogs();
  Layout = MakeArea<TLayoutArea>(hrLayout, *this, Client(), LayoutLinks());
  Layout->CreateToolButtons();
  Quiz->CreateBarButtons();
  Layout->CreateLayoutControls();
  // The music box's track is chosen through the window's open dialog.
  auto chooseTrack = [this](std::string& FileName) {
    if (!ShowStandartDialog(OpenDialog.get(), ".mp3", "Файл MP3|*.mp3", "", ShadowDialogBackground))
      return false;
    FileName = OpenDialog->FileName;
    return true;
  };
  MusicBox =
      MakeArea<TMusicBoxArea>(hrMusicBox, *this, Client(), *Layout->ToolMusicGB, chooseTrack);
  Drawing = MakeArea<TDrawingArea>(hrDrawing, *this, Client(), DrawingLinks());
  Drawing->CreateDrawingControls();
  About = MakeArea<TAboutArea>(hrAbout, *this, Client(), AboutLinks());
  About->CreateControls();
  Saving = MakeArea<TSavingArea>(hrSaving, *this, Client(), SavingLinks());
  // The grid lies above the layout's caption and tool column.
  Results = MakeArea<TResultsArea>(hrResults, *this, Client(), ResultsLinks());
  Slides = MakeArea<TSlidesArea>(hrSlides, *this, Client(), SlidesLinks());
  Placed = MakeArea<TPlacedArea>(hrPlaced, *this, Client(), PlacedLinks());
  Catalog = MakeArea<TCatalogArea>(hrCatalog, *this, CatalogLinks());
  Chart = MakeArea<TChartArea>(hrChart, *this, Client(), ChartLinks());
  Logins = std::make_unique<TLogins>(State, LoginUi());
  Authoring = MakeArea<TAuthoringArea>(hrAuthoring, *this, AuthoringLinks());
}

// The menu's actions of the areas that have them.
void TMainF::RegisterMenuActions() {
  auto& actions = Menu->MenuActions;
  TSavingArea* sv = Saving.get();
  actions["ShowExportPackageDlg"] = [sv] { sv->ShowExportPackageDlg(); };
  actions["ShowImportPackageDlg"] = [sv] { sv->ShowImportPackageDlg(); };
  TLogins* l = Logins.get();
  actions["ShowStudentAddDlg"] = [l] { l->ShowStudentAddDlg(); };
  actions["ShowStudentLoginDlg"] = [l] { l->ShowStudentLoginDlg(); };
  actions["ShowStudentEditDlg"] = [l] { l->ShowStudentEditDlg(); };
  actions["ShowTeacherAddDlg"] = [l] { l->ShowTeacherAddDlg(); };
  actions["ShowTeacherLoginDlg"] = [l] { l->ShowTeacherLoginDlg(); };
  actions["ShowTeacherEditDlg"] = [l] { l->ShowTeacherEditDlg(); };
  actions["CloseProgramm"] = [this] { Close(); };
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

  FrameControls = TWindowFrame{MenuP.get(),           MenuGB.get(),     MenuNavigationGB.get(),
                               MenuTextL.get(),       ToolsP.get(),     PaintBoxP.get(),
                               MusicBoxP.get(),       SlideNameL.get(), SlideTextAndVariantsL.get(),
                               ToolPaintColorGB.get()};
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
  MenuGB->SetImages(Layout->GMenuButtonIL.get());
  MenuGB->SetImageIndex(0);
  MenuNavigationGB->SetImages(Layout->GMenuButtonIL.get());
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
  for (TArea* a : Areas) a->HideForMode();
  MenuNavigationGB->Hide();

  const TModeLook look = ModeLook(s.Mode);
  if (!look.Title) return;
  MenuTextL->SetCaption(look.Title);
  if (look.CatalogHint) {
    MenuNavigationGB->SetHint(look.CatalogHint);
    MenuNavigationGB->Show();
  }
  for (TArea* a : Areas) a->EnterMode(s.Mode);
}

void TMainF::FormResize() {
  // Only a real change of the client size re-lays the window out.
  if (ClientWidth() == LastClientWidth && ClientHeight() == LastClientHeight) return;
  LastClientWidth = ClientWidth();
  LastClientHeight = ClientHeight();
  for (TArea* a : Areas) a->Place();
}

void TMainF::HideInsertObjects() {
  for (TArea* a : Areas) a->HideInsertObjects();
}

void TMainF::ShowSlide(TSlide* S) {
  Slides->ShowSlide(S);
}

void TMainF::MusicStop() {
  MusicBox->MusicStop();
}
