/*
 * Holds a bar series' settings and its own list source, and turns every real change of either into
 * a repaint of the chart that shows it.
 */
#include "toolkit/chart_bar_series.h"

#include "toolkit/chart.h"

TBarSeries::TBarSeries() {
  source_.signal_changed().connect(sigc::mem_fun(*this, &TBarSeries::Changed));
}

TBarSeries::~TBarSeries() {
  if (chart_) chart_->RemoveSeries(this);
}

void TBarSeries::Changed() {
  // Nothing to repaint until TChart::AddSeries has set chart_.
  if (chart_) chart_->Invalidate();
}

void TBarSeries::SetActive(bool v) {
  Set(active_, v);
}

void TBarSeries::SetTitle(const std::string& title) {
  Set(title_, title);
}

void TBarSeries::SetSeriesColor(TColor c) {
  Set(color_, c);
}

void TBarSeries::SetBarWidthPercent(double v) {
  Set(widthPercent_, v);
}

void TBarSeries::SetBarOffsetPercent(double v) {
  Set(offsetPercent_, v);
}
