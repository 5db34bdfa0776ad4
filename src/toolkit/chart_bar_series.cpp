#include "toolkit/chart_bar_series.h"

#include "toolkit/chart.h"

TBarSeries::TBarSeries() {
  source_.signal_changed().connect(sigc::mem_fun(*this, &TBarSeries::Changed));
}

TBarSeries::~TBarSeries() {
  if (chart_) chart_->RemoveSeries(this);
}

void TBarSeries::Changed() {
  if (chart_) chart_->Invalidate();
}

void TBarSeries::SetActive(bool v) {
  if (v == active_) return;
  active_ = v;
  Changed();
}

void TBarSeries::SetTitle(const std::string& title) {
  if (title == title_) return;
  title_ = title;
  Changed();
}

void TBarSeries::SetSeriesColor(TColor c) {
  if (c == color_) return;
  color_ = c;
  Changed();
}

void TBarSeries::SetBarWidthPercent(double v) {
  if (v == widthPercent_) return;
  widthPercent_ = v;
  Changed();
}

void TBarSeries::SetBarOffsetPercent(double v) {
  if (v == offsetPercent_) return;
  offsetPercent_ = v;
  Changed();
}
