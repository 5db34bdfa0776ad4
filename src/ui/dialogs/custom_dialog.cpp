/*
 * A reusable modal dialog whose caption, up to three labelled fields and two buttons are set each
 * time it is shown. Ask stores the requested parts in the A* members and calls ShowModal. FormShow
 * measures the word-wrapped labels, passes their heights to LayOutCustomDialog, places, shows or
 * hides each part from the result, and centres the window. The first field is guarded: forbidden
 * single-byte keys are dropped and a hint is shown, and its text goes through TTema::TrimFileName
 * on every change and on confirmation. After the modal loop, Ask reads back all three fields,
 * hidden ones included.
 */
#include "ui/dialogs/custom_dialog.h"

#include <gdk/gdkkeysyms.h>

#include "controls/gbutton.h"
#include "datastore/tema.h"
#include "toolkit/edit.h"
#include "toolkit/guard.h"
#include "toolkit/label.h"
#include "toolkit/message_box.h"
#include "toolkit/timer.h"
#include "ui/palette.h"

namespace {
constexpr int kDialogWidth = 526;
constexpr int kTextLeft = 26;
constexpr int kTextWidth = 478;
}  // namespace

TCustomDialogLayout LayOutCustomDialog(int captionHeight, const std::vector<int>& labelHeights,
                                       int editHeight, int buttonHeight) {
  TCustomDialogLayout l;
  // Worked case: a 15-pixel caption, one 30-pixel label, 23-pixel fields and 32-pixel buttons.
  // This gives caption 20, label 60, field 95, buttons 138 and height 190.
  int h = 20;
  if (captionHeight >= 0) {
    l.CaptionTop = h;
    h += captionHeight + 25;
  }
  // Heights past the third are ignored, because the layout arrays hold only three places.
  for (std::size_t i = 0; i < labelHeights.size() && i < 3; ++i) {
    l.LabelTop[i] = h;
    h += labelHeights[i] + 5;
    l.EditTop[i] = h;
    h += editHeight + 20;
  }
  l.ButtonsTop = h;
  l.Height = h + buttonHeight + 20;
  return l;
}

std::string ForbiddenSymbolsText() {
  return "Запрещенные символы: " + std::string(TTema::StopSymbols);
}

TCustomDialogF::TCustomDialogF() : TDialogForm(kDialogWidth, 283) {
  auto makeLabel = [this](int top, bool bold) {
    auto l = std::make_unique<TLabel>();
    l->SetParent(&Client());
    l->Font().Color = clWhite;
    l->Font().Style = bold ? fsBold : 0;
    l->SetColor(clTeal);
    l->SetBounds(kTextLeft, top, kTextWidth, 15);
    l->SetWordWrap(true);
    l->SetMaxWidth(kTextWidth);
    // Auto size under a maximum width lets a wrapped label grow in height, and FormShow reads that
    // height back for the layout.
    l->SetAutoSize(true);
    return l;
  };
  CaptionL = makeLabel(18, true);
  Value1L = makeLabel(48, false);
  Value2L = makeLabel(104, false);
  Value3L = makeLabel(160, false);

  auto makeEdit = [this](int top) {
    auto e = MakeDialogEdit(Client(), Bounds(kTextLeft, top, kTextWidth, 23));
    e->Font().Size = 13;
    e->ApplyLook();
    // All three fields route their keys here, so Enter in any of them confirms.
    e->OnKeyPress = [this](TObject*, char& Key) { Value1EKeyPress(Key); };
    return e;
  };
  Value1E = makeEdit(72);
  Value2E = makeEdit(128);
  Value3E = makeEdit(184);
  // Only the first field is capped at 50 characters and cleaned on change. FormCreate quotes this
  // cap in its hint.
  Value1E->SetMaxLength(50);
  Value1E->OnChange = [this](TObject*) { Value1EChange(); };
  Value1E->OnUTF8KeyPress = [this](TObject*, std::string& key) { Value1EUTF8KeyPress(key); };

  auto makeButton = [this](int left, const std::string& text) {
    auto b = std::make_unique<TGButton>();
    b->SetParent(&Client());
    b->SetBounds(left, 232, 208, 32);
    b->SetRadius(16);
    b->SetText(text);
    b->Font().Color = clWhite;
    b->Font().Style = fsBold;
    return b;
  };
  YesGB = makeButton(24, "Да");
  NoGB = makeButton(296, "Нет");
  YesGB->OnClick = [this](TObject*) { YesGBClick(); };
  NoGB->OnClick = [this](TObject*) { NoGBClick(); };

  HintP = std::make_unique<TLabel>();
  HintP->SetParent(&Client());
  HintP->SetBounds(296, 48, 207, 15);
  HintP->Alignment = taRightJustify;
  HintP->Transparent = false;
  HintP->SetColor(kPressedColor);
  HintP->Font().Color = clWhite;
  HintP->Font().Style = fsBold;
  HintP->SetCaption("  " + ForbiddenSymbolsText() + "  ");
  // Sized to its text and kept at the top right edge, whatever the font.
  HintP->SetAutoSize(true);
  // The right edge stays at 296 + 207 = 503: once auto-size has set the width, Left is moved back
  // by that width.
  HintP->SetLeft(296 + 207 - HintP->Width());
  HintP->Hide();

  HideHintTimer = std::make_unique<TTimer>();
  HideHintTimer->SetInterval(3000);
  // The timer is enabled by a forbidden keystroke, and each tick hides the hint.
  HideHintTimer->OnTimer = [this](TObject*) { HideHintTimerTimer(); };

  // A message (no field, one button) is closed by Enter like the window
  // system's own; a question waits for its answer to be clicked.
  Window().signal_key_press_event().connect(
      [this](GdkEventKey* e) {
        if (e->keyval != GDK_Return && e->keyval != GDK_KP_Enter) return false;
        // The key is taken only when no field is shown and exactly one button is visible. Equal
        // visibility means both or neither, so those cases fall through.
        if (Value1E->Visible() || YesGB->Visible() == NoGB->Visible()) return false;
        Guarded([this] { YesGB->Visible() ? YesGBClick() : NoGBClick(); });
        // Returning true stops the window system from handling this Enter any further.
        return true;
      },
      false);

  // Called last because FormCreate reads Value1E's maximum length, which is only set above.
  FormCreate();
}

