#pragma once
// The window system's plain message box with one OK button, for information
// and error texts. It does not dim the main window.
#include <string>

namespace Gtk {
class Dialog;
}

enum class TMessageKind { Information, Error };

// Shows the text and waits (in a nested loop) until the user closes the box.
void ShowMessage(const std::string& text, TMessageKind kind = TMessageKind::Information);

// The box that is open now, or null; lets a test answer it from a callback.
Gtk::Dialog* OpenMessageBox();
// The text of the most recent box.
const std::string& LastMessageText();
