// Sin and Cos: correctly rounded values worked out at 600 bits (mpmath),
// their symmetries, the 2^63 rule, and how close they stay to glibc's sinl
// and cosl, which the desktop used before, over the arguments the programs
// give and over random ones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numeric>
#include <random>
#include <string>

#include "shell/core/FixedPointTrig.h"
#include "shell/core/Numeric.h"
#include "tests/X87Reference.h"

namespace roulettes {
namespace {

TEST(Trig, GivesTheCorrectlyRoundedValues) {
  struct Case {
    const char* name;
    ExtendedBits x, sin, cos;
  };
  const Case cases[] = {
      {"1", {0x3FFF, 0x8000000000000000}, {0x3FFE, 0xD76AA47848677021}, {0x3FFE, 0x8A51407DA8345C92}},
      {"2", {0x4000, 0x8000000000000000}, {0x3FFE, 0xE8C7B7568DA22EFD}, {0xBFFD, 0xD51132BA9B902522}},
      {"3", {0x4000, 0xC000000000000000}, {0x3FFC, 0x9081C36DB6AADA79}, {0xBFFE, 0xFD7025F42F2E9308}},
      {"0.7853981633974483096 (below pi/4)", {0x3FFE, 0xC90FDAA22168C234}, {0x3FFE, 0xB504F333F9DE6484}, {0x3FFE, 0xB504F333F9DE6485}},
      {"just above pi/4", {0x3FFE, 0xC90FDAA22168C235}, {0x3FFE, 0xB504F333F9DE6485}, {0x3FFE, 0xB504F333F9DE6484}},
      {"DegToRad(180)", {0x4000, 0xC90FDAA2922A7E49}, {0xBFDF, 0xE183782876733AE9}, {0xBFFE, 0xFFFFFFFFFFFFFFFE}},
      {"DegToRad(90)", {0x3FFF, 0xC90FDAA2922A7E49}, {0x3FFF, 0x8000000000000000}, {0xBFDE, 0xE183782876733AE9}},
      {"DegToRad(1000000)", {0x400D, 0x885A95C57903986B}, {0xBFFE, 0xFC1C55C05EC314D8}, {0x3FFC, 0xB1D16A8D34F089AE}},
      {"2^-33", {0x3FDE, 0x8000000000000000}, {0x3FDE, 0x8000000000000000}, {0x3FFF, 0x8000000000000000}},
      {"1e-10", {0x3FDD, 0xDBE6FECEBDEDD5BF}, {0x3FDD, 0xDBE6FECEBDEDD5BF}, {0x3FFF, 0x8000000000000000}},
      {"the argument nearest a multiple of pi/2", {0x402F, 0xFB3AB09A4BA1D149}, {0xBFFF, 0x8000000000000000}, {0xBFBA, 0xDDE293C6704A0EC2}},
      {"2^63 less one unit", {0x403D, 0xFFFFFFFFFFFFFFFF}, {0x3FFE, 0xDF327E112ABEEF8F}, {0x3FFD, 0xFAC035EC484929C2}},
      {"1e18", {0x403A, 0xDE0B6B3A76400000}, {0xBFFE, 0xFE333CC682E96D39}, {0x3FFB, 0xF26D039603ACD38C}},
      {"-3", {0xC000, 0xC000000000000000}, {0xBFFC, 0x9081C36DB6AADA79}, {0xBFFE, 0xFD7025F42F2E9308}},
      {"-2^62 - 1", {0xC03D, 0x8000000000000002}, {0x3FFE, 0xFA71EADBEAD1F984}, {0x3FFC, 0xD4299770D4C2C9E9}},
      {"12345678.9", {0x4016, 0xBC614EE666666666}, {0xBFFE, 0xE5B5E636CABDB3A8}, {0x3FFD, 0xE2002640D8039CB1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BitsOf(Sin(ExtendedFromBits(c.x))), c.sin) << "sin " << c.name;
    EXPECT_EQ(BitsOf(Cos(ExtendedFromBits(c.x))), c.cos) << "cos " << c.name;
  }
}

TEST(Trig, IsOddAndEvenAndKeepsZerosAndTinyArguments) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    const int exponent = 16383 - 40 + static_cast<int>(random() % 103);
    const Extended x = ExtendedFromBits({static_cast<std::uint16_t>(exponent), random() | (std::uint64_t{1} << 63)});
    EXPECT_EQ(BitsOf(Sin(-x)), BitsOf(-Sin(x)));
    EXPECT_EQ(BitsOf(Cos(-x)), BitsOf(Cos(x)));
  }
  const Extended zero = 0, denormal = ExtendedFromBits({0, 5}), tiny = ExtendedFromBits({16383 - 40, 0xABCDEF0123456789});
  for (const Extended x : {zero, -zero, denormal, -denormal, tiny, -tiny}) {
    EXPECT_EQ(BitsOf(Sin(x)), BitsOf(x));
    EXPECT_EQ(Cos(x), 1);
  }
}

TEST(Trig, GivesZeroFromTwoToThe63AndNanForNan) {
  const Extended below = ExtendedFromBits({0x403D, ~std::uint64_t{0}});
  const Extended huge = ExtendedFromBits({0x4063, 0xC000000000000000});  // 1.5 * 2^100
  const Extended inf = ExtendedFromBits({0x7fff, std::uint64_t{1} << 63});
  for (const Extended x : {kTwoTo63, -kTwoTo63, huge, -huge, inf, -inf}) {
    EXPECT_EQ(BitsOf(Sin(x)), ExtendedBits{}) << static_cast<double>(x);
    EXPECT_EQ(BitsOf(Cos(x)), ExtendedBits{}) << static_cast<double>(x);
  }
  EXPECT_NE(Sin(below), 0);
  EXPECT_NE(Cos(-below), 0);
  const Extended nan = ExtendedFromBits({0x7fff, 0xC000000000001234});
  EXPECT_EQ(BitsOf(Sin(nan)), BitsOf(nan));
  EXPECT_EQ(BitsOf(Cos(-nan)), BitsOf(-nan));
}

// How many results differ from glibc's, and whether any by more than one
// unit in the last place.
struct Agreement {
  long arguments = 0, differing = 0, beyond_one_unit = 0;
  void Add(long double x) {
    for (const bool cosine : {false, true}) {
      const long double ours = Hard(cosine ? CosBits(HardBits(x)) : SinBits(HardBits(x)));
      const long double glibc = cosine ? cosl(x) : sinl(x);
      ++arguments;
      if (HardBits(ours) == HardBits(glibc)) continue;
      ++differing;
      if (ours != std::nextafter(glibc, ours)) {
        if (++beyond_one_unit <= 5) ADD_FAILURE() << (cosine ? "cos " : "sin ") << static_cast<double>(x);
      }
    }
  }
  void Report(const char* what) const {
    std::printf("%s: %ld of %ld results differ from glibc by one unit (1 in %.0f), %ld by more\n", what, differing,
                arguments, differing == 0 ? 0.0 : double(arguments) / double(differing), beyond_one_unit);
    EXPECT_EQ(beyond_one_unit, 0);
  }
};

TEST(Trig, StaysWithinOneUnitOfGlibcOnTheProgramsArguments) {
  if (!kHaveX87) GTEST_SKIP() << "long double is not the x87 format here";
  // The angles of the inner and outer programs: DegToRad(t) and
  // DegToRad(k * t), k = (A - R) / R or (A + R) / R, R stored as the
  // programs store it, for whole inputs r : a and whole degrees t.
  const long double c = 3.141592654L;
  const auto deg_to_rad = [c](long double x) { return (x * c) / 180; };
  Agreement agreement;
  for (int t = 0; t <= 1000000; t = t == 2000 ? 998000 : t + 1) agreement.Add(deg_to_rad(t));
  for (const double A : {180.0, 100.0, 60.0}) {
    for (int r = 1; r <= 9; ++r) {
      for (int a = 1; a <= 9; ++a) {
        if (std::gcd(r, a) != 1) continue;
        const double ratio = static_cast<double>(static_cast<long double>(r) / a);
        const double R = static_cast<double>(static_cast<long double>(ratio) * A);
        for (const long double k : {(A - static_cast<long double>(R)) / R, (A + static_cast<long double>(R)) / R}) {
          for (int t = 0; t <= 1000000; t = t == 300 ? 999700 : t + 1) agreement.Add(deg_to_rad(k * t));
        }
      }
    }
  }
  agreement.Report("the programs' arguments");
}

TEST(Trig, StaysWithinOneUnitOfGlibcOnRandomArguments) {
  if (!kHaveX87) GTEST_SKIP() << "long double is not the x87 format here";
  std::mt19937_64 random(11);
  Agreement agreement;
  for (int i = 0; i < 300000; ++i) {
    const int exponent = 16383 - 40 + static_cast<int>(random() % 103);  // 2^-40 up to 2^63
    agreement.Add(Hard({static_cast<std::uint16_t>(exponent), random() | (std::uint64_t{1} << 63)}));
  }
  agreement.Report("random arguments below 2^63");
}

}  // namespace
}  // namespace roulettes
