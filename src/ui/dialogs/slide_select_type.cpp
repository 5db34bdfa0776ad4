/*
 * Offers the three attachment kinds as rows of a tree view, each drawn with its picture from the
 * image list, and turns the chosen row into a kind value. TIIndex follows the selection through
 * the change and double-click handlers and is reset to row 0 on each showing. SelectKind adds
 * TIIndex to tiImage.
 */
#include "ui/dialogs/slide_select_type.h"

#include "controls/gbutton.h"
#include "datastore/slide.h"
#include "toolkit/image_list.h"
#include "toolkit/label.h"
#include "toolkit/tree_view.h"
#include "ui/dialogs/kind_pictures.h"
#include "ui/palette.h"

namespace {

constexpr int kRowHeight = 40;

}  // namespace

TSlideSelectTypeF::TSlideSelectTypeF() : TDialogForm(305, 304, "Выбор интерактивного вложения") {
  TWinControl& client = Client();

  TypeInteractivL =
      MakeDialogHeading(client, "Интерактивное вложение", Rect(27, 16, 27 + 253, 16 + 24));
  TypeInteractivL->Font().Size = 13;

  TypeInteractivIL = std::make_unique<TImageList>(kKindPictureSize, kKindPictureSize);
  // The pictures are drawn on the tree's own colour so they blend into the rows.
  AddKindPictures(*TypeInteractivIL, kPanelColor);

  TypeInteractivTV = std::make_unique<TTreeView>();
  TTreeView& tv = *TypeInteractivTV;
  tv.SetParent(&client);
  tv.SetBounds(27, 48, 252, 192);
  tv.SetColor(kPanelColor);
  tv.DefaultItemHeight = kRowHeight;
  tv.Indent = 4;
  tv.RowSelect = true;
  tv.SelectionColor = kSelectColor;
  tv.SelectionFontColor = kLightText;
  tv.Font().Color = clWhite;
  tv.Font().Style = fsBold;
  tv.ImageWidth = kKindPictureSize;
  tv.ImageHeight = kKindPictureSize;
  tv.DrawImage = [this](TCanvas& c, int index, int x, int y) {
    TypeInteractivIL->Draw(c, x, y, index);
  };
  int index = 0;
  // Image indices 0 to 2 follow the order in which AddKindPictures draws.
  for (const char* row : {"Изображение", "График", "Аудиодорожка"})
    tv.Add(row)->SetImageIndex(index++);
  tv.OnChange = [this](TObject*, TTreeNode* n) { TypeInteractivTVChange(n); };
  tv.OnDblClick = [this](TObject*) { TypeInteractivTVDblClick(); };

  OKGB = MakeDialogButton(client, "ОК", Rect(27, 256, 27 + 112, 256 + 32));
  OKGB->SetRadius(16);
  OKGB->OnClick = [this](TObject*) { OKGBClick(); };
  CancelGB = MakeDialogButton(client, "Отмена", Rect(167, 256, 167 + 112, 256 + 32));
  CancelGB->SetRadius(16);
  CancelGB->OnClick = [this](TObject*) { CancelGBClick(); };
}

TSlideSelectTypeF::~TSlideSelectTypeF() = default;

std::optional<std::int32_t> TSlideSelectTypeF::SelectKind() {
  if (ShowModal() != mrOk) return std::nullopt;
  // Row 0, 1 or 2 is added to tiImage, so the kinds must follow tiImage one after another in row
  // order.
  return static_cast<std::int32_t>(TIIndex + tiImage);
}

void TSlideSelectTypeF::FormShow() {
  TIIndex = 0;
  // Each showing starts on the first row, whatever was chosen before.
  TypeInteractivTV->SetSelected(TypeInteractivTV->GetFirstNode());
}

void TSlideSelectTypeF::TypeInteractivTVChange(TTreeNode* Node) {
  // A null node leaves TIIndex as it was.
  if (Node) TIIndex = Node->Index();
}

void TSlideSelectTypeF::TypeInteractivTVDblClick() {
  // The change report of the press may still wait: take the row now.
  if (TTreeNode* n = TypeInteractivTV->Selected()) TIIndex = n->Index();
  OKGBClick();
}

void TSlideSelectTypeF::OKGBClick() {
  SetModalResult(mrOk);
}

void TSlideSelectTypeF::CancelGBClick() {
  SetModalResult(mrCancel);
}
