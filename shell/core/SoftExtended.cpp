#include "shell/core/SoftExtended.h"

#include <algorithm>
#include <cmath>

namespace roulettes {

namespace {

using U128 = unsigned __int128;

constexpr int kBias = ExtendedBits::kBias;
constexpr int kMaxExponent = 0x7fff;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
constexpr std::uint16_t kSign = ExtendedBits::kSign;

std::uint16_t SignOf(bool negative) { return negative ? kSign : 0; }
bool Negative(SoftExtended x) { return (x.Bits().sign_exponent & kSign) != 0; }
int BiasedExponent(SoftExtended x) { return x.Bits().sign_exponent & 0x7fff; }
bool IsZero(SoftExtended x) { return x.Bits().significand == 0 && BiasedExponent(x) != kMaxExponent; }

SoftExtended Make(bool negative, int biased_exponent, std::uint64_t significand) {
  return SoftExtended::FromBits({static_cast<std::uint16_t>(SignOf(negative) | biased_exponent), significand});
}
SoftExtended Zero(bool negative) { return Make(negative, 0, 0); }
SoftExtended Infinity(bool negative) { return Make(negative, kMaxExponent, kIntegerBit); }
// The x87's default NaN, "real indefinite", the result of an invalid operation.
SoftExtended DefaultNan() { return Make(true, kMaxExponent, kIntegerBit | kQuietBit); }
SoftExtended Quiet(SoftExtended x) {
  return SoftExtended::FromBits({x.Bits().sign_exponent, x.Bits().significand | kQuietBit});
}

// The NaN that an operation on a and b gives when either is NaN: a QNaN
// before an SNaN, else the larger significand, quieted.
SoftExtended PropagateNan(SoftExtended a, SoftExtended b) {
  if (!IsNan(a)) return Quiet(b);
  if (!IsNan(b)) return Quiet(a);
  const bool a_quiet = (a.Bits().significand & kQuietBit) != 0, b_quiet = (b.Bits().significand & kQuietBit) != 0;
  if (a_quiet != b_quiet) return a_quiet ? a : b;
  if (a.Bits().significand != b.Bits().significand) {
    return Quiet(a.Bits().significand > b.Bits().significand ? a : b);
  }
  return Quiet(Negative(a) ? b : a);
}

// A finite non-zero value as significand * 2^(exponent - 63), the
// significand's top bit set (a denormal is normalized).
struct Unpacked {
  bool negative;
  int exponent;
  std::uint64_t significand;
};
Unpacked Unpack(SoftExtended x) {
  const std::uint64_t s = x.Bits().significand;
  const int biased = BiasedExponent(x);
  const int zeros = std::countl_zero(s);
  // A denormal's exponent is that of the smallest normal, 1 - bias.
  return {Negative(x), (biased == 0 ? 1 : biased) - kBias - zeros, s << zeros};
}

U128 ShiftRightSticky(U128 m, int shift) {
  if (shift <= 0) return m;
  if (shift >= 128) return m != 0 ? 1 : 0;
  return (m >> shift) | ((m << (128 - shift)) != 0 ? 1 : 0);
}

// m * 2^(exponent - 127), rounded once to nearest even: overflow to
// infinity, a denormal where the exponent is below the normal range.
SoftExtended RoundPack(bool negative, int exponent, U128 m) {
  if (m == 0) return Zero(negative);
  const int zeros = std::countl_zero(static_cast<std::uint64_t>(m >> 64)) +
                    (m >> 64 == 0 ? std::countl_zero(static_cast<std::uint64_t>(m)) : 0);
  m <<= zeros;
  int biased = exponent - zeros + kBias;
  if (biased >= kMaxExponent) return Infinity(negative);
  const bool denormal = biased <= 0;
  if (denormal) {
    m = ShiftRightSticky(m, 1 - biased);
    biased = 0;
  }
  auto significand = static_cast<std::uint64_t>(m >> 64);
  const auto rest = static_cast<std::uint64_t>(m);
  if (rest > kIntegerBit || (rest == kIntegerBit && (significand & 1) != 0)) {
    if (++significand == 0) {
      significand = kIntegerBit;
      if (++biased >= kMaxExponent) return Infinity(negative);
    }
  }
  // A denormal rounded up to the integer bit is the smallest normal.
  if (denormal && (significand & kIntegerBit) != 0) biased = 1;
  return Make(negative, biased, significand);
}

}  // namespace

bool IsNan(SoftExtended x) { return BiasedExponent(x) == kMaxExponent && (x.Bits().significand << 1) != 0; }
bool IsInf(SoftExtended x) { return BiasedExponent(x) == kMaxExponent && (x.Bits().significand << 1) == 0; }

SoftExtended SoftExtended::FromScaled(bool negative, std::uint64_t high, std::uint64_t low, int exponent) {
  return RoundPack(negative, exponent + 127, (U128{high} << 64) | low);
}

SoftExtended operator+(SoftExtended a, SoftExtended b) {
  if (IsNan(a) || IsNan(b)) return PropagateNan(a, b);
  if (IsInf(a) || IsInf(b)) {
    if (IsInf(a) && IsInf(b) && Negative(a) != Negative(b)) return DefaultNan();
    return IsInf(a) ? a : b;
  }
  if (IsZero(a) || IsZero(b)) {
    if (!IsZero(a)) return a;
    if (!IsZero(b)) return b;
    return Zero(Negative(a) && Negative(b));
  }
  Unpacked x = Unpack(a), y = Unpack(b);
  if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) std::swap(x, y);
  // The larger at bits 126..63, a carry's room above; the smaller aligned
  // with it, what falls off kept as a sticky bit.
  const U128 big = U128{x.significand} << 63;
  const U128 small = ShiftRightSticky(U128{y.significand} << 63, x.exponent - y.exponent);
  if (x.negative == y.negative) return RoundPack(x.negative, x.exponent + 1, big + small);
  if (big == small) return Zero(false);
  return RoundPack(x.negative, x.exponent + 1, big - small);
}

