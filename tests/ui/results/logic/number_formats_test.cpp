#include "ui/results/logic/number_formats.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "locale_guard.h"

namespace {

TEST(NumberFormats, TwoDecimalsAndTheShortGeneralFormWithADotInAnyLocale) {
  zelmora::test::RussianLocale ru;
  ASSERT_TRUE(ru.Available()) << "ru_RU.UTF-8 is not installed";
  const struct {
    double value;
    const char* fixed2;
    const char* general;
  } cases[] = {
      {5, "5.00", "5"},
      {5.5, "5.50", "5.5"},
      {16.0 / 3, "5.33", "5.33333333333333"},
      {2.0 / 3, "0.67", "0.666666666666667"},
      {7.5, "7.50", "7.5"},
      {0.125, "0.12", "0.125"},  // exactly halfway: to the even hundredth
      {0.375, "0.38", "0.375"},
      {100, "100.00", "100"},
      {0, "0.00", "0"},
      {1234567.25, "1234567.25", "1234567.25"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFixed2(c.value), c.fixed2) << c.value;
    EXPECT_EQ(FormatGeneral(c.value), c.general) << c.value;
  }
}

// Averages of sums of many 32-bit numbers: the sum goes beyond a double's
// exact range, and the text is rounded once, from the exact quotient.
TEST(NumberFormats, AQuotientOfWholeNumbersIsFormattedExactly) {
  zelmora::test::RussianLocale ru;
  constexpr std::int64_t kMax = 2147483647, kMin = -2147483648LL;
  const struct {
    std::int64_t sum;
    std::int32_t n;
    const char* fixed2;
    const char* general;
  } cases[] = {
      {5, 1, "5.00", "5"},
      {11, 2, "5.50", "5.5"},
      {16, 3, "5.33", "5.33333333333333"},
      {2, 3, "0.67", "0.666666666666667"},
      {1, 8, "0.12", "0.125"},  // exactly halfway: to the even hundredth
      {3, 8, "0.38", "0.375"},
      {0, 7, "0.00", "0"},
      {4938271, 4, "1234567.75", "1234567.75"},
      {-7, 2, "-3.50", "-3.5"},
      {-1, 8, "-0.12", "-0.125"},
      {3, 200, "0.02", "0.015"},  // 0.015 exactly: halfway, though no double is
      {1, 2000000, "0.00", "5e-07"},
      {2 * kMax, 2, "2147483647.00", "2147483647"},
      {kMax * kMax, 2147483647, "2147483647.00", "2147483647"},
      {kMin * kMax, 2147483647, "-2147483648.00", "-2147483648"},
      // Just above the half of a hundredth, which a double's quotient misses.
      {kMax * kMax - 10737418, 2147483647, "2147483647.00", "2147483646.995"},
      {kMax * kMax - 10737419, 2147483647, "2147483646.99", "2147483646.995"},
      // The fifteenth digit as only the exact quotient rounds it.
      {4611685967311146184, 2147483647, "2147483625.20", "2147483625.19715"},
      {kMax * kMax - 1, 2147483647, "2147483647.00", "2147483647"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFixed2(c.sum, c.n), c.fixed2) << c.sum << " / " << c.n;
    EXPECT_EQ(FormatGeneral(c.sum, c.n), c.general) << c.sum << " / " << c.n;
  }
}

}  // namespace
