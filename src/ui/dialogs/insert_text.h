#pragma once
// The dialog for the text block placed over the drawing board: the text,
// bold, italic and underline, the size in points (1 to 200) and the
// background, a colour or none. Its fields keep their settings from one use
// to the next; the placed block reads them whenever it is drawn.
#include <memory>
#include <string>
#include <vector>

#include "toolkit/canvas.h"
#include "ui/dialogs/dialog_form.h"

class TLabel;
class TMemo;
class TEdit;
class TGButton;
class TPanel;
class TColorDialog;

class TInsertTextF : public TDialogForm {
 public:
  TInsertTextF();
  ~TInsertTextF() override;

  // Shows the dialog modally and tells whether it ended with OK. Any other
  // end puts every field back as it was when the dialog opened.
  bool EditText();

  // What the placed block takes from the fields.
  std::vector<std::string> Lines() const;
  int TextSize() const;  // points
  TFontStyles TextStyle() const;
  bool NoBackground() const;
  TColor Background() const;

  std::unique_ptr<TLabel> TextL;
  std::unique_ptr<TMemo> TextM;
  std::unique_ptr<TGButton> TextBoldGB;
  std::unique_ptr<TGButton> TextItalicGB;
  std::unique_ptr<TGButton> TextUnderlineGB;
  std::unique_ptr<TGButton> TextSizeDownGB;
  std::unique_ptr<TEdit> TextSizeE;  // the size lives in its Tag
  std::unique_ptr<TGButton> TextSizeUpGB;
  std::unique_ptr<TGButton> TransparentGB;
  std::unique_ptr<TPanel> ColorP;
  std::unique_ptr<TGButton> OKGB;
  std::unique_ptr<TGButton> CancelGB;
  std::unique_ptr<TColorDialog> ColorDialog;

  void OKGBClick();
  void CancelGBClick();
  void ColorPClick();
  void TextMChange();
  void TextSizeDownGBClick();
  void TextSizeUpGBClick();
  void TextSizeEChange();
  void TextSizeEMouseWheel(int WheelDelta, bool& Handled);

 protected:
  void FormShow() override;

 private:
  struct TFields {
    std::string Text;
    bool Bold, Italic, Underline;
    long Size;
    std::string SizeText;
    bool NoBackground;
    TColor Background;
  };
  TFields Fields() const;
  void SetFields(const TFields& f);
  // Puts a size into the Tag and the field.
  void ShowTextSize(int v);

  // The field's last acceptable text: anything else pasted is put back to it.
  std::string size_text_ = "12";
  bool changing_ = false;
};
