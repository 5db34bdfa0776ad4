// The layout area: its controls, and the formulas of ui/layout/logic/layout.h
// applied to them and to the window's own frames.
#include <memory>
#include <utility>

#include "controls/gbutton.h"
#include "controls/gprogressbar.h"
#include "toolkit/image.h"
#include "toolkit/image_list.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/shape.h"
#include "ui/common/round_button.h"
#include "ui/common/tool_pictures.h"
#include "ui/layout/layout_area.h"
#include "ui/layout/logic/layout.h"
#include "ui/palette.h"
#include "ui/shell/window.h"

namespace {

// Like the form's version, but it returns a pointer: null for kToolButtonCount or an out-of-range
// cast. tbPaintColor shares the size button's case, yet both CreateToolButtons and ToolButton deal
// with tbPaintColor before calling here.
std::unique_ptr<TGButton>* ToolMember(TLayoutArea& f, TToolButton b) {
  switch (b) {
    case tbPaintNew:
      return &f.ToolPaintNewGB;
    case tbPaintNewPic:
      return &f.ToolPaintNewPicGB;
    case tbSave:
      return &f.ToolSaveGB;
    case tbPrint:
      return &f.ToolPrintGB;
    case tbPaintUndo:
      return &f.ToolPaintUndoGB;
    case tbPaintManual:
      return &f.ToolPaintManualGB;
    case tbPaintBrush:
      return &f.ToolPaintBrushGB;
    case tbPaintEraser:
      return &f.ToolPaintEraserGB;
    case tbPaintLine:
      return &f.ToolPaintLineGB;
    case tbPaintVector:
      return &f.ToolPaintVectorGB;
    case tbPaintRectangle:
      return &f.ToolPaintRectangleGB;
    case tbPaintFillRectangle:
      return &f.ToolPaintFillRectangleGB;
    case tbPaintEllipse:
      return &f.ToolPaintEllipseGB;
    case tbPaintFillEllipse:
      return &f.ToolPaintFillEllipseGB;
    case tbPaintColor:  // the window's own
    case tbPaintSize:
      return &f.ToolPaintSizeGB;
    case tbPaintImage:
      return &f.ToolPaintImageGB;
    case tbPaintText:
      return &f.ToolPaintTextGB;
    case tbGraph:
      return &f.ToolGraphGB;
    case tbResultDelete:
      return &f.ToolResultDeleteGB;
    case tbMusic:
      return &f.ToolMusicGB;
    case tbResult:
      return &f.ToolResultGB;
    case tbStat:
      return &f.ToolStatGB;
    case kToolButtonCount:
      break;
  }
  // Callers dereference the result without a check, so they must stay within the enum's real ids.
  return nullptr;
}

}  // namespace

// Made after the window's own shapes (the tool column, the quiz bar, the music box), so these
// buttons lie above them without ever being raised: raising would also lift them over the
// dimming layer while a dialog is open.
TLayoutArea::TLayoutArea(TMainWindow& w, TWinControl& host, TLayoutLinks links)
    : w_(w), host_(host), links_(std::move(links)) {}

// Defaulted here, so the owned buttons, label and picture lists are destroyed along with the area.
TLayoutArea::~TLayoutArea() = default;

TMainState& TLayoutArea::S() const {
  // The working state belongs to the window. S() reads it afresh on each call, so the mode is
  // always the window's current one.
  return w_.WorkState();
}

// Clears what the modes show: the tool column and its buttons, the statistics, the chart and the
// music box. It does not touch the side buttons or the paint box.
void TLayoutArea::HideForMode() {
  ToolButtonsHide();
  SetStatControlsVisible(false);
  SetGraphBoxVisible(false);
  SetMusicBoxVisible(false);
}

// Only paint mode and the quiz statistics mode show anything here. The statistics are positioned
// before they become visible, so they never appear at stale bounds.
void TLayoutArea::EnterMode(std::int32_t Mode) {
  switch (Mode) {
    case mPaint:
      ToolPaintButtonsShow();
      break;
    case mTeacherVictorinaStat:
      ToolResultButtonsShow();
      SetStatControlsPosition();
      SetStatControlsVisible(true);
      break;
    default:
      break;
  }
}

