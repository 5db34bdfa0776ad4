// The bar chart painted at a known size: bars of three series side by side in
// their colours, the value axis ending on the data's readable marks, the
// category labels through the label event, the legend of the active series,
// colours changed and repainted, and the chart above a dimming layer.
#include "toolkit/chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "support/files.h"
#include "support/relaunch.h"
#include "toolkit/bitmap.h"
#include "toolkit/dim_layer.h"
#include "toolkit/jpeg.h"
#include "window_host.h"

namespace {

constexpr int kWidth = 600, kHeight = 400;
constexpr TColor kBack = 0x585800;
constexpr TColor kColours[3] = {clRed, clLime, clBlue};
constexpr double kOffsets[3] = {-30, 0, 30};

bool Contains(const TBitmap& b, TColor c, const TRect& r) {
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x)
      if (b.Pixel(x, y) == c) return true;
  return false;
}

class ChartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    chart.SetBounds(0, 0, kWidth, kHeight);
    chart.SetColor(kBack);
    chart.BackColor = kBack;
    chart.Frame.Color = clWhite;
    chart.Margins = {10, 10, 10, 10};
    chart.Legend.Visible = true;
    chart.Legend.Brush.Color = kBack;
    chart.Legend.Frame.Color = clWhite;
    chart.Legend.Font.Color = clWhite;
    for (TChartAxis* a : {&chart.LeftAxis, &chart.BottomAxis}) {
      a->Grid.Color = clTeal;
      a->TickColor = clWhite;
      a->LabelFont.Color = clWhite;
      a->LabelFont.Style = fsBold;
    }
    chart.BottomAxis.SetSource(&labels);
    for (int s = 0; s < 3; ++s) {
      series[s].SetTitle("Ряд " + std::to_string(s + 1));
      series[s].SetSeriesColor(kColours[s]);
      series[s].SetBarWidthPercent(25);
      series[s].SetBarOffsetPercent(kOffsets[s]);
      chart.AddSeries(&series[s]);
    }
  }

  // Categories A, B, C with values up to 4, among them 2.5.
  void FillThreeCategories() {
    const char* texts[] = {"A", "B", "C"};
    for (int k = 0; k < 3; ++k) {
      labels.Add(k, 0, texts[k]);
      for (int s = 0; s < 3; ++s) series[s].AddXY(k, kValues[s][k]);
    }
  }

  TBitmap Painted() {
    TBitmap b(kWidth, kHeight);
    chart.PaintTo(b.Canvas());
    return b;
  }

  // The middle of the bar of series s at category position x, when the
  // categories run from 0 to last.
  int BarX(int s, double x, int last) const {
    const TRect p = chart.PlotRect();
    const double spacing = p.Width() / (last + 1.0);
    return static_cast<int>(std::lround(p.Left + (x + 0.5 + kOffsets[s] / 100) * spacing));
  }
  // A column between the bars of category k, left (side -1) or right of the middle bar.
  int GapX(int k, int side) const {
    const TRect p = chart.PlotRect();
    return static_cast<int>(std::lround(p.Left + (k + 0.5 + side * 0.15) * p.Width() / 3.0));
  }
  // The row of value v on a value axis from lo to hi.
  int ValueY(double v, double lo, double hi) const {
    const TRect p = chart.PlotRect();
    return static_cast<int>(std::lround(p.Bottom - 1 - (v - lo) / (hi - lo) * (p.Height() - 1)));
  }

  static constexpr double kValues[3][3] = {{1, 2.5, 3}, {4, 2, 1}, {3, 1, 2.5}};
  TChart chart;
  TListChartSource labels;
  TBarSeries series[3];
};

TEST_F(ChartTest, ThreeSeriesStandSideBySideInTheirColoursUpToTheirValues) {
  FillThreeCategories();
  const TBitmap b = Painted();
  for (int k = 0; k < 3; ++k)
    for (int s = 0; s < 3; ++s) {
      SCOPED_TRACE(testing::Message() << "category " << k << " series " << s);
      const double v = kValues[s][k];
      const int x = BarX(s, k, 2);
      EXPECT_EQ(b.Pixel(x, ValueY(v / 2, 0, 4)), kColours[s]);
      EXPECT_EQ(b.Pixel(x, ValueY(v, 0, 4) + 2), kColours[s]);
      // Beside the category's grid line, which runs through the middle bar.
      if (v < 4) {
        EXPECT_EQ(b.Pixel(x + 4, ValueY(v, 0, 4) - 3), kBack);
      }
    }
  // The axis ends at 4 itself: the bar of 4 reaches the frame at the top.
  EXPECT_EQ(b.Pixel(BarX(1, 0, 2), chart.PlotRect().Top + 1), kColours[1]);
  // Between the bars of a category the plot shows through.
  for (int k = 0; k < 3; ++k)
    for (int side : {-1, 1}) EXPECT_EQ(b.Pixel(GapX(k, side), ValueY(0.5, 0, 4)), kBack) << k;
}

