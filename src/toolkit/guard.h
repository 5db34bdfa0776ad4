#pragma once
// Every GTK signal handler, timer and idle callback of the program runs its
// work through Guarded: an exception never crosses GTK's C frames; its text
// is shown in an error box and the program goes on.
#include <functional>
#include <optional>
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

// What the user reads of an error, and what the log keeps of it.
struct TErrorText {
  std::string Text;
  std::string Detail;
};

// Turns an exception of a layer below the window (which knows nothing of the
// user's language) into the user's text; nothing for one it does not know.
using TErrorTranslator = std::function<std::optional<TErrorText>(const std::exception&)>;
// Replaces the translator (an empty function: none); returns the one before.
TErrorTranslator SetErrorTranslator(TErrorTranslator translator);
// The texts of e: the translator's, an EUserError's own, or e.what() for both.
TErrorText ErrorTextOf(const std::exception& e);
// Reports e as an error that ended an event handler: its text shown, its
// detail logged. Code that catches an error to go on must report it here.
void ReportException(const std::exception& e);

// Runs work; returns false when it ended with an exception (already reported).
bool Guarded(const std::function<void()>& work);

// Shows an error text. The default is a modal error box with one OK button.
using TErrorReporter = std::function<void(const std::string& message)>;
// Replaces the reporter (an empty function restores the default); returns the
// one in force before.
TErrorReporter SetErrorReporter(TErrorReporter reporter);
// Shows message; the detail (or the message itself) goes to standard error.
void ReportError(const std::string& message, const std::string& detail = "");

// Whether an error shown by ReportError is still open (its box waits for OK).
bool ErrorBoxOpen();
// Calls `changed` with true when an error box opens while none is open, and
// with false when the last one closes; a zero result stands for none.
using TErrorBoxListener = std::function<void(bool Open)>;
int AddErrorBoxListener(TErrorBoxListener changed);
void RemoveErrorBoxListener(int id);
