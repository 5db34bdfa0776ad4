#pragma once
// A one-line edit field. It never holds a line break: typed, pasted or set
// text loses its CR and LF characters.
#include <gtkmm/entry.h>

#include <functional>
#include <string>

#include "toolkit/control.h"
#include "toolkit/label.h"

class TEdit : public TWinControl {
 public:
  TEdit();

  std::string Text() const;
  void SetText(const std::string& text);
  // At most this many characters (0: no limit).
  int MaxLength() const { return max_length_; }
  void SetMaxLength(int n);
  // Shows every character as PasswordChar; 0 shows the text.
  void SetPasswordChar(char c);
  char PasswordChar() const { return password_char_; }
  void SetAlignment(TAlignment a);
  void SetFocus();
  bool Focused() const;
  // Colours and font of the field (Color is the background).
  void ApplyLook();

  Gtk::Entry& Entry() { return entry_; }

  // After every change of the text.
  TNotifyEvent OnChange;
  // A typed key as a character (13 for Enter); setting Key to 0 swallows it.
  std::function<void(TObject* Sender, char& Key)> OnKeyPress;
  // A typed character as UTF-8; emptying it swallows the character.
  std::function<void(TObject* Sender, std::string& UTF8Key)> OnUTF8KeyPress;

  // Removes the line breaks that the field refuses.
  static std::string WithoutLineBreaks(const std::string& text);

 protected:
  void BoundsChanged(const TRect& old) override;

 private:
  bool OnKeyPressEvent(GdkEventKey* e);
  void OnInsertText(const Glib::ustring& text, int* position);

  Gtk::Entry entry_;
  int max_length_ = 0;
  char password_char_ = 0;
  bool inserting_ = false;
};
