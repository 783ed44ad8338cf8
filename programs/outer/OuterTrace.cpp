#include "programs/outer/OuterTrace.h"

#include <utility>
#include <vector>

namespace roulettes {

Extended OuterEndAngle(double Ratio, Extended r, Extended a) {
  return Ratio >= 1 ? (360 * Extended(Ratio)) * r : Divide(360, Ratio) * a;
}

bool OuterTraceCloses(std::int32_t r, std::int32_t a, std::int64_t circuits) {
  const Wide R = r, A = a, M = circuits;
  // 360 M <= 360 r^2 / a, or <= 360 a^2 / r, the divisor being positive.
  return AtLeastOne(r, a) ? M * A <= R * R : M * R <= A * A;
}

std::optional<CurveDescription> OuterTraceWords(std::int32_t r, std::int32_t a, std::optional<Pen> pen,
                                                FixedFigure shown) {
  if (a == 0 || r == 0 || (pen && pen->r == 0)) return std::nullopt;
  if (r < 0) {
    std::vector<NamedRatio> ratios{LowestTerms("r : a", r, a)};
    if (pen) ratios.push_back(LowestTerms("d : r", pen->d, pen->r));
    return NoCurve(std::move(ratios), shown);
  }
  CurveDescription words = RollingWords(false, r, a, pen, ShapeOf(OnCircle(false, r, a, pen)));
  EndsAt(words, 360.0 * double(words.closes_after), OuterTraceCloses(r, a, words.closes_after));
  return words;
}

}  // namespace roulettes
