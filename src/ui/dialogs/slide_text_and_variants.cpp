/*
 * Builds a dialog that edits either a slide's text alone or a quiz question with five variants,
 * the mode set by SSlide.SlideType when it is shown. EditTexts copies the texts into SSlide and
 * shows the dialog. FormShow fills the controls and resizes the form for the mode. OKGBClick joins
 * the memo's lines, checks the variants of a quiz and writes the result into SSlide, which
 * EditTexts then returns.
 */
#include "ui/dialogs/slide_text_and_variants.h"

#include <gdkmm/screen.h>

#include "controls/gbutton.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/message_box.h"
#include "toolkit/panel.h"
#include "ui/palette.h"

namespace {

constexpr int kGap = 20;

// A white bold heading of 13 pixels.
std::unique_ptr<TLabel> Heading(TWinControl& parent, const std::string& text, const TRect& r) {
  auto l = MakeDialogHeading(parent, text, r);
  l->Font().Size = 13;
  return l;
}

// A push button of the dialog's bottom row, rounded with a radius of 16.
std::unique_ptr<TGButton> RowButton(TWinControl& parent, const std::string& text, int left,
                                    int width) {
  // Top 360 is only a start; FormShow moves both buttons for the mode.
  auto b = MakeDialogButton(parent, text, Rect(left, 360, left + width, 392));
  b->SetRadius(16);
  return b;
}

void ShowMark(TGButton& toggle) {
  // The caption ">" marks a pressed toggle, an empty caption a released one.
  toggle.SetText(toggle.Down() ? ">" : "");
}

}  // namespace

TSlideTextAndVariantsF::TSlideTextAndVariantsF() : TDialogForm(428, 414) {
  TWinControl& client = Client();

  TextL = Heading(client, "", Rect(24, 16, 24 + 377, 16 + 17));

  TextM = MakeDialogMemo(client, Bounds(24, 40, 376, 98));
  TextM->SetWordWrap(true);
  TextM->WantReturns = true;

  VariantsL = Heading(client, "Варианты ответа", Rect(24, 152, 24 + 376, 152 + 17));

  VariantsP = std::make_unique<TPanel>();
  VariantsP->SetParent(&client);
  VariantsP->SetBounds(24, 176, 376, 168);
  VariantsP->SetColor(clTeal);

  // Pointers to the members let one loop fill all five pairs, with rows 32 pixels apart.
  std::unique_ptr<TEdit>* edits[] = {&Variant1E, &Variant2E, &Variant3E, &Variant4E, &Variant5E};
  std::unique_ptr<TGButton>* toggles[] = {&Variant1GB, &Variant2GB, &Variant3GB, &Variant4GB,
                                          &Variant5GB};
  for (int i = 0; i < 5; ++i) {
    const int top = 8 + 32 * i;
    auto e = MakeDialogEdit(*VariantsP, Bounds(32, top, 344, 23));
    e->Name = "Variant" + std::to_string(i + 1) + "E";
    *edits[i] = std::move(e);

    auto b = std::make_unique<TGButton>();
    b->Name = "Variant" + std::to_string(i + 1) + "GB";
    b->SetParent(VariantsP.get());
    b->SetBounds(0, top, 23, 23);
    b->SetRadius(5);
    b->SetDownFixing(true);
    TGButton* self = b.get();
    // All five toggles share one handler, which learns the clicked toggle through the captured
    // pointer.
    b->OnClick = [this, self](TObject*) { Variant1GBClick(self); };
    *toggles[i] = std::move(b);
  }

  OKGB = RowButton(client, "ОК", 24, 168);
  OKGB->OnClick = [this](TObject*) { OKGBClick(); };
  CancelGB = RowButton(client, "Отмена", 224, 176);
  CancelGB->OnClick = [this](TObject*) { CancelGBClick(); };
}

TSlideTextAndVariantsF::~TSlideTextAndVariantsF() = default;

TEdit* TSlideTextAndVariantsF::VariantEdit(int i) const {
  const std::unique_ptr<TEdit>* edits[] = {&Variant1E, &Variant2E, &Variant3E, &Variant4E,
                                           &Variant5E};
  // Any index outside 1 to 5 gives null.
  return i >= 1 && i <= 5 ? edits[i - 1]->get() : nullptr;
}

TGButton* TSlideTextAndVariantsF::VariantToggle(int i) const {
  const std::unique_ptr<TGButton>* toggles[] = {&Variant1GB, &Variant2GB, &Variant3GB, &Variant4GB,
                                                &Variant5GB};
  return i >= 1 && i <= 5 ? toggles[i - 1]->get() : nullptr;
}

std::optional<TSlideTexts> TSlideTextAndVariantsF::EditTexts(const TSlideTexts& texts) {
  SSlide = texts;
  if (ShowModal() != mrOk) return std::nullopt;
  return SSlide;
}

void TSlideTextAndVariantsF::FormShow() {
  const bool quiz = SSlide.SlideType == stVictorina;
  int buttonsTop;
  if (quiz) {
    SetCaption("Редактирование вопроса и вариантов ответа");
    TextL->SetCaption("Текст вопроса");
    VariantsP->Show();
    VariantsL->Show();
    buttonsTop = VariantsP->Top() + VariantsP->Height() + kGap;
    for (int i = 1; i <= 5; ++i) {
      VariantToggle(i)->SetDown(SSlide.GoodAnswer[i]);
      ShowMark(*VariantToggle(i));
      VariantEdit(i)->SetText(SSlide.Variants[i]);
    }
  } else {
    SetCaption("Редактирование текста слайда");
    TextL->SetCaption("Текст слайда");
    VariantsP->Hide();
    VariantsL->Hide();
    buttonsTop = TextM->Top() + TextM->Height() + kGap;
  }
  TextM->SetText(SSlide.Text);
  OKGB->SetTop(buttonsTop);
  CancelGB->SetTop(buttonsTop);
  // Example: for a quiz, 176 + 168 + 20 puts the buttons at 364 and the form at 364 + 32 + 20 =
  // 416; otherwise 40 + 98 + 20 gives 158 and a height of 210.
  SetHeight(buttonsTop + OKGB->Height() + kGap);
  // Re-centred for the new height.
  Glib::RefPtr<Gdk::Screen> screen = Window().get_screen();
  // Only the vertical position changes; Left stays as it is.
  SetPosition(Left(), (screen->get_height() - Height()) / 2);
  TextM->SetFocus();
}

void TSlideTextAndVariantsF::Variant1GBClick(TGButton* Sender) {
  ShowMark(*Sender);
}

void TSlideTextAndVariantsF::OKGBClick() {
  const std::string text = JoinMemoLines(TextM->Lines());
  // A plain slide keeps the variants and marks it came with.
  if (SSlide.SlideType != stVictorina) {
    SSlide.Text = text;
    SetModalResult(mrOk);
    return;
  }
  TFive<std::string> variants;
  TFive<bool> marks;
  for (int i = 1; i <= 5; ++i) {
    variants[i] = VariantEdit(i)->Text();
    marks[i] = VariantToggle(i)->Down();
  }
  const std::string refusal = VariantsRefusal(variants, marks);
  // A refusal is shown and the dialog stays open with the edits intact.
  if (!refusal.empty()) {
    ShowMessage(refusal);
    return;
  }
  SSlide.Text = text;
  SSlide.Variants = variants;
  // Marks beside empty fields are dropped, so every stored mark has a variant.
  SSlide.GoodAnswer = StoredMarks(variants, marks);
  SetModalResult(mrOk);
}

void TSlideTextAndVariantsF::CancelGBClick() {
  SetModalResult(mrCancel);
}
