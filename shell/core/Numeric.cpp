#include "shell/core/Numeric.h"

#include "shell/core/FixedPointTrig.h"

namespace roulettes {

namespace {

const char* MessageOf(ArithmeticFailure::Kind kind) {
  switch (kind) {
    case ArithmeticFailure::Kind::DivisionByZero:
      return "Floating point division by zero";
    case ArithmeticFailure::Kind::InvalidOperation:
      return "Invalid floating point operation";
    case ArithmeticFailure::Kind::Overflow:
      return "Floating point overflow";
  }
  return "";
}

}  // namespace

ArithmeticFailure::ArithmeticFailure(Kind kind) : std::runtime_error(MessageOf(kind)), kind_(kind) {}

Extended Divide(Extended x, Extended y) {
  if (IsNan(x) || IsNan(y)) throw ArithmeticFailure(ArithmeticFailure::Kind::InvalidOperation);
  if (y == 0) {
    throw ArithmeticFailure(x == 0 ? ArithmeticFailure::Kind::InvalidOperation
                                   : ArithmeticFailure::Kind::DivisionByZero);
  }
  const Extended q = x / y;
  if (IsInf(q) && IsFinite(x)) throw ArithmeticFailure(ArithmeticFailure::Kind::Overflow);
  return q;
}

Extended Sin(Extended x) { return ExtendedFromBits(SinBits(BitsOf(x))); }

Extended Cos(Extended x) { return ExtendedFromBits(CosBits(BitsOf(x))); }

std::int32_t Trunc(Extended v) {
  // [-2^63, 2^63) is exactly the range a 64-bit conversion may take.
  if (!(v >= -kTwoTo63 && v < kTwoTo63)) throw ArithmeticFailure(ArithmeticFailure::Kind::InvalidOperation);
  const std::int64_t whole = TruncToInt64(v);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(whole));
}

}  // namespace roulettes