TCustomDialogF::~TCustomDialogF() = default;

void TCustomDialogF::FormCreate() {
  const std::string hint =
      "Ограничение длины: " + std::to_string(Value1E->MaxLength()) + "\n" + ForbiddenSymbolsText();
  SetHint(hint);
  // Only the first field shows it, as its tooltip: not messages and questions.
  SetShowHint(false);
  Value1E->SetHint(hint);
}

TLabel* TCustomDialogF::LabelOf(int i) const {
  // Any number other than 1 or 2 gives the third label, and EditOf below does the same.
  return i == 1 ? Value1L.get() : i == 2 ? Value2L.get() : Value3L.get();
}

TEdit* TCustomDialogF::EditOf(int i) const {
  return i == 1 ? Value1E.get() : i == 2 ? Value2E.get() : Value3E.get();
}

TCustomDialogAnswer TCustomDialogF::Ask(const std::string& Caption, const TPrompts& Prompts,
                                        const TValues& Values, const TPasswords& Passwords,
                                        const TButtonsLabels& ButtonsLabels) {
  ACaption = Caption;
  APrompts = Prompts;
  AValues = Values;
  APasswords = Passwords;
  AButtonsLabels = ButtonsLabels;
  TCustomDialogAnswer answer;
  // The parts are stored before ShowModal because FormShow lays the window out from them.
  answer.ModalResult = ShowModal();
  // Hidden fields are returned too; they still hold the text from an earlier showing, since
  // FormShow fills only the fields it shows.
  for (int i = 1; i <= 3; ++i) answer.Values[i - 1] = EditOf(i)->Text();
  return answer;
}

TEdit* TCustomDialogF::FieldByName(const std::string& name) const {
  // Only the exact names Value1E, Value2E and Value3E match; any other name yields null.
  for (int i = 1; i <= 3; ++i)
    if (name == "Value" + std::to_string(i) + "E") return EditOf(i);
  return nullptr;
}

