#include "programs/inner/inner_tracer/InnerTracer.h"

#include "programs/common/Figures.h"
#include "programs/common/RouletteWords.h"
#include "programs/inner/HypocycloidPoint.h"

namespace roulettes {

void InnerTracer::Compute(const std::vector<std::int32_t>& inputs) {
  const Extended r = inputs[0], a = inputs[1];
  RollCircle(r, a);
  MaxAngle = Ratio >= 1 ? (360 * Extended(Ratio)) * a : Divide(360, Ratio) * r;
  KeepCompletion(Describe(inputs));
}

std::optional<CurveDescription> InnerTracer::Describe(const std::vector<std::int32_t>& inputs) const {
  const std::int32_t r = inputs[0], a = inputs[1];
  // "OK" divides by a, then by r / a.
  if (a == 0 || r == 0) return std::nullopt;
  // The end angle is 360 r where r / a >= 1, else 360 a: never before the
  // curve closes for a positive ratio, nothing traced for a negative a.
  const Wide end = AtLeastOne(r, a) ? 360 * Wide(r) : 360 * Wide(a);
  if (end <= 0) return NoCurve({LowestTerms("r : a", r, a)}, FixedFigure::kCircleAndAxes);
  CurveDescription words = RollingWords(true, r, a, std::nullopt, ShapeOf(OnCircle(true, r, a)));
  EndsAt(words, 360.0 * double(words.closes_after), 360 * Wide(words.closes_after) <= end);
  return words;
}

void InnerTracer::DrawFigure(Canvas& canvas) {
  DrawFixedCircle(canvas, 180, clRed);
  DrawAxes(canvas);
}

Point InnerTracer::PointAt(Extended t, const Canvas& surface) const {
  return HypocycloidPoint(t, BaseRadius, RollRadius, surface);
}

}  // namespace roulettes
