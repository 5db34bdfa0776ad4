#pragma once
// The number that a value cell of a graph stands for.
#include <string>

// The cell's text read as a decimal number ("." as separator, whatever the
// locale) when the whole text is one finite number; otherwise the number that
// the data store's cleaner makes of it (TGraph::GoodParametrValue), so a cell
// typed outside the program ("12,5 кг", "", "abc") still gives a bar. A
// cleaned text too long to hold as a number gives 0.
double GraphValue(const std::string& text);
