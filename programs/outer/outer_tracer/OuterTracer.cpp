#include "programs/outer/outer_tracer/OuterTracer.h"

#include "programs/common/Figures.h"
#include "programs/common/RouletteWords.h"
#include "programs/outer/OuterTraceEnd.h"
#include "programs/outer/OuterTrochoidPoint.h"

namespace roulettes {

StateTable OuterTracer::State() const {
  return {{"BaseRadius", BaseRadius},
          {"Ratio", Ratio},
          {"RollRadius", RollRadius},
          {"MaxAngle", MaxAngle},
          {"TraceAngle", TraceAngle}};
}

void OuterTracer::Compute(const std::vector<std::int32_t>& inputs) {
  const Extended r = inputs[0], a = inputs[1];
  RollCircle(r, a);
  // For positive inputs 360 r^2 / a or 360 a^2 / r: a whole number of turns
  // of the closed curve, never less than one.
  MaxAngle = Ratio >= 1 ? (360 * Extended(Ratio)) * r : Divide(360, Ratio) * a;
  KeepCompletion(Describe(inputs));
}

std::optional<CurveDescription> OuterTracer::Describe(const std::vector<std::int32_t>& inputs) const {
  const std::int32_t r = inputs[0], a = inputs[1];
  if (a == 0 || r == 0) return std::nullopt;
  // The end angle has the sign of r.
  if (r < 0) return NoCurve({LowestTerms("r : a", r, a)}, "pevná kružnice");
  CurveDescription words = RollingWords(false, r, a, std::nullopt, ShapeOf(OnCircle(false, r, a)));
  EndsAt(words, 360.0 * double(words.closes_after), OuterTraceCloses(r, a, words.closes_after));
  return words;
}

void OuterTracer::DrawFigure(Canvas& canvas) { DrawFixedCircle(canvas, 60, clRed); }

Point OuterTracer::PointAt(Extended t, const Canvas& surface) const {
  return EpicycloidPoint(t, BaseRadius, RollRadius, surface);
}

}  // namespace roulettes
