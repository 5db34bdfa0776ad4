#pragma once
// The dialog for the text of a slide and, for a quiz question, its five
// answer variants with the toggles that mark the correct ones.
#include <memory>
#include <optional>
#include <string>

#include "ui/dialogs/dialog_form.h"
#include "ui/dialogs/logic/slide_texts.h"

class TLabel;
class TMemo;
class TPanel;
class TEdit;
class TGButton;

class TSlideTextAndVariantsF : public TDialogForm {
 public:
  TSlideTextAndVariantsF();
  ~TSlideTextAndVariantsF() override;

  // Shows the dialog modally on the texts and gives the edited texts, or
  // nothing when it was cancelled.
  std::optional<TSlideTexts> EditTexts(const TSlideTexts& texts);

  std::unique_ptr<TLabel> TextL;
  std::unique_ptr<TMemo> TextM;
  std::unique_ptr<TLabel> VariantsL;
  std::unique_ptr<TPanel> VariantsP;
  std::unique_ptr<TEdit> Variant1E, Variant2E, Variant3E, Variant4E, Variant5E;
  std::unique_ptr<TGButton> Variant1GB, Variant2GB, Variant3GB, Variant4GB, Variant5GB;
  std::unique_ptr<TGButton> OKGB;
  std::unique_ptr<TGButton> CancelGB;
  // The texts the dialog shows; OK writes the edited ones back here.
  TSlideTexts SSlide;

  // Field and toggle of variant i, 1 to 5.
  TEdit* VariantEdit(int i) const;
  TGButton* VariantToggle(int i) const;

  void Variant1GBClick(TGButton* Sender);
  void OKGBClick();
  void CancelGBClick();

 protected:
  void FormShow() override;
};
