#pragma once
// Shortening one line of text to a width, ending it with "…" where it was cut.
#include <functional>
#include <string>

// text itself when widthOf(text) <= width; otherwise the longest start of it
// (whole UTF-8 characters, trailing blanks dropped) followed by "…" that fits,
// or "…" alone when nothing more fits (it may then be wider than width).
std::string EllipsizedText(const std::string& text, int width,
                           const std::function<int(const std::string&)>& widthOf);
