/*
 * Builds the text-block dialog and keeps its settings between uses: the size lives in the size
 * field's Tag, the style and transparency in latching buttons, and the background in the colour
 * panel's own colour. EditText snapshots every field through Fields before the modal loop and
 * writes the snapshot back with SetFields unless OK ended it. The size field is changed from four
 * places: the buttons, the wheel, typing and SetFields. Each goes through ShowTextSize or is
 * guarded by changing_, so the field's change handler does not parse again the text the code wrote
 * itself.
 */
#include "ui/dialogs/insert_text.h"

#include "controls/gbutton.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/message_box.h"
#include "toolkit/panel.h"
#include "toolkit/std_dialogs.h"
#include "ui/common/scroll_bars.h"
#include "ui/dialogs/set_tool_size.h"
#include "ui/palette.h"
#include "ui/placed/logic/placed_geometry.h"

namespace {

// A button that stays down once pressed, its caption drawn in the style it stands for.
std::unique_ptr<TGButton> MakeLatching(TWinControl& parent, const std::string& text,
                                       const std::string& hint, const TRect& r, TFontStyles style) {
  auto b = MakeDialogButton(parent, text, r, hint);
  b->SetDownFixing(true);
  b->Font().Style = style;
  return b;
}

// Font size in points and panel colour of the first showing; later showings keep whatever the last
// OK left.
constexpr int kTextSizeStart = 12;
constexpr TColor kBackgroundStart = 0x008000;  // green

}  // namespace

TInsertTextF::TInsertTextF() : TDialogForm(413, 328, "Вставка текста") {
  TWinControl& client = Client();

  TextL = MakeDialogHeading(client, "Вставка текста", Bounds(1, 10, 411, 24));

  TextM = MakeDialogMemo(client, Bounds(22, 42, 368, 168));
  TextM->OnChange = [this](TObject*) { TextMChange(); };

  TextBoldGB = MakeLatching(client, "B", "Жирный шрифт", Bounds(22, 222, 30, 30), fsBold);
  // The italic and underline captions keep bold as well, so all three captions share one weight.
  TextItalicGB =
      MakeLatching(client, "I", "Курсивный шрифт", Bounds(58, 222, 30, 30), fsBold | fsItalic);
  TextUnderlineGB = MakeLatching(client, "U", "Подчеркнутый шрифт", Bounds(94, 222, 30, 30),
                                 fsBold | fsUnderline);

  TextSizeDownGB =
      MakeDialogButton(client, "-", Bounds(140, 225, 24, 24), "Уменьшить размер шрифта");
  TextSizeDownGB->OnClick = [this](TObject*) { TextSizeDownGBClick(); };
  TextSizeE = MakeDialogEdit(client, Bounds(168, 225, 48, 24));
  TextSizeE->SetHint("Размер шрифта");
  TextSizeE->SetMaxLength(3);
  TextSizeE->SetAlignment(taCenter);
  TextSizeE->Tag = kTextSizeStart;
  TextSizeE->SetText(std::to_string(kTextSizeStart));
  TextSizeE->OnChange = [this](TObject*) { TextSizeEChange(); };
  // Digits only; editing keys come as control characters and pass.
  TextSizeE->OnUTF8KeyPress = [](TObject*, std::string& key) {
    if (!IsToolSizeKey(key)) key.clear();
  };
  TextSizeE->OnMouseWheel = [this](TObject*, TShiftState, int WheelDelta, TPoint, bool& Handled) {
    TextSizeEMouseWheel(WheelDelta, Handled);
  };
  TextSizeUpGB = MakeDialogButton(client, "+", Bounds(220, 225, 24, 24), "Увеличить размер шрифта");
  TextSizeUpGB->OnClick = [this](TObject*) { TextSizeUpGBClick(); };

  TransparentGB =
      MakeLatching(client, "Без фона", "Прозрачность фона", Bounds(260, 222, 90, 30), fsBold);
  // Starts pressed, so a new block has no background until this is released.
  TransparentGB->SetDown(true);

  ColorP = std::make_unique<TPanel>();
  ColorP->SetParent(&client);
  ColorP->SetBounds(358, 222, 32, 30);
  ColorP->SetHint("Цвет фона");
  ColorP->SetColor(kBackgroundStart);
  ColorP->SetCursor(crHandPoint);
  ColorP->OnClick = [this](TObject*) { ColorPClick(); };

  OKGB = MakeDialogButton(client, "ОК", Bounds(96, 276, 100, 30));
  OKGB->OnClick = [this](TObject*) { OKGBClick(); };
  CancelGB = MakeDialogButton(client, "Отмена", Bounds(216, 276, 100, 30));
  CancelGB->OnClick = [this](TObject*) { CancelGBClick(); };

  ColorDialog = std::make_unique<TColorDialog>("Цвет фона");
}

TInsertTextF::~TInsertTextF() = default;

bool TInsertTextF::EditText() {
  // The snapshot is taken before ShowModal because the controls are edited live while the dialog
  // is open.
  const TFields opened = Fields();
  const bool ok = ShowModal() == mrOk;
  // Cancel changes nothing, now or when the block is drawn again later.
  if (!ok) SetFields(opened);
  return ok;
}

