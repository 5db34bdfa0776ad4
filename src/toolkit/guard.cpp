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

}  // namespace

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
  } catch (const EUserError& e) {
    ReportError(e.what(), e.Detail());
  } catch (const std::exception& e) {
    ReportError(e.what());
  } catch (const Glib::Exception& e) {
    ReportError(e.what());
  } catch (...) {
    ReportError("Неизвестная ошибка");
  }
  return false;
}
