// The main menu, the user panel, the two side panels and the dimming layer.
#include <cstdio>
#include <exception>

#include "audio/audio_player.h"
#include "controls/gbutton.h"
#include "datastore/student_victorina.h"
#include "toolkit/dim_layer.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/image_list.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/panel.h"
#include "toolkit/resources.h"
#include "toolkit/tree_view.h"
#include "ui/menu/logic/dimming.h"
#include "ui/menu/logic/menu_table.h"
#include "ui/menu/menu_area.h"
#include "ui/palette.h"
#include "ui/shell/window.h"
#include "ui/tree_rows.h"

namespace {

// Fills an image list from the compiled-in pictures name + index.
void LoadPictures(TImageList& list, const std::string& prefix, int count) {
  for (int i = 0; i < count; ++i) {
    char name[32];
    // The index is padded to two digits: prefix "menu_" and i = 7 give "menu_07". snprintf cuts a
    // longer name at 31 characters.
    std::snprintf(name, sizeof name, "%s%02d", prefix.c_str(), i);
    auto png = FindResource(name, "PNG");
    if (!png || list.AddPng(png->data(), png->size()) < 0) {
      // Keep the indices in step even without a picture.
      list.Add(TBitmap(list.Width(), list.Height()));
    }
  }
}

// A round 32×32 button at the parent's corner, showing the given picture of the list. Callers hook
// its click and may move it.
std::unique_ptr<TGButton> BackButton(TWinControl* parent, TImageList* images, int image,
                                     const std::string& hint) {
  auto b = std::make_unique<TGButton>();
  b->SetParent(parent);
  b->SetBounds(0, 0, 32, 32);
  b->SetRadius(10);
  b->SetImages(images);
  b->SetImageIndex(image);
  b->SetHint(hint);
  return b;
}
}  // namespace

TMenuArea::TMenuArea(TMainWindow& w, TWinControl& host, TMenuLinks links)
    : w_(w), host_(host), links_(std::move(links)) {
  // The top bar's round buttons, made by the window before the menu.
  const TWindowFrame& f = w_.Frame();
  // A button missing from the frame is left without a click handler.
  if (f.MenuGB) f.MenuGB->OnClick = [this](TObject*) { MenuGBClick(); };
  if (f.MenuNavigationGB)
    f.MenuNavigationGB->OnClick = [this](TObject*) { MenuNavigationGBClick(); };
}

TMenuArea::~TMenuArea() = default;

// Rebuilds the menu on every mode change, so its rows match the new user kind and carry the new
// mode.
void TMenuArea::HideForMode() {
  MenuCreate();
}

void TMenuArea::Place() {
  // An open side panel keeps its side and the window's height; the dimming
  // covers the whole window.
  if (TPanel* p = MenuPanel) {
    // Tag 1, set by MenuShow, marks a right-hand panel, which stays flush with the right edge. A
    // 300-wide panel in a 1280-wide host gets left 980.
    p->SetLeft(p->Tag == 1 ? host_.Width() - p->Width() : 0);
    p->SetHeight(host_.Height());
  }
  // A hidden layer is not sized here; ShowShadowLayer sizes it when it appears.
  if (ShadowBGRA->Visible()) ShadowBGRA->SetBounds(0, 0, host_.Width(), host_.Height());
}

void TMenuArea::KeepShadowLayerOnTop() {
  if (ShadowBGRA && ShadowBGRA->Visible()) ShadowBGRA->BringToFront();
}

void TMenuArea::ShowShadowLayer(bool Shadow) {
  ShadowBGRA->SetVisible(Shadow);
  if (Shadow) {
    // The layer is sized before it is raised, so it covers every control made after it, too.
    ShadowBGRA->SetBounds(0, 0, host_.Width(), host_.Height());
    ShadowBGRA->BringToFront();
  }
}

TMainState& TMenuArea::S() {
  return w_.WorkState();
}

