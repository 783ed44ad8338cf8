#include "programs/inner/inner_pen_tracer/InnerPenTracer.h"

#include "programs/common/Figures.h"

namespace roulettes {

Point InnerTrochoidPoint(Extended t, double BaseRadius, double RollRadius, double PenDistance, const Canvas& surface) {
  const Extended A = BaseRadius, R = RollRadius, D = PenDistance;
  // Each quotient is formed on its own before t scales it, and the product
  // is converted whole; the pictures depend on this order.
  const Extended theta = DegToRad(Divide(R, A) * t);
  const Extended phi = DegToRad(Divide(A - R, R) * t);
  const Point c = Centre(surface);
  return {WrapAdd(c.x, Trunc((A - R) * Cos(theta) + D * Cos(phi))),
          WrapSub(c.y, Trunc((A - R) * Sin(theta) - D * Sin(phi)))};
}

StateTable InnerPenTracer::State() const {
  return {{"BaseRadius", BaseRadius}, {"Ratio", Ratio},       {"RollRadius", RollRadius}, {"PenRatio", PenRatio},
          {"PenDistance", PenDistance}, {"MaxAngle", MaxAngle}, {"TraceAngle", TraceAngle}};
}

void InnerPenTracer::Compute(const std::vector<std::int32_t>& inputs) {
  const Extended r = inputs[0], a = inputs[1], d = inputs[2], r_pen = inputs[3];
  // Stored one by one, so that a failing division keeps what came before it.
  RollCircle(r, a);
  PenRatio = Divide(d, r_pen);
  PenDistance = Extended(PenRatio) * RollRadius;
  // The end angle follows the ratio alone, not the size of its terms:
  // 2 : 6 ends where 1 : 3 does.
  MaxAngle = Ratio >= 1 ? 36000 * Extended(Ratio) : Divide(36000, Ratio);
}

void InnerPenTracer::DrawFigure(Canvas& canvas) {
  DrawFixedCircle(canvas, 100, clRed);
  DrawAxes(canvas);
}

Point InnerPenTracer::PointAt(Extended t, const Canvas& surface) const {
  return InnerTrochoidPoint(t, BaseRadius, RollRadius, PenDistance, surface);
}

}  // namespace roulettes
