#pragma once
// The arithmetic every program shares: extended-precision reals, the degree
// conversion with its historical constant, sine and cosine, truncation to a
// pixel offset, and the division that can fail.
//
// Program state is stored in `double`; everything between two stores is an
// `Extended`, so a formula keeps its 64-bit significand until it is stored.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace roulettes {

using Extended = long double;

// A failed arithmetic operation. It unwinds the running handler; the shell
// catches it and shows the error box with `Message()` and a full stop.
class ArithmeticFailure : public std::runtime_error {
 public:
  enum class Kind { DivisionByZero, InvalidOperation, Overflow };
  explicit ArithmeticFailure(Kind kind);
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

// x / y, failing where the floating-point unit would: x/0 with x != 0,
// 0/0 (and NaN operands), and a finite quotient that overflows.
Extended Divide(Extended x, Extended y);

// (x * 3.141592654) / 180: the product first, then the quotient. The
// constant is not pi; the pictures depend on it being exactly this.
inline Extended DegToRad(Extended x) { return (x * 3.141592654L) / 180; }

// Sine and cosine of an extended argument; an argument of magnitude 2^63 or
// more gives 0, as the x87 unit does when it cannot reduce it.
Extended Sin(Extended x);
Extended Cos(Extended x);

// Rounds toward zero to 64 bits and keeps the low 32 bits as a signed
// number, so a huge offset wraps instead of saturating. NaN or a value
// outside the 64-bit range is an invalid operation, never converted.
std::int32_t Trunc(Extended v);

// Whole-pixel arithmetic is 32-bit and wraps, as an offset beyond the range
// does; done on unsigned values so that the wrap is defined.
inline std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace roulettes
