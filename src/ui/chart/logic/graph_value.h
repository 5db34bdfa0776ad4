#pragma once
// The number that a value cell of a graph stands for.
#include <string>

// The cell's text read as a decimal number ("." as separator, whatever the
// locale) when the whole text is one number; otherwise the number that the
// data store's cleaner makes of it (TGraph::GoodParametrValue), so a cell
// typed outside the program ("12,5 кг", "", "abc") still gives a bar. A number
// that a graph value cannot hold (not finite, or beyond the 32-bit range of
// the graph's values: "1e308", "nan") gives 0; the cell keeps its text.
double GraphValue(const std::string& text);
