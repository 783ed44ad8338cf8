#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Numeric.h"

namespace roulettes {
namespace {

TEST(Numeric, DegToRadUsesTheTenDigitConstant) {
  // sin(180 degrees) is not 0 but about -4.1e-10, and cos(90) about -2.05e-10.
  EXPECT_NEAR(Sin(DegToRad(180)), -4.1e-10, 0.01e-10);
  EXPECT_NEAR(Cos(DegToRad(90)), -2.05e-10, 0.01e-10);
  // Multiplied by any radius below a million pixels they truncate to 0.
  EXPECT_EQ(Trunc(999999 * Sin(DegToRad(180))), 0);
  // The product is formed before the quotient: (x * c) / 180 lands one unit
  // in the last place above c for 180 degrees and above 4c for 720, where
  // x * (c / 180) would land on them.
  const Extended c = 3.141592654L;
  EXPECT_EQ(DegToRad(180), std::nextafter(c, 4.0L));
  EXPECT_EQ(DegToRad(720), std::nextafter(4 * c, 16.0L));
}

TEST(Numeric, SineAndCosineOfHugeArgumentsAreZero) {
  const Extended two63 = std::ldexp(1.0L, 63);
  EXPECT_EQ(Sin(two63), 0);
  EXPECT_EQ(Cos(-two63), 0);
  EXPECT_EQ(Sin(1e30L), 0);
  EXPECT_NE(Sin(std::nextafter(two63, 0.0L)), 0);
}

TEST(Numeric, TruncRoundsTowardZeroAndWrapsToThirtyTwoBits) {
  struct Case {
    Extended value;
    std::int32_t expected;
  };
  for (const Case c : {Case{-0.7L, 0}, Case{2.99L, 2}, Case{-0.5L, 0}, Case{-2.99L, -2}, Case{2147483647.9L, 2147483647},
                       Case{2147483648.0L, INT32_MIN}, Case{4294967297.5L, 1}, Case{-2147483649.0L, 2147483647},
                       Case{std::ldexp(-1.0L, 63), 0}}) {
    EXPECT_EQ(Trunc(c.value), c.expected) << static_cast<double>(c.value);
  }
}

TEST(Numeric, TruncOfWhatNoIntegerHoldsIsAnInvalidOperation) {
  const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
  const Extended inf = std::numeric_limits<Extended>::infinity();
  for (const Extended v : {nan, inf, -inf, std::ldexp(1.0L, 63), std::ldexp(-1.0L, 64)}) {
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
  const Extended big = std::numeric_limits<Extended>::max();
  for (const Case c : {Case{1, 0, "Floating point division by zero"}, Case{-360, 0, "Floating point division by zero"},
                       Case{0, 0, "Invalid floating point operation"}, Case{big, 0.5L, "Floating point overflow"}}) {
    try {
      Divide(c.x, c.y);
      ADD_FAILURE() << static_cast<double>(c.x) << " / " << static_cast<double>(c.y);
    } catch (const ArithmeticFailure& failure) {
      EXPECT_STREQ(failure.what(), c.message);
    }
  }
  EXPECT_EQ(Divide(1, 3), 1.0L / 3);
  EXPECT_EQ(Divide(0, -5), 0);
}

TEST(Numeric, PixelArithmeticWraps) {
  EXPECT_EQ(WrapAdd(280, INT32_MAX), INT32_MIN + 279);
  EXPECT_EQ(WrapSub(288, INT32_MIN), INT32_MIN + 288);
}

}  // namespace
}  // namespace roulettes
