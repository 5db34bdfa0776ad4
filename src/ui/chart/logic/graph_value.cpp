#include "ui/chart/logic/graph_value.h"

#include <charconv>
#include <cmath>

#include "datastore/graph.h"

namespace {

bool ReadNumber(const std::string& text, double& value) {
  const char* end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && stop == end && std::isfinite(value);
}

}  // namespace

double GraphValue(const std::string& text) {
  double value = 0;
  if (ReadNumber(text, value)) return value;
  if (ReadNumber(TGraph::GoodParametrValue(text), value)) return value;
  return 0;
}