void TMenuArea::CreateMenuControls() {
  // The users' list has three 80×80 pictures, indexed by ShowUser: 0 guest, 1 student, 2 teacher.
  GMenuIL = std::make_unique<TImageList>(20, 20);
  LoadPictures(*GMenuIL, "menu_", 20);
  UsersIL = std::make_unique<TImageList>(80, 80);
  LoadPictures(*UsersIL, "user_", 3);

  ShadowBGRA = std::make_unique<TDimLayer>();
  ShadowBGRA->SetParent(&host_);
  // Dimmed reads this colour and opacity back, so the recoloured controls match the layer.
  ShadowBGRA->SetColor(ShadowColor);
  ShadowBGRA->Opacity = ShadowOpacity;
  ShadowBGRA->Hide();
  ShadowBGRA->OnClick = [this](TObject*) { ShadowBGRAClick(); };

  MainMenuPanel = std::make_unique<TPanel>();
  MainMenuPanel->SetParent(&host_);
  MainMenuPanel->SetColor(clTeal);
  MainMenuPanel->SetBounds(0, 0, 300, 700);
  MainMenuPanel->Hide();

  MainMenuTopP = std::make_unique<TPanel>();
  MainMenuTopP->SetParent(MainMenuPanel.get());
  MainMenuTopP->SetColor(clTeal);
  MainMenuTopP->SetBounds(10, 10, 280, 128);

  // Picture 19 of the menu's list.
  MainMemuBackGB = BackButton(MainMenuTopP.get(), GMenuIL.get(), 19, "Скрыть меню");
  MainMemuBackGB->OnClick = [this](TObject*) { MainMemuBackGBClick(); };

  UserTypeL = std::make_unique<TLabel>();
  UserTypeL->SetParent(MainMenuTopP.get());
  UserTypeL->SetBounds(104, 8, 170, 17);
  UserTypeL->Font().Style = fsBold;
  UserTypeL->Font().Size = 13;
  UserTypeL->Font().Color = kLightText;

  UserI = std::make_unique<TImage>();
  UserI->SetParent(MainMenuTopP.get());
  UserI->SetBounds(8, 40, 80, 80);

  UserNameL = std::make_unique<TLabel>();
  UserNameL->SetParent(MainMenuTopP.get());
  UserNameL->SetBounds(104, 40, 170, 79);
  UserNameL->Font().Style = fsBold;
  UserNameL->Font().Size = 12;
  UserNameL->Font().Color = clWhite;
  UserNameL->SetWordWrap(true);

  MenuTV = std::make_unique<TTreeView>();
  MenuTV->SetParent(MainMenuPanel.get());
  MenuTV->SetColor(kPanelColor);
  MenuTV->DefaultItemHeight = 40;
  MenuTV->Font().Name = "Segoe UI";
  MenuTV->Font().Style = fsBold;
  MenuTV->Font().Size = 12;
  MenuTV->Font().Color = clWhite;
  MenuTV->SelectionColor = kSelectColor;
  MenuTV->SelectionFontColor = kLightText;
  MenuTV->RowSelect = true;
  MenuTV->HideSelection = true;
  MenuTV->ToolTips = true;
  MenuTV->ImageWidth = GMenuIL->Width();
  MenuTV->ImageHeight = GMenuIL->Height();
  MenuTV->DrawImage = [this](TCanvas& c, int index, int x, int y) {
    GMenuIL->Draw(c, x, y, index);
  };
  MenuTV->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
    MenuTVMouseDown(b, s, x, y);
  };
  MenuTV->OnMouseMove = [this](TObject*, TShiftState s, int x, int y) { MenuTVMouseMove(s, x, y); };
  // The tree fills the panel below the user panel.
  MainMenuPanel->OnResize = [this](TObject*) {
    // The tree starts at 148, which is 10 of margin, the 128 of the user panel and a 10 gap. It
    // leaves 10 at the bottom and is clamped at 0 height. A 700-high panel gives a tree 542 high.
    MenuTV->SetBounds(10, 10 + 128 + 5 + 5, MainMenuPanel->Width() - 20,
                      std::max(0, MainMenuPanel->Height() - 148 - 10));
  };
  // Run once by hand, so the tree is placed before the first real resize.
  MainMenuPanel->OnResize(nullptr);

  NavidationMenuPanel = std::make_unique<TPanel>();
  NavidationMenuPanel->SetParent(&host_);
  NavidationMenuPanel->SetColor(clTeal);
  NavidationMenuPanel->SetBounds(0, 0, 400, 700);
  NavidationMenuPanel->Hide();
  NavigationMenuBackGB =
      BackButton(NavidationMenuPanel.get(), GMenuIL.get(), 15, "Скрыть каталог лекций/викторин");
  // Moved inside the panel's margin; BackButton put it at the corner.
  NavigationMenuBackGB->SetBounds(10, 10, 32, 32);
  NavigationMenuBackGB->OnClick = [this](TObject*) { NavigationMenuBackGBClick(); };
}

