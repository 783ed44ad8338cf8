#pragma once
// The x87 unit as the reference the software arithmetic is held to: its
// `long double` to and from fields, and seeded random operands that reach
// what ordinary numbers rarely do (ties, long carries, denormals, NaNs).

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <random>

#include "shell/core/SoftExtended.h"

namespace roulettes {

// Whether `long double` here is the x87 format the comparisons need.
constexpr bool kHaveX87 = LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384;

inline ExtendedBits HardBits(long double x) {
  ExtendedBits b;
  std::memcpy(&b.significand, &x, 8);
  std::memcpy(&b.sign_exponent, reinterpret_cast<const unsigned char*>(&x) + 8, 2);
  return b;
}
inline long double Hard(ExtendedBits b) {
  long double x = 0;
  std::memcpy(&x, &b.significand, 8);
  std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &b.sign_exponent, 2);
  return x;
}
inline SoftExtended Soft(long double x) { return SoftExtended::FromBits(HardBits(x)); }

// Operands in the forms the x87 itself makes (no pseudo-denormals).
class RandomExtended {
 public:
  explicit RandomExtended(std::uint64_t seed) : engine_(seed) {}

  ExtendedBits Next() { return WithExponent(Exponent()); }

  // An operand whose exponent lies within `spread` of `other`'s, so that
  // sums cancel or carry and products land near the edges of the range.
  ExtendedBits Near(const ExtendedBits& other, int spread) {
    const int base = other.sign_exponent & 0x7fff;
    const int e = base + static_cast<int>(Below(2 * spread + 1)) - spread;
    return WithExponent(e < 1 ? 1 : (e > 0x7ffe ? 0x7ffe : e));
  }

 private:
  ExtendedBits WithExponent(int exponent) {
    const auto sign = static_cast<std::uint16_t>(Below(2) << 15);
    switch (Below(64)) {
      case 0: return {sign, 0};
      case 1: return {static_cast<std::uint16_t>(sign | 0x7fff), std::uint64_t{1} << 63};
      case 2: return {static_cast<std::uint16_t>(sign | 0x7fff), (std::uint64_t{1} << 63) | (Bits() >> 2) | 1};
      case 3: return {sign, Significand() >> (1 + Below(63))};  // a denormal
      default: break;
    }
    return {static_cast<std::uint16_t>(sign | exponent), Significand()};
  }
  int Exponent() {
    switch (Below(4)) {
      case 0: return 1 + static_cast<int>(Below(0x7ffe));        // anywhere
      case 1: return static_cast<int>(Below(130)) + 1;           // near the denormals
      case 2: return 0x7ffe - static_cast<int>(Below(130));      // near overflow
      default: return 16383 - 70 + static_cast<int>(Below(140));  // ordinary numbers
    }
  }
  // Uniform, or sparse and runs of ones, where rounding meets ties.
  std::uint64_t Significand() {
    std::uint64_t s = 0;
    switch (Below(3)) {
      case 0: s = Bits(); break;
      case 1:
        for (int i = static_cast<int>(Below(4)); i >= 0; --i) s |= std::uint64_t{1} << Below(64);
        break;
      default: {
        const unsigned low = static_cast<unsigned>(Below(64)), length = static_cast<unsigned>(Below(64 - low)) + 1;
        s = (length == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << length) - 1)) << low;
        if (Below(2) != 0) s = ~s;
      }
    }
    return s | (std::uint64_t{1} << 63);
  }
  std::uint64_t Bits() { return engine_(); }
  std::uint64_t Below(std::uint64_t n) { return engine_() % n; }

  std::mt19937_64 engine_;
};

}  // namespace roulettes
