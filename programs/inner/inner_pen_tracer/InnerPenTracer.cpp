#include "programs/inner/inner_pen_tracer/InnerPenTracer.h"

#include <cstdlib>

#include "programs/common/Figures.h"
#include "programs/common/RouletteWords.h"
#include "programs/inner/InnerTrochoidPoint.h"

namespace roulettes {

void InnerPenTracer::Compute(const std::vector<std::int32_t>& inputs) {
  const Extended r = inputs[0], a = inputs[1], d = inputs[2], r_pen = inputs[3];
  RollPen(r, a, d, r_pen);
  // The end angle follows the ratio alone, not the size of its terms:
  // 2 : 6 ends where 1 : 3 does.
  MaxAngle = Ratio >= 1 ? 36000 * Extended(Ratio) : Divide(36000, Ratio);
  KeepCompletion(Describe(inputs));
}

std::optional<CurveDescription> InnerPenTracer::Describe(const std::vector<std::int32_t>& inputs) const {
  const std::int32_t r = inputs[0], a = inputs[1];
  const Pen pen{inputs[2], inputs[3]};
  if (a == 0 || r == 0 || pen.r == 0) return std::nullopt;
  // The end angle has the sign of r / a.
  if ((r < 0) != (a < 0)) {
    return NoCurve({LowestTerms("r : a", r, a), LowestTerms("d : r", pen.d, pen.r)}, FixedFigure::kCircleAndAxes);
  }
  // The first terms turn at R/A·t, so with the centre's angle s = (R/A)·t
  // the formula is (A - R)·e^(is) + D·e^(-iks), k = (A - R)·A / R^2: for
  // R/A = p/q in lowest terms k = q (q - p) / p^2, q/p times the (q - p)/p
  // of a circle rolling inside, and the shape is not that circle's
  // hypotrochoid. Scaled by q r' / A:
  const NamedRatio ratio = LowestTerms("", std::llabs(r), std::llabs(a));
  const Wide p = ratio.left, q = ratio.right;
  const TwoCircles curve{(q - p) * pen.r, Wide(pen.d) * p, -q * (q - p), p * p};
  CurveDescription words = RollingWords(true, r, a, pen, ShapeOf(curve));
  // It closes after t = 360 (q/p) per circuit of the centre; the end angle
  // is 36000 q/p where p < q, else 36000 p/q.
  const Wide circuits = words.closes_after;
  EndsAt(words, 360.0 * double(circuits) * double(q) / double(p),
         p < q ? circuits <= 100 : circuits * q * q <= 100 * p * p);
  return words;
}

void InnerPenTracer::DrawFigure(Canvas& canvas) {
  DrawFixedCircle(canvas, 100, clRed);
  DrawAxes(canvas);
}

Point InnerPenTracer::PointAt(Extended t, const Canvas& surface) const {
  return InnerTrochoidPoint(t, BaseRadius, RollRadius, PenDistance, surface);
}

}  // namespace roulettes