void TMenuArea::AddMenuItem(const std::string& MText, const std::string& MFormShowName,
                            int MImageIndex, std::int32_t MMode, std::int32_t MUserType) {
  // MenuNodes owns each record, and the tree node holds only a raw pointer to it. MenuDestroy
  // clears the pointers before the records are freed.
  auto data = std::make_unique<TMenuNodeData>();
  data->Action = MFormShowName;
  data->Mode = MMode;
  data->UserType = MUserType;
  TTreeNode* node = MenuTV->Add(MText);
  node->SetImageIndex(MImageIndex);
  node->Data = data.get();
  MenuNodes.push_back(std::move(data));
}

void TMenuArea::MenuDestroy() {
  if (MenuTV) {
    // The nodes' pointers are dropped before MenuNodes frees their records.
    for (TTreeNode* n : MenuTV->VisibleNodes()) n->Data = nullptr;
    MenuTV->Clear();
  }
  MenuNodes.clear();
}

// Called with the menu already built: the old rows and records go first. BeginUpdate/EndUpdate
// redraw the tree once for all rows.
void TMenuArea::MenuCreate() {
  MenuDestroy();
  MenuTV->BeginUpdate();
  for (const TMenuRow& r : MenuRows(S().UserType, S().Teacher.TeacherName, S().Mode))
    AddMenuItem(r.Text, r.Action, r.ImageIndex, r.Mode, r.UserType);
  MenuTV->EndUpdate();
}

void TMenuArea::ShowUser() {
  // The picture is an index into UsersIL. An unknown user kind returns early, leaving the previous
  // captions and picture.
  int picture = -1;
  switch (S().UserType) {
    case utNone:
      UserTypeL->SetCaption("ГОСТЬ");
      UserNameL->SetCaption("Авторизуйтесь для получения доступа к полному функционалу");
      picture = 0;
      break;
    case utTeacher:
      UserTypeL->SetCaption("УЧИТЕЛЬ");
      UserNameL->SetCaption(S().Teacher.TeacherName + "\n\n" + S().Teacher.TacherSubject);
      picture = 2;
      break;
    case utStudent:
      UserTypeL->SetCaption("УЧЕНИК");
      UserNameL->SetCaption(S().Student.StudentName + "\n\n" + S().Student.StudentClass + "\n" +
                            S().Student.StudentGroup);
      picture = 1;
      break;
    default:
      return;
  }
  // The picture is sized to the list's 80×80 and filled teal, so the user's drawing sits on the
  // panel's colour.
  TBitmap& pic = UserI->Picture();
  pic.SetSize(UsersIL->Width(), UsersIL->Height());
  pic.Canvas().Brush.Color = clTeal;
  pic.Canvas().FillRect(0, 0, pic.Width(), pic.Height());
  UsersIL->Draw(pic.Canvas(), 0, 0, picture);
  UserI->Invalidate();
}

// Dims the window first, then shows the panel at full host height on the chosen side. Tag records
// the side for Place.
void TMenuArea::MenuShow(TPanel* pan, bool /*animated*/, bool right) {
  if (!pan) return;
  w_.SetShadowVisible(true);
  pan->SetBounds(right ? host_.Width() - pan->Width() : 0, 0, pan->Width(), host_.Height());
  pan->Show();
  pan->BringToFront();
  MenuPanel = pan;
  pan->Tag = right ? 1 : 0;
}

void TMenuArea::MenuHide(bool /*animated*/) {
  // The catalog panel is checked first. The other panel, if still recorded in MenuPanel, is hidden
  // too. With no panel shown, it returns without undimming.
  TPanel* shown = NavidationMenuPanel->Visible() ? NavidationMenuPanel.get()
                  : MainMenuPanel->Visible()     ? MainMenuPanel.get()
                                                 : nullptr;
  if (!shown) return;
  shown->Hide();
  if (MenuPanel && MenuPanel != shown) MenuPanel->Hide();
  MenuPanel = nullptr;
  w_.SetShadowVisible(false);
}

TColor TMenuArea::BlendColors(TColor Color1, TColor Color2, std::uint8_t Alpha) {
  return BlendColorValues(Color1, Color2, Alpha);
}

// For example, white under the black layer at 200 becomes 255 × 55/255 = 55 in each channel.
TColor TMenuArea::Dimmed(TColor c) const {
  return BlendColors(c, ShadowBGRA->Color(), ShadowBGRA->Opacity);
}

void TMenuArea::PauseTrack() {
  // While a track plays, this runs the music box's play-button link before a panel opens.
  if (S().AudioPlayer && S().AudioPlayer->IsPlaying()) links_.MusicPlayGBClick();
}

