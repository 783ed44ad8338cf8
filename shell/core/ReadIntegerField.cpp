#include "shell/core/ReadIntegerField.h"

namespace roulettes {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Digits of a hexadecimal number as a 32-bit pattern; leading zeros do not
// count towards the eight significant digits.
std::optional<std::uint32_t> ReadHex(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint32_t pattern = 0;
  int significant = 0;
  for (char c : digits) {
    const int d = HexDigit(c);
    if (d < 0) return std::nullopt;
    if (significant > 0 || d != 0) ++significant;
    if (significant > 8) return std::nullopt;
    pattern = (pattern << 4) | static_cast<std::uint32_t>(d);
  }
  return pattern;
}

// Decimal digits as a magnitude, refused once it passes 2^31.
std::optional<std::uint32_t> ReadDecimal(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t magnitude = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    if (magnitude > 2147483648u) return std::nullopt;
  }
  return static_cast<std::uint32_t>(magnitude);
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

std::optional<std::int32_t> ReadIntegerField(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);

  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }

  if (StartsWith(text, "0x") || StartsWith(text, "0X")) {
    text.remove_prefix(2);
  } else if (StartsWith(text, "$") || StartsWith(text, "x") || StartsWith(text, "X")) {
    text.remove_prefix(1);
  } else {
    const auto magnitude = ReadDecimal(text);
    if (!magnitude) return std::nullopt;
    if (!negative && *magnitude > 2147483647u) return std::nullopt;
    // Negation in unsigned arithmetic, so -2147483648 needs no overflow.
    const std::uint32_t bits = negative ? 0u - *magnitude : *magnitude;
    return static_cast<std::int32_t>(bits);
  }

  const auto pattern = ReadHex(text);
  if (!pattern) return std::nullopt;
  // Two's-complement pattern, negated in 32-bit arithmetic: -$80000000 wraps.
  const std::uint32_t bits = negative ? 0u - *pattern : *pattern;
  return static_cast<std::int32_t>(bits);
}

}  // namespace roulettes
