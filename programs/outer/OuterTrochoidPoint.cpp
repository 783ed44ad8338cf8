#include "programs/outer/OuterTrochoidPoint.h"

namespace roulettes {

Point OuterTrochoidPoint(Extended t, double BaseRadius, double RollRadius, double PenDistance,
                         const Canvas& surface) {
  const Extended A = BaseRadius, R = RollRadius, D = PenDistance;
  const Extended theta = DegToRad(t);
  // The rolling circle's turn depends on its own radius, not on the pen's.
  const Extended k = Divide(A + R, R);
  const Extended phi = DegToRad(k * t);
  const Point c = Centre(surface);
  // Both terms are subtracted: the epicycloid starts where the rolling
  // circle touches the fixed one.
  return {WrapAdd(c.x, Trunc((A + R) * Cos(theta) - D * Cos(phi))),
          WrapSub(c.y, Trunc((A + R) * Sin(theta) - D * Sin(phi)))};
}

}  // namespace roulettes
