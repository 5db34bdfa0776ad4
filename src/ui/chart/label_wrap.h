#pragma once
// Category labels of the graph chart broken into lines that fit the width of
// one category.
#include <functional>
#include <string>

// The label text with line feeds put in by DrawText's wrapping rule for the
// width w0, measure giving a text's width: a word that fits joins the line, a
// word wider than w0 stands alone on its line (uncut), blanks stay with the
// word before them. The text may end with a line feed.
std::string WrapLabel(const std::string& text, int w0,
                      const std::function<int(const std::string&)>& measure);