// Re-places things after a resize. The top bar is always placed, the tool column only while shown,
// the side buttons only in the two teacher modes, and the statistics only in their mode. The
// content boxes are not placed here.
void TLayoutArea::Place() {
  SetMenuPanelPosition();
  if (w_.Frame().ToolsP->Visible()) SetToolsControlsPosition();
  switch (S().Mode) {
    case mTeacherVictorina:
    case mTeacherDemonstration:
      SetNavButtonsPosition();
      break;
    case mTeacherVictorinaStat:
      SetStatControlsPosition();
      break;
    default:
      break;
  }
}

void TLayoutArea::CreateToolButtons() {
  // GMenuButtonIL made here is also used by CreateLayoutControls, so this must run before it.
  GButtonsIL = std::make_unique<TImageList>(20, 20);
  AddToolButtonPictures(*GButtonsIL);
  GMenuButtonIL = std::make_unique<TImageList>(25, 25);
  AddMenuButtonPictures(*GMenuButtonIL);

  for (int i = 0; i < kToolButtonCount; ++i) {
    const auto id = static_cast<TToolButton>(i);
    if (id == tbPaintColor) continue;  // the window's own, with the colour symbol
    const TToolButtonInfo& info = ToolButtonInfo(id);
    auto b = RoundButton(host_, kToolButtonSize, kToolButtonSize, 10);
    b->Name = info.Name;
    b->SetLeft(kToolButtonLeft);
    b->SetHint(info.Hint);
    b->SetDownFixing(info.Latching);
    if (info.ImageIndex >= 0) {
      b->SetImages(GButtonsIL.get());
      b->SetImageIndex(info.ImageIndex);
    }
    *ToolMember(*this, id) = std::move(b);
  }
}

// After the quiz bar's buttons, in the same way.
void TLayoutArea::CreateLayoutControls() {
  // The side buttons need GMenuButtonIL from CreateToolButtons. No click handlers are set here,
  // and PressSlideTurnButton checks for one before calling it.
  auto sideButton = [this](const char* name, int image, const std::string& hint) {
    auto b = RoundButton(host_, 40, 40, 20);
    b->Name = name;
    b->SetImages(GMenuButtonIL.get());
    b->SetImageIndex(image);
    b->SetHint(hint);
    return b;
  };
  SlidePrevGB = sideButton("SlidePrevGB", 3, "Предыдущий слайд");
  SlideNextGB = sideButton("SlideNextGB", 2, "Следующий слайд");
  SlideSaveGB = sideButton("SlideSaveGB", 4, "Сохранить изменения");
  SlideCancelGB = sideButton("SlideCancelGB", 5, "Отменить изменения");

  StatL = std::make_unique<TLabel>();
  StatL->Name = "StatL";
  StatL->SetParent(&host_);
  StatL->SetBounds(kToolColumnWidth, kTopBarHeight + 10, 100, 20);
  StatL->SetCaption("Результаты викторин");
  StatL->Alignment = taCenter;
  StatL->Layout = tlCenter;
  StatL->Transparent = false;
  StatL->SetColor(kWindowColor);
  StatL->Font().Color = clWhite;
  StatL->Font().Style = fsBold;
  StatL->Font().Size = 15;
  StatL->Hide();

  // The catalog panel's edit rows, with the menu's pictures (made before them).
  auto rowButton = [this](const char* name, const std::string& hint, int image) {
    // The catalog panel and the menu pictures come from links_, so both must be set when the area
    // is built.
    auto b = RoundButton(*links_.CatalogPanel, 32, 32, 10);
    b->Name = name;
    b->SetHint(hint);
    b->SetImages(links_.MenuPictures);
    b->SetImageIndex(image);
    return b;
  };
  TreeViewAddTemaGB = rowButton("TreeViewAddTemaGB", "Создать тему", 17);
  TreeViewAddPodtemaGB =
      rowButton("TreeViewAddPodtemaGB", "Создать подтему для выбранной темы", 18);
  TreeViewDeleteGB = rowButton("TreeViewDeleteGB", "Удалить тему/подтему", 16);
  TreeViewEditGB = rowButton("TreeViewEditGB", "Правка темы/подтемы", 2);
  ListAddGB = rowButton("ListAddGB", "Создать слайд", 17);
  ListDeleteGB = rowButton("ListDeleteGB", "Удалить слайд", 16);
  ListEditGB = rowButton("ListEditGB", "Правка слайда", 2);

  EditSlideNameGB = RoundButton(host_, 30, 30, 10);
  EditSlideNameGB->Name = "EditSlideNameGB";
  EditSlideTextAndVariantsGB = RoundButton(host_, 30, 30, 10);
  EditSlideTextAndVariantsGB->Name = "EditSlideTextAndVariantsGB";
  for (TGButton* b : {EditSlideNameGB.get(), EditSlideTextAndVariantsGB.get()}) {
    b->SetImages(links_.MenuPictures);
    b->SetImageIndex(2);
  }
}

