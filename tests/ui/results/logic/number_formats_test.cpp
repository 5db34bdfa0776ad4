#include "ui/results/logic/number_formats.h"

#include <gtest/gtest.h>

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

}  // namespace
