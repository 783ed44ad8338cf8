#pragma once
// x87 double-extended arithmetic in software: a sign, a 15-bit exponent and
// a 64-bit significand with an explicit integer bit, every operation rounded
// once to nearest even, as the x87 unit does with its precision control at
// 64 bits and its exceptions masked: gradual underflow, overflow to
// infinity, the x87 choice among NaN operands and its default NaN.
//
// It gives the same bits on any platform, so a build where `long double` is
// not the x87 format (WebAssembly) computes what the desktop does. It keeps
// no exception flags and has no other rounding mode; it neither reads nor
// makes pseudo-denormals, unnormals or pseudo-NaNs.
//
// Mixed with `int`, `double` and the like it behaves as `long double` does:
// the other operand is converted first, exactly. It converts implicitly to
// `double` (rounding once) and to nothing else, so a truncation to an
// integer has to be asked for (`TruncToInt64`).

#include <bit>
#include <compare>
#include <cstdint>
#include <type_traits>

namespace roulettes {

// std::bit_cast, which the WebAssembly toolchain's C++ library lacks.
template <typename To, typename From>
constexpr To BitCast(const From& from) {
  return __builtin_bit_cast(To, from);
}

// The fields of a double-extended number, as the x87 stores it.
struct ExtendedBits {
  static constexpr std::uint16_t kSign = 0x8000;
  static constexpr int kBias = 16383;

  std::uint16_t sign_exponent = 0;  // the sign in bit 15, the exponent biased by kBias
  std::uint64_t significand = 0;    // the integer bit is bit 63
  friend constexpr bool operator==(ExtendedBits, ExtendedBits) = default;
};

// The operand types that mix with SoftExtended: all arithmetic types but
// `bool`, and `long double`, whose value this type must never depend on.
template <typename T>
concept ExtendedOperand =
    std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, long double>;

class SoftExtended {
 public:
  constexpr SoftExtended() = default;  // +0

  template <ExtendedOperand T>
  constexpr SoftExtended(T v) {  // implicit, as for long double
    if constexpr (std::is_floating_point_v<T>) {
      *this = FromDouble(static_cast<double>(v));
    } else if constexpr (std::is_signed_v<T>) {
      const auto wide = static_cast<std::int64_t>(v);
      // Negated as unsigned, so that INT64_MIN has a magnitude.
      const std::uint64_t magnitude = wide < 0 ? 0 - static_cast<std::uint64_t>(wide) : static_cast<std::uint64_t>(wide);
      *this = FromMagnitude(wide < 0, magnitude);
    } else {
      *this = FromMagnitude(false, static_cast<std::uint64_t>(v));
    }
  }

  static constexpr SoftExtended FromBits(ExtendedBits bits) {
    SoftExtended x;
    x.bits_ = bits;
    return x;
  }
  constexpr ExtendedBits Bits() const { return bits_; }

  // (high * 2^64 + low) * 2^exponent, rounded once.
  static SoftExtended FromScaled(bool negative, std::uint64_t high, std::uint64_t low, int exponent);

  operator double() const;  // implicit, as for long double
  // Any other conversion would go through double and round twice.
  template <typename T>
  operator T() const = delete;

  SoftExtended operator-() const { return FromBits({static_cast<std::uint16_t>(bits_.sign_exponent ^ 0x8000), bits_.significand}); }
  SoftExtended operator+() const { return *this; }

  friend SoftExtended operator+(SoftExtended a, SoftExtended b);
  friend SoftExtended operator-(SoftExtended a, SoftExtended b);
  friend SoftExtended operator*(SoftExtended a, SoftExtended b);
  friend SoftExtended operator/(SoftExtended a, SoftExtended b);
  // Unordered when either is NaN; -0 equals +0.
  friend std::partial_ordering operator<=>(SoftExtended a, SoftExtended b);
  friend bool operator==(SoftExtended a, SoftExtended b) { return (a <=> b) == 0; }

  // With another type's operand on either side; these are exact matches, so
  // they win over the built-in operators that the conversion to double
  // would otherwise offer as well.
  template <ExtendedOperand T>
  friend SoftExtended operator+(SoftExtended a, T b) { return a + SoftExtended(b); }
  template <ExtendedOperand T>
  friend SoftExtended operator+(T a, SoftExtended b) { return SoftExtended(a) + b; }
  template <ExtendedOperand T>
  friend SoftExtended operator-(SoftExtended a, T b) { return a - SoftExtended(b); }
  template <ExtendedOperand T>
  friend SoftExtended operator-(T a, SoftExtended b) { return SoftExtended(a) - b; }
  template <ExtendedOperand T>
  friend SoftExtended operator*(SoftExtended a, T b) { return a * SoftExtended(b); }
  template <ExtendedOperand T>
  friend SoftExtended operator*(T a, SoftExtended b) { return SoftExtended(a) * b; }
  template <ExtendedOperand T>
  friend SoftExtended operator/(SoftExtended a, T b) { return a / SoftExtended(b); }
  template <ExtendedOperand T>
  friend SoftExtended operator/(T a, SoftExtended b) { return SoftExtended(a) / b; }
  SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
  SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
  SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
  SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }
  template <ExtendedOperand T>
  friend std::partial_ordering operator<=>(SoftExtended a, T b) { return a <=> SoftExtended(b); }
  template <ExtendedOperand T>
  friend bool operator==(SoftExtended a, T b) { return a == SoftExtended(b); }

 private:
  static constexpr SoftExtended FromMagnitude(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0) return FromBits({static_cast<std::uint16_t>(negative ? 0x8000 : 0), 0});
    const int zeros = std::countl_zero(magnitude);
    return FromBits({static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (16383 + 63 - zeros)), magnitude << zeros});
  }
  static constexpr SoftExtended FromDouble(double d) {
    const auto b = BitCast<std::uint64_t>(d);
    const bool negative = (b >> 63) != 0;
    const auto sign = static_cast<std::uint16_t>(negative ? 0x8000 : 0);
    const int exponent = static_cast<int>((b >> 52) & 0x7ff);
    const std::uint64_t fraction = b & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0x7ff) {
      // Infinity, or a NaN loaded as the x87 loads it: quiet, its payload kept.
      const std::uint64_t quiet = fraction != 0 ? std::uint64_t{1} << 62 : 0;
      return FromBits({static_cast<std::uint16_t>(sign | 0x7fff), (std::uint64_t{1} << 63) | quiet | (fraction << 11)});
    }
    if (exponent == 0) {
      if (fraction == 0) return FromBits({sign, 0});
      const int zeros = std::countl_zero(fraction);
      return FromBits({static_cast<std::uint16_t>(sign | (16383 - 1074 + 63 - zeros)), fraction << zeros});
    }
    return FromBits({static_cast<std::uint16_t>(sign | (exponent - 1023 + 16383)),
                     (std::uint64_t{1} << 63) | (fraction << 11)});
  }

  ExtendedBits bits_;
};

bool IsNan(SoftExtended x);
bool IsInf(SoftExtended x);
inline bool IsFinite(SoftExtended x) { return (x.Bits().sign_exponent & 0x7fff) != 0x7fff; }
inline SoftExtended Fabs(SoftExtended x) {
  return SoftExtended::FromBits({static_cast<std::uint16_t>(x.Bits().sign_exponent & 0x7fff), x.Bits().significand});
}
// Correctly rounded, as the x87's square root is.
SoftExtended Sqrt(SoftExtended x);
// Toward zero; for NaN and values outside [-2^63, 2^63) the x87's
// "integer indefinite", INT64_MIN.
std::int64_t TruncToInt64(SoftExtended x);

}  // namespace roulettes
