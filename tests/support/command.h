#pragma once
// Runs a command line of a tool (pdfinfo, pdftotext, zbarimg) and gives back
// what it wrote to standard output; for reading files back in tests.
#include <cstdio>
#include <string>

namespace zelmora::test {

inline std::string CommandOutput(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

// The value of one "Name: value" line of pdfinfo's output, blanks trimmed.
inline std::string PdfInfoField(const std::string& pdf, const std::string& field) {
  const std::string info = CommandOutput("pdfinfo '" + pdf + "' 2>/dev/null");
  const std::string key = "\n" + field + ":";
  std::size_t at = ("\n" + info).find(key);
  if (at == std::string::npos) return "";
  at += key.size() - 1;
  std::size_t end = info.find('\n', at);
  std::string value = info.substr(at, end == std::string::npos ? std::string::npos : end - at);
  const auto first = value.find_first_not_of(' ');
  return first == std::string::npos ? "" : value.substr(first);
}

// The text of page `page` (from 1) of a PDF file.
inline std::string PdfPageText(const std::string& pdf, int page) {
  const std::string n = std::to_string(page);
  return CommandOutput("pdftotext -layout -f " + n + " -l " + n + " '" + pdf + "' - 2>/dev/null");
}

}  // namespace zelmora::test