bool TMenuArea::AskToInterruptQuiz() {
  // With no quiz running, it agrees without asking.
  if (!S().StudentVictorina->Begining) return true;
  return w_.CustomMessageDlg("Вы не завершили викторину. Прервать?") == mrYes;
}

void TMenuArea::MenuGBClick() {
  auto& s = S();
  PauseTrack();
  if (s.StudentVictorina->Begining) {
    if (!AskToInterruptQuiz()) return;
    // The quiz clock may have ended the attempt while the question was open.
    if (s.StudentVictorina->Begining) {
      s.StudentVictorina->EndVictorina();
      s.Mode = mNone;
      w_.ShowMode();
      w_.MusicStop();
    }
  }
  // Clearing the selection means no row shows highlighted when the menu opens.
  MenuTV->SetSelected(nullptr);
  // The user panel shows the logged-in user's entry as it is now. An entry
  // that cannot be read is reported where he acts for himself; the menu, his
  // way out, opens whatever it holds.
  try {
    w_.FollowLoggedInUser();
  } catch (const std::exception&) {
  }
  // The main menu opens on the right.
  MenuShow(MainMenuPanel.get(), ShadowAnimated, true);
}

void TMenuArea::MenuNavigationGBClick() {
  auto& s = S();
  PauseTrack();
  if (s.StudentVictorina->Begining) {
    // During a quiz this button never opens the catalog. On agreement it ends the attempt and
    // returns to the student's quiz mode.
    if (AskToInterruptQuiz() && s.StudentVictorina->Begining) {
      s.StudentVictorina->EndVictorina();
      s.Mode = mStudentVictorina;
      w_.ShowMode();
      w_.MusicStop();
    }
    return;
  }
  // The catalog stays closed while a slide is being made or edited.
  if (s.SlideMaking || s.SlideEditing) return;
  // The catalog is filled through this optional link before its panel appears.
  if (links_.CatalogOpening) links_.CatalogOpening();
  MenuShow(NavidationMenuPanel.get(), ShadowAnimated, false);
}

void TMenuArea::MainMemuBackGBClick() {
  MenuHide(ShadowAnimated);
}
void TMenuArea::NavigationMenuBackGBClick() {
  MenuHide(ShadowAnimated);
}
void TMenuArea::ShadowBGRAClick() {
  MenuHide(ShadowAnimated);
}

void TMenuArea::MenuTVMouseDown(TMouseButton, TShiftState, int X, int Y) {
  // Clicks off a row, or on a row without a record, are ignored.
  TTreeNode* item = RowInside(*MenuTV, X, Y);
  if (!item || !item->Data) return;
  // Copied: rebuilding the menu below frees the record.
  const TMenuNodeData data = *static_cast<PMenuNodeData>(item->Data);
  MenuHide(ShadowAnimated);
  auto& s = S();
  // A teacher drawing in mPaint who picks "Завершить работу учителя" (mNone, utNone) gets
  // otherMode true, which logs him out. His profile row carries the current mode and utTeacher, so
  // only its dialog runs.
  const bool otherMode = data.Mode != s.Mode || data.UserType != s.UserType;
  // The results screen's own item reads the lists and the results again, as
  // another copy may have changed them; the item of any other screen shown
  // leaves it as it is.
  const bool resultsAgain = !otherMode && data.Action.empty() && data.Mode == mTeacherVictorinaStat;
  if (otherMode || resultsAgain) {
    // A new mode, logging out or closing would drop the slide being made or
    // edited: only once the user has let it go.
    if (links_.AskToEndMakingOrEditing && !links_.AskToEndMakingOrEditing()) return;
    s.Mode = data.Mode;
    s.UserType = data.UserType;
    w_.ShowMode();
    // ShowUser runs after ShowMode, so the user panel shows the new user kind.
    ShowUser();
  }
  // The action runs after any mode switch. The teacher's close row first drops to mNone and guest,
  // then closes the window.
  RunMenuAction(data.Action);
}

void TMenuArea::RunMenuAction(const std::string& Action) {
  // A name missing from MenuActions does nothing.
  const auto action = MenuActions.find(Action);
  if (action != MenuActions.end()) action->second();
}

void TMenuArea::MenuTVMouseMove(TShiftState, int X, int Y) {
  // Hovering selects the row under the pointer. Off the rows, the last selection stays.
  if (TTreeNode* n = RowInside(*MenuTV, X, Y)) MenuTV->SetSelected(n);
}
