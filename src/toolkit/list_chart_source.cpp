/*
 * Keeps the items and emits changed_ after each change that actually alters them, and gone_ on
 * destruction.
 */
#include "toolkit/list_chart_source.h"

TListChartSource::~TListChartSource() {
  gone_.emit();
}

int TListChartSource::Add(double X, double Y, const std::string& Text) {
  items_.push_back({X, Y, Text});
  changed_.emit();
  return Count() - 1;
}

void TListChartSource::Clear() {
  if (items_.empty()) return;
  items_.clear();
  changed_.emit();
}
