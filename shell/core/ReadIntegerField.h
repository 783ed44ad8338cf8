#pragma once
// Reads a field's text as a 32-bit signed whole number by one strict syntax:
// leading spaces, one optional sign, then decimal digits or a hexadecimal
// number after "$", "x", "X", "0x" or "0X", and nothing after the digits.
// It does not trim trailing blanks, accept tabs, or read anything else.

#include <cstdint>
#include <optional>
#include <string_view>

namespace roulettes {

// The value, or nothing when the text is not a whole number by that syntax.
std::optional<std::int32_t> ReadIntegerField(std::string_view text);

}  // namespace roulettes
