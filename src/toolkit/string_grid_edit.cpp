// Editing cells in place: one edit field over the current cell.
#include <gdk/gdkkeysyms.h>
#include <glib.h>

#include <algorithm>

#include "toolkit/edit.h"
#include "toolkit/gdk_input.h"
#include "toolkit/guard.h"
#include "toolkit/string_grid.h"

// Turning editing off closes an open field at once; turning it on opens nothing by itself.
void TStringGrid::SetEditing(bool on) {
  editing_ = on;
  if (!on) SetEditorMode(false);
}

bool TStringGrid::EditorMode() const {
  return editor_ && editor_->Visible();
}

void TStringGrid::SetEditorMode(bool on) {
  if (!on) {
    // Closing a field that is hidden, or was never made, does nothing.
    if (!EditorMode()) return;
    // The focus within the window, whether or not the window has it.
    const bool hadFocus = editor_->Entry().is_focus();
    editor_->Hide();
    // The grid takes the focus back only if the field held it, so closing a field the user has
    // already left does not pull the focus away from where it went.
    if (hadFocus) SetFocus();
    return;
  }
  // With no body rows row_ is -1, which is below fixedRows_, so nothing opens.
  if (!editing_ || row_ < fixedRows_ || col_ < 0) return;
  // The field is made on the first opening and afterwards only hidden and shown again.
  if (!editor_) {
    editor_ = std::make_unique<TEdit>();
    editor_->Hide();
    editor_->SetParent(this);
    editor_->OnChange = [this](TObject*) {
      // loadingEditor_ keeps LoadEditor's own SetText from being written back into the cell.
      if (!loadingEditor_) SetCells(col_, row_, editor_->Text());
    };
    // Connected before the entry's default handler (the false argument), so EditorKey sees every
    // key first, and a true result keeps the key from the entry.
    editor_->Entry().signal_key_press_event().connect(
        [this](GdkEventKey* e) {
          bool handled = false;
          Guarded([&] { handled = EditorKey(e->keyval); });
          return handled;
        },
        false);
  }
  // The grid's colour and font are copied at every opening, so look changes since the last one
  // show.
  editor_->SetColor(Color());
  editor_->Font() = Font();
  editor_->ApplyLook();
  editor_->Show();
  LoadEditor();
  // LoadEditor closes the field again when the cell is not in view, hence the check before
  // focusing.
  if (EditorMode()) editor_->SetFocus();
}

void TStringGrid::LoadEditor() {
  if (!EditorMode()) return;
  // Escape writes this text back, because every keystroke has already gone into the cell.
  editOriginal_ = Cells(col_, row_);
  loadingEditor_ = true;
  editor_->SetText(editOriginal_);
  loadingEditor_ = false;
  PlaceEditor();
}

void TStringGrid::PlaceEditor() {
  if (!EditorMode()) return;
  const TRect cell = CellRect(col_, row_);
  const TRect data = DataRect();
  const TRect shown = Rect(std::max(cell.Left, data.Left), std::max(cell.Top, data.Top),
                           std::min(cell.Right, data.Right), std::min(cell.Bottom, data.Bottom));
  // A row above TopRow or past the last whole visible row closes the field even if part of its
  // cell still shows.
  const bool inView = row_ >= topRow_ && row_ < topRow_ + VisibleRowCount();
  if (shown.IsEmpty() || !inView) {
    SetEditorMode(false);
    return;
  }
  editor_->SetBoundsRect(shown);
}

bool TStringGrid::EditorKey(unsigned key) {
  switch (key) {
    case GDK_KEY_Escape:
      SetCells(col_, row_, editOriginal_);
      SetEditorMode(false);
      return true;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
      SetEditorMode(false);
      return true;
    case GDK_KEY_Tab:
      // Tab and Shift+Tab (ISO_Left_Tab) move one column through UserMoveTo, so OnSelectCell can
      // refuse the move.
      UserMoveTo(col_ + 1, row_);
      return true;
    case GDK_KEY_ISO_Left_Tab:
      UserMoveTo(col_ - 1, row_);
      return true;
    case GDK_KEY_Up:
    case GDK_KEY_Down:
    case GDK_KEY_Page_Up:
    case GDK_KEY_Page_Down:
      // Passed to the grid's KeyDown with no modifiers; its result decides whether the entry still
      // sees the key.
      return KeyDown(key, 0);
    default:
      return false;
  }
}

// Keys of the grid itself that open the field; false for other keys.
bool TStringGrid::KeyOpensEditor(unsigned Key, TShiftState Shift) {
  // A header row, or no current body row, never opens the field.
  if (!editing_ || row_ < fixedRows_) return false;
  if (Key == GDK_KEY_F2 || Key == GDK_KEY_Return || Key == GDK_KEY_KP_Enter) {
    SetEditorMode(true);
    return true;
  }
  const gunichar uc = gdk_keyval_to_unicode(Key);
  // Keys with no character come back as 0 and fall under the 0x20 test, as do control characters;
  // Delete and chords with Ctrl or Alt open nothing either.
  if (uc < 0x20 || uc == 0x7F || (Shift & (ssCtrl | ssAlt))) return false;
  // The typed character takes the place of the cell's text.
  SetEditorMode(true);
  // The key counts as handled even when the field could not open because the cell is out of view.
  if (!EditorMode()) return true;
  // g_unichar_to_utf8 writes at most six bytes without a terminator, so the zeroed eight-byte
  // buffer leaves a terminator after them.
  char utf8[8] = {};
  g_unichar_to_utf8(uc, utf8);
  editor_->SetText(utf8);
  // -1 puts the caret after the typed character, so further typing goes after it.
  editor_->Entry().set_position(-1);
  return true;
}