TEST_F(ChartTest, BackgroundFrameGridAndLegendColours) {
  FillThreeCategories();
  const TBitmap b = Painted();
  const TRect p = chart.PlotRect();
  const int midY = (p.Top + p.Bottom) / 2;
  EXPECT_EQ(b.Pixel(3, 3), kBack);
  EXPECT_EQ(b.Pixel(kWidth - 3, kHeight - 3), kBack);
  EXPECT_EQ(b.Pixel(p.Left, midY), clWhite);
  EXPECT_EQ(b.Pixel(p.Right - 1, midY), clWhite);
  EXPECT_EQ(b.Pixel((p.Left + p.Right) / 2, p.Top), clWhite);
  // A grid line of the value axis at 1, between the bars.
  EXPECT_EQ(b.Pixel(GapX(0, -1), ValueY(1, 0, 4)), clTeal);
  // A tick at the value 1, left of the plot.
  EXPECT_EQ(b.Pixel(p.Left - 2, ValueY(1, 0, 4)), clWhite);
  // The legend lies right of the plot, with a swatch of every series.
  ASSERT_LT(p.Right, kWidth - 40);
  const TRect legend = Rect(p.Right, 0, kWidth, kHeight);
  for (TColor c : kColours) EXPECT_TRUE(Contains(b, c, legend)) << c;
  EXPECT_TRUE(Contains(b, clWhite, legend));
}

TEST_F(ChartTest, InactiveSeriesIsNeitherDrawnNorListed) {
  FillThreeCategories();
  series[0].SetActive(false);
  const TRect all = Rect(0, 0, kWidth, kHeight);
  TBitmap b = Painted();
  EXPECT_FALSE(Contains(b, kColours[0], all));
  EXPECT_TRUE(Contains(b, kColours[1], Rect(chart.PlotRect().Right, 0, kWidth, kHeight)));
  EXPECT_TRUE(Contains(b, kColours[2], chart.PlotRect()));

  for (TBarSeries& s : series) s.SetActive(false);
  b = Painted();
  for (TColor c : kColours) EXPECT_FALSE(Contains(b, c, all));
  // Without a legend the plot takes the whole width inside the margins.
  EXPECT_EQ(chart.PlotRect().Right, kWidth - 10);
}

TEST_F(ChartTest, LabelEventGetsEachCategoryWithItsTextAndTheFinalWidth) {
  FillThreeCategories();
  std::vector<std::pair<std::string, double>> calls;
  int widthSeen = -1;
  chart.BottomAxis.OnMarkToText = [&](std::string& text, double mark) {
    calls.emplace_back(text, mark);
    widthSeen = chart.PlotRect().Width();
  };
  Painted();
  EXPECT_EQ(calls, (std::vector<std::pair<std::string, double>>{{"A", 0}, {"B", 1}, {"C", 2}}));
  EXPECT_EQ(widthSeen, chart.PlotRect().Width());
}

TEST_F(ChartTest, LabelsWithLineFeedsTakeOneLineHeightPerLine) {
  FillThreeCategories();
  Painted();
  const int oneLine = chart.PlotRect().Bottom;
  TBitmap scratch(1, 1);
  scratch.Canvas().Font = chart.BottomAxis.LabelFont;
  const int lineHeight = scratch.Canvas().TextHeight("0");

  chart.BottomAxis.OnMarkToText = [](std::string& text, double) { text += "\nzwei "; };
  Painted();
  EXPECT_EQ(oneLine - chart.PlotRect().Bottom, lineHeight);

  // A line feed at the very end starts no further line.
  chart.BottomAxis.OnMarkToText = [](std::string& text, double) { text += " \n"; };
  Painted();
  EXPECT_EQ(chart.PlotRect().Bottom, oneLine);
}

TEST_F(ChartTest, EmptyCategoryPositionStaysEmpty) {
  std::vector<double> marks;
  chart.BottomAxis.OnMarkToText = [&](std::string&, double mark) { marks.push_back(mark); };
  for (int k : {0, 2}) {
    labels.Add(k, 0, "x");
    for (TBarSeries& s : series) s.AddXY(k, 3);
  }
  const TBitmap b = Painted();
  EXPECT_EQ(marks, (std::vector<double>{0, 2}));
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(b.Pixel(BarX(s, 0, 2), ValueY(1, 0, 3)), kColours[s]);
    EXPECT_EQ(b.Pixel(BarX(s, 1, 2), ValueY(1.5, 0, 3)), kBack);
    EXPECT_EQ(b.Pixel(BarX(s, 2, 2), ValueY(1, 0, 3)), kColours[s]);
  }
}

