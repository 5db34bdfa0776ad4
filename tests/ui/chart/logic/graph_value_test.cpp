#include "ui/chart/logic/graph_value.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(GraphValue, NumbersAsTheyStandAndAnythingElseAsTheCleanedNumber) {
  // Named, so that it outlives the table that points into it.
  const std::string nines(400, '9');
  const struct {
    const char* text;
    double value;
  } cases[] = {
      // Decimal numbers, "." as separator whatever the locale.
      {"12.5", 12.5},
      {"-3", -3},
      {"0", 0},
      {"-0", 0},
      {"0012", 12},
      {"1e2", 100},
      // Not numbers: the data store's cleaner decides, as for a typed cell.
      {"12,5", 12.5},
      {"12,5 кг", 12.5},
      {" 7 ", 7},
      {"+4", 4},
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {"inf", 0},
      {"nan", 0},
      {"1.2.3", 1.23},
      // Numbers that a bar cannot stand for: beyond the range of the graph's
      // 32-bit values, or not to be held at all. They count as 0.
      {"3e38", 3e38},
      {"-3e38", -3e38},
      {"1e39", 0},
      {"1e308", 0},
      {"-1e308", 0},
      {"1e999", 0},
      {"-1e-999", 0},
      {"infinity", 0},
      {"-inf", 0},
      {"NaN", 0},
      // Too large even once cleaned: no bar height at all rather than infinity.
      {nines.c_str(), 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(GraphValue(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
