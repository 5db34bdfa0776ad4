// The main window's side of topic and slide authoring: the area's links to
// the layout's buttons, the catalog, the slides, the drawing board and the
// dialogs.
#include <functional>

#include "toolkit/image.h"
#include "toolkit/message_box.h"
#include "toolkit/tree_view.h"
#include "ui/authoring/authoring_area.h"
#include "ui/catalog/catalog_area.h"
#include "ui/dialogs/dimmed.h"
#include "ui/dialogs/slide_select_type.h"
#include "ui/dialogs/slide_text_and_variants.h"
#include "ui/drawing/drawing_area.h"
#include "ui/layout/layout_area.h"
#include "ui/main/main_form.h"
#include "ui/slides/slides_area.h"

TAuthoringLinks TMainF::AuthoringLinks() {
  TAuthoringLinks l;
  // The buttons are copied as raw pointers now, so Layout must be built before AuthoringLinks is
  // called. The lambdas look up their areas only on each call.
  const TLayoutArea& a = *Layout;
  l.TreeViewAddTemaGB = a.TreeViewAddTemaGB.get();
  l.TreeViewAddPodtemaGB = a.TreeViewAddPodtemaGB.get();
  l.TreeViewDeleteGB = a.TreeViewDeleteGB.get();
  l.TreeViewEditGB = a.TreeViewEditGB.get();
  l.ListAddGB = a.ListAddGB.get();
  l.ListEditGB = a.ListEditGB.get();
  l.ListDeleteGB = a.ListDeleteGB.get();
  l.EditSlideNameGB = a.EditSlideNameGB.get();
  l.EditSlideTextAndVariantsGB = a.EditSlideTextAndVariantsGB.get();
  l.SlideSaveGB = a.SlideSaveGB.get();
  l.SlideCancelGB = a.SlideCancelGB.get();
  l.SelectedTopicRow = [this] {
    // Gives nullptr while the topic tree has not been made yet.
    return Catalog->TreeViewTV ? Catalog->TreeViewTV->Selected() : nullptr;
  };
  l.SlideList = [this]() -> TTreeView& {
    // The catalog's controls are made first, so ListTV exists before it is dereferenced.
    Catalog->CreateCatalogControls();
    return *Catalog->ListTV;
  };
  l.LoadTreeView = [this] { Catalog->LoadTreeView(); };
  l.LoadList = [this](const std::string& tema, const std::string& podtema) {
    Catalog->LoadList(tema, podtema);
  };
  l.InputBox = [this](const std::string& caption, const std::string& prompt,
                      const std::string& value) {
    // The field is always unmasked, because the password flag is passed as false.
    return CustomInputBox(caption, prompt, value, false);
  };
  l.ShowMessage = [](const std::string& text) { ShowMessage(text); };
  l.AskSlideKind = [this]() -> std::optional<std::int32_t> {
    // Without the dialog no kind is chosen. Otherwise the window stays dimmed until SelectKind
    // returns.
    if (!SlideSelectTypeF) return std::nullopt;
    TDimmed dim(*this, ShadowDialogBackground);
    return SlideSelectTypeF->SelectKind();
  };
  l.AskSlideTexts = [this](const TSlideTexts& texts) -> std::optional<TSlideTexts> {
    // Same pattern for the texts dialog: nullopt when it is missing, and dimmed only while it is
    // open.
    if (!SlideTextAndVariantsF) return std::nullopt;
    TDimmed dim(*this, ShadowDialogBackground);
    return SlideTextAndVariantsF->EditTexts(texts);
  };
  l.ShowSlideCaption = [this](TSlide* slide) { Slides->ShowSlideCaption(slide); };
  l.ShowSlideTextAndVariants = [this](TSlide* slide) { Slides->ShowSlideTextAndVariants(slide); };
  l.SetSlideEditButtonsVisible = [this](bool v) { Layout->SetSlideEditButtonsVisible(v); };
  l.SetGraphBoxPosition = [this] { Layout->SetGraphBoxPosition(); };
  l.SetMusicBoxPosition = [this] { Layout->SetMusicBoxPosition(); };
  l.PlaceBoardKeepingDrawing = [this] {
    // Drawing is given the layout's paint-box positioning as the placement step to run.
    Drawing->PlaceBoardKeepingDrawing([this] { Layout->SetPaintBoxPosition(); });
  };
  l.BoardPicture = [this]() -> const TBitmap& { return Drawing->PaintBox->Picture(); };
  l.SetToolPaintToolDownAndCursor = [this] { Drawing->SetToolPaintToolDownAndCursor(); };
  l.SlidePrevGBClick = [this] { Slides->SlidePrevGBClick(); };
  l.SlideNextGBClick = [this] { Slides->SlideNextGBClick(); };
  return l;
}

bool TMainF::AskToEndMakingOrEditing() {
  // Answered by Authoring's Slides. The menu and saving links reach it through this method.
  return Authoring->Slides.AskToEndMakingOrEditing();
}
