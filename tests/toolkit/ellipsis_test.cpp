// Shortening a line to a width with "…", on fixed metrics: every character
// (a Cyrillic letter as much as a Latin one, "…" too) is 10 pixels wide.
#include "toolkit/ellipsis.h"

#include <glib.h>
#include <gtest/gtest.h>

namespace {

int TenPerCharacter(const std::string& s) {
  return 10 * static_cast<int>(g_utf8_strlen(s.c_str(), static_cast<gssize>(s.size())));
}

TEST(EllipsizedText, CutsWholeCharactersAndEndsWithAnEllipsis) {
  struct Case {
    const char* text;
    int width;
    const char* shown;
  } cases[] = {
      {"Управление", 100, "Управление"},  // fits exactly
      {"Управление", 99, "Управлен…"},
      {"Управление результатами", 120, "Управление…"},  // the blank before the cut goes
      {"abc", 0, "…"},
      {"", 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EllipsizedText(c.text, c.width, TenPerCharacter), c.shown)
        << c.text << " in " << c.width;
}

}  // namespace
