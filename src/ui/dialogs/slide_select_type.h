#pragma once
// The dialog in which the teacher picks the attachment kind of a new slide:
// a picture, a graph or an audio track.
#include <cstdint>
#include <memory>
#include <optional>

#include "ui/dialogs/dialog_form.h"

class TLabel;
class TTreeView;
class TTreeNode;
class TGButton;
class TImageList;

class TSlideSelectTypeF : public TDialogForm {
 public:
  TSlideSelectTypeF();
  ~TSlideSelectTypeF() override;

  // Shows the dialog modally and gives the chosen kind, tiImage, tiGraph or
  // tiMusic, or nothing when it was cancelled.
  std::optional<std::int32_t> SelectKind();

  std::unique_ptr<TLabel> TypeInteractivL;
  std::unique_ptr<TTreeView> TypeInteractivTV;
  std::unique_ptr<TGButton> OKGB;
  std::unique_ptr<TGButton> CancelGB;
  std::unique_ptr<TImageList> TypeInteractivIL;
  // The chosen row, 0 to 2.
  int TIIndex = 0;

  void TypeInteractivTVChange(TTreeNode* Node);
  void TypeInteractivTVDblClick();
  void OKGBClick();
  void CancelGBClick();

 protected:
  void FormShow() override;
};
