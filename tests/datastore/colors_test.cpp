/*
 * Tests the conversion between colour values and their text form. Twenty named values print as
 * their names and parse back, other values print as "$" and eight upper-case hex digits, and
 * parsing accepts names in any case as well as decimal or "$" hex numbers. Anything else raises
 * EConvertError.
 */
#include "datastore/colors.h"

#include <gtest/gtest.h>

#include "datastore/errors.h"

namespace {

TEST(ColorsTest, NamedValuesWriteTheirNamesAndReadBack) {
  struct Case {
    const char* name;
    TColor value;
  } table[] = {
      {"clBlack", 0x000000}, {"clMaroon", 0x000080},     {"clGreen", 0x008000},
      {"clOlive", 0x008080}, {"clNavy", 0x800000},       {"clPurple", 0x800080},
      {"clTeal", 0x808000},  {"clGray", 0x808080},       {"clSilver", 0xC0C0C0},
      {"clRed", 0x0000FF},   {"clLime", 0x00FF00},       {"clYellow", 0x00FFFF},
      {"clBlue", 0xFF0000},  {"clFuchsia", 0xFF00FF},    {"clAqua", 0xFFFF00},
      {"clWhite", 0xFFFFFF}, {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
      {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
  };
  for (const auto& c : table) {
    EXPECT_EQ(ColorToString(c.value), c.name);
    EXPECT_EQ(StringToColor(c.name), c.value) << c.name;
  }
}

TEST(ColorsTest, UnnamedValuesWriteDollarAndEightUpperCaseDigits) {
  // 0xFF8000 has no name, so it is zero-padded to eight digits: "$00FF8000". A value with the top
  // byte set, 0xFFFFFFFF, keeps all eight digits.
  EXPECT_EQ(ColorToString(0xFF8000), "$00FF8000");
  EXPECT_EQ(ColorToString(0x403226), "$00403226");
  EXPECT_EQ(ColorToString(0xFFFFFFFF), "$FFFFFFFF");
  EXPECT_EQ(StringToColor("$00FF8000"), 0xFF8000u);
  EXPECT_EQ(StringToColor("$FFFFFFFF"), 0xFFFFFFFFu);
}

TEST(ColorsTest, ReadsNamesInAnyCaseAndNumbersEitherWay) {
  // 8421376 in decimal is 0x808000, the same value as clTeal; hex is accepted with or without
  // leading zeros.
  for (const char* text : {"CLTEAL", "clteal", "clTeal", "8421376", "$808000", "$00808000"})
    EXPECT_EQ(StringToColor(text), 0x808000u) << text;
}

TEST(ColorsTest, RefusesUnknownNamesAndOtherText) {
  // Text is not trimmed ("clTeal " fails). A "#" prefix, a non-hex digit, an empty string and a
  // name outside the table all fail.
  for (const char* text : {"", "teal", "clTeal ", "clBtnFace", "#808000", "$80800G"})
    EXPECT_THROW(StringToColor(text), EConvertError) << text;
}

}  // namespace
