#include "programs/outer/outer_pen_tracer/OuterPenTracer.h"

#include "programs/common/Figures.h"
#include "programs/outer/OuterTrace.h"
#include "programs/outer/OuterTrochoidPoint.h"

namespace roulettes {

void OuterPenTracer::Compute(const std::vector<std::int32_t>& inputs) {
  const Extended r = inputs[0], a = inputs[1], d = inputs[2], pen_r = inputs[3];
  RollPen(r, a, d, pen_r);
  // The end angle depends on r : a alone; the pen's distance does not change
  // when the curve closes.
  MaxAngle = OuterEndAngle(Ratio, r, a);
  KeepCompletion(Describe(inputs));
}

std::optional<CurveDescription> OuterPenTracer::Describe(const std::vector<std::int32_t>& inputs) const {
  return OuterTraceWords(inputs[0], inputs[1], Pen{inputs[2], inputs[3]}, FixedFigure::kCircleAndAxes);
}

void OuterPenTracer::DrawFigure(Canvas& canvas) {
  DrawFixedCircle(canvas, 60, clRed);
  DrawAxes(canvas);
}

Point OuterPenTracer::PointAt(Extended t, const Canvas& surface) const {
  return OuterTrochoidPoint(t, BaseRadius, RollRadius, PenDistance, surface);
}

}  // namespace roulettes
