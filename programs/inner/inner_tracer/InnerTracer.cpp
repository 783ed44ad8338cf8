#include "programs/inner/inner_tracer/InnerTracer.h"

#include "programs/common/Figures.h"
#include "programs/inner/HypocycloidPoint.h"

namespace roulettes {

StateTable InnerTracer::State() const {
  return {{"BaseRadius", BaseRadius},
          {"Ratio", Ratio},
          {"RollRadius", RollRadius},
          {"MaxAngle", MaxAngle},
          {"TraceAngle", TraceAngle}};
}

void InnerTracer::Compute(const std::vector<std::int32_t>& inputs) {
  const Extended r = inputs[0], a = inputs[1];
  RollCircle(r, a);
  MaxAngle = Ratio >= 1 ? (360 * Extended(Ratio)) * a : Divide(360, Ratio) * r;
}

void InnerTracer::DrawFigure(Canvas& canvas) {
  DrawFixedCircle(canvas, 180, clRed);
  DrawAxes(canvas);
}

Point InnerTracer::PointAt(Extended t, const Canvas& surface) const {
  return HypocycloidPoint(t, BaseRadius, RollRadius, surface);
}

}  // namespace roulettes
