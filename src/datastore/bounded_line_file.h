#pragma once
// Reading a line file that may be damaged or hostile without holding it: a
// line of megabytes or a file of millions of lines costs no more memory than
// a well-formed one.
#include <cstddef>
#include <string>

#include "datastore/line_file.h"

struct TBoundedLines {
  TLines Lines;           // the first lines, each cut to the longest allowed
  std::size_t Count = 0;  // the file's number of lines
  bool TooLong = false;   // some line is longer than allowed
};

// Reads the file in pieces and splits it as ReadLineFile does; keeps at most
// maxLines lines, each of at most maxLength bytes (plus one, to tell a cut
// line), and counts the rest. Throws EFileError when the file cannot be read.
TBoundedLines ReadBoundedLineFile(const std::string& path, std::size_t maxLines,
                                  std::size_t maxLength);
