#include "ui/chart/logic/graph_value.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "datastore/graph.h"

namespace {

enum class TRead { NoNumber, Number, Unheld };

// Whether the whole text is a decimal number, and whether a graph value can
// hold it: finite and within the 32-bit range the graph's values have.
TRead ReadNumber(const std::string& text, double& value) {
  const char* end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, value);
  if (stop != end || (ec != std::errc() && ec != std::errc::result_out_of_range))
    return TRead::NoNumber;
  if (ec != std::errc() || !std::isfinite(value) ||
      std::fabs(value) > std::numeric_limits<float>::max())
    return TRead::Unheld;
  return TRead::Number;
}

}  // namespace

double GraphValue(const std::string& text) {
  double value = 0;
  TRead read = ReadNumber(text, value);
  if (read == TRead::NoNumber) read = ReadNumber(TGraph::GoodParametrValue(text), value);
  return read == TRead::Number ? value : 0;
}
