#include "programs/inner/HypocycloidPoint.h"

namespace roulettes {

Point HypocycloidPoint(Extended t, double BaseRadius, double RollRadius, const Canvas& surface) {
  const Extended A = BaseRadius, R = RollRadius;
  const Extended theta = DegToRad(t);
  const Extended q = Divide(A - R, R);
  const Extended phi = DegToRad(q * t);
  const Point c = Centre(surface);
  return {WrapAdd(c.x, Trunc((A - R) * Cos(theta) + R * Cos(phi))),
          WrapSub(c.y, Trunc((A - R) * Sin(theta) - R * Sin(phi)))};
}

}  // namespace roulettes
