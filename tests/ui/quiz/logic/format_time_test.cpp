/*
 * Checks that FormatTime writes a count of seconds as minutes:seconds, each padded to two digits,
 * with minutes passing 59 uncapped, so 6059 gives "100:59".
 */
#include "ui/quiz/logic/format_time.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatTime, MinutesAndSecondsPaddedToTwoDigitsAndMinutesUncapped) {
  const struct {
    int seconds;
    const char* text;
  } cases[] = {{0, "00:00"},     {59, "00:59"},   {60, "01:00"},   {61, "01:01"},
               {1859, "30:59"},  {1860, "31:00"}, {3599, "59:59"}, {3600, "60:00"},
               {6000, "100:00"}, {6059, "100:59"}};
  // Streaming the seconds makes each failure name the case that broke.
  for (const auto& c : cases) EXPECT_EQ(FormatTime(c.seconds), c.text) << c.seconds;
}

}  // namespace
