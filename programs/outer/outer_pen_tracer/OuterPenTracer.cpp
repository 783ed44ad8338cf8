#include "programs/outer/outer_pen_tracer/OuterPenTracer.h"

#include "programs/common/Figures.h"
#include "programs/common/RouletteWords.h"
#include "programs/outer/OuterTraceEnd.h"
#include "programs/outer/OuterTrochoidPoint.h"

namespace roulettes {

StateTable OuterPenTracer::State() const {
  return {{"BaseRadius", BaseRadius}, {"Ratio", Ratio},       {"RollRadius", RollRadius},
          {"PenRatio", PenRatio},     {"PenDistance", PenDistance}, {"MaxAngle", MaxAngle},
          {"TraceAngle", TraceAngle}};
}

void OuterPenTracer::Compute(const std::vector<std::int32_t>& inputs) {
  const Extended r = inputs[0], a = inputs[1], d = inputs[2], pen_r = inputs[3];
  // Each value is stored as soon as it is known: a zero divisor further on
  // leaves the earlier ones in place.
  RollCircle(r, a);
  PenRatio = Divide(d, pen_r);
  PenDistance = Extended(PenRatio) * RollRadius;
  // The end angle depends on r : a alone; the pen's distance does not change
  // when the curve closes.
  MaxAngle = Ratio >= 1 ? (360 * Extended(Ratio)) * r : Divide(360, Ratio) * a;
  KeepCompletion(Describe(inputs));
}

std::optional<CurveDescription> OuterPenTracer::Describe(const std::vector<std::int32_t>& inputs) const {
  const std::int32_t r = inputs[0], a = inputs[1];
  const Pen pen{inputs[2], inputs[3]};
  if (a == 0 || r == 0 || pen.r == 0) return std::nullopt;
  // The end angle has the sign of r.
  if (r < 0) return NoCurve({LowestTerms("r : a", r, a), LowestTerms("d : r", pen.d, pen.r)}, "pevná kružnice a osy");
  CurveDescription words = RollingWords(false, r, a, pen, ShapeOf(OnCircle(false, r, a, pen)));
  EndsAt(words, 360.0 * double(words.closes_after), OuterTraceCloses(r, a, words.closes_after));
  return words;
}

void OuterPenTracer::DrawFigure(Canvas& canvas) {
  DrawFixedCircle(canvas, 60, clRed);
  DrawAxes(canvas);
}

Point OuterPenTracer::PointAt(Extended t, const Canvas& surface) const {
  return OuterTrochoidPoint(t, BaseRadius, RollRadius, PenDistance, surface);
}

}  // namespace roulettes