// Shows the tool column with one stack of buttons, top to bottom.
void TLayoutArea::ShowToolStack(int Stack) {
  const auto& s = S();
  // Stack arrives as an int and is used as a TToolStack. Callers pass one of the tsPaint… values.
  const auto stack = static_cast<TToolStack>(Stack);
  w_.Frame().ToolsP->Show();
  SetToolsControlsPosition();
  // The manual slot is added only for the paint stack, and only when PaintStackHasManual allows it
  // for the mode and the slide making and editing flags.
  const bool manual =
      stack == tsPaint && PaintStackHasManual(s.Mode, s.SlideMaking, s.SlideEditing);
  for (const TToolSlot& slot : ToolStackSlots(stack, manual)) {
    TGButton* b = ToolButton(slot.Button);
    // A slot whose button is missing is skipped rather than dereferenced.
    if (!b) continue;
    b->SetTop(slot.Top);
    b->Show();
  }
}

int TLayoutArea::TitleHeight() const {
  // Unlike the form's version, the title label is read without a null check, so it must exist.
  return w_.Frame().SlideNameL->Height();
}

int TLayoutArea::TextHeight() const {
  const TLabel* l = w_.Frame().SlideTextAndVariantsL;
  // The text's height counts only while its label is visible; a hidden label gives 0.
  return l->Visible() ? l->Height() : 0;
}

TGButton* TLayoutArea::ToolButton(int Button) const {
  if (Button < 0 || Button >= kToolButtonCount) return nullptr;
  const auto id = static_cast<TToolButton>(Button);
  // The colour button belongs to the window frame, not to this area. Stacks and ToolButtonsHide
  // still show and hide it through this path.
  if (id == tbPaintColor) return w_.Frame().ToolPaintColorGB;
  // The const_cast only lets the member be read; nothing is changed.
  return ToolMember(const_cast<TLayoutArea&>(*this), id)->get();
}

void TLayoutArea::SetMenuPanelPosition() {
  const TWindowFrame& w = w_.Frame();
  TGButton* const MenuNavigationGB = w.MenuNavigationGB;
  TGButton* const MenuGB = w.MenuGB;
  TLabel* const MenuTextL = w.MenuTextL;
  const TTopBarPlaces p =
      TopBarPlaces(host_.Width(), MenuNavigationGB->Width(), MenuGB->Width(), MenuTextL->Height());
  // The menu panel and caption get whole rectangles from TopBarPlaces, while the two buttons keep
  // their sizes and only move.
  w.MenuP->SetBoundsRect(p.MenuP);
  MenuNavigationGB->SetBounds(p.MenuNavigationGB.X, p.MenuNavigationGB.Y, MenuNavigationGB->Width(),
                              MenuNavigationGB->Height());
  MenuGB->SetBounds(p.MenuGB.X, p.MenuGB.Y, MenuGB->Width(), MenuGB->Height());
  MenuTextL->SetBoundsRect(p.MenuTextL);
}

