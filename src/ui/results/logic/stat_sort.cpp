/*
 * Orders two grid rows by the text of one column, using the current C locale's collation, for the
 * results view's header-click sort.
 */
#include "ui/results/logic/stat_sort.h"

#include <cstring>
#include <string>

namespace {

// An out-of-range column reads as empty text, so every row ties and a stable sort leaves the rows
// as they stand.
const std::string& Cell(const TStatRow& r, std::int32_t Column) {
  static const std::string empty;
  return Column >= 0 && static_cast<std::size_t>(Column) < r.size()
             ? r[static_cast<std::size_t>(Column)]
             : empty;
}

}  // namespace

bool StatRowBefore(const TStatRow& a, const TStatRow& b, std::int32_t Column, bool up) {
  const int c = std::strcoll(Cell(a, Column).c_str(), Cell(b, Column).c_str());
  return up ? c < 0 : c > 0;
}
