#include "programs/outer/outer_tracer/OuterTracer.h"

#include "programs/common/Figures.h"
#include "programs/outer/OuterTrace.h"
#include "programs/outer/OuterTrochoidPoint.h"

namespace roulettes {

void OuterTracer::Compute(const std::vector<std::int32_t>& inputs) {
  const Extended r = inputs[0], a = inputs[1];
  RollCircle(r, a);
  // For positive inputs a whole number of turns of the closed curve, never
  // less than one.
  MaxAngle = OuterEndAngle(Ratio, r, a);
  KeepCompletion(Describe(inputs));
}

std::optional<CurveDescription> OuterTracer::Describe(const std::vector<std::int32_t>& inputs) const {
  return OuterTraceWords(inputs[0], inputs[1], std::nullopt, FixedFigure::kCircle);
}

void OuterTracer::DrawFigure(Canvas& canvas) { DrawFixedCircle(canvas, 60, clRed); }

Point OuterTracer::PointAt(Extended t, const Canvas& surface) const {
  return EpicycloidPoint(t, BaseRadius, RollRadius, surface);
}

}  // namespace roulettes
