#include "ui/results/logic/number_formats.h"

#include <charconv>

namespace {

std::string ToChars(double value, std::chars_format format, int precision) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, format, precision);
  return ec == std::errc() ? std::string(buf, end) : std::string();
}

}  // namespace

std::string FormatFixed2(double value) {
  return ToChars(value, std::chars_format::fixed, 2);
}

std::string FormatGeneral(double value) {
  return ToChars(value, std::chars_format::general, 15);
}