void TLayoutArea::SetToolsControlsPosition() {
  // The column's height follows the host's height and whether links_ reports the quiz bar as
  // shown.
  w_.Frame().ToolsP->SetBoundsRect(ToolColumnBounds(host_.Height(), links_.QuizBarShown()));
}

void TLayoutArea::ToolButtonsHide() {
  w_.Frame().ToolsP->Hide();
  // Goes through ToolButton, so the frame's colour button is hidden too, and empty members are
  // skipped.
  for (int i = 0; i < kToolButtonCount; ++i)
    if (TGButton* b = ToolButton(i)) b->Hide();
}

void TLayoutArea::ToolPaintButtonsShow() {
  ShowToolStack(tsPaint);
}
void TLayoutArea::ToolMusicButtonsShow() {
  ShowToolStack(tsMusic);
}
void TLayoutArea::ToolGraphButtonsShow() {
  ShowToolStack(tsGraph);
}
void TLayoutArea::ToolStatButtonsShow() {
  ShowToolStack(tsStat);
}
void TLayoutArea::ToolAboutButtonsShow() {
  ShowToolStack(tsAbout);
}
void TLayoutArea::ToolResultButtonsShow() {
  ShowToolStack(tsResult);
}

void TLayoutArea::SetGraphBoxPosition() {
  // The chart comes from links_ and may be absent; then nothing is placed.
  TControl* GraphC = links_.Chart();
  if (!GraphC) return;
  GraphC->SetBoundsRect(
      ContentBounds(caChart, S().Mode, host_.Width(), host_.Height(), TitleHeight(), TextHeight()));
}

void TLayoutArea::SetGraphBoxVisible(bool v) {
  if (TControl* GraphC = links_.Chart()) GraphC->SetVisible(v);
}

void TLayoutArea::SetPaintBoxPosition() {
  w_.Frame().PaintBoxP->SetBoundsRect(ContentBounds(caPaintFrame, S().Mode, host_.Width(),
                                                    host_.Height(), TitleHeight(), TextHeight()));
}

void TLayoutArea::SetMusicBoxPosition() {
  TShape& box = *w_.Frame().MusicBoxP;
  // The frame is placed first, and then links_ lays the music controls out inside its new bounds.
  box.SetBoundsRect(ContentBounds(caMusicBox, S().Mode, host_.Width(), host_.Height(),
                                  TitleHeight(), TextHeight()));
  links_.PlaceMusicControls(box.BoundsRect());
  // Repaints the frame after its controls have moved.
  box.Invalidate();
}

void TLayoutArea::SetMusicBoxVisible(bool v) {
  w_.Frame().MusicBoxP->SetVisible(v);
  // The music controls themselves are not owned here, so links_ shows or hides them.
  links_.SetMusicControlsVisible(v);
}

void TLayoutArea::SetNavButtons(TControl* LeftControl, TControl* RightControl) {
  // All four side buttons are hidden first. A side given as null keeps its earlier pointer, so
  // SetNavButtonsPosition still moves that hidden control.
  for (TGButton* b : {SlidePrevGB.get(), SlideSaveGB.get(), SlideNextGB.get(), SlideCancelGB.get()})
    b->Hide();
  // A side given as none stays empty; the variable keeps its earlier, now hidden, control.
  if (LeftControl) {
    NavigationLeftButton = LeftControl;
    LeftControl->Show();
  }
  if (RightControl) {
    NavigationRightButton = RightControl;
    RightControl->Show();
  }
  SetNavButtonsPosition();
}

void TLayoutArea::HideNavButtons() {
  // Hides all four buttons, but both stored sides keep their last controls.
  SetNavButtons(nullptr, nullptr);
}

void TLayoutArea::ShowSaveCancelButtons() {
  SetNavButtons(SlideSaveGB.get(), SlideCancelGB.get());
}

void TLayoutArea::ShowBrowseButtons(bool Prev, bool Next) {
  // For example, (true, false) shows the previous button on the left. The right side keeps its old
  // control, now hidden.
  SetNavButtons(Prev ? SlidePrevGB.get() : nullptr, Next ? SlideNextGB.get() : nullptr);
}

