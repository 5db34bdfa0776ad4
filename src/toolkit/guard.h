#pragma once
// Every GTK signal handler, timer and idle callback of the program runs its
// work through Guarded: an exception never crosses GTK's C frames; its text
// is shown in an error box and the program goes on.
#include <functional>
#include <string>

// Runs work; returns false when it ended with an exception (already reported).
bool Guarded(const std::function<void()>& work);

// Shows an error text. The default is a modal error box with one OK button.
using TErrorReporter = std::function<void(const std::string& message)>;
// Replaces the reporter (an empty function restores the default); returns the
// one in force before.
TErrorReporter SetErrorReporter(TErrorReporter reporter);
void ReportError(const std::string& message);
