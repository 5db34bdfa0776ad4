#include "ui/results/logic/number_formats.h"

#include <charconv>

namespace {

std::string ToChars(double value, std::chars_format format, int precision) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, format, precision);
  return ec == std::errc() ? std::string(buf, end) : std::string();
}

constexpr std::size_t kGeneralDigits = 15;

// The quotient |sum| / n as whole part and remainder; n > 0, so every later
// remainder is below 2^31 and ten times it fits in 64 bits.
struct TQuotient {
  bool Negative;
  std::uint64_t Whole;
  std::uint64_t Rest;
  std::uint64_t N;
};

TQuotient Divide(std::int64_t sum, std::int32_t n) {
  const std::uint64_t magnitude =
      sum < 0 ? 0 - static_cast<std::uint64_t>(sum) : static_cast<std::uint64_t>(sum);
  const auto d = static_cast<std::uint64_t>(n > 0 ? n : 1);
  return {sum < 0, magnitude / d, magnitude % d, d};
}

// The next decimal digit of the quotient's fraction.
unsigned NextDigit(TQuotient& q) {
  q.Rest *= 10;
  const auto digit = static_cast<unsigned>(q.Rest / q.N);
  q.Rest %= q.N;
  return digit;
}

// Whether the digits cut off (the decimal tail, then what is left of the
// division) round the kept last digit up: above a half, or a half exactly
// and the kept digit odd.
bool RoundsUp(const std::string& tail, const TQuotient& q, bool lastOdd) {
  int half;  // the cut-off part against one half: -1 below, 0 equal, 1 above
  if (tail.empty()) {
    half = 2 * q.Rest < q.N ? -1 : 2 * q.Rest > q.N ? 1 : 0;
  } else {
    const bool restZero = q.Rest == 0 && tail.find_first_not_of('0', 1) == std::string::npos;
    half = tail[0] < '5' ? -1 : tail[0] > '5' || !restZero ? 1 : 0;
  }
  return half > 0 || (half == 0 && lastOdd);
}

// Adds one to the last digit of a decimal digit string; true when it grew a
// digit ("999" to "1000").
bool Increment(std::string& digits) {
  for (auto i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
  return true;
}

}  // namespace

std::string FormatFixed2(double value) {
  return ToChars(value, std::chars_format::fixed, 2);
}

std::string FormatGeneral(double value) {
  return ToChars(value, std::chars_format::general, 15);
}

std::string FormatFixed2(std::int64_t sum, std::int32_t n) {
  TQuotient q = Divide(sum, n);
  std::string digits = std::to_string(q.Whole);
  digits += static_cast<char>('0' + NextDigit(q));
  digits += static_cast<char>('0' + NextDigit(q));
  if (RoundsUp("", q, (digits.back() - '0') % 2 != 0)) Increment(digits);
  digits.insert(digits.size() - 2, ".");
  return q.Negative ? "-" + digits : digits;
}

std::string FormatGeneral(std::int64_t sum, std::int32_t n) {
  TQuotient q = Divide(sum, n);
  if (q.Whole == 0 && q.Rest == 0) return "0";
  // The significant digits; the value is 0.digits × 10^exponent.
  std::string digits = q.Whole > 0 ? std::to_string(q.Whole) : "";
  int exponent = static_cast<int>(digits.size());
  while (digits.size() < kGeneralDigits) {
    const unsigned d = NextDigit(q);
    if (digits.empty() && d == 0) {
      --exponent;
      continue;
    }
    digits += static_cast<char>('0' + d);
  }
  const std::string tail = digits.substr(kGeneralDigits);
  digits.resize(kGeneralDigits);
  if (RoundsUp(tail, q, (digits.back() - '0') % 2 != 0) && Increment(digits)) {
    digits.pop_back();
    ++exponent;
  }
  // Fifteen significant digits come back from a double unchanged, so the
  // double's own general form writes them.
  const std::string text =
      std::string(q.Negative ? "-0." : "0.") + digits + "e" + std::to_string(exponent);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return FormatGeneral(value);
}
