// The main window's layout methods: they apply the formulas of
// ui/layout/logic/layout.h to the controls.
#include <memory>
#include <stdexcept>
#include <utility>

#include "controls/gbutton.h"
#include "controls/gprogressbar.h"
#include "toolkit/image.h"
#include "toolkit/image_list.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/shape.h"
#include "ui/layout/logic/layout.h"
#include "ui/layout/round_button.h"
#include "ui/layout/tool_pictures.h"
#include "ui/main/main_form.h"
#include "ui/menu/menu_area.h"
#include "ui/music_box/music_box_area.h"
#include "ui/palette.h"
#include "ui/quiz/quiz_area.h"

namespace {

// Gives a reference to the TMainF member that owns each tool button, so that CreateToolButtons can
// move a new button straight into it. Every id below kToolButtonCount has its own case. Only
// kToolButtonCount itself, or an integer cast from outside the enum, falls through to the throw.
std::unique_ptr<TGButton>& ToolMember(TMainF& f, TToolButton b) {
  switch (b) {
    case tbPaintNew:
      return f.ToolPaintNewGB;
    case tbPaintNewPic:
      return f.ToolPaintNewPicGB;
    case tbSave:
      return f.ToolSaveGB;
    case tbPrint:
      return f.ToolPrintGB;
    case tbPaintUndo:
      return f.ToolPaintUndoGB;
    case tbPaintManual:
      return f.ToolPaintManualGB;
    case tbPaintBrush:
      return f.ToolPaintBrushGB;
    case tbPaintEraser:
      return f.ToolPaintEraserGB;
    case tbPaintLine:
      return f.ToolPaintLineGB;
    case tbPaintVector:
      return f.ToolPaintVectorGB;
    case tbPaintRectangle:
      return f.ToolPaintRectangleGB;
    case tbPaintFillRectangle:
      return f.ToolPaintFillRectangleGB;
    case tbPaintEllipse:
      return f.ToolPaintEllipseGB;
    case tbPaintFillEllipse:
      return f.ToolPaintFillEllipseGB;
    case tbPaintColor:
      return f.ToolPaintColorGB;
    case tbPaintSize:
      return f.ToolPaintSizeGB;
    case tbPaintImage:
      return f.ToolPaintImageGB;
    case tbPaintText:
      return f.ToolPaintTextGB;
    case tbGraph:
      return f.ToolGraphGB;
    case tbResultDelete:
      return f.ToolResultDeleteGB;
    case tbMusic:
      return f.ToolMusicGB;
    case tbResult:
      return f.ToolResultGB;
    case tbStat:
      return f.ToolStatGB;
    case kToolButtonCount:
      break;
  }
  // Not reachable through ToolButton, which returns null for any id outside 0..kToolButtonCount-1
  // before calling here.
  throw std::out_of_range("no such tool button");
}

// Shows the tool column with one stack of buttons, top to bottom.
void ShowToolStack(TMainF& f, TToolStack stack) {
  const auto& s = f.State;
  // The buttons are children of the client area, not of ToolsP, so showing the column does not
  // show them. Each is shown one by one below, after the column has its height for the current
  // window.
  f.ToolsP->Show();
  f.SetToolsControlsPosition();
  // The manual (slide-turning) slot joins only the paint stack, and only when PaintStackHasManual
  // agrees for the mode and the slide making and editing flags. ToolStackSlots then lays the slots
  // out with or without it.
  const bool manual =
      stack == tsPaint && PaintStackHasManual(s.Mode, s.SlideMaking, s.SlideEditing);
  // Buttons outside the returned slots are not hidden here, so a stack shown over another leaves
  // the first one's buttons up. ToolButtonsHide clears them.
  for (const TToolSlot& slot : ToolStackSlots(stack, manual)) {
    TGButton* b = f.ToolButton(slot.Button);
    // A slot whose member holds no button, such as ToolPaintColorGB, which CreateToolButtons never
    // makes, is skipped rather than dereferenced.
    if (!b) continue;
    b->SetTop(slot.Top);
    b->Show();
  }
}

// The slide title's height and, when the slide text shows, its height.
int TitleHeight(const TMainF& f) {
  // Zero when the title label does not exist, so the content formulas then reserve no room above
  // the boxes.
  return f.SlideNameL ? f.SlideNameL->Height() : 0;
}
int TextHeight(const TMainF& f) {
  const auto& l = f.SlideTextAndVariantsL;
  // The text's height counts only while the label exists and is visible. A hidden text label
  // reserves no space.
  return l && l->Visible() ? l->Height() : 0;
}

void Place(TControl& c, const TRect& r) {
  // Turns the rectangle's right and bottom edges into a width and height. For example, Rect(10,
  // 20, 110, 70) gives a width of 100 and a height of 50.
  c.SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

}  // namespace

// Made after the window's own shapes (the tool column, the quiz bar, the music box), so these
// buttons lie above them without ever being raised: raising would also lift them over the
// dimming layer while a dialog is open.
void TMainF::CreateToolButtons() {
  // Both picture lists must exist before any button takes them. CreateLayoutControls also uses
  // GMenuButtonIL, so this method has to run first.
  GButtonsIL = std::make_unique<TImageList>(20, 20);
  AddToolButtonPictures(*GButtonsIL);
  GMenuButtonIL = std::make_unique<TImageList>(25, 25);
  AddMenuButtonPictures(*GMenuButtonIL);

  for (int i = 0; i < kToolButtonCount; ++i) {
    const auto id = static_cast<TToolButton>(i);
    // The member for tbPaintColor is left as it was, so ToolButton may return null for it.
    if (id == tbPaintColor) continue;  // the window's own, with the colour symbol
    const TToolButtonInfo& info = ToolButtonInfo(id);
    auto b = RoundButton(Client(), kToolButtonSize, kToolButtonSize, 10);
    b->Name = info.Name;
    b->SetLeft(kToolButtonLeft);
    b->SetHint(info.Hint);
    b->SetDownFixing(info.Latching);
    // A negative ImageIndex in the table means the button gets no picture list at all.
    if (info.ImageIndex >= 0) {
      b->SetImages(GButtonsIL.get());
      b->SetImageIndex(info.ImageIndex);
    }
    // ToolMember gives the member for this id, and the new button is moved into it, replacing
    // whatever the member held.
    ToolMember(*this, id) = std::move(b);
  }
}

// After the quiz bar's buttons, in the same way.
void TMainF::CreateLayoutControls() {
  // All four side buttons are 40 × 40 on the client area and take their pictures from
  // GMenuButtonIL, which CreateToolButtons makes.
  auto sideButton = [this](const char* name, int image, const std::string& hint) {
    auto b = RoundButton(Client(), 40, 40, 20);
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
  // Only the previous and next buttons get click handlers here. Save and cancel are left without
  // one by this method.
  SlidePrevGB->OnClick = [this](TObject*) { SlidePrevGBClick(); };
  SlideNextGB->OnClick = [this](TObject*) { SlideNextGBClick(); };

  StatL = std::make_unique<TLabel>();
  StatL->Name = "StatL";
  StatL->SetParent(&Client());
  // These bounds are only a start, beside the tool column and under the top bar.
  // SetStatControlsPosition gives the label its real place before stat mode shows it.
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
    // The row buttons live on the menu's NavidationMenuPanel and use Menu->GMenuIL, so Menu and
    // its picture list must exist before this runs.
    auto b = RoundButton(*Menu->NavidationMenuPanel, 32, 32, 10);
    b->Name = name;
    b->SetHint(hint);
    b->SetImages(Menu->GMenuIL.get());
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

  // These two edit buttons share picture 2 of the menu list and are placed only by
  // SetSlideEditButtonsVisible.
  EditSlideNameGB = RoundButton(Client(), 30, 30, 10);
  EditSlideNameGB->Name = "EditSlideNameGB";
  EditSlideTextAndVariantsGB = RoundButton(Client(), 30, 30, 10);
  EditSlideTextAndVariantsGB->Name = "EditSlideTextAndVariantsGB";
  for (TGButton* b : {EditSlideNameGB.get(), EditSlideTextAndVariantsGB.get()}) {
    b->SetImages(Menu->GMenuIL.get());
    b->SetImageIndex(2);
  }
}

TGButton* TMainF::ToolButton(int Button) const {
  if (Button < 0 || Button >= kToolButtonCount) return nullptr;
  // The const_cast only lets ToolMember's reference be read through get(); nothing in the form is
  // changed.
  return ToolMember(const_cast<TMainF&>(*this), static_cast<TToolButton>(Button)).get();
}

void TMainF::SetMenuPanelPosition() {
  // The two menu buttons keep their own sizes and only move, while the panel and the caption label
  // get whole rectangles from TopBarPlaces.
  const TTopBarPlaces p =
      TopBarPlaces(ClientWidth(), MenuNavigationGB->Width(), MenuGB->Width(), MenuTextL->Height());
  Place(*MenuP, p.MenuP);
  MenuNavigationGB->SetBounds(p.MenuNavigationGB.X, p.MenuNavigationGB.Y, MenuNavigationGB->Width(),
                              MenuNavigationGB->Height());
  MenuGB->SetBounds(p.MenuGB.X, p.MenuGB.Y, MenuGB->Width(), MenuGB->Height());
  Place(*MenuTextL, p.MenuTextL);
}

void TMainF::SetToolsControlsPosition() {
  // The column's height depends on whether the quiz bar is visible, so this must run again
  // whenever that bar is shown or hidden.
  Place(*ToolsP, ToolColumnBounds(ClientHeight(), Quiz->VictorinaP->Visible()));
}

void TMainF::ToolButtonsHide() {
  ToolsP->Hide();
  // Members that hold no button are passed over, so this works before every button exists.
  for (int i = 0; i < kToolButtonCount; ++i)
    if (TGButton* b = ToolButton(i)) b->Hide();
}

void TMainF::ToolPaintButtonsShow() {
  ShowToolStack(*this, tsPaint);
}
void TMainF::ToolMusicButtonsShow() {
  ShowToolStack(*this, tsMusic);
}
void TMainF::ToolGraphButtonsShow() {
  ShowToolStack(*this, tsGraph);
}
void TMainF::ToolStatButtonsShow() {
  ShowToolStack(*this, tsStat);
}
void TMainF::ToolAboutButtonsShow() {
  ShowToolStack(*this, tsAbout);
}
void TMainF::ToolResultButtonsShow() {
  ShowToolStack(*this, tsResult);
}

void TMainF::SetGraphBoxPosition() {
  // The chart is optional. Without it, position and visibility calls do nothing.
  if (!GraphC) return;
  Place(*GraphC, ContentBounds(caChart, State.Mode, ClientWidth(), ClientHeight(),
                               TitleHeight(*this), TextHeight(*this)));
}

void TMainF::SetGraphBoxVisible(bool v) {
  if (GraphC) GraphC->SetVisible(v);
}

void TMainF::SetPaintBoxPosition() {
  // The boxes take the title and text heights as they are now. Place them after those labels are
  // sized and the text label's visibility is set.
  Place(*PaintBoxP, ContentBounds(caPaintFrame, State.Mode, ClientWidth(), ClientHeight(),
                                  TitleHeight(*this), TextHeight(*this)));
}

void TMainF::SetMusicBoxPosition() {
  Place(*MusicBoxP, ContentBounds(caMusicBox, State.Mode, ClientWidth(), ClientHeight(),
                                  TitleHeight(*this), TextHeight(*this)));
  // The music box frame is placed first; its inner controls are then laid out inside the frame's
  // new bounds, keeping their current heights.
  TMusicBoxArea& m = *MusicBox;
  const TMusicBoxPlaces p = MusicBoxPlaces(MusicBoxP->BoundsRect(), m.MusicVolumeGPB->Height(),
                                           m.MusicPositionGPB->Height(), m.MusicTimeL->Height());
  Place(*m.MusicVolumeGPB, p.MusicVolumeGPB);
  Place(*m.MusicPositionGPB, p.MusicPositionGPB);
  Place(*m.MusicPlayGB, p.MusicPlayGB);
  m.MusicPlayGB->SetRadius(kMusicPlaySize);
  m.MusicTimeL->SetLeft(p.MusicTimeL.X);
  m.MusicTimeL->SetTop(p.MusicTimeL.Y);
  // Repaints the frame after its children have moved over it.
  MusicBoxP->Invalidate();
}

void TMainF::SetPaintBoxVisible(bool v) {
  PaintBoxP->SetVisible(v);
  // The frame panel must exist, while the paint box itself may not.
  if (PaintBox) PaintBox->SetVisible(v);
}

void TMainF::SetMusicBoxVisible(bool v) {
  const TMusicBoxArea& m = *MusicBox;
  // All five controls must exist; none is checked for null.
  for (TControl* c :
       {static_cast<TControl*>(MusicBoxP.get()), static_cast<TControl*>(m.MusicVolumeGPB.get()),
        static_cast<TControl*>(m.MusicPositionGPB.get()),
        static_cast<TControl*>(m.MusicPlayGB.get()), static_cast<TControl*>(m.MusicTimeL.get())})
    c->SetVisible(v);
}

void TMainF::SetNavButtons(TControl* LeftControl, TControl* RightControl) {
  // All four side buttons are hidden first, so nothing from the previous call stays up. For
  // example, (SlidePrevGB, null) shows only the previous button on the left, and the right side
  // keeps its old, hidden control.
  for (TGButton* b : {SlidePrevGB.get(), SlideSaveGB.get(), SlideNextGB.get(), SlideCancelGB.get()})
    b->Hide();
  // A side given as none stays empty; the variable keeps its earlier, now hidden, control.
  if (LeftControl) {
    State.NavigationLeftButton = LeftControl;
    LeftControl->Show();
  }
  if (RightControl) {
    State.NavigationRightButton = RightControl;
    RightControl->Show();
  }
  SetNavButtonsPosition();
}

void TMainF::SetNavButtonsPosition() {
  // Each side's stored control goes to a fixed left or right edge, at a height given by the mode
  // and client height. A side never set is skipped.
  if (TControl* b = State.NavigationLeftButton) {
    b->SetLeft(NavLeftButtonLeft());
    b->SetTop(NavButtonTop(State.Mode, ClientHeight(), b->Height()));
  }
  if (TControl* b = State.NavigationRightButton) {
    b->SetLeft(NavRightButtonLeft(ClientWidth(), b->Width()));
    b->SetTop(NavButtonTop(State.Mode, ClientHeight(), b->Height()));
  }
}

void TMainF::SetStatControlsPosition() {
  const TStatPlaces p = StatPlaces(ClientWidth(), ClientHeight(), StatL->Height());
  Place(*StatL, p.StatL);
  // The statistics grid is optional; the label is always placed.
  if (StatSG) Place(*StatSG, p.StatSG);
}

void TMainF::SetStatControlsVisible(bool v) {
  StatL->SetVisible(v);
  if (StatSG) StatSG->SetVisible(v);
}

namespace {

// Lines the buttons up after the heading label, on its row; placed also when hidden.
void LineUpAfter(const TLabel* heading, std::initializer_list<TGButton*> buttons, bool v) {
  // Without a heading, the buttons are neither moved nor shown or hidden.
  if (!heading) return;
  std::vector<int> widths;
  for (TGButton* b : buttons) widths.push_back(b->Width());
  // RowLefts must give one left edge per width, in the order the buttons are listed, because lefts
  // is read with k in that same order.
  const std::vector<int> lefts = RowLefts(heading->Left(), heading->Width(), widths);
  std::size_t k = 0;
  for (TGButton* b : buttons) {
    b->SetLeft(lefts[k++]);
    b->SetTop(heading->Top());
    b->SetVisible(v);
  }
}

}  // namespace

void TMainF::SetTreeViewButtonsVisible(bool v) {
  LineUpAfter(TreeViewL.get(),
              {TreeViewAddTemaGB.get(), TreeViewAddPodtemaGB.get(), TreeViewDeleteGB.get(),
               TreeViewEditGB.get()},
              v);
}

void TMainF::SetListButtonsVisible(bool v) {
  LineUpAfter(ListL.get(), {ListAddGB.get(), ListDeleteGB.get(), ListEditGB.get()}, v);
}

void TMainF::SetSlideEditButtonsVisible(bool v) {
  const std::pair<TGButton*, TLabel*> pairs[] = {
      {EditSlideNameGB.get(), SlideNameL.get()},
      {EditSlideTextAndVariantsGB.get(), SlideTextAndVariantsL.get()}};
  for (auto [button, label] : pairs) {
    // Hiding does not touch the labels. Showing reads both labels, so they must exist when v is
    // true.
    if (!v) {
      button->Hide();
      continue;
    }
    button->SetTop(label->Top());
    // Centres the button across its label. For example, a label at 100 with width 200 and a
    // 30-wide button gives a left of 185, if CentredLeft centres in the usual way.
    button->SetLeft(CentredLeft(label->Left(), label->Width(), button->Width()));
    button->Show();
  }
}
