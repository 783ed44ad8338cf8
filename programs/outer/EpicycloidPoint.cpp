#include "EpicycloidPoint.h"

namespace roulettes {

Point EpicycloidPoint(Extended t, double BaseRadius, double RollRadius, const Canvas& surface) {
  const Extended A = BaseRadius, R = RollRadius;
  const Extended theta = DegToRad(t);
  const Extended k = Divide(A + R, R);
  const Extended phi = DegToRad(k * t);
  const Point c = Centre(surface);
  // Both rim terms are subtracted: the point starts where the rolling circle
  // touches the fixed one.
  return {WrapAdd(c.x, Trunc((A + R) * Cos(theta) - R * Cos(phi))),
          WrapSub(c.y, Trunc((A + R) * Sin(theta) - R * Sin(phi)))};
}

}  // namespace roulettes
