// SoftExtended held to the x87 unit bit for bit: every operation over a
// table of edge cases paired with each other, then over seeded random
// operands. Only where `long double` is the x87 format.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/X87Reference.h"

namespace roulettes {
namespace {

std::string Hex(ExtendedBits b) {
  char text[32];
  std::snprintf(text, sizeof text, "%04X:%016" PRIX64, b.sign_exponent, b.significand);
  return text;
}

// Collects disagreements with the unit, and reports the first few; the
// description of a case is made only when it fails.
class Mismatches {
 public:
  template <typename Describe>
  void Check(bool agree, Describe describe) {
    if (!agree && ++count_ <= 10) ADD_FAILURE() << describe();
  }
  template <typename Describe>
  void Same(ExtendedBits soft, ExtendedBits hard, Describe describe) {
    Check(soft == hard, [&] { return describe() + ": soft " + Hex(soft) + ", x87 " + Hex(hard); });
  }
  ~Mismatches() { EXPECT_EQ(count_, 0); }

 private:
  long count_ = 0;
};

template <typename Number>
struct Binary {
  const char* name;
  Number (*apply)(Number, Number);
};
const Binary<long double> kHard[] = {{"+", [](long double a, long double b) { return a + b; }},
                                     {"-", [](long double a, long double b) { return a - b; }},
                                     {"*", [](long double a, long double b) { return a * b; }},
                                     {"/", [](long double a, long double b) { return a / b; }}};
const Binary<SoftExtended> kSoft[] = {{"+", [](SoftExtended a, SoftExtended b) { return a + b; }},
                                      {"-", [](SoftExtended a, SoftExtended b) { return a - b; }},
                                      {"*", [](SoftExtended a, SoftExtended b) { return a * b; }},
                                      {"/", [](SoftExtended a, SoftExtended b) { return a / b; }}};

// Everything SoftExtended does with a, and with a and b, against the unit.
void Compare(ExtendedBits a, ExtendedBits b, Mismatches& mismatches) {
  const long double x = Hard(a), y = Hard(b);
  const SoftExtended sx = SoftExtended::FromBits(a), sy = SoftExtended::FromBits(b);
  const auto on = [&](const char* what) { return [&a, &b, what] { return Hex(a) + " " + Hex(b) + " " + what; }; };
  for (int i = 0; i < 4; ++i) {
    mismatches.Same(kSoft[i].apply(sx, sy).Bits(), HardBits(kHard[i].apply(x, y)), on(kSoft[i].name));
  }
  const bool soft_order[] = {sx < sy, sx <= sy, sx == sy, sx != sy, sx > sy, sx >= sy};
  const bool hard_order[] = {x < y, x <= y, x == y, x != y, x > y, x >= y};
  for (int i = 0; i < 6; ++i) mismatches.Check(soft_order[i] == hard_order[i], on("< <= == != > >="));
  mismatches.Same(Sqrt(sx).Bits(), HardBits(std::sqrt(x)), on("sqrt of the first"));
  mismatches.Same((-sx).Bits(), HardBits(-x), on("negated first"));
  mismatches.Same(Fabs(sx).Bits(), HardBits(std::fabs(x)), on("fabs of the first"));
  const double soft_double = sx, hard_double = static_cast<double>(x);
  mismatches.Check(std::bit_cast<std::uint64_t>(soft_double) == std::bit_cast<std::uint64_t>(hard_double),
                   on("first to double"));
  mismatches.Same(SoftExtended(hard_double).Bits(), HardBits(hard_double), on("first to double and back"));
  mismatches.Check(IsNan(sx) == std::isnan(x) && IsInf(sx) == std::isinf(x) && IsFinite(sx) == std::isfinite(x),
                   on("first classified"));
  if (x > -0x1p63L && x < 0x1p63L) mismatches.Check(TruncToInt64(sx) == static_cast<std::int64_t>(x), on("first truncated"));
}

constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
constexpr int kOne = 16383;

// Values where rounding, underflow, overflow and NaN choice have their
// edges; each is also taken negated.
const ExtendedBits kEdges[] = {
    {0, 0},                                          // zero
    {0, 1},                                          // the smallest denormal
    {0, 3},                                          // halved, a tie between denormals
    {0, kTop - 1},                                   // the largest denormal
    {1, kTop},                                       // the smallest normal
    {1, kTop | 1},
    {kOne, kTop},                                    // 1
    {kOne, kTop | 1},                                // 1 + 2^-63
    {kOne, ~std::uint64_t{0}},                       // 2 - 2^-63
    {kOne - 64, kTop},                               // 2^-64: 1 + 2^-64 is a tie
    {kOne - 63, kTop | (kTop >> 1)},                 // 3 * 2^-64
    {kOne + 1, kTop},                                // 2: halves denormals, ties among them
    {kOne + 1, kTop | (kTop >> 1)},                  // 3
    {kOne - 2, 0xAAAAAAAAAAAAAAAB},                  // 1/3
    {kOne + 62, ~std::uint64_t{0}},                  // 2^63 - 1
    {kOne + 63, kTop},                               // 2^63
    {kOne - 1, kTop},                                // 0.5, truncated to 0
    {kOne + 1, kTop | (kTop >> 2)},                  // 2.5
    {kOne, kTop | 0x400},                            // 1 + 2^-53: to double, a tie
    {kOne, kTop | 0x401},                            // above that tie by 2^-63 only
    {kOne, kTop | 0xC00},                            // 1 + 3 * 2^-53, a tie rounding up
    {kOne + 1023, ~std::uint64_t{0} << 10},          // the largest double and half its unit: inf
    {kOne + 1023, (~std::uint64_t{0} << 10) - 1},    // just below: the largest double
    {kOne - 1075, kTop},                             // half the smallest double denormal
    {kOne - 1075, kTop | 1},
    {kOne - 1074, kTop | (kTop >> 1)},               // 1.5 double denormals
    {kOne - 1023, ~std::uint64_t{0} << 11},          // halfway below the smallest normal double
    {0x7ffe, ~std::uint64_t{0}},                     // the largest finite
    {0x7ffe, kTop},
    {kOne + 8192, kTop | 5},                         // squared: overflow
    {kOne - 8192, kTop | 5},                         // squared: underflow to denormals
    {0x7fff, kTop},                                  // infinity
    {0x7fff, kTop | (kTop >> 1)},                    // the default NaN's significand
    {0x7fff, kTop | (kTop >> 1) | 0x1234},           // a quiet NaN
    {0x7fff, kTop | (kTop >> 1) | 0x5678},
    {0x7fff, kTop | 0x1234},                         // a signaling NaN
    {0x7fff, kTop | 0x9999},
};

std::vector<ExtendedBits> EdgesWithNegatives() {
  std::vector<ExtendedBits> all;
  for (const ExtendedBits e : kEdges) {
    all.push_back(e);
    all.push_back({static_cast<std::uint16_t>(e.sign_exponent | 0x8000), e.significand});
  }
  return all;
}

TEST(SoftExtended, AgreesWithTheX87OnEdgeCases) {
  if (!kHaveX87) GTEST_SKIP() << "long double is not the x87 format here";
  Mismatches mismatches;
  const std::vector<ExtendedBits> edges = EdgesWithNegatives();
  for (const ExtendedBits a : edges) {
    for (const ExtendedBits b : edges) Compare(a, b, mismatches);
  }
}

TEST(SoftExtended, AgreesWithTheX87OnRandomOperands) {
  if (!kHaveX87) GTEST_SKIP() << "long double is not the x87 format here";
  Mismatches mismatches;
  RandomExtended random(20240601);
  for (int i = 0; i < 1000000; ++i) {
    const ExtendedBits a = random.Next();
    // Half the pairs close in size, where sums cancel and carry.
    const ExtendedBits b = i % 2 == 0 ? random.Next() : random.Near(a, 70);
    Compare(a, b, mismatches);
  }
}

TEST(SoftExtended, ConvertsIntegersAndDoublesExactly) {
  if (!kHaveX87) GTEST_SKIP() << "long double is not the x87 format here";
  Mismatches mismatches;
  for (const std::int64_t v : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{1} << 53 | 1, INT64_MAX, INT64_MIN,
                               std::int64_t{-2147483648}}) {
    mismatches.Same(SoftExtended(v).Bits(), HardBits(static_cast<long double>(v)), [v] { return std::to_string(v); });
  }
  for (const std::uint64_t v : {~std::uint64_t{0}, kTop, std::uint64_t{12345}}) {
    mismatches.Same(SoftExtended(v).Bits(), HardBits(static_cast<long double>(v)), [v] { return std::to_string(v); });
  }
  mismatches.Same(SoftExtended(-7).Bits(), HardBits(-7.0L), [] { return std::string("int -7"); });
  mismatches.Same(SoftExtended(0.1f).Bits(), HardBits(0.1f), [] { return std::string("float 0.1"); });
  for (const std::uint64_t v : {std::uint64_t{1}, std::uint64_t{0x000fffffffffffff}, std::uint64_t{0x8000000000000000},
                                std::uint64_t{0x7ff0000000000000}, std::uint64_t{0x7ff8000000000123},
                                std::uint64_t{0xfff0000000000456}, std::uint64_t{0x7fefffffffffffff}}) {
    const double d = std::bit_cast<double>(v);
    mismatches.Same(SoftExtended(d).Bits(), HardBits(d), [v] { return "double bits " + std::to_string(v); });
  }
}

// One formula written once for both: the mixed operands must convert as
// they do for long double, and the conversion to double must be implicit.
template <typename Number>
double MixedFormula(Number x) {
  Number y = 3 * x - 1.0 / 3 + (x * 2.5) / 180;
  y += std::int64_t{-5};
  y = y * 7u - 2 / x;
  y /= 3LL;
  const double stored = y;
  return (y < 1 ? 10 : 0) + (2.0 >= y ? 20 : 0) + (y == stored ? 40 : 0) + stored + Number(stored) * x;
}

TEST(SoftExtended, MixesWithOtherTypesAsLongDoubleDoes) {
  if (!kHaveX87) GTEST_SKIP() << "long double is not the x87 format here";
  for (const long double x : {0.0L, 1.0L, -0.75L, 1.0L / 3, 123456.789L, -1e300L}) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(MixedFormula(Soft(x))), std::bit_cast<std::uint64_t>(MixedFormula(x)))
        << static_cast<double>(x);
  }
}

}  // namespace
}  // namespace roulettes
