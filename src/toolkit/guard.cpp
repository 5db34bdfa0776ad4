#include "toolkit/guard.h"

#include <glibmm/exception.h>
#include <glibmm/miscutils.h>
#include <gtkmm/messagedialog.h>

#include <exception>
#include <iostream>

namespace {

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
  std::cerr << "zelmora: " << (detail.empty() ? message : detail) << std::endl;
  // A reporter that fails itself must not take the program down either.
  try {
    if (Reporter()) {
      Reporter()(message);
    } else {
      ShowErrorBox(message);
    }
  } catch (...) {
  }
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
