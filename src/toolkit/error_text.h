#pragma once
// The parts of an error message that the user reads: a file named without
// its folder, and the C library's reason in Russian.
#include <string>

// "sea.jpg" for "/home/u/pictures/sea.jpg".
std::string FileNameOnly(const std::string& path);
// The C library's text for errno value err in the Russian locale (its own
// text when that locale is missing).
std::string SystemErrorText(int err);