TEST_F(ChartTest, NegativeValuesHangBelowZeroAndNonNumbersAreLeftOut) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  series[0].AddXY(0, -2);
  series[0].AddXY(1, 2);
  series[1].AddXY(0, nan);
  series[1].AddXY(nan, 1);
  series[2].AddXY(1, std::numeric_limits<double>::infinity());
  const TBitmap b = Painted();
  const int x0 = BarX(0, 0, 1), x1 = BarX(0, 1, 1);
  EXPECT_EQ(b.Pixel(x0, ValueY(-1.5, -2, 2)), kColours[0]);
  EXPECT_EQ(b.Pixel(x0, ValueY(1.5, -2, 2)), kBack);
  EXPECT_EQ(b.Pixel(x1, ValueY(1.5, -2, 2)), kColours[0]);
  EXPECT_EQ(b.Pixel(x1, ValueY(-1.5, -2, 2)), kBack);
  EXPECT_FALSE(Contains(b, kColours[1], chart.PlotRect()));
  EXPECT_FALSE(Contains(b, kColours[2], chart.PlotRect()));
}

// Values too large for the value axis to hold stand for 0: no bar, and the
// axis and the other bars stay as the rest of the values make them.
TEST_F(ChartTest, ValuesBeyondWhatTheAxisHoldsAreDrawnAsZero) {
  const double huge = std::numeric_limits<double>::max();
  const double values[3][2] = {{1e308, 2}, {-1e308, 3}, {-huge, 1}};
  for (int s = 0; s < 3; ++s)
    for (int k = 0; k < 2; ++k) series[s].AddXY(k, values[s][k]);
  const TBitmap b = Painted();
  for (int s = 0; s < 3; ++s) {
    SCOPED_TRACE(testing::Message() << "series " << s);
    EXPECT_EQ(b.Pixel(BarX(s, 0, 1), ValueY(0.5, 0, 3)), kBack);
    EXPECT_EQ(b.Pixel(BarX(s, 1, 1) + 2, ValueY(values[s][1] - 0.5, 0, 3)), kColours[s]);
  }
  // The axis ends at 3: the bar of 1 stops below the middle.
  EXPECT_EQ(b.Pixel(BarX(2, 1, 1) + 2, ValueY(1.5, 0, 3)), kBack);
}

TEST_F(ChartTest, ChangedColoursShowOnTheNextPaint) {
  FillThreeCategories();
  const TColor dim = RGBToColor(0, 19, 19);
  chart.SetColor(dim);
  chart.BackColor = dim;
  chart.Frame.Color = RGBToColor(55, 55, 55);
  for (int s = 0; s < 3; ++s) series[s].SetSeriesColor(0x000013u + s);
  const TBitmap b = Painted();
  const TRect p = chart.PlotRect();
  EXPECT_EQ(b.Pixel(3, 3), dim);
  EXPECT_EQ(b.Pixel(p.Left, (p.Top + p.Bottom) / 2), RGBToColor(55, 55, 55));
  EXPECT_EQ(b.Pixel(BarX(0, 0, 2), ValueY(0.5, 0, 4)), 0x000013u);
  EXPECT_EQ(b.Pixel(BarX(2, 2, 2), ValueY(0.5, 0, 4)), 0x000015u);
  EXPECT_EQ(b.Pixel(GapX(0, 1), ValueY(0.5, 0, 4)), dim);
}

TEST(ChartAloneTest, EmptyChartPaintsItsPlotAndAxes) {
  TChart chart;
  chart.SetBounds(0, 0, 200, 150);
  chart.LeftAxis.Grid.Style = psClear;
  TBitmap b(200, 150);
  chart.PaintTo(b.Canvas());
  const TRect p = chart.PlotRect();
  EXPECT_FALSE(p.IsEmpty());
  EXPECT_EQ(b.Pixel((p.Left + p.Right) / 2, (p.Top + p.Bottom) / 2), clWhite);
  EXPECT_EQ(b.Pixel(p.Left, (p.Top + p.Bottom) / 2), clBlack);

  // Too small for a plot: paints the background only.
  chart.SetBounds(0, 0, 12, 12);
  TBitmap small(12, 12);
  chart.PaintTo(small.Canvas());
  EXPECT_EQ(small.Pixel(6, 6), ColorToRGB(clBtnFace));
}

