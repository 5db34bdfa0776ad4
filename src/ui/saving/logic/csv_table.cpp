/*
 * Turns a grid of strings into semicolon-separated text. CsvTable calls CsvLine for each row, and
 * CsvLine calls CsvCell for each cell, so every cell is guarded and quoted on its own.
 */
#include "ui/saving/logic/csv_table.h"

namespace {
bool LooksLikeFormula(const std::string& cell) {
  if (cell.empty()) return false;
  switch (cell[0]) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
      return true;
    default:
      return false;
  }
}
}  // namespace

std::string CsvCell(const std::string& cell) {
  // The apostrophe is added before the quoting test. So "=1;2" becomes "'=1;2" and is then quoted,
  // and a plain "-5" becomes "'-5".
  const std::string text = LooksLikeFormula(cell) ? "'" + cell : cell;
  // The length 3 keeps the NUL in the set; a plain literal would end before it.
  if (text.find_first_of(std::string(";\"\0", 3)) == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string CsvLine(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i) line += ';';
    line += CsvCell(cells[i]);
  }
  return line;
}

std::string CsvTable(const std::vector<std::vector<std::string>>& rows) {
  std::string table;
  for (const auto& row : rows) table += CsvLine(row) + '\n';
  return table;
}
