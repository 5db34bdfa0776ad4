#pragma once
// The program's own question and input window: a caption, up to three
// labelled one-line fields and up to two rounded buttons, laid out from what
// the caller asks for each time it is shown.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ui/dialogs/dialog_form.h"

class TLabel;
class TEdit;
class TGButton;
class TTimer;

using TPrompts = std::vector<std::string>;
using TValues = std::vector<std::string>;
using TPasswords = std::vector<bool>;
using TButtonsLabels = std::vector<std::string>;

// Vertical places of the dialog's parts; a hidden part keeps -1.
struct TCustomDialogLayout {
  int CaptionTop = -1;
  std::array<int, 3> LabelTop{-1, -1, -1};
  std::array<int, 3> EditTop{-1, -1, -1};
  int ButtonsTop = 0;
  int Height = 0;  // of the whole window
};

// captionHeight < 0: no caption; one label height per field shown.
TCustomDialogLayout LayOutCustomDialog(int captionHeight, const std::vector<int>& labelHeights,
                                       int editHeight, int buttonHeight);

// "Запрещенные символы: " followed by the forbidden characters.
std::string ForbiddenSymbolsText();

// What the dialog gives back: the button pressed (mrYes for the first,
// mrNo for the second, mrCancel when it could not be shown) and the text of
// each of the three fields.
struct TCustomDialogAnswer {
  int ModalResult = mrCancel;
  std::array<std::string, 3> Values;
};

class TCustomDialogF : public TDialogForm {
 public:
  TCustomDialogF();
  ~TCustomDialogF() override;

  // Shows the dialog modally with these parts and gives back the answer.
  TCustomDialogAnswer Ask(const std::string& Caption, const TPrompts& Prompts,
                          const TValues& Values, const TPasswords& Passwords,
                          const TButtonsLabels& ButtonsLabels);

  // What the dialog shows, set by Ask before each showing.
  std::string ACaption;
  TPrompts APrompts;
  TValues AValues;
  TPasswords APasswords;
  TButtonsLabels AButtonsLabels{"Да", "Нет"};

  std::unique_ptr<TLabel> CaptionL;
  std::unique_ptr<TLabel> Value1L, Value2L, Value3L;
  std::unique_ptr<TEdit> Value1E, Value2E, Value3E;
  std::unique_ptr<TGButton> YesGB, NoGB;
  std::unique_ptr<TLabel> HintP;
  std::unique_ptr<TTimer> HideHintTimer;

  // The field of number i (1 to 3), as found by its name "Value" + i + "E".
  TEdit* FieldByName(const std::string& name) const;

  void YesGBClick();
  void NoGBClick();
  void Value1EChange();
  void Value1EUTF8KeyPress(std::string& UTF8Key);
  void Value1EKeyPress(char& Key);
  void HideHintTimerTimer();

 protected:
  void FormShow() override;

 private:
  void FormCreate();
  TLabel* LabelOf(int i) const;
  TEdit* EditOf(int i) const;
};