TEST(ChartAloneTest, SeriesAndSourcesMayGoBeforeOrAfterTheChart) {
  auto chart = std::make_unique<TChart>();
  chart->SetBounds(0, 0, 200, 150);
  auto labels = std::make_unique<TListChartSource>();
  TBarSeries kept;
  {
    TBarSeries gone;
    chart->AddSeries(&gone);
    chart->AddSeries(&kept);
    EXPECT_EQ(chart->SeriesCount(), 2);
  }
  EXPECT_EQ(chart->SeriesCount(), 1);
  EXPECT_EQ(chart->Series(0), &kept);
  chart->BottomAxis.SetSource(labels.get());
  labels->Add(0, 0, "a");
  labels.reset();
  EXPECT_EQ(chart->BottomAxis.Source(), nullptr);
  TBitmap b(200, 150);
  chart->PaintTo(b.Canvas());
  chart.reset();
  EXPECT_EQ(kept.Chart(), nullptr);
  kept.AddXY(0, 1);  // no chart left to repaint
}

// On screen: changes repaint, and a dimming layer of the parent does not cover
// the chart.
class ChartWindowTest : public ChartTest {
 protected:
  void SetUp() override {
    ChartTest::SetUp();
    chart.SetParent(&host.Client);
    chart.SetBounds(0, 0, kWidth, kHeight);
    FillThreeCategories();
    host.Pump();
  }
  zelmora::test::WindowHost host{kWidth + 40, kHeight + 40};
};

TEST_F(ChartWindowTest, ChangesOfSeriesAndDataRepaintByThemselves) {
  const int x = BarX(0, 0, 2), y = ValueY(0.5, 0, 4);
  EXPECT_EQ(host.PixelAt(x, y), kColours[0]);
  series[0].SetSeriesColor(clYellow);
  EXPECT_EQ(host.PixelAt(x, y), clYellow);
  series[0].Clear();
  EXPECT_EQ(host.PixelAt(x, y), kBack);
  series[0].AddXY(0, 1);
  EXPECT_EQ(host.PixelAt(x, y), clYellow);
}

TEST_F(ChartWindowTest, LookChangedThenInvalidatedRepaints) {
  EXPECT_EQ(host.PixelAt(3, 3), kBack);
  chart.SetColor(clNavy);
  chart.BackColor = clMaroon;
  chart.Invalidate();
  EXPECT_EQ(host.PixelAt(3, 3), clNavy);
  EXPECT_EQ(host.PixelAt(GapX(0, 1), ValueY(0.5, 0, 4)), clMaroon);
}

TEST_F(ChartWindowTest, StaysBrightAboveTheParentsDimmingLayer) {
  TDimLayer shadow;
  shadow.SetParent(&host.Client);
  shadow.SetBounds(0, 0, kWidth + 40, kHeight + 40);
  shadow.BringToFront();
  host.Client.Invalidate();
  EXPECT_EQ(host.PixelAt(kWidth + 20, 20), RGBToColor(55, 55, 55));
  EXPECT_EQ(host.PixelAt(3, 3), kBack);
  EXPECT_EQ(host.PixelAt(BarX(2, 1, 2), ValueY(0.5, 0, 4)), kColours[2]);
}

TEST_F(ChartWindowTest, BitmapOfTheOnScreenSizeMatchesTheScreenAndSavesAsJpeg) {
  TBitmap b(chart.Width(), chart.Height());
  chart.PaintTo(b.Canvas());
  const TRect p = chart.PlotRect();
  const std::vector<TPoint> samples = {{3, 3},
                                       {p.Left, (p.Top + p.Bottom) / 2},
                                       {BarX(0, 2, 2), ValueY(1, 0, 4)},
                                       {BarX(1, 1, 2), ValueY(1, 0, 4)},
                                       {BarX(2, 0, 2), ValueY(1, 0, 4)}};
  for (TPoint s : samples)
    EXPECT_EQ(host.PixelAt(s.X, s.Y), b.Pixel(s.X, s.Y)) << s.X << "," << s.Y;

  const std::string path = zelmora::test::PrivateFolder() + "/chart.jpg";
  const std::vector<std::uint8_t> jpeg = JpegEncode(b);
  zelmora::test::WriteBytes(path, std::string(jpeg.begin(), jpeg.end()));
  TBitmap loaded;
  JpegLoadFromFile(path, loaded);
  EXPECT_EQ(loaded.Width(), kWidth);
  EXPECT_EQ(loaded.Height(), kHeight);
  const TColor bar = loaded.Pixel(BarX(1, 1, 2), ValueY(1, 0, 4));
  EXPECT_LT(std::abs(Green(bar) - 255), 12);
  EXPECT_LT(Red(bar) + Blue(bar), 24);
}

}  // namespace