int TLayoutArea::PrevButtonWidth() const {
  return SlidePrevGB->Width();
}

int TLayoutArea::NextButtonWidth() const {
  return SlideNextGB->Width();
}

void TLayoutArea::PressSlideTurnButton(int Direction) {
  // A negative direction picks the previous button and a positive one the next, matching
  // SlidingDirection's -1 and +1. Zero picks nothing.
  TGButton* button = Direction < 0   ? SlidePrevGB.get()
                     : Direction > 0 ? SlideNextGB.get()
                                     : nullptr;
  // Calls the handler whether or not the button is shown. A button with no handler does nothing.
  if (button && button->OnClick) button->OnClick(button);
}

void TLayoutArea::SetNavButtonsPosition() {
  // Each stored side goes to the left edge or to the right edge less its width, at a top set by
  // the mode and host height. An unset side is skipped.
  if (TControl* b = NavigationLeftButton) {
    b->SetLeft(NavLeftButtonLeft());
    b->SetTop(NavButtonTop(S().Mode, host_.Height(), b->Height()));
  }
  if (TControl* b = NavigationRightButton) {
    b->SetLeft(NavRightButtonLeft(host_.Width(), b->Width()));
    b->SetTop(NavButtonTop(S().Mode, host_.Height(), b->Height()));
  }
}

void TLayoutArea::SetStatControlsPosition() {
  const TStatPlaces p = StatPlaces(host_.Width(), host_.Height(), StatL->Height());
  StatL->SetBoundsRect(p.StatL);
  // The statistics grid comes from links_ and may be absent; the label is placed in any case.
  if (TControl* StatSG = links_.StatGrid()) StatSG->SetBoundsRect(p.StatSG);
}

void TLayoutArea::SetStatControlsVisible(bool v) {
  StatL->SetVisible(v);
  if (TControl* StatSG = links_.StatGrid()) StatSG->SetVisible(v);
}

namespace {

// Lines the buttons up after the heading label, on its row; placed also when hidden.
void LineUpAfter(const TLabel* heading, std::initializer_list<TGButton*> buttons, bool v) {
  // Without a heading from links_, the buttons are left unplaced and keep their visibility.
  if (!heading) return;
  std::vector<int> widths;
  for (TGButton* b : buttons) widths.push_back(b->Width());
  // RowLefts must give one left per width, in the listed order, because lefts is read with k in
  // that same order.
  const std::vector<int> lefts = RowLefts(heading->Left(), heading->Width(), widths);
  std::size_t k = 0;
  for (TGButton* b : buttons) {
    b->SetLeft(lefts[k++]);
    b->SetTop(heading->Top());
    b->SetVisible(v);
  }
}

}  // namespace

void TLayoutArea::SetTreeViewButtonsVisible(bool v) {
  LineUpAfter(links_.TreeHeading(),
              {TreeViewAddTemaGB.get(), TreeViewAddPodtemaGB.get(), TreeViewDeleteGB.get(),
               TreeViewEditGB.get()},
              v);
}

void TLayoutArea::SetListButtonsVisible(bool v) {
  LineUpAfter(links_.ListHeading(), {ListAddGB.get(), ListDeleteGB.get(), ListEditGB.get()}, v);
}

void TLayoutArea::SetSlideEditButtonsVisible(bool v) {
  // Both labels come from the window frame. They are read only when showing, so they must exist
  // when v is true.
  const std::pair<TGButton*, TLabel*> pairs[] = {
      {EditSlideNameGB.get(), w_.Frame().SlideNameL},
      {EditSlideTextAndVariantsGB.get(), w_.Frame().SlideTextAndVariantsL}};
  for (auto [button, label] : pairs) {
    if (!v) {
      button->Hide();
      continue;
    }
    button->SetTop(label->Top());
    // Centres the button across its label's width, on the label's top row.
    button->SetLeft(CentredLeft(label->Left(), label->Width(), button->Width()));
    button->Show();
  }
}
