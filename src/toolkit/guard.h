#pragma once
// Every GTK signal handler, timer and idle callback of the program runs its
// work through Guarded: an exception never crosses GTK's C frames; its text
// is shown in an error box and the program goes on.
#include <functional>
#include <stdexcept>
#include <string>

// An error whose text is written for the user; Detail() keeps what a log
// needs (the full path, the library's own words).
class EUserError : public std::runtime_error {
 public:
  EUserError(const std::string& text, std::string detail)
      : std::runtime_error(text), detail_(std::move(detail)) {}
  const std::string& Detail() const { return detail_; }

 private:
  std::string detail_;
};

// Runs work; returns false when it ended with an exception (already reported).
bool Guarded(const std::function<void()>& work);

// Shows an error text. The default is a modal error box with one OK button.
using TErrorReporter = std::function<void(const std::string& message)>;
// Replaces the reporter (an empty function restores the default); returns the
// one in force before.
TErrorReporter SetErrorReporter(TErrorReporter reporter);
// Shows message; the detail (or the message itself) goes to standard error.
void ReportError(const std::string& message, const std::string& detail = "");