SoftExtended operator-(SoftExtended a, SoftExtended b) {
  // A NaN subtrahend is taken as it is, not negated.
  if (IsNan(a) || IsNan(b)) return PropagateNan(a, b);
  return a + -b;
}

SoftExtended operator*(SoftExtended a, SoftExtended b) {
  if (IsNan(a) || IsNan(b)) return PropagateNan(a, b);
  const bool negative = Negative(a) != Negative(b);
  if (IsInf(a) || IsInf(b)) return IsZero(a) || IsZero(b) ? DefaultNan() : Infinity(negative);
  if (IsZero(a) || IsZero(b)) return Zero(negative);
  const Unpacked x = Unpack(a), y = Unpack(b);
  return RoundPack(negative, x.exponent + y.exponent + 1, U128{x.significand} * y.significand);
}

SoftExtended operator/(SoftExtended a, SoftExtended b) {
  if (IsNan(a) || IsNan(b)) return PropagateNan(a, b);
  const bool negative = Negative(a) != Negative(b);
  if (IsInf(a)) return IsInf(b) ? DefaultNan() : Infinity(negative);
  if (IsInf(b)) return Zero(negative);
  if (IsZero(b)) return IsZero(a) ? DefaultNan() : Infinity(negative);
  if (IsZero(a)) return Zero(negative);
  const Unpacked x = Unpack(a), y = Unpack(b);
  // 128 quotient bits in two long divisions, the first giving 64 of them.
  const bool larger = x.significand >= y.significand;
  const U128 numerator = U128{x.significand} << (larger ? 63 : 64);
  const U128 high = numerator / y.significand, rest = numerator % y.significand;
  const U128 low = (rest << 64) / y.significand;
  const bool inexact = (rest << 64) % y.significand != 0;
  return RoundPack(negative, x.exponent - y.exponent - (larger ? 0 : 1), (high << 64) | low | (inexact ? 1 : 0));
}

