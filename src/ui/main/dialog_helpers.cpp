// The main window's helpers that run a dialog over the dimmed window.
#include "toolkit/edit.h"
#include "toolkit/std_dialogs.h"
#include "ui/dialogs/custom_dialog.h"
#include "ui/dialogs/dimmed.h"
#include "ui/main/main_form.h"

int TMainF::ShowModalForm(TForm* F, bool ShadowBackground) {
  // A missing form counts as mrCancel, and the window is not dimmed.
  if (!F) return mrCancel;
  // The dimming object lives until ShowModal returns, so the window is shaded only while the form
  // is open.
  TDimmed dim(*this, ShadowBackground);
  return F->ShowModal();
}

bool TMainF::ShowStandartDialog(TFileDialog* D, const std::string& dDefaultExt,
                                const std::string& dFilter, const std::string& dFileName,
                                bool ShadowBackground) {
  // A missing dialog returns false before anything is dimmed.
  if (!D) return false;
  TDimmed dim(*this, ShadowBackground);
  // All three settings are written on every call, so a name left from an earlier use is replaced.
  // ChoosePictureFile, for example, passes "" as the name.
  D->DefaultExt = dDefaultExt;
  D->Filter = dFilter;
  D->FileName = dFileName;
  return D->Execute();
}

bool TMainF::ShowStandartPrintDialog(bool ShadowBackground) {
  TDimmed dim(*this, ShadowBackground);
  return PrintDialog->Execute();
}

bool TMainF::ShowStandartColorDialog(bool ShadowBackground) {
  TDimmed dim(*this, ShadowBackground);
  return ColorDialog->Execute();
}

int TMainF::ShowCustomDialog(const std::string& ACaption, const std::vector<std::string>& APrompts,
                             const std::vector<std::string>& AValues,
                             const std::vector<bool>& APasswords,
                             const std::vector<std::string>& AButtonsLabels,
                             bool ShadowBackground) {
  // Only the button result is kept; the typed values are dropped.
  return AskCustomDialog(ACaption, APrompts, AValues, APasswords, AButtonsLabels, ShadowBackground)
      .ModalResult;
}

TCustomDialogAnswer TMainF::AskCustomDialog(const std::string& ACaption,
                                            const std::vector<std::string>& APrompts,
                                            const std::vector<std::string>& AValues,
                                            const std::vector<bool>& APasswords,
                                            const std::vector<std::string>& AButtonsLabels,
                                            bool ShadowBackground) {
  TCustomDialogF* d = CustomDialogF;
  // With no dialog, or with one already open, a default answer is returned and nothing is shown.
  if (!d) return {};
  // One question at a time: a second one asked while the dialog is open
  // (from a timer of the nested loop) would overwrite the open one's fields.
  if (d->Visible()) return {};
  TCustomDialogAnswer answer;
  {
    // The braces end the dimming before the queued messages are shown. Each of those messages dims
    // the window again for its own dialog.
    TDimmed dim(*this, ShadowBackground);
    answer = d->Ask(ACaption, APrompts, AValues, APasswords, AButtonsLabels);
  }
  // Messages that came while the dialog was open (a quiz that timed out)
  // are shown now, in their order.
  while (!PendingMessages.empty()) {
    // Each message is copied and removed before it is shown, so the nested dialog that shows it
    // only drains messages queued after it. The order stays first in, first out.
    const std::string msg = PendingMessages.front();
    PendingMessages.erase(PendingMessages.begin());
    CustomShowMessage(msg);
  }
  return answer;
}

void TMainF::CustomShowMessage(const std::string& aMsg) {
  // While the dialog is open the message is queued. AskCustomDialog shows it once that dialog
  // closes.
  if (CustomDialogF && CustomDialogF->Visible()) {
    PendingMessages.push_back(aMsg);
    return;
  }
  // No prompts or values are passed; only the text and the button labels reach the dialog.
  ShowCustomDialog(aMsg, {}, {}, {}, {"", "OK"}, ShadowDialogBackground);
}

int TMainF::CustomMessageDlg(const std::string& aMsg) {
  // Asks a yes-or-no question and returns the raw button result to the caller.
  return ShowCustomDialog(aMsg, {}, {}, {}, {"Да", "Нет"}, ShadowDialogBackground);
}

std::string TMainF::CustomInputBox(const std::string& ACaption, const std::string& APrompt,
                                   const std::string& aValue, bool APassword) {
  const TCustomDialogAnswer a = AskCustomDialog(ACaption, {APrompt}, {aValue}, {APassword},
                                                {"OK", "Отмена"}, ShadowDialogBackground);
  // A result of mrYes, from OK, returns the first typed value. Any other result gives an empty
  // string, so a cancel looks the same as an empty entry.
  return a.ModalResult == mrYes ? a.Values[0] : std::string();
}

bool TMainF::CustomInputQuery(const std::string& ACaption, const std::vector<std::string>& APrompts,
                              std::vector<std::string>& AValues,
                              const std::vector<bool>& APasswords) {
  const TCustomDialogAnswer a = AskCustomDialog(ACaption, APrompts, AValues, APasswords,
                                                {"OK", "Отмена"}, ShadowDialogBackground);
  if (a.ModalResult != mrYes) return false;
  // Only as many values as both vectors hold are copied back. Any extra entries in AValues keep
  // their old values.
  for (std::size_t i = 0; i < AValues.size() && i < a.Values.size(); ++i) AValues[i] = a.Values[i];
  return true;
}
