// Fuzz target: ReadIntegerField against a second reading of the same syntax,
// written another way: a scan by character classes, then std::from_chars on
// the significant digits. Any input on which they disagree aborts.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "shell/core/ReadIntegerField.h"

namespace {

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

std::optional<std::int32_t> SecondReading(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  text.remove_prefix(start);
  const bool negative = text.front() == '-';
  if (text.front() == '-' || text.front() == '+') text.remove_prefix(1);
  int base = 10;
  for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (text.starts_with(prefix)) {
      text.remove_prefix(prefix.size());
      base = 16;
      break;
    }
  }
  if (text.empty() || !std::all_of(text.begin(), text.end(), base == 16 ? IsHexDigit : IsDecimalDigit)) {
    return std::nullopt;
  }
  const std::string_view significant = text.substr(std::min(text.find_first_not_of('0'), text.size()));
  if (significant.size() > (base == 16 ? 8u : 10u)) return std::nullopt;
  std::uint64_t magnitude = 0;
  std::from_chars(significant.data(), significant.data() + significant.size(), magnitude, base);
  if (base == 10) {
    if (magnitude > (negative ? 2147483648u : 2147483647u)) return std::nullopt;
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude) : magnitude);
  }
  const auto pattern = static_cast<std::uint32_t>(magnitude);
  return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
}

std::string Shown(std::optional<std::int32_t> value) { return value ? std::to_string(*value) : "not valid"; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto first = roulettes::ReadIntegerField(text), second = SecondReading(text);
  if (first != second) {
    std::fprintf(stderr, "ReadIntegerField gives %s, the second reading %s\n", Shown(first).c_str(),
                 Shown(second).c_str());
    std::abort();
  }
  return 0;
}
