#include "LineGeometry.h"

namespace roulettes {

namespace {

constexpr std::int32_t kOriginX = 50;

}  // namespace

Extended RollDistance(Extended T, double BaseRadius) { return Extended(BaseRadius) * T * 3.141592654L / 180; }

Point CycloidPoint(Extended T, double BaseRadius, double PenDistance, const Canvas& surface) {
  const Extended t = DegToRad(T);
  const Extended x = RollDistance(T, BaseRadius) - Sin(t) * PenDistance;
  const Extended y = BaseRadius - Cos(t) * PenDistance;
  return {WrapAdd(kOriginX, Trunc(x)), WrapSub(Centre(surface).y, Trunc(y))};
}

Point WheelCentre(Extended T, double BaseRadius, const Canvas& surface) {
  return {WrapAdd(kOriginX, Trunc(RollDistance(T, BaseRadius))), WrapSub(Centre(surface).y, Trunc(BaseRadius))};
}

void WheelCircle(Extended T, Extended r, double BaseRadius, Canvas& canvas) {
  const Extended along = RollDistance(T, BaseRadius);
  const std::int32_t base = Centre(canvas).y;
  canvas.Ellipse(WrapAdd(kOriginX, Trunc(along - r)), WrapSub(base, Trunc(BaseRadius + r)),
                 WrapAdd(kOriginX, Trunc(along + r)), WrapSub(base, Trunc(BaseRadius - r)));
}

void DrawBaseLine(Canvas& canvas) {
  const std::int32_t base = Centre(canvas).y;
  canvas.MoveTo(kOriginX, base);
  canvas.LineTo(canvas.ClientWidth() - kOriginX, base);
}

}  // namespace roulettes
