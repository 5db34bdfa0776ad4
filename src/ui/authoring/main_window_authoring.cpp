// The main window's side of topic and slide authoring: the area's links to
// the catalog, the slides, the drawing board and the dialogs, and its buttons.
#include <functional>

#include "controls/gbutton.h"
#include "toolkit/dim_layer.h"
#include "toolkit/image.h"
#include "toolkit/message_box.h"
#include "toolkit/shape.h"
#include "toolkit/tree_view.h"
#include "ui/authoring/authoring_area.h"
#include "ui/dialogs/dimmed.h"
#include "ui/dialogs/slide_select_type.h"
#include "ui/dialogs/slide_text_and_variants.h"
#include "ui/main/main_form.h"
#include "ui/menu/menu_area.h"

namespace {

// Unlike the area's binder, this one dereferences the button, so the button must already exist.
void Bind(const std::unique_ptr<TGButton>& b, std::function<void()> handler) {
  b->OnClick = [handler = std::move(handler)](TObject*) { handler(); };
}

}  // namespace

void TMainF::RegisterAuthoring() {
  TAuthoringLinks l;
  // Before the topic tree exists this yields null, which ListAddGBClick treats as having no
  // selected topic.
  l.SelectedTopicRow = [this] { return TreeViewTV ? TreeViewTV->Selected() : nullptr; };
  // The catalog controls are created first, so ListTV is dereferenced only after that call.
  l.SlideList = [this]() -> TTreeView& {
    CreateCatalogControls();
    return *ListTV;
  };
  l.LoadTreeView = [this] { LoadTreeView(); };
  l.LoadList = [this](const std::string& tema, const std::string& podtema) {
    LoadList(tema, podtema);
  };
  l.Dimmed = [this] { return Menu->ShadowBGRA && Menu->ShadowBGRA->Visible(); };
  l.InputBox = [this](const std::string& caption, const std::string& prompt,
                      const std::string& value) {
    return CustomInputBox(caption, prompt, value, false);
  };
  l.ShowMessage = [](const std::string& text) { ShowMessage(text); };
  // With no dialog the answer is nothing, which ListAddGBClick treats as a cancel. The TDimmed
  // object lives until the dialog's answer is returned.
  l.AskSlideKind = [this]() -> std::optional<std::int32_t> {
    if (!SlideSelectTypeF) return std::nullopt;
    TDimmed dim(*this, ShadowDialogBackground);
    return SlideSelectTypeF->SelectKind();
  };
  // Nothing means a cancel, so EditSlideTextAndVariantsGBClick leaves the slide's texts untouched.
  l.AskSlideTexts = [this](const TSlideTexts& texts) -> std::optional<TSlideTexts> {
    if (!SlideTextAndVariantsF) return std::nullopt;
    TDimmed dim(*this, ShadowDialogBackground);
    return SlideTextAndVariantsF->EditTexts(texts);
  };
  l.ShowSlideCaption = [this](TSlide* slide) { ShowSlideCaption(slide); };
  l.ShowSlideTextAndVariants = [this](TSlide* slide) { ShowSlideTextAndVariants(slide); };
  l.SetSlideEditButtonsVisible = [this](bool v) { SetSlideEditButtonsVisible(v); };
  l.SetGraphBoxPosition = [this] { SetGraphBoxPosition(); };
  l.SetMusicBoxPosition = [this] { SetMusicBoxPosition(); };
  l.PlaceBoardKeepingDrawing = [this] {
    PlaceBoardKeepingDrawing([this] { SetPaintBoxPosition(); });
  };
  // SaveSlide writes this picture out as the slide's JPEG.
  l.BoardPicture = [this]() -> const TBitmap& { return PaintBox->Picture(); };
  l.SetToolPaintToolDownAndCursor = [this] { SetToolPaintToolDownAndCursor(); };
  l.SlidePrevGBClick = [this] { SlidePrevGBClick(); };
  l.SlideNextGBClick = [this] { SlideNextGBClick(); };

  // Areas owns the area, and Authoring only points into it.
  auto area = std::make_unique<TAuthoringArea>(*this, std::move(l));
  Authoring = area.get();
  Areas.push_back(std::move(area));

  // These refer to members of the heap-held area, so the captures stay valid after the pointer
  // moves into Areas.
  TTopicEditing& t = Authoring->Topics;
  TSlideEditing& e = Authoring->Slides;
  // The links' button fields were left null, so the area's constructor bound none of them; these
  // calls are the buttons' only binding.
  Bind(TreeViewAddTemaGB, [&t] { t.TreeViewAddTemaGBClick(); });
  Bind(TreeViewAddPodtemaGB, [&t] { t.TreeViewAddPodtemaGBClick(); });
  Bind(TreeViewDeleteGB, [&t] { t.TreeViewDeleteGBClick(); });
  Bind(TreeViewEditGB, [&t] { t.TreeViewEditGBClick(); });
  Bind(ListAddGB, [&e] { e.ListAddGBClick(); });
  Bind(ListEditGB, [&e] { e.ListEditGBClick(); });
  Bind(ListDeleteGB, [&e] { e.ListDeleteGBClick(); });
  Bind(EditSlideNameGB, [&e] { e.EditSlideNameGBClick(); });
  Bind(EditSlideTextAndVariantsGB, [&e] { e.EditSlideTextAndVariantsGBClick(); });
  Bind(SlideSaveGB, [&e] { e.SlideSaveGBClick(); });
  Bind(SlideCancelGB, [&e] { e.SlideCancelGBClick(); });
  BindSlideTurningDrag(*MusicBoxP);
}

void TMainF::BindSlideTurningDrag(TControl& c) {
  // Authoring is looked up when the event fires, so it must be set before the control receives a
  // press.
  c.OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int X, int Y) {
    Authoring->Slides.MusicBoxPMouseDown(X, Y);
  };
  c.OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int X, int Y) {
    Authoring->Slides.MusicBoxPMouseUp(X, Y);
  };
}