std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) {
  if (IsNan(a) || IsNan(b)) return std::partial_ordering::unordered;
  if (IsZero(a) && IsZero(b)) return std::partial_ordering::equivalent;
  if (Negative(a) != Negative(b)) return Negative(a) ? std::partial_ordering::less : std::partial_ordering::greater;
  // The encoding orders magnitudes: exponent first, then significand.
  const auto magnitude = [](SoftExtended x) {
    return (U128{static_cast<std::uint64_t>(BiasedExponent(x))} << 64) | x.Bits().significand;
  };
  const U128 ma = magnitude(a), mb = magnitude(b);
  if (ma == mb) return std::partial_ordering::equivalent;
  return (ma < mb) != Negative(a) ? std::partial_ordering::less : std::partial_ordering::greater;
}

SoftExtended::operator double() const {
  const bool negative = Negative(*this);
  const std::uint64_t sign = negative ? std::uint64_t{1} << 63 : 0;
  if (IsNan(*this)) {
    // Quieted, the payload's top 51 bits kept, as the x87 stores it.
    return BitCast<double>(sign | (std::uint64_t{0x7ff} << 52) | (std::uint64_t{1} << 51) |
                                 ((bits_.significand >> 11) & ((std::uint64_t{1} << 52) - 1)));
  }
  if (IsInf(*this)) return BitCast<double>(sign | (std::uint64_t{0x7ff} << 52));
  if (IsZero(*this)) return BitCast<double>(sign);
  const Unpacked x = Unpack(*this);
  // In units of the smallest denormal, 2^-1074, when below the normal
  // range; else in units of the last of 53 bits. Either way the biased
  // exponent and the significand without its integer bit then add up.
  const int shift = x.exponent < -1022 ? -1011 - x.exponent : 11;
  const U128 m = ShiftRightSticky(U128{x.significand} << 64, shift);
  auto units = static_cast<std::uint64_t>(m >> 64);
  const auto rest = static_cast<std::uint64_t>(m);
  if (rest > kIntegerBit || (rest == kIntegerBit && (units & 1) != 0)) ++units;
  std::uint64_t bits = x.exponent < -1022 ? units : (static_cast<std::uint64_t>(x.exponent + 1022) << 52) + units;
  if (x.exponent > 1023 || bits >= std::uint64_t{0x7ff} << 52) bits = std::uint64_t{0x7ff} << 52;
  return BitCast<double>(sign | bits);
}

SoftExtended Sqrt(SoftExtended x) {
  if (IsNan(x)) return Quiet(x);
  if (IsZero(x)) return x;
  if (Negative(x)) return DefaultNan();
  if (IsInf(x)) return x;
  const Unpacked u = Unpack(x);
  // x = n * 2^(2k) with n of 127 or 128 bits; its integer root has 64.
  const int odd = (u.exponent - 63) & 1;
  const U128 n = U128{u.significand} << (64 - odd);
  const int k = (u.exponent - 63 - 64 + odd) / 2;
  // A root good to about 2^11 from the double estimate, one Newton step,
  // then whole steps to the exact floor; the estimate only saves time.
  const double estimate = std::sqrt(static_cast<double>(n));
  std::uint64_t root = estimate >= 0x1p64 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(estimate);
  root = static_cast<std::uint64_t>(std::min<U128>((U128{root} + n / root) >> 1, ~std::uint64_t{0}));
  while (U128{root} * root > n) --root;
  while (root != ~std::uint64_t{0} && U128{root + 1} * (root + 1) <= n) ++root;
  // No tie is possible: n - root^2 > root is exactly "above the half".
  const U128 rest = n - U128{root} * root;
  const U128 m = (U128{root} << 64) | (rest > root ? kIntegerBit | 1 : (rest != 0 ? 1 : 0));
  return RoundPack(false, k + 63, m);
}

std::int64_t TruncToInt64(SoftExtended x) {
  if (IsNan(x) || IsInf(x)) return INT64_MIN;
  if (IsZero(x)) return 0;
  const Unpacked u = Unpack(x);
  if (u.exponent < 0) return 0;
  if (u.exponent >= 63) return INT64_MIN;
  const std::uint64_t magnitude = u.significand >> (63 - u.exponent);
  return static_cast<std::int64_t>(u.negative ? 0 - magnitude : magnitude);
}

}  // namespace roulettes
