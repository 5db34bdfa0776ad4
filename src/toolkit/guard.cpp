/*
 * Reports errors that end event handlers. The reporter and the translator live in function-local
 * statics that the setters swap, handing back the old one. ReportError logs the detail to standard
 * error, then shows the message through the reporter or a modal box. While it does, a TOpenBox
 * counts the report as open and tells the listeners when the count leaves or returns to zero.
 * Guarded turns any exception from its work into such a report and a false result.
 */
#include "toolkit/guard.h"

#include <glibmm/exception.h>
#include <glibmm/miscutils.h>
#include <gtkmm/messagedialog.h>

#include <exception>
#include <iostream>
#include <map>
#include <vector>

namespace {

// run() returns only once the box is dismissed, so the TOpenBox in ReportError counts it open for
// that whole time.
void ShowErrorBox(const std::string& message) {
  Gtk::MessageDialog box(message, false, Gtk::MESSAGE_ERROR, Gtk::BUTTONS_OK, true);
  box.set_title(Glib::get_application_name());
  box.set_position(Gtk::WIN_POS_CENTER);
  box.run();
}

TErrorReporter& Reporter() {
  static TErrorReporter reporter;
  return reporter;
}

TErrorTranslator& Translator() {
  static TErrorTranslator translator;
  return translator;
}

// Reports in progress; can rise above one when a handler run by the box's own loop reports again.
int g_openBoxes = 0;

std::map<int, TErrorBoxListener>& BoxListeners() {
  static std::map<int, TErrorBoxListener> listeners;
  return listeners;
}

// Tells the listeners; one may remove itself or another while it is told.
void TellBoxListeners(bool open) {
  // The ids are copied first, so a listener that erases from the map cannot invalidate this loop;
  // each id is looked up again and skipped once removed.
  std::vector<int> ids;
  for (const auto& [id, listener] : BoxListeners()) ids.push_back(id);
  for (int id : ids) {
    const auto it = BoxListeners().find(id);
    if (it == BoxListeners().end()) continue;
    // A copy, so a listener that removes itself is not destroyed while it runs.
    const TErrorBoxListener listener = it->second;
    // A failing listener is ignored so the rest are still told.
    try {
      listener(open);
    } catch (...) {
    }
  }
}

// Counts an error box open for as long as it lives.
class TOpenBox {
 public:
  TOpenBox() {
    // Post-increment: only the step from 0 to 1 tells the listeners true; a nested report (1 to 2)
    // tells nothing.
    if (g_openBoxes++ == 0) TellBoxListeners(true);
  }
  ~TOpenBox() {
    if (--g_openBoxes == 0) TellBoxListeners(false);
  }
  TOpenBox(const TOpenBox&) = delete;
  TOpenBox& operator=(const TOpenBox&) = delete;
};

}  // namespace

TErrorTranslator SetErrorTranslator(TErrorTranslator translator) {
  TErrorTranslator old = Translator();
  Translator() = std::move(translator);
  return old;
}

TErrorText ErrorTextOf(const std::exception& e) {
  // A translator that fails leaves the error its own text.
  try {
    if (Translator()) {
      if (std::optional<TErrorText> text = Translator()(e)) return *text;
    }
  } catch (...) {
  }
  // An EUserError keeps its own detail; any other exception gives what() as both text and detail.
  if (const auto* user = dynamic_cast<const EUserError*>(&e)) return {user->what(), user->Detail()};
  return {e.what(), e.what()};
}

void ReportException(const std::exception& e) {
  const TErrorText text = ErrorTextOf(e);
  ReportError(text.Text, text.Detail);
}

TErrorReporter SetErrorReporter(TErrorReporter reporter) {
  TErrorReporter old = Reporter();
  Reporter() = std::move(reporter);
  return old;
}

void ReportError(const std::string& message, const std::string& detail) {
  // Logged before the box, so the line appears even if the reporter then fails; the detail wins
  // unless it is empty.
  std::cerr << "zelmora: " << (detail.empty() ? message : detail) << std::endl;
  // A reporter that fails itself must not take the program down either.
  try {
    // Destroyed on both normal and exceptional exit, so the count always drops again.
    const TOpenBox open;
    if (Reporter()) {
      Reporter()(message);
    } else {
      ShowErrorBox(message);
    }
  } catch (...) {
  }
}

bool ErrorBoxOpen() {
  return g_openBoxes > 0;
}

int AddErrorBoxListener(TErrorBoxListener changed) {
  // Ids start at 1 and are never reused, so 0 never names a listener.
  static int last = 0;
  BoxListeners().emplace(++last, std::move(changed));
  return last;
}

void RemoveErrorBoxListener(int id) {
  BoxListeners().erase(id);
}

bool Guarded(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const std::exception& e) {
    ReportException(e);
  } catch (const Glib::Exception& e) {
    ReportError(e.what());
  } catch (...) {
    ReportError("Неизвестная ошибка");
  }
  return false;
}
