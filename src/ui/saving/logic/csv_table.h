#pragma once
// A grid as a CSV table: one line per row, cells joined by ";", every line
// ended by a line feed, UTF-8 without a byte-order mark.
#include <string>
#include <vector>

// A cell holding ";", a double quote or a NUL goes in double quotes with its
// quotes doubled. A cell that a spreadsheet would run as a formula (one that
// begins with "=", "+", "-", "@", a tab or a carriage return) first gets a
// leading apostrophe, so a typed name cannot become a formula.
std::string CsvCell(const std::string& cell);

std::string CsvLine(const std::vector<std::string>& cells);

std::string CsvTable(const std::vector<std::vector<std::string>>& rows);
