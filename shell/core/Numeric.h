#pragma once
// The arithmetic every program shares: extended-precision reals, the degree
// conversion with its historical constant, sine and cosine, truncation to a
// pixel offset, and the division that can fail.
//
// Program state is stored in `double`; everything between two stores is an
// `Extended`, so a formula keeps its 64-bit significand until it is stored.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#include "shell/core/SoftExtended.h"

namespace roulettes {

// The x87 80-bit format: the unit itself where `long double` is that format
// (x86 Linux), else, or when ROULETTES_SOFT_EXTENDED is defined, its
// software copy. Both give the same bits; the helpers below are the only
// names code uses for what <cmath> would otherwise do.
#ifdef ROULETTES_SOFT_EXTENDED
using Extended = SoftExtended;
constexpr Extended ExtendedFromBits(ExtendedBits bits) { return SoftExtended::FromBits(bits); }
inline ExtendedBits BitsOf(Extended x) { return x.Bits(); }
#else
static_assert(std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384,
              "long double is not the x87 format here: configure with -DROULETTES_SOFT_EXTENDED=ON");
using Extended = long double;
struct X87Layout {
  std::uint64_t significand;
  std::uint16_t sign_exponent;
  std::uint16_t padding[3];
};
constexpr Extended ExtendedFromBits(ExtendedBits bits) {
  return BitCast<long double>(X87Layout{bits.significand, bits.sign_exponent, {}});
}
inline ExtendedBits BitsOf(Extended x) {
  ExtendedBits bits;
  std::memcpy(&bits.significand, &x, sizeof bits.significand);
  std::memcpy(&bits.sign_exponent, reinterpret_cast<const unsigned char*>(&x) + 8, sizeof bits.sign_exponent);
  return bits;
}
inline bool IsNan(Extended x) { return std::isnan(x); }
inline bool IsInf(Extended x) { return std::isinf(x); }
inline bool IsFinite(Extended x) { return std::isfinite(x); }
inline Extended Fabs(Extended x) { return std::fabs(x); }
inline Extended Sqrt(Extended x) { return std::sqrt(x); }
inline std::int64_t TruncToInt64(Extended x) { return static_cast<std::int64_t>(x); }
#endif

// 3.141592654 rounded once to 64 bits, and 2^63: made from their bits, as a
// literal would be rounded first to whatever `long double` is.
inline constexpr Extended kTenDigitPi = ExtendedFromBits({0x4000, 0xC90FDAA2922A7E48});
inline constexpr Extended kTwoTo63 = ExtendedFromBits({0x403E, 0x8000000000000000});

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
inline Extended DegToRad(Extended x) { return (x * kTenDigitPi) / 180; }

// Sine and cosine of an extended argument, the same bits on every platform
// (FixedPointTrig.h); an argument of magnitude 2^63 or more gives 0, as the
// x87 unit does when it cannot reduce it.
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
