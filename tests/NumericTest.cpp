#include <gtest/gtest.h>

#include "shell/core/Numeric.h"
#include "tests/X87Reference.h"

namespace roulettes {
namespace {

// The next value up from a positive normal x within its binade.
Extended NextUp(Extended x) {
  ExtendedBits bits = BitsOf(x);
  ++bits.significand;
  return ExtendedFromBits(bits);
}

TEST(Numeric, ConstantsAreTheirDecimalsRoundedOnce) {
  // One division of exact operands is one rounding of 3.141592654.
  EXPECT_EQ(BitsOf(kTenDigitPi), (SoftExtended(3141592654) / 1000000000).Bits());
  EXPECT_EQ(kTwoTo63, Extended(9223372036854775807u) + 1);
  if (kHaveX87) {
    EXPECT_EQ(BitsOf(kTenDigitPi), HardBits(3.141592654L));
    EXPECT_EQ(BitsOf(kTwoTo63), HardBits(9223372036854775808.0L));
  }
}

TEST(Numeric, DegToRadUsesTheTenDigitConstant) {
  // sin(180 degrees) is not 0 but about -4.1e-10, and cos(90) about -2.05e-10.
  EXPECT_NEAR(Sin(DegToRad(180)), -4.1e-10, 0.01e-10);
  EXPECT_NEAR(Cos(DegToRad(90)), -2.05e-10, 0.01e-10);
  // Multiplied by any radius below a million pixels they truncate to 0.
  EXPECT_EQ(Trunc(999999 * Sin(DegToRad(180))), 0);
  // The product is formed before the quotient: (x * c) / 180 lands one unit
  // in the last place above c for 180 degrees and above 4c for 720, where
  // x * (c / 180) would land on them.
  EXPECT_EQ(DegToRad(180), NextUp(kTenDigitPi));
  EXPECT_EQ(DegToRad(720), NextUp(4 * kTenDigitPi));
}

TEST(Numeric, SineAndCosineOfHugeArgumentsAreZero) {
  EXPECT_EQ(Sin(kTwoTo63), 0);
  EXPECT_EQ(Cos(-kTwoTo63), 0);
  EXPECT_EQ(Sin(Extended(1e30)), 0);
  EXPECT_NE(Sin(ExtendedFromBits({0x403D, ~std::uint64_t{0}})), 0);  // the value below 2^63
}

TEST(Numeric, TruncRoundsTowardZeroAndWrapsToThirtyTwoBits) {
  struct Case {
    Extended value;
    std::int32_t expected;
  };
  for (const Case c : {Case{-0.7, 0}, Case{2.99, 2}, Case{-0.5, 0}, Case{-2.99, -2}, Case{2147483647.9, 2147483647},
                       Case{2147483648.0, INT32_MIN}, Case{4294967297.5, 1}, Case{-2147483649.0, 2147483647},
                       Case{-kTwoTo63, 0}}) {
    EXPECT_EQ(Trunc(c.value), c.expected) << static_cast<double>(c.value);
  }
}

TEST(Numeric, TruncOfWhatNoIntegerHoldsIsAnInvalidOperation) {
  const Extended nan = ExtendedFromBits({0x7fff, 0xC000000000000000});
  const Extended inf = ExtendedFromBits({0x7fff, 0x8000000000000000});
  for (const Extended v : {nan, inf, -inf, kTwoTo63, -2 * kTwoTo63}) {
    try {
      Trunc(v);
      ADD_FAILURE() << "no failure for " << static_cast<double>(v);
    } catch (const ArithmeticFailure& failure) {
      EXPECT_EQ(failure.kind(), ArithmeticFailure::Kind::InvalidOperation);
      EXPECT_STREQ(failure.what(), "Invalid floating point operation");
    }
  }
}

TEST(Numeric, DivideFailsLikeTheFloatingPointUnit) {
  struct Case {
    Extended x, y;
    const char* message;
  };
  const Extended big = ExtendedFromBits({0x7ffe, ~std::uint64_t{0}});  // the largest finite
  for (const Case c : {Case{1, 0, "Floating point division by zero"}, Case{-360, 0, "Floating point division by zero"},
                       Case{0, 0, "Invalid floating point operation"}, Case{big, 0.5, "Floating point overflow"}}) {
    try {
      Divide(c.x, c.y);
      ADD_FAILURE() << static_cast<double>(c.x) << " / " << static_cast<double>(c.y);
    } catch (const ArithmeticFailure& failure) {
      EXPECT_STREQ(failure.what(), c.message);
    }
  }
  EXPECT_EQ(Divide(1, 3), Extended(1) / 3);
  EXPECT_EQ(Divide(0, -5), 0);
}

TEST(Numeric, PixelArithmeticWraps) {
  EXPECT_EQ(WrapAdd(280, INT32_MAX), INT32_MIN + 279);
  EXPECT_EQ(WrapSub(288, INT32_MIN), INT32_MIN + 288);
}

}  // namespace
}  // namespace roulettes
