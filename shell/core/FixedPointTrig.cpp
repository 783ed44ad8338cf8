#include "shell/core/FixedPointTrig.h"

#include <array>

namespace roulettes {

namespace {

using U128 = unsigned __int128;
using std::uint64_t;


// 2/pi to 320 bits, most significant word first (0.A2F9836E... in hex).
// An argument x below 2^(e+1) with a 64-bit significand leaves x * 2/pi's
// fraction good to 2^(e+1-320), while no argument below 2^63 comes closer
// than 2^-68.8 to a multiple of pi/2 (the continued fractions of
// 2^(e-63) * 2/pi for e = -1..62 say so): the reduced argument is good to
// 2^-189 relative at worst, where 256 bits would leave 2^-125.
constexpr std::array<uint64_t, 5> kTwoOverPi = {0xA2F9836E4E441529, 0xFC2757D1F534DDC0, 0xDB6295993C439041,
                                                0xFE5163ABDEBBC561, 0xB7246E3A424DD2E0};
// pi/2 * 2^127, rounded down.
constexpr U128 kHalfPi = (U128{0xC90FDAA22168C234} << 64) | 0xC4C6628B80DC1CD1;
// The significand of the largest argument left unreduced, just below pi/4.
constexpr uint64_t kQuarterPi = 0xC90FDAA22168C234;

// floor(2^127 / n!), the series' coefficients on a scale where 1 is 2^127.
constexpr auto kInverseFactorial = [] {
  std::array<U128, 35> c{};
  U128 factorial = 1;
  for (unsigned n = 0; n < c.size(); ++n) {
    if (n > 0) factorial *= n;
    c[n] = (U128{1} << 127) / factorial;
  }
  return c;
}();

struct U256 {
  U128 high, low;
};
U256 Multiply(U128 a, U128 b) {
  const uint64_t a1 = a >> 64, a0 = static_cast<uint64_t>(a), b1 = b >> 64, b0 = static_cast<uint64_t>(b);
  const U128 p00 = U128{a0} * b0, p01 = U128{a0} * b1, p10 = U128{a1} * b0, p11 = U128{a1} * b1;
  const U128 middle = (p00 >> 64) + static_cast<uint64_t>(p01) + static_cast<uint64_t>(p10);
  return {p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64), (middle << 64) | static_cast<uint64_t>(p00)};
}
// a * b / 2^127, rounded down: the product of two values on the 2^127 scale.
U128 Scaled(U128 a, U128 b) {
  const U256 p = Multiply(a, b);
  return (p.high << 1) | (p.low >> 127);
}

// sum over k <= last of (-1)^k z^k / (2k + offset)!, z and the sum on the
// 2^127 scale, by Horner's rule. Each step is off by less than 2 units and
// z < 0.62, so the sum is within 6 units (2^-124.4).
U128 Series(U128 z, int offset, int last) {
  U128 sum = kInverseFactorial[2 * last + offset];
  for (int k = last - 1; k >= 0; --k) sum = kInverseFactorial[2 * k + offset] - Scaled(z, sum);
  return sum;
}

// |x| = significand * 2^(exponent - 63) as quadrant * pi/2 + r, |r| <= pi/4.
struct Reduced {
  int quadrant;          // modulo 4
  bool negative;         // the sign of r
  U128 significand;      // |r| = significand * 2^(exponent - 127), top bit set
  int exponent;
};

// For exponent in [-1, 62]: |x| * 2/pi as a 384-bit product whose binary
// point, after a shift by exponent + 1, lies above the top word; the two
// bits shifted out are the quadrant, the rest the fraction.
Reduced Reduce(uint64_t significand, int exponent) {
  std::array<uint64_t, 7> p{};
  U128 carry = 0;
  for (int j = static_cast<int>(kTwoOverPi.size()) - 1; j >= 0; --j) {
    const U128 t = U128{significand} * kTwoOverPi[j] + carry;
    p[j + 1] = static_cast<uint64_t>(t);
    carry = t >> 64;
  }
  p[0] = static_cast<uint64_t>(carry);
  const int shift = exponent + 1;
  Reduced r{shift == 0 ? 0 : static_cast<int>((p[0] >> (64 - shift)) & 3), false, 0, 0};
  std::array<uint64_t, 6> f{};
  for (unsigned i = 0; i < f.size(); ++i) f[i] = shift == 0 ? p[i] : (p[i] << shift) | (p[i + 1] >> (64 - shift));
  if (f[0] >> 63 != 0) {
    // Above one half: measure from the next multiple, 1 - fraction.
    r.quadrant += 1;
    r.negative = true;
    bool borrow = false;
    for (int i = static_cast<int>(f.size()) - 1; i >= 0; --i) {
      const uint64_t v = f[i];
      f[i] = 0 - v - (borrow ? 1 : 0);
      borrow = borrow || v != 0;
    }
  }
  r.quadrant &= 3;
  // The fraction is at least 2^-69, so its first 128 bits lie in f[0..3].
  const unsigned word = f[0] != 0 ? 0 : 1;
  const int zeros = std::countl_zero(f[word]);
  const auto bits = [&](unsigned i) { return zeros == 0 ? f[i] : (f[i] << zeros) | (f[i + 1] >> (64 - zeros)); };
  const U128 fraction = (U128{bits(word)} << 64) | bits(word + 1);
  // fraction * 2^(-128 - lead) * pi/2, lead being the zeros above it.
  const int lead = static_cast<int>(64 * word) + zeros;
  const U256 product = Multiply(fraction, kHalfPi);
  if (product.high >> 127 != 0) {
    r.significand = product.high;
    r.exponent = -lead;
  } else {
    r.significand = (product.high << 1) | (product.low >> 127);
    r.exponent = -lead - 1;
  }
  return r;
}

ExtendedBits SinOrCos(ExtendedBits x, bool cosine) {
  const bool negative = (x.sign_exponent & ExtendedBits::kSign) != 0;
  const int biased = x.sign_exponent & 0x7fff;
  const ExtendedBits one{ExtendedBits::kBias, uint64_t{1} << 63};
  if (biased == 0x7fff) {
    if (x.significand << 1 != 0) return {x.sign_exponent, x.significand | (uint64_t{1} << 62)};
    return {};
  }
  if (x.significand == 0) return cosine ? one : x;
  const int zeros = std::countl_zero(x.significand);
  const int exponent = (biased == 0 ? 1 : biased) - ExtendedBits::kBias - zeros;
  const uint64_t significand = x.significand << zeros;
  if (exponent >= 63) return {};
  // Below 2^-33, sin x = x (1 - x^2/6 ...) and cos x = 1 - x^2/2 ... differ
  // from x and 1 by less than a quarter of a unit in the last place.
  if (exponent < -33) return cosine ? one : x;

  Reduced r{0, false, U128{significand} << 64, exponent};
  if (exponent > -1 || (exponent == -1 && significand > kQuarterPi)) r = Reduce(significand, exponent);
  // z = r^2 on the 2^127 scale: r^2 = high * 2^(2 exponent - 126).
  const int z_shift = -2 * r.exponent - 1;
  const U128 square = Multiply(r.significand, r.significand).high;
  const U128 z = z_shift >= 128 ? 0 : square >> z_shift;

  const bool use_cosine = cosine != ((r.quadrant & 1) != 0);
  bool result_negative = cosine ? (r.quadrant == 1 || r.quadrant == 2) : (negative != (r.quadrant >= 2));
  if (!use_cosine) result_negative = result_negative != r.negative;
  SoftExtended result;
  if (use_cosine) {
    const U128 c = Series(z, 0, 16);
    result = SoftExtended::FromScaled(result_negative, static_cast<uint64_t>(c >> 64), static_cast<uint64_t>(c), -127);
  } else {
    // sin r = r * (1 - r^2/3! + ...).
    const U256 s = Multiply(r.significand, Series(z, 1, 15));
    result = SoftExtended::FromScaled(result_negative, static_cast<uint64_t>(s.high >> 64),
                                      static_cast<uint64_t>(s.high) | (s.low != 0 ? 1 : 0), r.exponent - 254 + 128);
  }
  return result.Bits();
}

}  // namespace

ExtendedBits SinBits(ExtendedBits x) { return SinOrCos(x, false); }
ExtendedBits CosBits(ExtendedBits x) { return SinOrCos(x, true); }

}  // namespace roulettes
