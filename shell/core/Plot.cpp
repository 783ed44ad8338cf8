#include "shell/core/Plot.h"

namespace roulettes {

namespace {

// What Trunc drops of v: exact, since v less a whole number of the same
// sign and at most its magnitude needs no more bits than v.
Fraction Dropped(Extended v) { return FractionOf(double(v - Extended(TruncToInt64(v)))); }

}  // namespace

Point Plot(Point origin, Extended right, Extended up) {
  const std::int32_t x = WrapAdd(origin.x, Trunc(right)), y = WrapSub(origin.y, Trunc(up));
  return {x, y, Dropped(right), Fraction(-Dropped(up))};
}

}  // namespace roulettes