void TCustomDialogF::FormShow() {
  // -1 tells LayOutCustomDialog there is no caption, so no space is reserved for one.
  int captionHeight = -1;
  if (!ACaption.empty()) {
    CaptionL->SetCaption(ACaption);
    captionHeight = CaptionL->Height();
  }
  CaptionL->SetVisible(!ACaption.empty());

  std::vector<int> labelHeights;
  const std::size_t fields = std::min<std::size_t>(APrompts.size(), 3);
  for (std::size_t i = 0; i < fields; ++i) {
    TLabel* l = LabelOf(static_cast<int>(i) + 1);
    l->SetCaption(APrompts[i]);
    // The height is read after the caption is set, because the auto-sized label wraps to its new
    // text.
    labelHeights.push_back(l->Height());
  }
  const TCustomDialogLayout lay =
      LayOutCustomDialog(captionHeight, labelHeights, Value1E->Height(), YesGB->Height());
  if (captionHeight >= 0) CaptionL->SetTop(lay.CaptionTop);
  for (int i = 1; i <= 3; ++i) {
    TLabel* l = LabelOf(i);
    TEdit* e = EditOf(i);
    const bool shown = static_cast<std::size_t>(i) <= fields;
    if (shown) {
      l->SetTop(lay.LabelTop[i - 1]);
      e->SetTop(lay.EditTop[i - 1]);
      // Missing values and missing password flags fall back to empty text and plain display.
      e->SetText(i - 1 < static_cast<int>(AValues.size()) ? AValues[i - 1] : "");
      const bool password = i - 1 < static_cast<int>(APasswords.size()) && APasswords[i - 1];
      e->SetPasswordChar(password ? '*' : 0);
    }
    l->SetVisible(shown);
    e->SetVisible(shown);
  }
  if (Value1E->Visible()) {
    Value1E->SetFocus();
    // The first field keeps its text unselected, the caret at its end.
    Value1E->Entry().set_position(-1);
    // The forbidden-symbols hint sits on the first label's row.
    HintP->SetTop(Value1L->Top());
  }
  YesGB->SetTop(lay.ButtonsTop);
  NoGB->SetTop(lay.ButtonsTop);
  SetClientSize(kDialogWidth, lay.Height);
  const std::string yes = AButtonsLabels.size() > 0 ? AButtonsLabels[0] : "";
  const std::string no = AButtonsLabels.size() > 1 ? AButtonsLabels[1] : "";
  if (!yes.empty()) YesGB->SetText(yes);
  // An empty label hides its button, so passing no button labels gives a dialog with no buttons.
  YesGB->SetVisible(!yes.empty());
  if (!no.empty()) NoGB->SetText(no);
  NoGB->SetVisible(!no.empty());
  Glib::RefPtr<Gdk::Screen> screen = Window().get_screen();
  // The window is centred using the computed height, not the window's earlier size.
  SetPosition((screen->get_width() - kDialogWidth) / 2, (screen->get_height() - lay.Height) / 2);
}

void TCustomDialogF::YesGBClick() {
  // The first field is cleaned before the emptiness check, so the check and the returned value see
  // the same text.
  if (Value1E->Visible()) Value1E->SetText(TTema::TrimFileName(Value1E->Text()));
  for (int i = 1; i <= 3; ++i) {
    TEdit* e = EditOf(i);
    // The first field holds a name: blanks alone name nothing either.
    const bool empty =
        i == 1 ? e->Text().find_first_not_of(" \t") == std::string::npos : e->Text().empty();
    if (e->Visible() && empty) {
      ShowMessage("Заполните все поля");
      return;
    }
  }
  SetModalResult(6);  // mrYes
}

void TCustomDialogF::NoGBClick() {
  SetModalResult(7);
}  // mrNo

void TCustomDialogF::Value1EChange() {
  if (!Value1E->Visible()) return;
  const std::string text = Value1E->Text();
  const std::string clean = TTema::TrimFileName(text);
  // The text is replaced only when cleaning actually changed it.
  if (clean != text) Value1E->SetText(clean);
}

void TCustomDialogF::Value1EUTF8KeyPress(std::string& UTF8Key) {
  // Only single-byte keys are checked against the forbidden set, so multi-byte characters pass. A
  // matching key is cleared, and the hint is shown with its timer started.
  if (UTF8Key.size() == 1 && TTema::StopSymbols.find(UTF8Key[0]) != std::string_view::npos) {
    UTF8Key.clear();
    HintP->Show();
    HideHintTimer->SetEnabled(true);
  }
}

void TCustomDialogF::Value1EKeyPress(char& Key) {
  // 13 is Enter.
  if (Key == 13) YesGBClick();
}

void TCustomDialogF::HideHintTimerTimer() {
  HintP->Hide();
}
