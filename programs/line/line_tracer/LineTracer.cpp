#include "programs/line/line_tracer/LineTracer.h"

#include "programs/line/CycloidWords.h"
#include "programs/line/LineGeometry.h"

namespace roulettes {

StateTable LineTracer::State() const {
  return {{"BaseRadius", BaseRadius},
          {"Ratio", Ratio},
          {"PenDistance", PenDistance},
          {"MaxAngle", MaxAngle},
          {"TraceAngle", TraceAngle}};
}

void LineTracer::Compute(const std::vector<std::int32_t>& inputs) {
  const Extended d = inputs[0], a = inputs[1];
  Ratio = Divide(d, a);
  PenDistance = Extended(Ratio) * BaseRadius;
  MaxAngle = 1200;
}

void LineTracer::DrawFigure(Canvas& canvas) {
  // The frame has just made the brush white.
  canvas.SetPenColor(clRed);
  canvas.SetPenWidth(2);
  DrawBaseLine(canvas);
}

std::optional<CurveDescription> LineTracer::Describe(const std::vector<std::int32_t>& inputs) const {
  return CycloidWords(inputs[0], inputs[1]);
}

Point LineTracer::PointAt(Extended t, const Canvas& surface) const {
  return CycloidPoint(t, BaseRadius, PenDistance, surface);
}

}  // namespace roulettes
