#pragma once
// A list of chart data items (position, value, text) that a chart's series or
// axis reads. Whoever uses a source hears of each change through
// signal_changed(), and of the source's end through signal_gone(), so a chart
// repaints itself after its data changed and forgets a source that went away.
#include <sigc++/sigc++.h>

#include <string>
#include <vector>

struct TChartDataItem {
  double X = 0;
  double Y = 0;
  std::string Text;
};

class TListChartSource {
 public:
  TListChartSource() = default;
  ~TListChartSource();
  TListChartSource(const TListChartSource&) = delete;
  TListChartSource& operator=(const TListChartSource&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  // index must lie in 0 .. Count() - 1.
  const TChartDataItem& Item(int index) const { return items_.at(index); }
  const std::vector<TChartDataItem>& Items() const { return items_; }

  // Appends an item; returns its index.
  int Add(double X, double Y, const std::string& Text = "");
  void Clear();

  sigc::signal<void>& signal_changed() { return changed_; }
  sigc::signal<void>& signal_gone() { return gone_; }

 private:
  std::vector<TChartDataItem> items_;
  sigc::signal<void> changed_;
  sigc::signal<void> gone_;
};