std::vector<std::string> TInsertTextF::Lines() const {
  return TextM->Lines();
}

int TInsertTextF::TextSize() const {
  return HoldTextSize(TextSizeE->Tag);
}

TFontStyles TInsertTextF::TextStyle() const {
  return (TextBoldGB->Down() ? fsBold : 0) | (TextItalicGB->Down() ? fsItalic : 0) |
         (TextUnderlineGB->Down() ? fsUnderline : 0);
}

bool TInsertTextF::NoBackground() const {
  return TransparentGB->Down();
}

TColor TInsertTextF::Background() const {
  return ColorP->Color();
}

TInsertTextF::TFields TInsertTextF::Fields() const {
  return {TextM->Text(),  TextBoldGB->Down(), TextItalicGB->Down(),  TextUnderlineGB->Down(),
          TextSizeE->Tag, TextSizeE->Text(),  TransparentGB->Down(), ColorP->Color()};
}

void TInsertTextF::SetFields(const TFields& f) {
  // Written only when it differs, so an unchanged memo is left alone.
  if (TextM->Text() != f.Text) TextM->SetText(f.Text);
  TextBoldGB->SetDown(f.Bold);
  TextItalicGB->SetDown(f.Italic);
  TextUnderlineGB->SetDown(f.Underline);
  // changing_ covers both the Tag and the text so TextSizeEChange ignores the write; size_text_
  // follows so that the restored text is the one a bad paste reverts to.
  changing_ = true;
  TextSizeE->Tag = f.Size;
  TextSizeE->SetText(f.SizeText);
  size_text_ = f.SizeText;
  changing_ = false;
  TransparentGB->SetDown(f.NoBackground);
  ColorP->SetColor(f.Background);
}

void TInsertTextF::FormShow() {
  TextM->SetFocus();
}

void TInsertTextF::OKGBClick() {
  // Only a truly empty memo is refused, and the message leaves the dialog open; text of blanks or
  // line breaks passes.
  if (TextM->Text().empty()) {
    ShowMessage("Поле текста пустое");
    return;
  }
  SetModalResult(mrOk);
}

void TInsertTextF::CancelGBClick() {
  SetModalResult(mrCancel);
}

void TInsertTextF::ColorPClick() {
  // The colour dialog opens on the current colour; cancelling it leaves the panel unchanged.
  ColorDialog->Color = ColorP->Color();
  if (ColorDialog->Execute()) ColorP->SetColor(ColorDialog->Color);
}

void TInsertTextF::TextMChange() {
  // A scroll bar only once the text no longer fits.
  const TScrollStyle wanted =
      GetTotalLinesCount(TextM.get()) < GetVisibleLinesCount(TextM.get()) ? ssNone : ssAutoVertical;
  // Nothing is done when the style is already right, so typing does not reset the scroll bars on
  // every key.
  if (wanted == TextM->ScrollBars()) return;
  // The caret position is saved and put back around the style change.
  const int caret = TextM->SelStart();
  TextM->SetScrollBars(wanted);
  TextM->SetSelStart(caret);
}

void TInsertTextF::ShowTextSize(int v) {
  TextSizeE->Tag = v;
  size_text_ = std::to_string(v);
  // Rewriting only on a difference keeps the caret where it is when the field already shows the
  // value, as after typing a valid number.
  if (TextSizeE->Text() != size_text_) {
    changing_ = true;
    TextSizeE->SetText(size_text_);
    changing_ = false;
  }
}

void TInsertTextF::TextSizeDownGBClick() {
  // Each step goes through HoldTextSize before it is shown, so the buttons cannot move the size
  // past its limits.
  ShowTextSize(HoldTextSize(TextSizeE->Tag - 1));
}

void TInsertTextF::TextSizeUpGBClick() {
  ShowTextSize(HoldTextSize(TextSizeE->Tag + 1));
}

void TInsertTextF::TextSizeEChange() {
  if (changing_) return;
  const std::string text = TextSizeE->Text();
  // Emptying the field keeps the Tag at the last size, so TextSize still gives it, and a later bad
  // paste restores the empty text.
  if (text.empty()) {
    // The size stays until digits are typed.
    size_text_.clear();
    return;
  }
  // A parsed size is shown back in its own form, which rewrites the field when the typed text
  // differs from it.
  if (const std::optional<int> size = TextSizeOfText(text)) {
    ShowTextSize(*size);
    return;
  }
  // Pasted text that is not a number is ignored, like a typed non-digit.
  changing_ = true;
  TextSizeE->SetText(size_text_);
  changing_ = false;
}

void TInsertTextF::TextSizeEMouseWheel(int WheelDelta, bool& Handled) {
  // WheelTextSize gives the new size from the current Tag and the wheel delta; Handled is set so
  // the wheel counts as used.
  ShowTextSize(WheelTextSize(static_cast<int>(TextSizeE->Tag), WheelDelta));
  Handled = true;
}
